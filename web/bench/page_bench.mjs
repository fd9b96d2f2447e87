// The browser edition's speed and size, measured in Debian's chromium:
//   node web/bench/page_bench.mjs build-web/app
// - first result: from opening the page to the worked example's model on
//   it (target: within 1 s);
// - a calculate click to its result laid out in the page, both cases
//   (target: 16 ms), median and 95th percentile of 200 clicks, and from
//   the frame of the click to the next (target: one frame, not late), on an idle
//   machine and with another process keeping one core busy; the first
//   click (the browser lays the results out for the first time) and the
//   slowest (where it collected garbage) are told beside them;
// - a 200 × 200 coverage map of the worked elevator in its worker, from the
//   click to the picture (target: under 2 s), with the page's frames meanwhile
//   (the longest gap between two: the page never freezes);
// - what is transferred, compressed (gzip -9 and brotli), without the table
//   (target: at most 600 KB).
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { gzipSync, brotliCompressSync } from 'node:zlib';
import { serve } from '../serve.mjs';
import { launch } from '../tests/browser.mjs';

const app = process.argv[2] || 'build-web/app';
const server = await serve(app);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
const figures = [];
const report = (name, value, unit, target, ok) => figures.push({ name, value, unit, target, ok });

// First result, from a fresh profile (nothing cached), five times.
const firsts = [];
for (let k = 0; k < 5; ++k) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  firsts.push(await page.evaluate(() => {
    const root = document.querySelector('[data-kind="simple"]');
    const set = (o, v) => { root.querySelector(`[data-option="${o}"]`).value = v; };
    for (const [o, v] of Object.entries({ voltage: '380', condition: 'dc', current: '20', temperature: '45', time: '10', period: '40' })) set(o, v);
    root.querySelector('[data-action="calculate"]').click();
    if (root.querySelector('[data-result="model"]').textContent !== 'ZUN-H02') throw new Error('no model');
    return performance.now();
  }));
  await context.close();
}
firsts.sort((a, b) => a - b);
report('first result after opening (median of 5)', firsts[2].toFixed(0), 'ms', '≤ 1000 ms', firsts[2] <= 1000);

// Clicks.
const context = await browser.newContext();
const page = await context.newPage();
await page.goto(url);
await page.waitForSelector('body[data-ready="true"]');
// 200 clicks of each kind, on an idle machine and again with another
// process keeping one core busy.
async function clicks(kind, busy) {
  const { first, sorted, frames } = await page.evaluate(async (k) => {
    document.querySelector(`#tab-${k}`).click();
    const root = document.querySelector(`[data-kind="${k}"]`);
    const entries = k === 'simple'
      ? { voltage: '380', condition: 'dc', current: '20', temperature: '45', time: '10', period: '40' }
      : { suspension: '1:1', voltage: '380', 'max-load': '1000', 'car-weight': '1200', speed: '60', 'cable-diameter': '0.4',
        inertia: '0.05', 'reduction-ratio': '30', 'vfd-voltage': '380', 'source-voltage': '380', t1: '2', t2: '5', t3: '2', t4: '10' };
    for (const [o, v] of Object.entries(entries)) root.querySelector(`[data-option="${o}"]`).value = v;
    const button = root.querySelector('[data-action="calculate"]');
    const load = root.querySelector(`[data-option="${k === 'simple' ? 'current' : 'max-load'}"]`);
    const out = [];
    const frameGaps = [];
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    for (let n = 0; n < 200; ++n) {
      load.value = String((k === 'simple' ? 10 : 600) + n);
      // The click at the start of a frame; the next frame is one frame
      // later unless the click's work (with its drawing) made it late.
      const start = await frame();
      const t0 = performance.now();
      button.click();
      root.querySelector('[data-result="model"]').getBoundingClientRect();  // laid out
      out.push(performance.now() - t0);
      frameGaps.push((await frame()) - start);
    }
    return { first: out[0], sorted: out.sort((a, b) => a - b), frames: frameGaps.sort((a, b) => a - b) };
  }, kind);
  const when = busy ? ', one core busy' : '';
  if (!busy) report(`${kind}: the first click after opening`, first.toFixed(2), 'ms', '', true);
  report(`${kind}${when}: click to its result laid out, median`, sorted[100].toFixed(2), 'ms', '≤ 16 ms', sorted[100] <= 16);
  report(`${kind}${when}: click to its result laid out, p95`, sorted[189].toFixed(2), 'ms', '≤ 16 ms', sorted[189] <= 16);
  report(`${kind}${when}: from the click's frame to the next, p95`, frames[189].toFixed(2), 'ms', '≤ 1 frame (16.7)', frames[189] <= 1000 / 60 + 1);
  report(`${kind}${when}: slowest of 200 (garbage collection included)`, sorted[199].toFixed(2), 'ms', '', true);
}
for (const kind of ['simple', 'elevator']) await clicks(kind, false);

// The coverage map, five times.
{
  await page.evaluate(() => document.querySelector('#tab-elevator').click());
  await page.evaluate(() => {
    const root = document.querySelector('[data-kind="elevator"]');
    const entries = { suspension: '1:1', voltage: '380', 'max-load': '1000', 'car-weight': '1200', speed: '60', 'cable-diameter': '0.4',
      inertia: '0.05', 'reduction-ratio': '30', 'vfd-voltage': '380', 'source-voltage': '380', t1: '2', t2: '5', t3: '2', t4: '10' };
    for (const [o, v] of Object.entries(entries)) root.querySelector(`[data-option="${o}"]`).value = v;
    document.querySelector('#tab-whatif').click();
    const set = (range, part, value) => { document.querySelector(`[data-range="${range}"] [data-part="${part}"]`).value = value; };
    for (const [range, entry, from, to] of [['x', 'speed', '30', '150'], ['y', 'max-load', '300', '3000']]) {
      set(range, 'entry', entry); set(range, 'from', from); set(range, 'to', to); set(range, 'count', '200');
    }
  });
  const times = [], gaps = [];
  for (let k = 0; k < 5; ++k) {
    const [time, gap] = await page.evaluate(() => new Promise((resolve) => {
      document.querySelector('#map-picture').replaceChildren();
      let last = performance.now(), longest = 0, done = false;
      const frame = (now) => { longest = Math.max(longest, now - last); last = now; if (!done) requestAnimationFrame(frame); };
      requestAnimationFrame(frame);
      const start = performance.now();
      new MutationObserver((_, observer) => {
        if (!document.querySelector('#map-picture svg')) return;
        observer.disconnect();
        done = true;
        resolve([performance.now() - start, longest]);
      }).observe(document.querySelector('#map-picture'), { childList: true });
      document.querySelector('#map-form button[type="submit"]').click();
    }));
    times.push(time);
    gaps.push(gap);
  }
  times.sort((a, b) => a - b);
  gaps.sort((a, b) => a - b);
  report('200 × 200 elevator map, click to picture (median of 5)', times[2].toFixed(0), 'ms', '< 2000 ms', times[2] < 2000);
  report('the longest frame gap meanwhile (median of 5)', gaps[2].toFixed(0), 'ms', '', true);
}
const spinner = spawn(process.execPath, ['-e', 'for (;;) {}'], { stdio: 'ignore' });
for (const kind of ['simple', 'elevator']) await clicks(kind, true);
spinner.kill();
await browser.close();
server.close();

// Sizes.
// Everything the page is made of (its code, core, pictures, manifest and
// icons), the table apart.
const files = readdirSync(app, { recursive: true })
  .filter((f) => f !== 'bked.txt' && statSync(join(app, f)).isFile());
let raw = 0, gzip = 0, brotli = 0;
for (const f of files) {
  const bytes = readFileSync(join(app, f));
  raw += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
  brotli += brotliCompressSync(bytes).length;
}
const table = readFileSync(join(app, 'bked.txt'));
report('page, core and code, uncompressed', (raw / 1024).toFixed(0), 'KiB', '', true);
report('page, core and code, gzip -9', (gzip / 1024).toFixed(0), 'KiB', '≤ 600 KB', gzip <= 600 * 1000);
report('page, core and code, brotli', (brotli / 1024).toFixed(0), 'KiB', '≤ 600 KB', brotli <= 600 * 1000);
report('the table besides, gzip -9', (gzipSync(table, { level: 9 }).length / 1024).toFixed(0), 'KiB', '', true);

for (const f of figures) {
  console.log(`${f.ok ? '  ' : '! '}${f.name.padEnd(52)} ${String(f.value).padStart(8)} ${f.unit.padEnd(4)} ${f.target}`);
}
process.exit(figures.every((f) => f.ok) ? 0 : 1);
