// Debian's chromium, launched by its path, headless; never a downloaded one.
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

export const CHROMIUM = process.env.ZUN_CHROMIUM || '/usr/bin/chromium';

const ARGS = ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
  '--disable-background-networking', '--disable-component-update', '--no-first-run',
  '--disable-features=Translate,OptimizationHints,MediaRouter'];

export function launch() {
  return chromium.launch({ executablePath: CHROMIUM, args: ARGS });
}

// A browser with a profile of its own, as a user's: what a fresh context
// (private, like an incognito window) cannot do, such as installing an app.
export function launchWithProfile(dir) {
  return chromium.launchPersistentContext(dir, { executablePath: CHROMIUM, args: ARGS });
}

// The built page served on a free port and Debian's chromium launched, for a
// test file's before(); stop() for its after().
export async function startPage(app) {
  const server = await serve(app);
  const browser = await launch();
  return {
    server, browser, url: `http://127.0.0.1:${server.address().port}/`,
    stop: async () => { await browser.close(); server.close(); },
  };
}

// Opens the page and waits until the core and the table are in.
export async function open(browser, url, viewport = { width: 1280, height: 900 }) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  return { context, page, errors };
}

// Types a case's options into its section: selects, the check box, texts.
export async function enter(page, kind, options) {
  const root = page.locator(`[data-kind="${kind}"]`);
  // The check box first: it enables or disables the time and the period.
  const ordered = Object.entries(options).sort(([a], [b]) => (b === 'continuous') - (a === 'continuous'));
  for (const [option, value] of ordered) {
    const field = root.locator(`[data-option="${option}"]`);
    // An entry inside a closed group (the energy block) is opened first.
    const tag = await field.evaluate((el) => {
      const group = el.closest('details');
      if (group) group.open = true;
      return el.disabled ? 'disabled' : el.type === 'checkbox' ? 'checkbox' : el.tagName.toLowerCase();
    });
    if (tag === 'disabled' && value === '') continue;
    if (tag === 'select') await field.selectOption(String(value));
    else if (tag === 'checkbox') await field.setChecked(Boolean(value));
    else await field.fill(String(value));
  }
}

export async function calculate(page, kind) {
  await page.locator(`[data-kind="${kind}"] [data-action="calculate"]`).click();
  return page.evaluate((k) => {
    const root = document.querySelector(`[data-kind="${k}"]`);
    const result = {};
    for (const el of root.querySelectorAll('[data-result]')) {
      if (!el.dataset.stale) result[el.dataset.result] = el.textContent;
    }
    const messages = [...document.querySelectorAll('[role="alert"] li')].map((li) => [li.dataset.message, li.textContent]);
    return { result, messages };
  }, kind);
}
