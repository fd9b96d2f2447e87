// The page keeps the user's work as safely as the desktop: two pages open
// at once, storage full or damaged, large projects, a new version, the
// language switched, long entries, files that are not UTF-8, and the
// page's own server given a bad address.
//
// ZUN_WEB_APP: the built page (build-web/app); ZUN_SIZE: the native zun-size.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { tmpdir } from 'node:os';
import { request } from 'node:http';
import { serve } from '../serve.mjs';
import { startPage, open, enter, calculate } from './browser.mjs';
import { SIMPLE_EXAMPLE } from './cases.mjs';

const APP = process.env.ZUN_WEB_APP;
const ZUN_SIZE = process.env.ZUN_SIZE;
const partKey = (part) => `zun-st.work.v2.${part}`;
const OLD_KEY = 'zun-st.work.v1';
const ASIDE_KEY = 'zun-st.work.aside';
let started, server, browser, url;

before(async () => {
  started = await startPage(APP);
  ({ server, browser, url } = started);
});
after(async () => { await started?.stop(); });

const dir = mkdtempSync(join(tmpdir(), 'zun-keeping-'));

const simpleCase = (name, current) => ({
  format: 'zun-case', version: 1, kind: 'simple', name,
  entries: { current, temperature: '45', time: '10', period: '40' }, choices: { voltage: '380', condition: 'dc', continuous: false },
});

// A page of the context, opened and ready.
async function newPage(context, errors = []) {
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  return page;
}

// What the page keeps is written 200 ms after the last change.
const settle = (page) => page.waitForTimeout(500);

const messages = (page) => page.locator('#messages li').allTextContents();

const value = (page, kind, option) => page.locator(`[data-kind="${kind}"] [data-option="${option}"]`).inputValue();

test('two pages open at once each keep what they typed, and a third finds both', async () => {
  const context = await browser.newContext();
  const errors = [];
  const first = await newPage(context, errors);
  const second = await newPage(context, errors);
  await first.locator('[data-kind="simple"] [data-option="current"]').fill('25');
  await first.locator('#case-name').fill('lift A');
  await settle(first);
  await second.locator('[role="tab"][aria-controls="elevator"]').click();
  await second.locator('[data-kind="elevator"] [data-option="max-load"]').fill('1234');
  await settle(second);
  const third = await newPage(context, errors);
  assert.equal(await value(third, 'simple', 'current'), '25');
  assert.equal(await third.locator('#case-name').inputValue(), 'lift A');
  assert.equal(await value(third, 'elevator', 'max-load'), '1234');
  // The first page hears that another keeps work too.
  assert.ok((await messages(first)).includes('Another ZUN_ST page is open: each keeps the parts of the work it changes'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('a case opened and saved again keeps the keys this version does not know, in their place', async () => {
  const { page, context, errors } = await open(browser, url);
  const file = join(dir, 'future.zun');
  const doc = {
    format: 'zun-case', future_top: { a: 1 }, version: 1, kind: 'simple', name: 'future',
    entries: { current: '20', future_entry: 'x', temperature: '45', time: '10', period: '40' },
    choices: { voltage: '380', future_choice: 7, condition: 'dc', continuous: false },
    saved: { model: 'ZUN-H02', future_saved: [1, 2], selection_current: 20, messages: [], error: null, table_sha256: '', program: 'ZUN_ST 0' },
  };
  writeFileSync(file, JSON.stringify(doc, null, 2));
  await page.locator('#open-file').setInputFiles(file);
  await page.locator('[data-kind="simple"] [data-option="current"]').fill('30');
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('[data-action="save-case"]').click()]);
  const saved = JSON.parse(readFileSync(await download.path(), 'utf8'));
  assert.deepEqual(Object.keys(saved), ['format', 'future_top', 'version', 'kind', 'name', 'entries', 'choices', 'saved']);
  assert.deepEqual(saved.future_top, { a: 1 });
  assert.deepEqual(Object.keys(saved.entries), ['current', 'future_entry', 'temperature', 'time', 'period']);
  assert.equal(saved.entries.current, '30');
  assert.equal(saved.entries.future_entry, 'x');
  assert.deepEqual(Object.keys(saved.choices), ['voltage', 'future_choice', 'condition', 'continuous']);
  assert.equal(saved.choices.future_choice, 7);
  assert.deepEqual(saved.saved.future_saved, [1, 2]);
  assert.equal(Object.keys(saved.saved)[1], 'future_saved');
  assert.equal(saved.entries.current, '30');
  assert.notEqual(saved.saved.program, 'ZUN_ST 0', 'the result of the entries saved');
  assert.notEqual(saved.saved.selection_current, 20);
  // The same case added to the project keeps them too.
  await page.locator('[data-action="add-to-project"]').click();
  const inProject = await page.evaluate(() => globalThis.zun.state.project[0]);
  assert.deepEqual(inProject.future_top, { a: 1 });
  assert.equal(inProject.entries.future_entry, 'x');
  assert.deepEqual(errors, []);
  await context.close();
});

test('full storage is said where the user sees it, and said no more once work is kept again', async () => {
  const { page, context, errors } = await open(browser, url);
  // Filled to the last character: blocks, then ever smaller ones.
  await page.evaluate(() => {
    let k = 0;
    for (let size = 256 * 1024; size >= 1; size = Math.floor(size / 4)) {
      const block = 'x'.repeat(size);
      for (;;) {
        try {
          localStorage.setItem(`filler-${k++}`, block);
        } catch {
          break;
        }
      }
    }
  });
  await page.locator('#case-notes').fill('n'.repeat(4000));
  await page.locator('[data-kind="simple"] [data-option="current"]').fill('31');
  await settle(page);
  assert.deepEqual(await messages(page),
    ['Your work is no longer kept in this browser (its storage is full): save the case or the project to a file']);
  await page.evaluate(() => { for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key); });
  await page.locator('[data-kind="simple"] [data-option="current"]').fill('32');
  await settle(page);
  assert.deepEqual(await messages(page), []);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await value(page, 'simple', 'current'), '32');
  assert.equal((await page.locator('#case-notes').inputValue()).length, 4000);
  // The notes are bounded as the case format bounds them.
  assert.equal(await page.locator('#case-notes').getAttribute('maxlength'), '4000');
  assert.deepEqual(errors, []);
  await context.close();
});

// Kept work put into storage as a test's damage (key → text), then the page opened.
async function openWithKept(stored) {
  const context = await browser.newContext();
  const errors = [];
  const page = await newPage(context, errors);
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, text] of entries) localStorage.setItem(key, text);
  }, Object.entries(stored));
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  return { context, page, errors };
}

const keptProject = (cases) => ({ [partKey('project')]: JSON.stringify({ at: 1, value: { cases, name: 'kept', keep: null, changed: true } }) });

const aside = (page) => page.evaluate((key) => localStorage.getItem(key), ASIDE_KEY);

const droppedSaid = (what) =>
  `The work kept in this browser could not all be read (${what} dropped); what was dropped is kept aside until you save it to a file or discard it`;

test('damaged work: what can be read comes back, the rest is named, and is kept aside for the user', async () => {
  const damaged = { ...simpleCase('bad', '1'), kind: 'elevator', entries: 'zzz' };
  const rows = [
    ['a case with damaged entries', [simpleCase('one', '20'), damaged, simpleCase('two', '40')], 2, "1 of the project's 3 cases"],
    ['a case that is null', [null, simpleCase('one', '20'), simpleCase('two', '40')], 2, "1 of the project's 3 cases"],
    ['cases of the wrong type', [7, 'case', simpleCase('one', '20')], 1, "2 of the project's 3 cases"],
    ['a project read in a worker', [null, ...Array.from({ length: 150 }, (_, k) => simpleCase(`c${k}`, '20')), damaged], 150,
      "2 of the project's 152 cases"],
  ];
  for (const [label, cases, kept, what] of rows) {
    const stored = keptProject(cases);
    const { page, context, errors } = await openWithKept(stored);
    await page.waitForFunction((n) => globalThis.zun.state.project.length === n && (globalThis.zun.state.projectNow || []).length === n, kept);
    await page.locator('[role="tab"][aria-controls="project"]').click();
    assert.equal(await page.locator('#project-rows tr').count(), kept, label);
    assert.deepEqual(await messages(page), [droppedSaid(what)], label);
    assert.deepEqual(JSON.parse(await aside(page)), stored, label);
    // A keystroke, a case added and a language switch later, what was put aside is as it was.
    await page.locator('[role="tab"][aria-controls="simple"]').click();
    await enter(page, 'simple', SIMPLE_EXAMPLE);
    await page.locator('[data-action="add-to-project"]').click();
    await page.locator('#language').selectOption('zh-TW');
    await page.locator('#language').selectOption('en');
    await settle(page);
    assert.deepEqual(JSON.parse(await aside(page)), stored, label);
    assert.equal(await page.evaluate(() => globalThis.zun.state.project.length), kept + 1, label);
    assert.equal(JSON.parse(await page.evaluate((key) => localStorage.getItem(key), partKey('project'))).value.cases.length, kept + 1, label);
    // Saved to a file, it is what was stored; discarded, it is gone.
    const [download] = await Promise.all([page.waitForEvent('download'), page.locator('[data-action="save-aside"]').click()]);
    assert.deepEqual(JSON.parse(readFileSync(await download.path(), 'utf8')), stored, label);
    await page.locator('[data-action="discard-aside"]').click();
    assert.equal(await aside(page), null, label);
    assert.ok(await page.locator('#kept-aside').isHidden(), label);
    assert.deepEqual(await messages(page), [`"case ${kept + 1}" was added to the project (${kept + 1} cases)`], label);
    assert.deepEqual(errors, [], label);
    await context.close();
  }
  // Parts that are not JSON, truncated, or of the wrong types, and a record
  // of the version before that is not JSON; the parts that read come back.
  const good = { [partKey('elevator')]: JSON.stringify({ at: 1, value: { format: 'zun-case', version: 1, kind: 'elevator', entries: { 'max-load': '1234' } } }) };
  for (const [label, stored, what] of [
    ['garbage', { [partKey('simple')]: '{"at": 1, "value": {' }, 'the Current Selection entries (it is not JSON)'],
    ['truncated', { [partKey('project')]: keptProject([simpleCase('one', '20')])[partKey('project')].slice(0, 60) }, 'the project (it is not JSON)'],
    ['wrong types', { [partKey('simple')]: JSON.stringify({ at: 1, value: { kind: 'simple', entries: [1] } }), [partKey('heading')]: JSON.stringify({ at: 1, value: { caseName: 5 } }) },
      "the Current Selection entries; the case's name or notes"],
    ['an old record that is not JSON', { [OLD_KEY]: '{"simple": {"kind": "sim' }, 'the whole record (it is not JSON)'],
  ]) {
    const { page, context, errors } = await openWithKept(label.startsWith('an old') ? stored : { ...good, ...stored });
    assert.deepEqual(await messages(page), [droppedSaid(what)], label);
    assert.deepEqual(JSON.parse(await aside(page)), stored, label);
    if (!label.startsWith('an old')) assert.equal(await value(page, 'elevator', 'max-load'), '1234', label);
    // Opened again before the user decides, what was put aside is still offered.
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.ok(await page.locator('#kept-aside').isVisible(), label);
    assert.deepEqual(JSON.parse(await aside(page)), stored, label);
    assert.deepEqual(errors, [], label);
    await context.close();
  }
});

test('the work kept by the version before comes back', async () => {
  const old = { simple: simpleCase('', '27'), caseName: 'old lift', caseNotes: 'kept', project: [simpleCase('one', '20')], projectName: 'old' };
  const { page, context, errors } = await openWithKept({ [OLD_KEY]: JSON.stringify(old) });
  await page.waitForFunction(() => (globalThis.zun.state.projectNow || []).length === 1);
  assert.equal(await value(page, 'simple', 'current'), '27');
  assert.equal(await page.locator('#case-name').inputValue(), 'old lift');
  assert.equal(await page.locator('#project-name').inputValue(), 'old');
  assert.deepEqual(await messages(page), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a project held in storage with null in it opens, adds and switches language without a fault', async () => {
  const { page, context, errors } = await openWithKept(keptProject([simpleCase('one', '20'), null, simpleCase('two', '40')]));
  await page.waitForFunction(() => globalThis.zun.state.project.length === 2);
  await enter(page, 'simple', SIMPLE_EXAMPLE);
  await page.locator('[data-action="add-to-project"]').click();
  await page.locator('#language').selectOption('zh-TW');
  await page.locator('[role="tab"][aria-controls="project"]').click();
  assert.equal(await page.locator('#project-rows tr').count(), 3);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a project shows 200 rows at a time: 200 cases on one page, 201 on two', async () => {
  for (const [count, range, pages] of [[200, 'Cases 1 to 200 of 200', false], [201, 'Cases 1 to 200 of 201', true]]) {
    const { page, context, errors } = await openWithKept(keptProject(Array.from({ length: count }, (_, k) => simpleCase(`case ${k + 1}`, '20'))));
    await page.waitForFunction((n) => (globalThis.zun.state.projectNow || []).length === n, count);
    await page.locator('[role="tab"][aria-controls="project"]').click();
    assert.equal(await page.locator('#project-rows tr').count(), 200, `${count} cases`);
    assert.equal(await page.locator('#project-pages').isVisible(), pages, `${count} cases`);
    assert.equal(await page.locator('#project-range').textContent(), range, `${count} cases`);
    if (pages) {
      await page.locator('[data-action="project-next"]').click();
      assert.equal(await page.locator('#project-rows tr').count(), 1);
      assert.equal(await page.locator('#project-range').textContent(), 'Cases 201 to 201 of 201');
      assert.ok(await page.locator('[data-action="project-next"]').isDisabled());
    }
    assert.deepEqual(errors, [], `${count} cases`);
    await context.close();
  }
});

test('a 10,000-case project is sized in a worker: no long freeze opening it or after a reload', async () => {
  const cases = Array.from({ length: 10000 }, (_, k) => simpleCase(`case ${k + 1}`, String(5 + (k % 80))));
  const file = join(dir, 'large.zunproj');
  writeFileSync(file, JSON.stringify({ format: 'zun-project', version: 1, name: 'large', cases }));
  const { page, context, errors } = await open(browser, url);
  const watch = () => page.evaluate(() => {
    globalThis.longest = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) globalThis.longest = Math.max(globalThis.longest, entry.duration);
    }).observe({ type: 'longtask' });
  });
  await watch();
  await page.locator('#open-file').setInputFiles(file);
  await page.waitForFunction(() => (globalThis.zun.state.projectNow || []).length === 10000, null, { timeout: 120000 });
  await settle(page);
  const opening = await page.evaluate(() => globalThis.longest);
  // The table shows a page of rows at a time.
  assert.equal(await page.locator('#project-rows tr').count(), 200);
  assert.equal(await page.locator('#project-range').textContent(), 'Cases 1 to 200 of 10000');
  await page.locator('[data-action="project-next"]').click();
  assert.equal(await page.locator('#project-range').textContent(), 'Cases 201 to 400 of 10000');
  assert.equal(await page.locator('#project-rows tr td').first().textContent(), 'case 201');
  const now = await page.evaluate(() => globalThis.zun.state.projectNow.map((a) => a.model_now));
  assert.equal(now[0], 'ZUN-H01');
  assert.ok(now.every((m) => /^ZUN-/.test(m)));
  await settle(page);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await watch();
  await page.waitForFunction(() => (globalThis.zun.state.projectNow || []).length === 10000, null, { timeout: 120000 });
  const reloaded = await page.evaluate(() => globalThis.longest);
  // A task of a quarter second is felt; the freeze was 3.2 s.
  assert.ok(opening < 250, `the longest task opening the project: ${opening} ms`);
  assert.ok(reloaded < 250, `the longest task after the reload: ${reloaded} ms`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new version waits: the page runs one version until the user takes the new one', async () => {
  const copy = mkdtempSync(join(tmpdir(), 'zun-app-'));
  cpSync(APP, copy, { recursive: true });
  const own = await serve(copy);
  const ownUrl = `http://127.0.0.1:${own.address().port}/`;
  const context = await browser.newContext();
  const errors = [];
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(ownUrl);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // The next version: another worker and another module.
  const sw = readFileSync(join(copy, 'sw.js'), 'utf8');
  writeFileSync(join(copy, 'sw.js'), sw.replace(/zun-st-[0-9a-f]+/, 'zun-st-next'));
  appendFileSync(join(copy, 'map_worker.js'), '\n// the next version\n');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await page.waitForSelector('#new-version:not([hidden])', { timeout: 20000 });
  const served = () => page.evaluate(async () => (await (await fetch('map_worker.js')).text()).includes('the next version'));
  assert.equal(await served(), false, 'the old page is served the old modules');
  await page.waitForTimeout(1000);
  assert.equal(await served(), false, 'and still, a moment later');
  await Promise.all([page.waitForEvent('load'), page.locator('[data-action="use-new-version"]').click()]);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  assert.equal(await served(), true, 'the new version, once taken');
  assert.ok(await page.locator('#new-version').isHidden());
  assert.deepEqual(errors, []);
  await context.close();
  own.close();
});

test('switching the language says an entry\'s error once and leaves the focus where it was', async () => {
  const { page, context, errors } = await open(browser, url);
  await enter(page, 'simple', { ...SIMPLE_EXAMPLE, current: 'x' });
  await calculate(page, 'simple');
  await page.locator('#case-name').focus();
  // As the language list does when chosen by the keyboard, without taking the focus.
  for (const tag of ['zh-TW', 'en', 'zh-TW', 'en']) {
    await page.evaluate((to) => {
      const choice = document.querySelector('#language');
      choice.value = to;
      choice.dispatchEvent(new Event('change'));
    }, tag);
    await page.waitForFunction((to) => document.documentElement.lang === to, tag);
    await page.waitForTimeout(100);
  }
  assert.equal(await page.locator('.field-error').count(), 1);
  assert.equal(await page.locator('#simple-current-error').textContent(), "Current (A): 'x' is not a valid floating point value.");
  assert.equal(await page.evaluate(() => document.activeElement.id), 'case-name');
  assert.deepEqual(errors, []);
  await context.close();
});

test('two languages chosen in quick succession: the last one chosen is the language, whichever loads last', async () => {
  const { page, context, errors } = await open(browser, url);
  // Traditional Chinese is not loaded yet; English, the page's, is.
  await page.evaluate(async () => {
    const choice = document.querySelector('#language');
    for (const to of ['zh-TW', 'en']) {
      choice.value = to;
      choice.dispatchEvent(new Event('change'));
    }
    await new Promise((resolve) => { setTimeout(resolve, 1000); });
  });
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.locator('#language').inputValue(), 'en');
  assert.equal(await page.locator('[role="tab"][aria-controls="simple"]').textContent(), 'Current selection');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a long entry is bounded as typed, and echoed cut as zun-size cuts it', async () => {
  const { page, context, errors } = await open(browser, url);
  const box = page.locator('[data-kind="simple"] [data-option="current"]');
  // 200 characters are kept whole; one more is not taken.
  for (const [typed, kept] of [[200, 200], [201, 200], [1000, 200]]) {
    await box.fill('');
    await box.pressSequentially('1'.repeat(Math.min(typed, 201)));
    if (typed > 201) await box.fill('1'.repeat(typed));
    assert.equal((await box.inputValue()).length, kept, `${typed} typed`);
  }
  await enter(page, 'simple', SIMPLE_EXAMPLE);
  // Longer than a box takes, as a case file may hold it.
  const long = `${'1x'.repeat(500000)}`;
  await page.evaluate((text) => { document.querySelector('[data-kind="simple"] [data-option="current"]').value = text; }, long);
  const shown = await calculate(page, 'simple');
  const run = spawnSync(ZUN_SIZE, ['--lang', 'en', 'simple', '--current', long.slice(0, 100000), '--temperature', '45', '--time', '10',
    '--period', '40', '--voltage', '380', '--condition', 'dc'], { encoding: 'utf8' });
  const said = `'${'1x'.repeat(40)}…' is not a valid floating point value`;
  assert.equal(run.stderr, `zun-size: --current: ${said}.\n`);
  assert.deepEqual(shown.messages, [['error', `Current (A): ${said}.`]]);
  assert.equal(await page.locator('#simple-current-error').textContent(), `Current (A): ${said}.`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a file that is not UTF-8 is named as zun-size names it', async () => {
  const { page, context, errors } = await open(browser, url);
  const file = join(dir, 'latin1.zun');
  writeFileSync(file, Buffer.concat([Buffer.from('{"format": "zun-case", "version": 1, "kind": "simple", "name": "'),
    Buffer.from([0xe9]), Buffer.from('"}\n')]));
  await page.locator('#open-file').setInputFiles(file);
  await page.waitForFunction(() => document.querySelector('#messages li') !== null);
  const run = spawnSync(ZUN_SIZE, ['--lang', 'en', 'case', 'latin1.zun'], { encoding: 'utf8', cwd: dir });
  const expected = run.stderr.trim().replace(/^zun-size: /, '');
  assert.deepEqual(await messages(page), [expected]);
  assert.match(expected, /ill-formed UTF-8 byte/);
  // A table file too.
  const table = join(dir, 'latin1.txt');
  writeFileSync(table, Buffer.concat([Buffer.from('1 2 '), Buffer.from([0xff, 0xfe]), Buffer.from(' 3\n')]));
  await page.locator('#table-file').setInputFiles(table);
  await page.waitForFunction(() => document.querySelectorAll('#messages li').length === 2);
  const tableRun = spawnSync(ZUN_SIZE, ['--lang', 'en', 'simple', '--table', 'latin1.txt', ...Object.entries(SIMPLE_EXAMPLE).flatMap(([k, v]) => [`--${k}`, String(v)])],
    { encoding: 'utf8', cwd: dir });
  // The table's message concerns every tab and stands first.
  assert.deepEqual(await messages(page), [tableRun.stderr.trim().replace(/^zun-size: /, ''), expected]);
  assert.deepEqual(errors, []);
  await context.close();
});

// A trace read on the page: its figures in the page's language, and bytes
// that are not UTF-8 named as zun-size names them.
async function readTrace(page, file, period = '') {
  await page.locator('input[name="setting"][value="trace"]').check();
  if (period) await page.locator('#trace-period').fill(period);
  await page.locator('#trace-file').setInputFiles(file);
}

test('a trace read on a Chinese page says its figures in Chinese, as zun-size says them', async () => {
  const trace = new URL('../../examples/lift-dc-bus.csv', import.meta.url).pathname;
  const readable = spawnSync(ZUN_SIZE, ['--lang', 'zh-TW', 'trace', trace, '--temperature', '45', '--voltage', '380', '--condition', 'dc'],
    { encoding: 'utf8' }).stdout;
  const context = await browser.newContext({ locale: 'zh-TW' });
  const errors = [];
  const page = await newPage(context, errors);
  await readTrace(page, trace);
  await page.waitForSelector('#trace-picture svg', { timeout: 20000 });
  const rows = await page.locator('#trace-figures').evaluate((dl) =>
    [...dl.querySelectorAll('dt')].map((dt) => [dt.textContent, dt.nextElementSibling.textContent]));
  assert.equal(rows.length, 7);
  const lines = readable.split('\n').map((line) => line.trim().split(/\s{2,}/));
  for (const [label, value] of rows) assert.ok(lines.some(([l, v]) => l === label && v === value), `${label}: ${value}`);
  assert.ok(rows.some(([label]) => label === '峰值電流 P'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('a trace with bytes that are not UTF-8 is named as zun-size names it', async () => {
  const file = join(dir, 'latin1.csv');
  writeFileSync(file, Buffer.concat([Buffer.from('time [s],current [A]\n0,5\n1,'), Buffer.from([0xe9]), Buffer.from('\n2,0\n')]));
  const run = spawnSync(ZUN_SIZE, ['--lang', 'en', 'trace', 'latin1.csv', '--temperature', '45', '--voltage', '380', '--condition', 'dc'],
    { encoding: 'utf8', cwd: dir });
  // The page has no options to name: the rest is zun-size's, byte for byte.
  const expected = run.stderr.trim().replace(/^zun-size: --current-column: /, '');
  assert.equal(expected, "Line 3, column 'current [A]': '\\xe9' is not a number.");
  const { page, context, errors } = await open(browser, url);
  await readTrace(page, file);
  await page.waitForFunction(() => document.querySelector('#messages li') !== null, null, { timeout: 20000 });
  assert.deepEqual(await messages(page), [expected]);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the page\'s server answers a malformed address with 400 and goes on', async () => {
  const get = (path) => new Promise((resolve, reject) => {
    request({ host: '127.0.0.1', port: server.address().port, path }, (response) => {
      response.resume();
      response.on('end', () => resolve(response.statusCode));
    }).on('error', reject).end();
  });
  assert.equal(await get('/%E0%A4%A'), 400);
  assert.equal(await get('/%'), 400);
  assert.equal(await get('/index.html'), 200);
  assert.equal(await get('/../../etc/passwd'), 404);
});
