// The page in Debian's chromium (in English, its browser's language): the
// worked examples, 200 cases against
// zun-size --json, keyboard-only use, the print view's PDF, offline use,
// and screenshots at a phone's and a desktop's width.
//
// ZUN_WEB_APP: the built page (build-web/app); ZUN_SIZE: the native
// zun-size; ZUN_TABLE: the shipped table; ZUN_SHOTS: where screenshots go.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { tmpdir } from 'node:os';
import { CONTENT_TYPES } from '../serve.mjs';
import { startPage, launchWithProfile, open, enter, calculate } from './browser.mjs';
import { simpleCases, elevatorCases, SIMPLE_EXAMPLE, ELEVATOR_EXAMPLE } from './cases.mjs';

const APP = process.env.ZUN_WEB_APP;
const ZUN_SIZE = process.env.ZUN_SIZE;
const TABLE = process.env.ZUN_TABLE;
const SHOTS = process.env.ZUN_SHOTS || mkdtempSync(join(tmpdir(), 'zun-shots-'));
let started, browser, url;

before(async () => {
  started = await startPage(APP);
  ({ browser, url } = started);
});
after(async () => { await started?.stop(); });

// Left out when empty: the choices and the energy entries (an empty text
// entry is given as it is).
const OPTIONAL = new Set(['voltage', 'condition', 'suspension', 'usage-category', 'trips-per-day', 'car-load',
  'hours-per-year', 'days-per-year', 'unit-efficiency', 'energy-price', 'currency', 'unit-price', 'co2-per-kwh',
  'chopper-voltage']);

function zunSize(kind, options) {
  const args = ['--lang', 'en', kind, '--json', '--table', TABLE];
  for (const [option, value] of Object.entries(options)) {
    if (value === true) args.push(`--${option}`);
    else if (value === '' && OPTIONAL.has(option)) continue;
    else if (value !== false) args.push(`--${option}`, String(value));
  }
  const run = spawnSync(ZUN_SIZE, args, { encoding: 'utf8' });
  return { status: run.status, out: run.stdout, err: run.stderr.split('\n').filter(Boolean) };
}

// What the page shows must be what zun-size gives: the JSON, the messages,
// the notes beside the result, the error with its text.
async function compare(page, kind, options, label) {
  const expected = zunSize(kind, options);
  const shown = await calculate(page, kind);
  const notes = expected.err.filter((l) => !/^zun-size: (--|warning: |[A-Z])/.test(l)).map((l) => l.replace(/^zun-size: /, ''));
  const byKind = (k) => shown.messages.filter(([m]) => m === k).map(([, t]) => t);
  if (expected.status === 0) {
    const json = JSON.parse(expected.out);
    assert.deepEqual(JSON.parse(shown.result.json), json, `${label}: the JSON`);
    assert.equal(shown.result.model, json.model ?? '', `${label}: the model`);
    for (const key of ['duty_text', 'motor_speed_text', 'torque_text', 'max_torque_text', 'weighting_text', 'temperature_text']) {
      if (key in json) assert.equal(shown.result[key], json[key], `${label}: ${key}`);
    }
    assert.deepEqual(byKind('message'), json.messages.map((m) => m.text), `${label}: the messages`);
    assert.deepEqual(byKind('note'), notes, `${label}: the notes`);
    assert.deepEqual(byKind('error'), [], `${label}: no error`);
  } else {
    assert.equal(expected.status, 1, `${label}: zun-size ${expected.err.join(' ')}`);
    // An error about an option names the page's box by its label instead.
    const last = expected.err[expected.err.length - 1];
    const option = /^zun-size: --([a-z0-9-]+): /.exec(last);
    const failure = last.replace(/^zun-size: (--[a-z0-9-]+: )?/, '');
    const named = option
      ? `${await page.evaluate(([k, o]) => document.querySelector(`label[for="${document.querySelector(`[data-kind="${k}"] [data-option="${o}"]`).id}"]`).textContent.trim(), [kind, option[1]])}: ${failure}`
      : failure;
    assert.deepEqual(byKind('error'), [named], `${label}: the error`);
    assert.equal(shown.result.json ?? '', '', `${label}: no fresh result beside an error`);
  }
}

test('both worked examples size as the desktop sizes them', async () => {
  const { page, context, errors } = await open(browser, url);
  await enter(page, 'simple', SIMPLE_EXAMPLE);
  const simple = await calculate(page, 'simple');
  assert.equal(simple.result.model, 'ZUN-H02');
  assert.equal(simple.result.duty_text, '25');
  await compare(page, 'simple', SIMPLE_EXAMPLE, 'simple example');
  await page.locator('#tab-elevator').click();
  await enter(page, 'elevator', ELEVATOR_EXAMPLE);
  await compare(page, 'elevator', ELEVATOR_EXAMPLE, 'elevator example');
  const elevator = await calculate(page, 'elevator');
  assert.match(elevator.result.model, /^ZUN-/);
  assert.equal(await page.locator('#speed-chart canvas').count(), 1, 'the speed chart is drawn');
  assert.equal(await page.locator('#current-chart canvas').count(), 1, 'the current chart is drawn');
  // The duty sketch and the speed profile are shown, as SVG in the page (their words in its language).
  const pictures = await page.locator('.sketch').evaluateAll((boxes) => boxes.map((b) => [b.dataset.src, Number(b.querySelector('svg')?.getAttribute('width')), b.querySelectorAll('svg text').length]));
  assert.equal(pictures.length, 2);
  assert.deepEqual(pictures.filter(([, width, texts]) => !width || !texts), [], 'the duty sketch and the speed profile are shown');
  // A result that no longer belongs to the entries is marked.
  await page.locator('[data-kind="elevator"] [data-option="t1"]').fill('3');
  assert.equal(await page.locator('[data-kind="elevator"] [data-result="model"]').getAttribute('data-stale'), 'true');
  assert.deepEqual(errors, []);
  await context.close();
});

// An engineer reads the answer at a glance: figures to five significant
// digits (the exact one on hover), the model against its limit, the
// segments and the energy block as the report lays them out.
test('the result reads at a glance: rounded figures, the margin, the segments and the energy tables', async () => {
  for (const width of [375, 1280]) {
    const { page, context, errors } = await open(browser, url, { width, height: width === 375 ? 740 : 900 });
    await enter(page, 'simple', { ...SIMPLE_EXAMPLE, 'hours-per-year': '2000', 'energy-price': '0.2', currency: 'EUR', 'unit-price': '3000' });
    await calculate(page, 'simple');
    const selection = page.locator('[data-kind="simple"] [data-result="selection_current"]');
    assert.equal(await selection.textContent(), '22.444');
    assert.equal(await selection.getAttribute('title'), 'exact: 22.444447');
    assert.equal(await page.locator('[data-margin="simple"]').textContent(),
      " The selection current uses 88.0 % of ZUN-H02's 25.5 A; the next smaller model, ZUN-H01, carries 15.8 A.");
    assert.equal(await page.locator('[data-headroom="simple"]').textContent(),
      'Headroom: up to 22.6 A, 50.3 ℃ (each alone; beyond: ZUN-H03 from 22.7 A; ZUN-H03 from 50.4 ℃)');
    const energy = page.locator('[data-energy="simple"]');
    assert.match(await energy.innerText(), /Savings per year[\s\S]*EUR/);
    assert.deepEqual(await energy.locator('table').last().locator('th').allTextContents(), ['', 'Feedback unit', 'Braking resistor']);
    await page.locator('#tab-elevator').click();
    await enter(page, 'elevator', { ...ELEVATOR_EXAMPLE, 'usage-category': '3' });
    await calculate(page, 'elevator');
    const tables = page.locator('[data-energy="elevator"] table');
    assert.deepEqual(await tables.first().locator('th').allTextContents(),
      ['Segment', 'Mode', 'Load power P (W)', 'Shaft power Pm (W)', 'VFD current (A)', 'DC-bus power (W)', 'Unit current (A)']);
    assert.equal(await tables.first().locator('tbody tr').count(), 6);
    assert.equal(await page.locator('[data-energy="elevator"] .report-chart canvas').count(), 1, 'the chart by usage category');
    assert.match(await page.locator('[data-margin="elevator"]').textContent(), /uses [0-9.]+ % of ZUN-H0\d's/);
    // The energy block's notes stand with the other notes, not in its tables.
    await enter(page, 'elevator', { 'usage-category': '' });
    await calculate(page, 'elevator');
    assert.deepEqual(await page.locator('[data-notes="elevator"] li').allTextContents(),
      ['A yearly energy needs the trips per day or a usage category']);
    assert.doesNotMatch(await page.locator('[data-energy="elevator"]').innerText(), /A yearly energy needs/);
    // Nothing sticks out sideways on a phone: wide tables scroll in their box.
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= width, `${width} px: no sideways scroll`);
    if (width === 375) {
      // The phone's screen from the result's heading down.
      await page.evaluate(() => window.scrollTo(0, document.querySelector('[data-kind="elevator"] .results-block').getBoundingClientRect().top + window.scrollY));
      await page.screenshot({ path: join(SHOTS, 'web-375-result.png') });
    }
    assert.deepEqual(errors, []);
    await context.close();
  }
});

// On a phone the header folds into a menu, so that the form starts on the
// first screen; the case's name and notes are there and kept in the case.
test('on a phone the header folds away; the case name and notes are edited and saved', async () => {
  const { page, context } = await open(browser, url, { width: 375, height: 740 });
  assert.equal(await page.locator('#menu').evaluate((d) => d.open), false);
  const first = await page.locator('[data-kind="simple"] [data-option="voltage"]').boundingBox();
  assert.ok(first.y + first.height <= 740, `the first entry is on the first screen (${first.y})`);
  await page.locator('#menu > summary').click();
  await page.locator('#case-name').fill('Crane hoist');
  await page.locator('#case-notes').fill('Quoted for line 2');
  await enter(page, 'simple', SIMPLE_EXAMPLE);
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('[data-action="save-case"]').click()]);
  const dir = mkdtempSync(join(tmpdir(), 'zun-notes-'));
  await download.saveAs(join(dir, 'c.zun'));
  const saved = JSON.parse(readFileSync(join(dir, 'c.zun'), 'utf8'));
  assert.equal(saved.name, 'Crane hoist');
  assert.equal(saved.notes, 'Quoted for line 2');
  // Typed or pasted, a name takes 120 characters and notes 4,000, as in the window.
  for (const [box, bound] of [['#case-name', 120], ['#case-notes', 4000]]) {
    await page.locator(box).fill('');
    await page.locator(box).focus();
    await page.keyboard.insertText('n'.repeat(bound - 1));
    await page.keyboard.insertText('xy');
    assert.equal(await page.locator(box).inputValue(), `${'n'.repeat(bound - 1)}x`, box);
  }
  await page.setViewportSize({ width: 1280, height: 800 });
  assert.equal(await page.locator('#menu').evaluate((d) => d.open), true, 'wider, the header stands open');
  await context.close();
});

test('200 cases typed into the page give exactly what zun-size --json gives', async () => {
  const { page, context, errors } = await open(browser, url);
  const simple = simpleCases();
  const elevator = elevatorCases();
  assert.ok(simple.length + elevator.length >= 200);
  const blankSimple = Object.fromEntries(Object.keys(simple.flatMap(Object.keys).reduce((a, k) => ({ ...a, [k]: 1 }), {}))
    .map((k) => [k, k === 'continuous' ? false : '']));
  for (const [k, options] of simple.entries()) {
    await enter(page, 'simple', { ...blankSimple, ...options });
    await compare(page, 'simple', options, `simple case ${k + 1} ${JSON.stringify(options)}`);
  }
  await page.locator('#tab-elevator').click();
  const defaults = { weighting: '0.5', 'me-efficiency': '0.9', 'motor-efficiency': '0.8', 'pf-motor': '0.8',
    'pf-generator': '0.8', 'vfd-efficiency': '0.9' };
  const blankElevator = Object.fromEntries(Object.keys(elevator.flatMap(Object.keys).reduce((a, k) => ({ ...a, [k]: 1 }), {}))
    .map((k) => [k, defaults[k] ?? '']));
  for (const [k, options] of elevator.entries()) {
    await enter(page, 'elevator', { ...blankElevator, ...options });
    const given = Object.fromEntries(Object.entries({ ...blankElevator, ...options }).filter(([o, v]) => v !== '' || !(o in defaults)));
    await compare(page, 'elevator', given, `elevator case ${k + 1} ${JSON.stringify(options)}`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('the page is usable with the keyboard alone, every entry labelled', async () => {
  const { page, context } = await open(browser, url);
  const unlabelled = await page.evaluate(() => [...document.querySelectorAll('input, select')]
    .filter((el) => el.type !== 'file' && el.type !== 'radio' && !(el.labels && el.labels.length) && !el.getAttribute('aria-label'))
    .map((el) => el.id || el.outerHTML));
  assert.deepEqual(unlabelled, []);
  const focused = () => page.evaluate(() => document.activeElement.dataset.option || document.activeElement.id);
  const tabTo = async (target) => {
    for (let k = 0; k < 40 && await focused() !== target; ++k) await page.keyboard.press('Tab');
    assert.equal(await focused(), target, `Tab reaches ${target}`);
  };
  // From the top of the page: the tabs, then the entries in their order.
  await page.keyboard.press('Tab');
  await tabTo('tab-simple');
  await tabTo('voltage');
  await page.keyboard.press('ArrowDown');  // 220V
  await page.keyboard.press('ArrowDown');  // 380V
  await tabTo('condition');
  await page.keyboard.press('ArrowDown');  // the DC-bus condition
  for (const [option, text] of [['current', '20'], ['temperature', '45'], ['time', '10'], ['period', '40']]) {
    await tabTo(option);
    await page.keyboard.type(text);
  }
  // Enter in an entry sizes the case, as the calculate button does.
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('[data-kind="simple"] [data-result="model"]').textContent(), 'ZUN-H02');
  // The tabs move with the arrow keys; a help button opens its text.
  await page.locator('#tab-simple').focus();
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.locator('[data-kind="elevator"]').isVisible(), true);
  assert.equal(await focused(), 'tab-elevator');
  await page.keyboard.press('Tab');
  await tabTo('weighting');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('#elevator-weighting-help').isVisible(), true);
  assert.equal(await page.locator('#elevator-weighting-help').textContent(), 'Counterweight = (weighting coefficient × max. load) + car weight');
  // Escape closes the help and gives the focus back to its button.
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#elevator-weighting-help').isVisible(), false);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Help: Weighting coefficient');
  // The inertia lists with the keyboard: arrowing through the motors shows
  // their inertia; only Enter makes the choice and fills the entry.
  const inertia = page.locator('[data-kind="elevator"] [data-option="inertia"]');
  await inertia.fill('0.05');
  await tabTo('inertia');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  assert.equal(await focused(), 'inertia-220');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal(await inertia.inputValue(), '0.05', 'arrowing does not overwrite Inertia');
  assert.notEqual(await page.locator('[data-result="inertia_text"]').textContent(), '');
  await page.keyboard.press('Enter');
  assert.equal(await inertia.inputValue(), await page.locator('[data-result="inertia_text"]').textContent());
  assert.notEqual(await inertia.inputValue(), '0.05');
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#inertia-lookup').isVisible(), false);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Motor inertia catalogue');
  // Home and End in the tab strip.
  await page.locator('#tab-elevator').focus();
  await page.keyboard.press('End');
  assert.equal(await focused(), 'tab-curves');
  await page.keyboard.press('Home');
  assert.equal(await focused(), 'tab-simple');
  assert.equal(await page.locator('[data-kind="simple"]').isVisible(), true);
  await context.close();
});

// On a phone the error is seen: beside its box, named by its label, the box
// in view and focused; the next calculation takes it away.
test('an error shows beside its box at 375 and 1280 px, and a missing table says so', async () => {
  for (const screen of SCREENS) {
    const { page, context } = await open(browser, url, screen);
    await enter(page, 'simple', { ...SIMPLE_EXAMPLE, current: 'abc' });
    await page.locator('[data-kind="simple"] [data-action="calculate"]').click();
    const beside = page.locator('[data-kind="simple"] .field-error');
    assert.equal(await beside.count(), 1);
    const label = await page.locator(`label[for="${await page.locator('[data-kind="simple"] [data-option="current"]').getAttribute('id')}"]`).textContent();
    assert.equal(await beside.textContent(), `${label.trim()}: 'abc' is not a valid floating point value.`);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.option), 'current');
    const box = await page.locator('[data-kind="simple"] [data-option="current"]').boundingBox();
    assert.ok(box.y >= 0 && box.y + box.height <= screen.height, `${screen.width} px: the box is in view (${box.y})`);
    assert.equal(await page.locator('[data-kind="simple"] [data-option="current"]').getAttribute('aria-describedby'),
      await beside.getAttribute('id'));
    if (screen.width === 375) await page.screenshot({ path: join(SHOTS, 'web-375-error.png') });
    await enter(page, 'simple', SIMPLE_EXAMPLE);
    await page.locator('[data-kind="simple"] [data-action="calculate"]').click();
    assert.equal(await beside.count(), 0);
    await context.close();
  }

  // Without the shipped table the status line says so, not "Reading…" forever.
  for (const screen of SCREENS) {
    const context2 = await browser.newContext({ viewport: screen });
    const page2 = await context2.newPage();
    await page2.route('**/bked.txt', (route) => route.fulfill({ status: 404, body: 'not found' }));
    await page2.goto(url);
    await page2.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    assert.equal(await page2.locator('#table-status').textContent(), 'No derating table: choose a table file');
    assert.match(await page2.locator('[role="alert"]').innerText(), /bked\.txt cannot be read \(404\)/);
    await context2.close();
  }
});

// A phone's and a desktop's screen: the faults are tested on both.
const SCREENS = [{ width: 375, height: 740 }, { width: 1280, height: 900 }];

// A header action; on a phone the header is folded into its menu first.
async function act(page, action) {
  if (!(await page.locator('#menu').evaluate((d) => d.open))) await page.locator('#menu > summary').click();
  await page.locator(`[data-action="${action}"]`).click();
}

// A failure of the calculation marks the entry it comes from, a division
// by an entry of 0 included, at a phone's width and a desktop's.
test('every failure marks and names the entry it comes from, at 375 and 1280 px', async () => {
  const failures = [
    ['simple', { period: '0' }, 'period', 'Floating point division by zero.'],
    ['simple', { time: '50', period: '40' }, 'time', 'The duty 125 %ED lies outside'],
    ['simple', { condition: '' }, 'condition', 'Choose'],
    ['elevator', { t1: '0' }, 't1', 'Floating point division by zero.'],
    ['elevator', { 'reduction-ratio': '0' }, 'reduction-ratio', 'Floating point division by zero.'],
    ['elevator', { 'source-voltage': '0' }, 'source-voltage', 'Floating point division by zero.'],
    ['elevator', { 'max-load': '0' }, 'max-load', 'Floating point division by zero.'],
    ['elevator', { 'pf-generator': '0' }, 'pf-generator', 'Floating point division by zero.'],
    ['elevator', { suspension: '' }, 'suspension', ''],
  ];
  for (const width of [375, 1280]) {
    const { page, context } = await open(browser, url, { width, height: width === 375 ? 740 : 900 });
    for (const [kind, change, option, start] of failures) {
      await page.locator(`#tab-${kind}`).click();
      await enter(page, kind, { ...(kind === 'simple' ? SIMPLE_EXAMPLE : ELEVATOR_EXAMPLE), ...change });
      await page.locator(`[data-kind="${kind}"] [data-action="calculate"]`).click();
      const marked = await page.evaluate((k) => [...document.querySelectorAll(`[data-kind="${k}"] [aria-invalid="true"]`)]
        .map((el) => el.dataset.option), kind);
      assert.deepEqual(marked, [option], `${width} px, ${option}`);
      const box = page.locator(`[data-kind="${kind}"] [data-option="${option}"]`);
      const label = (await page.locator(`label[for="${await box.getAttribute('id')}"]`).textContent()).trim();
      const beside = await page.locator(`[data-kind="${kind}"] .field-error`).textContent();
      assert.ok(beside.startsWith(`${label}: ${start}`), `${width} px: ${beside}`);
      assert.equal(await page.evaluate(() => document.activeElement.dataset.option), option, `${width} px: focus`);
    }
    // Messages belong to their tab: the elevator's error is not the
    // project's, and it is there again when its tab is shown.
    const errorsShown = () => page.locator('[role="alert"] [data-message="error"]').count();
    assert.equal(await errorsShown(), 1);
    await page.locator('#tab-project').click();
    assert.equal(await errorsShown(), 0, `${width} px: the project tab shows no elevator error`);
    await page.locator('#tab-simple').click();
    assert.match(await page.locator('[role="alert"]').innerText(), /Choose/, 'the simple tab keeps its own');
    await page.locator('#tab-elevator').click();
    assert.equal(await errorsShown(), 1);
    await context.close();
  }
});

// The project on a phone: every case a card that fits, Open and Remove in
// reach; after either the keyboard stays where the work goes on.
test('the project fits 375 px; the focus stays after Open and Remove, at 375 and 1280 px', async () => {
  for (const screen of SCREENS) {
    const { page, context } = await open(browser, url, screen);
    await enter(page, 'simple', SIMPLE_EXAMPLE);
    await act(page, 'add-to-project');
    await page.locator('#tab-elevator').click();
    await enter(page, 'elevator', ELEVATOR_EXAMPLE);
    await page.locator('#case-name').fill('Lift A with a long name that has to wrap on a phone');
    await act(page, 'add-to-project');
    await page.locator('#tab-project').click();
    assert.equal(await page.locator('#project-rows tr').count(), 2);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= screen.width, 'no sideways scrolling');
    for (const button of await page.locator('#project-rows button').all()) {
      const box = await button.boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= screen.width, `${await button.textContent()} is in reach`);
    }
    if (screen.width === 375) await page.screenshot({ path: join(SHOTS, 'web-375-project.png'), fullPage: true });
    await page.locator('#project-rows button[aria-label^="Remove"]').first().click();
    assert.equal(await page.locator('#project-rows tr').count(), 1);
    assert.match(await page.evaluate(() => document.activeElement.getAttribute('aria-label') || ''), /^Remove Lift A/);
    await page.locator('#project-rows button[aria-label^="Open"]').click();
    assert.equal(await page.locator('[data-kind="elevator"]').isVisible(), true);
    assert.equal(await page.evaluate(() => !!document.activeElement.closest('[data-kind="elevator"]')), true);
    await context.close();
  }
});

// The cycle charts follow the page's width, and grey out once the entries
// change, until the next calculation.
test('the charts are drawn again on a resize and marked stale by a change', async () => {
  const { page, context } = await open(browser, url);
  await page.locator('#tab-elevator').click();
  await enter(page, 'elevator', ELEVATOR_EXAMPLE);
  await calculate(page, 'elevator');
  const widths = () => page.evaluate(() => ['speed-chart', 'current-chart'].map((id) => {
    const el = document.getElementById(id);
    return [el.clientWidth, el.querySelector('canvas').getBoundingClientRect().width];
  }));
  await page.setViewportSize({ width: 375, height: 740 });
  await page.waitForFunction(() => ['speed-chart', 'current-chart'].every((id) => {
    const el = document.getElementById(id);
    return Math.abs(el.querySelector('canvas').getBoundingClientRect().width - Math.max(260, el.clientWidth)) < 2;
  }));
  for (const [box, canvas] of await widths()) assert.ok(canvas <= Math.max(260, box) + 1, `${canvas} fits ${box}`);
  await page.locator('[data-kind="elevator"] [data-option="speed"]').fill('90');
  assert.equal(await page.locator('#speed-chart').getAttribute('data-stale'), 'true');
  await calculate(page, 'elevator');
  assert.equal(await page.locator('#speed-chart').getAttribute('data-stale'), null);
  await context.close();
});

// Nothing typed is lost on a reload: both tabs' entries and the project come
// back; closing with a project's changes unsaved asks first.
test('a reload keeps the entries and the project; closing asks about an unsaved project, at 375 and 1280 px', async () => {
  for (const screen of SCREENS) {
    const { page, context } = await open(browser, url, screen);
    await enter(page, 'simple', { ...SIMPLE_EXAMPLE, current: '21.5' });
    await act(page, 'add-to-project');
    await page.locator('#tab-elevator').click();
    await enter(page, 'elevator', { ...ELEVATOR_EXAMPLE, speed: '90' });
    await act(page, 'add-to-project');
    await page.locator('#tab-project').click();
    await page.locator('#project-name').fill('Tower B');
    await page.waitForTimeout(400);  // the keeping waits for a pause in the typing
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    assert.equal(await page.locator('[data-kind="simple"] [data-option="current"]').inputValue(), '21.5');
    assert.equal(await page.locator('[data-kind="elevator"] [data-option="speed"]').inputValue(), '90');
    assert.equal(await page.locator('#project-name').inputValue(), 'Tower B');
    assert.equal(await page.locator('#project-rows tr').count(), 2);
    // The project's changes are not saved: closing the page asks.
    let asked = false;
    page.on('dialog', async (dialog) => {
      asked = dialog.type() === 'beforeunload';
      await dialog.dismiss();
    });
    await page.close({ runBeforeUnload: true });
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(asked, true);
    await context.close();
  }
});

test('the print view holds the report sections and prints to PDF', async () => {
  const { page, context } = await open(browser, url);
  await page.evaluate(() => { window.print = () => {}; });
  await enter(page, 'simple', { ...SIMPLE_EXAMPLE, 'hours-per-year': '2000', 'energy-price': '0.2' });
  await page.locator('[data-action="print"]').click();
  const dir = mkdtempSync(join(tmpdir(), 'zun-print-'));
  await page.emulateMedia({ media: 'print' });
  await page.pdf({ path: join(dir, 'report.pdf'), format: 'A4' });
  const text = execFileSync('pdftotext', ['-layout', join(dir, 'report.pdf'), '-'], { encoding: 'utf8' });
  // The sections of the PDF report zun-size writes for the same case.
  const pdf = join(dir, 'zun-size.pdf');
  const args = ['simple', '--table', TABLE, '--report', pdf, '--hours-per-year', '2000', '--energy-price', '0.2'];
  for (const [option, value] of Object.entries(SIMPLE_EXAMPLE)) args.push(`--${option}`, value);
  execFileSync(ZUN_SIZE, args);
  const desktop = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  const headings = ['Inputs', 'Working', 'Result', 'Energy and the alternative', 'Exact values'];
  for (const needle of [...headings, 'ZUN-H02', 'the table shipped with ZUN_ST', 'Selection current']) {
    assert.ok(desktop.includes(needle), `the PDF report holds "${needle}"`);
    assert.ok(text.includes(needle), `the print view holds "${needle}"`);
  }
  const order = (t) => headings.map((h) => t.indexOf(h));
  assert.deepEqual(order(text).map((i, k, a) => k === 0 || i > a[k - 1]), headings.map(() => true));
  await context.close();
});

// On the Project tab the header's buttons act on the project, not on the
// hidden tab: Print report shows the project report, Save case saves the
// project.
test('the header acts on the tab shown: on the Project tab, the project, at 375 and 1280 px', async () => {
  for (const screen of SCREENS) {
    const { page, context } = await open(browser, url, screen);
    await page.evaluate(() => { window.print = () => {}; });
    await enter(page, 'simple', SIMPLE_EXAMPLE);
    await act(page, 'add-to-project');
    await page.locator('#tab-elevator').click();
    await enter(page, 'elevator', ELEVATOR_EXAMPLE);
    await act(page, 'add-to-project');
    await page.locator('#tab-project').click();
    await page.locator('#project-name').fill('Tower');
    await act(page, 'print');
    const shown = await page.locator('#report').innerText();
    for (const needle of ['Project Tower', 'Cases sized', 'Current selection · case 1', 'Elevator application · case 2', 'ZUN-H01']) {
      assert.ok(shown.includes(needle), `the project report holds "${needle}"`);
    }
    assert.equal(await page.locator('[role="alert"] [data-message="error"]').count(), 0);
    const [saved] = await Promise.all([page.waitForEvent('download'), act(page, 'save-case')]);
    assert.equal(saved.suggestedFilename(), 'Tower.zunproj');
    await context.close();
  }
});

test('the working-condition steps hand their duty over; the inertia lists fill the inertia, at 375 and 1280 px', async () => {
  for (const screen of SCREENS) {
    const { page, context } = await open(browser, url, screen);
    await page.locator('input[name="setting"][value="steps"]').check();
    await page.locator('#step-count').selectOption('3');
    for (const [k, [current, time]] of [['30', '5'], ['0', '10'], ['20', '5']].entries()) {
      await page.locator(`#step-${k + 1}-current`).fill(current);
      await page.locator(`#step-${k + 1}-time`).fill(time);
    }
    // Enter in a step's box draws the steps; the times say they are whole seconds.
    assert.equal(await page.locator('#step-1-time').getAttribute('aria-label'), 'Step 1 time (whole seconds)');
    // A bad cell names its step and marks its row.
    await page.locator('#step-2-time').fill('2.5');
    await page.locator('#step-2-time').press('Enter');
    await page.waitForFunction(() => /^Step 2: '2\.5' is not a valid integer value/.test(document.querySelector('[role="alert"]').textContent));
    assert.equal(await page.locator('#step-2-time').getAttribute('aria-invalid'), 'true');
    await page.locator('#step-2-time').fill('10');
    await page.locator('#step-3-time').press('Enter');
    await page.waitForFunction(() => document.querySelector('[data-result="steps_time"]').textContent !== '');
    assert.equal(await page.locator('#step-2-time').getAttribute('aria-invalid'), null);
    await page.locator('[data-action="use-steps"]').click();
    const current = await page.locator('[data-kind="simple"] [data-option="current"]').inputValue();
    assert.notEqual(current, '');
    assert.equal(await page.locator('#steps-chart canvas').count(), 1);
    await page.locator('#tab-elevator').click();
    await page.locator('[aria-label="Motor inertia catalogue"]').click();
    await page.locator('#inertia-380').selectOption({ index: 3 });
    assert.notEqual(await page.locator('[data-kind="elevator"] [data-option="inertia"]').inputValue(), '');
    await context.close();
  }
});

test('a case saved from the page opens again with the same entries; a bad table is refused with its reason, at 375 and 1280 px', async () => {
  for (const screen of SCREENS) {
    const { page, context } = await open(browser, url, screen);
    await enter(page, 'simple', SIMPLE_EXAMPLE);
    const [download] = await Promise.all([page.waitForEvent('download'), act(page, 'save-case')]);
    const dir = mkdtempSync(join(tmpdir(), 'zun-case-'));
    const file = join(dir, 'example.zun');
    await download.saveAs(file);
    const saved = JSON.parse(readFileSync(file, 'utf8'));
    assert.equal(saved.format, 'zun-case');
    assert.equal(saved.saved.model, 'ZUN-H02');
    // zun-size reads what the page wrote, and sizes it the same.
    const run = spawnSync(ZUN_SIZE, ['case', file, '--json', '--table', TABLE], { encoding: 'utf8' });
    assert.equal(JSON.parse(run.stdout).model, 'ZUN-H02');
    await page.locator('[data-kind="simple"] [data-option="current"]').fill('999');
    await page.locator('#open-file').setInputFiles(file);
    await page.waitForFunction(() => /opened/.test(document.querySelector('[role="alert"]').textContent));
    assert.equal(await page.locator('[data-kind="simple"] [data-option="current"]').inputValue(), '20');
    // Opened, the case is calculated once: its result shows, fresh.
    assert.equal(await page.locator('[data-kind="simple"] [data-result="model"]').textContent(), 'ZUN-H02');
    assert.equal(await page.locator('[data-kind="simple"] [data-result="model"]').getAttribute('data-stale'), null);
    // A case with working-condition steps opens with its steps shown and filled.
    const withSteps = join(dir, 'steps.zun');
    writeFileSync(withSteps, JSON.stringify({ ...saved, profile: [{ current: '30', time: '10' }, { current: '10', time: '20' }, { current: '5', time: '3' }] }));
    await page.locator('#open-file').setInputFiles(withSteps);
    await page.waitForFunction(() => /steps\.zun was opened/.test(document.querySelector('[role="alert"]').textContent));
    assert.equal(await page.locator('input[name="setting"][value="steps"]').isChecked(), true);
    assert.equal(await page.locator('#steps').isVisible(), true);
    assert.equal(await page.locator('#step-count').inputValue(), '3');
    assert.equal(await page.locator('#step-3-current').inputValue(), '5');
    await page.locator('#open-file').setInputFiles(file);
    await page.waitForFunction(() => document.querySelector('#steps').hidden);
    assert.equal(await page.locator('input[name="setting"][value="simple"]').isChecked(), true);
    // A case with energy entries opens with them shown, and their result.
    assert.equal(await page.locator('[data-kind="simple"] details.energy').evaluate((d) => d.open), false);
    const withEnergy = join(dir, 'energy.zun');
    writeFileSync(withEnergy, JSON.stringify({ ...saved, energy: { 'hours-per-year': '2000', 'energy-price': '0.2' } }));
    await page.locator('#open-file').setInputFiles(withEnergy);
    await page.waitForFunction(() => /energy\.zun was opened/.test(document.querySelector('[role="alert"]').textContent));
    assert.equal(await page.locator('[data-kind="simple"] details.energy').evaluate((d) => d.open), true);
    assert.match(await page.locator('[data-energy="simple"]').innerText(), /Savings per year/);
    // Damaged tables are refused with the desktop's reason; the table stays.
    for (const [name, bytes, reason] of [
      ['bad.txt', Buffer.from('1 2 three'), "number 3 ('three') is not a valid number"],
      ['bom.txt', Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), readFileSync(TABLE)]), 'byte-order mark'],
    ]) {
      writeFileSync(join(dir, name), bytes);
      await page.locator('#table-file').setInputFiles(join(dir, name));
      await page.waitForFunction((n) => document.querySelector('[role="alert"]').textContent.includes(n), name);
      assert.ok((await page.locator('[role="alert"]').innerText()).includes(reason), reason);
      assert.match(await page.locator('#table-status').innerText(), /the shipped table/);
    }
    // A byte-identical copy of the shipped table is the shipped table; a file
    // over the table's bound is refused before it is read.
    writeFileSync(join(dir, 'copy.txt'), readFileSync(TABLE));
    await page.locator('#table-file').setInputFiles(join(dir, 'copy.txt'));
    await page.waitForFunction(() => /copy\.txt \(the shipped table\)/.test(document.querySelector('#table-status').textContent));
    writeFileSync(join(dir, 'huge.txt'), Buffer.alloc(16 * 1024 * 1024 + 1, 32));
    await page.locator('#table-file').setInputFiles(join(dir, 'huge.txt'));
    await page.waitForFunction(() => document.querySelector('[role="alert"]').textContent.includes('huge.txt'));
    assert.match(await page.locator('[role="alert"]').innerText(), /is 16777217 bytes, more than the 16777216 bytes/);
    // The lightest duty is sized, its note beside the result.
    await enter(page, 'simple', { ...SIMPLE_EXAMPLE, time: '1', period: '120' });
    await calculate(page, 'simple');
    await page.waitForFunction(() => /lies below the table's 1 %ED/.test(document.querySelector('[data-notes="simple"]').textContent));
    await page.locator('[data-kind="simple"] .results-block').screenshot({ path: join(SHOTS, 'web-light-duty.png') });
    await enter(page, 'simple', SIMPLE_EXAMPLE);
    // Another good table is taken, and named with its SHA-256.
    writeFileSync(join(dir, 'mine.txt'), readFileSync(TABLE, 'utf8').replace(/\s+/g, '\n'));
    await page.locator('#table-file').setInputFiles(join(dir, 'mine.txt'));
    await page.waitForFunction(() => /mine\.txt, SHA-256 [0-9a-f]{64}/.test(document.querySelector('#table-status').textContent));

    // Two cases in a project, saved; zun-size sizes both.
    await act(page, 'add-to-project');
    await page.locator('#tab-elevator').click();
    await enter(page, 'elevator', ELEVATOR_EXAMPLE);
    await page.locator('#case-name').fill('Lift A');
    await act(page, 'add-to-project');
    await page.locator('#tab-project').click();
    assert.equal(await page.locator('#project-rows tr').count(), 2);
    await page.locator('#project-name').fill('Tower');
    const [saved2] = await Promise.all([page.waitForEvent('download'), act(page, 'save-project')]);
    const projectFile = join(dir, 'tower.zunproj');
    await saved2.saveAs(projectFile);
    const project = JSON.parse(readFileSync(projectFile, 'utf8'));
    assert.equal(project.name, 'Tower');
    assert.deepEqual(project.cases.map((c) => c.kind), ['simple', 'elevator']);
    assert.deepEqual(project.cases.map((c) => c.name), ['case 1', 'Lift A']);
    const sized = spawnSync(ZUN_SIZE, ['case', projectFile, '--json', '--table', TABLE], { encoding: 'utf8' });
    assert.deepEqual(sized.stdout.trim().split('\n').map((l) => JSON.parse(l).model), ['ZUN-H02', 'ZUN-H01']);

    // With a table that allows half the current, a case saved before says
    // what changed, as the desktop does; the project sizes its cases afresh.
    const halved = readFileSync(TABLE, 'utf8').trim().split(/\s+/).map((v) => String(Number(v) / 2)).join('\n');
    writeFileSync(join(dir, 'halved.txt'), `${halved}\n`);
    await page.locator('#table-file').setInputFiles(join(dir, 'halved.txt'));
    await page.waitForFunction(() => /halved\.txt/.test(document.querySelector('#table-status').textContent));
    const expected = spawnSync(ZUN_SIZE, ['case', file, '--table', join(dir, 'halved.txt')], { encoding: 'utf8' });
    const changed = expected.stderr.split('\n').find((l) => l.includes('saved with')).replace(/^zun-size: [^:]*: /, '');
    await page.locator('#open-file').setInputFiles(file);
    await page.waitForFunction((t) => document.querySelector('[role="alert"]').textContent.includes(t), changed);
    await page.locator('#open-file').setInputFiles(projectFile);
    await page.waitForFunction(() => document.querySelectorAll('#project-rows tr').length === 2);
    const rows = await page.locator('#project-rows tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
    assert.equal(rows[0][2], 'ZUN-H02');
    assert.notEqual(rows[0][3], 'ZUN-H02');
    assert.match(rows[0][4], /^saved with ZUN-H02; the table read now gives /);
    await context.close();
  }
});

// What if: the case of the last calculation tab, varied; every row and
// every picture is zun-size's for the same case, the map drawn in a worker
// with its progress, and stopped when asked.
function zunSizeWhatIf(args) {
  const run = spawnSync(ZUN_SIZE, [...args, '--table', TABLE], { encoding: 'utf8' });
  return run.stdout;
}

// What a picture holds: its shapes by kind and its texts in order.
function pictureParts(svg) {
  const count = (tag) => (svg.match(new RegExp(`<${tag}[ >]`, 'g')) || []).length;
  const texts = [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) => m[1].replaceAll('&amp;', '&'));
  return { rects: count('rect'), circles: count('circle'), paths: count('path'), texts };
}

test('what if: a sweep and a coverage map of the case are zun-size\'s, the map drawn in a worker and stoppable, at 375 and 1280 px', async () => {
  const lift = ['--suspension', '1:1', '--voltage', '380', '--max-load', '1000', '--car-weight', '1200', '--cable-diameter', '0.4',
    '--inertia', '0.05', '--reduction-ratio', '30', '--vfd-voltage', '380', '--source-voltage', '380', '--t1', '2', '--t2', '5',
    '--t3', '2', '--t4', '10'];
  const sweepSvg = zunSizeWhatIf(['sweep', 'elevator', '--vary', 'speed:30:150:7', '--speed', '60', ...lift, '--svg', '-', '--csv']);
  const sweepCsv = zunSizeWhatIf(['sweep', 'elevator', '--vary', 'speed:30:150:7', '--speed', '60', ...lift, '--csv']);
  const models = sweepCsv.trim().split('\r\n').slice(1).map((line) => line.split(',')[1]);
  const mapSvg = zunSizeWhatIf(['map', 'elevator', '--x', 'speed:30:150:200', '--y', 'max-load:300:3000:200', '--speed', '60',
    ...lift, '--svg', '-']);
  for (const screen of SCREENS) {
    const { page, context, errors } = await open(browser, url, screen);
    await page.locator('#tab-elevator').click();
    await enter(page, 'elevator', ELEVATOR_EXAMPLE);
    await calculate(page, 'elevator');
    await page.locator('#tab-whatif').click();
    assert.equal(await page.locator('#whatif-kind').inputValue(), 'elevator');
    assert.match(await page.locator('#whatif-baseline').textContent(), /^The elevator as it stands: ZUN-H01, selection current 9 A\.$/);
    // The lift's max. load, offered around its value.
    assert.equal(await page.locator('[data-range="sweep"] [data-part="entry"]').inputValue(), 'max-load');
    assert.equal(await page.locator('[data-range="sweep"] [data-part="from"]').inputValue(), '500');
    await page.locator('[data-range="sweep"] [data-part="entry"]').selectOption('speed');
    await page.locator('[data-range="sweep"] [data-part="from"]').fill('30');
    await page.locator('[data-range="sweep"] [data-part="to"]').fill('150');
    await page.locator('[data-range="sweep"] [data-part="count"]').fill('7');
    await page.locator('#sweep-form button[type="submit"]').click();
    const shownModels = await page.locator('#sweep-table tbody tr td:nth-child(2)').allTextContents();
    assert.deepEqual(shownModels, models);
    const sweepShown = await page.locator('#sweep-picture svg').evaluate((svg) => svg.outerHTML);
    assert.deepEqual(pictureParts(sweepShown), pictureParts(sweepSvg.slice(0, sweepSvg.indexOf('</svg>') + 6)));

    // The map in a worker: its progress shows, then the picture, zun-size's.
    for (const [range, entry, from, to] of [['x', 'speed', '30', '150'], ['y', 'max-load', '300', '3000']]) {
      await page.locator(`[data-range="${range}"] [data-part="entry"]`).selectOption(entry);
      await page.locator(`[data-range="${range}"] [data-part="from"]`).fill(from);
      await page.locator(`[data-range="${range}"] [data-part="to"]`).fill(to);
      await page.locator(`[data-range="${range}"] [data-part="count"]`).fill('200');
    }
    await page.locator('#map-form button[type="submit"]').click();
    await page.waitForSelector('#map-picture svg', { timeout: 20000 });
    assert.equal(await page.locator('#map-progress').isHidden(), true);
    const mapShown = await page.locator('#map-picture svg').evaluate((svg) => svg.outerHTML);
    assert.deepEqual(pictureParts(mapShown), pictureParts(mapSvg));
    await page.screenshot({ path: join(SHOTS, `web-${screen.width}-what-if.png`), fullPage: true });

    // A large map is stopped: the progress goes, the picture before stays.
    await page.locator('[data-range="x"] [data-part="count"]').fill('1000');
    await page.locator('[data-range="y"] [data-part="count"]').fill('1000');
    await page.locator('#map-form button[type="submit"]').click();
    await page.waitForFunction(() => Number(document.querySelector('#map-progress').value) > 0, null, { timeout: 20000 });
    await page.locator('#map-stop').click();
    assert.equal(await page.locator('#map-progress').isHidden(), true);
    assert.equal(await page.locator('#map-picture svg').evaluate((svg) => svg.outerHTML), mapShown);
    assert.deepEqual(await page.locator('#messages li').allTextContents(), ['The map was stopped before its last row.']);
    // A range that cannot be read is named as zun-size names it.
    await page.locator('[data-range="sweep"] [data-part="to"]').fill('ten');
    await page.locator('#sweep-form button[type="submit"]').click();
    assert.deepEqual(await page.locator('#messages li').allTextContents(), ["'ten' is not a valid floating point value."]);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('a measured trace is read in a worker and sized as zun-size sizes it, at 375 and 1280 px', async () => {
  const trace = new URL('../../examples/lift-dc-bus-eu.csv', import.meta.url).pathname;
  const options = ['--skip-lines', '2', '--braking-sign', 'negative', '--period', '60'];
  const duty = ['--voltage', '380', '--condition', 'dc', '--temperature', '40'];
  const readable = zunSizeWhatIf(['trace', trace, ...options, ...duty]);
  const json = JSON.parse(zunSizeWhatIf(['trace', trace, ...options, ...duty, '--json']));
  const svg = zunSizeWhatIf(['trace', trace, ...options, ...duty, '--json', '--svg', '-']);
  for (const screen of SCREENS) {
    const { page, context, errors } = await open(browser, url, screen);
    await page.locator('input[name="setting"][value="trace"]').check();
    assert.equal(await page.locator('#trace').isVisible(), true);
    await page.locator('#trace-skip').fill('2');
    await page.locator('#trace-sign').selectOption('negative');
    await page.locator('#trace-period').fill('60');
    // Choosing the file reads it.
    await page.locator('#trace-file').setInputFiles(trace);
    await page.waitForSelector('#trace-picture svg', { timeout: 20000 });
    assert.equal(await page.locator('#trace-progress').isHidden(), true);
    const rows = await page.locator('#trace-figures').evaluate((dl) =>
      [...dl.querySelectorAll('dt')].map((dt) => [dt.textContent, dt.nextElementSibling.textContent]));
    assert.equal(rows.length, 7);
    for (const [label, value] of rows) assert.ok(readable.includes(`  ${label.padEnd(22)}${value}\n`), `${label}: ${value}`);
    const shown = await page.locator('#trace-picture svg').evaluate((el) => el.outerHTML);
    assert.deepEqual(pictureParts(shown), pictureParts(svg.slice(0, svg.indexOf('</svg>') + 6)));
    // The columns found are offered by their names.
    assert.equal(await page.locator('#trace-time-column').inputValue(), 'Zeit [ms]');
    await page.locator('#trace-use').click();
    for (const [option, key] of [['current', 'current_text'], ['time', 'time_text'], ['period', 'period_text']]) {
      assert.equal(await page.locator(`[data-kind="simple"] [data-option="${option}"]`).inputValue(), json.trace[key]);
    }
    await enter(page, 'simple', { voltage: '380', condition: 'dc', temperature: '40' });
    const { result } = await calculate(page, 'simple');
    assert.equal(result.model, json.model);
    // The case keeps the trace's name, SHA-256 and options while the boxes hold its figures.
    const kept = await page.evaluate(async () => (await import('./entries.js')).caseOf('simple').trace);
    assert.equal(kept.file, 'lift-dc-bus-eu.csv');
    assert.match(kept.sha256, /^[0-9a-f]{64}$/);
    assert.equal(kept.options['braking-sign'], 'negative');
    await page.screenshot({ path: join(SHOTS, `web-${screen.width}-trace.png`), fullPage: true });
    // A period that cannot be read is named as zun-size names it.
    await page.locator('#trace-period').fill('six');
    await page.locator('#trace-read').click();
    await page.waitForFunction(() => document.querySelector('#messages li') !== null);
    assert.deepEqual(await page.locator('#messages li').allTextContents(), ["The period 'six' is not a number."]);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

// A machine's cycle from its mechanics: the page's chart, duty and sizing
// are zun-size's; the case keeps the machine through a reload; a bad entry
// is named beside its box as zun-size names it; the words follow the language.
test('a machine duty is calculated, used and kept as zun-size sizes it, at 375 and 1280 px', async () => {
  const hoist = { 'mass-up': '500', 'mass-down': '3000', speed: '20', t1: '2', t2: '10', t3: '2', t4: '6', inertia: '0.3', 'motor-speed': '1450' };
  const args = ['machine', 'hoist', ...Object.entries(hoist).flatMap(([k, v]) => [`--${k}`, v]), '--voltage', '380', '--temperature', '40'];
  const json = JSON.parse(zunSizeWhatIf([...args, '--json']));
  const svg = zunSizeWhatIf([...args, '--svg', '-', '--json']);
  const bad = spawnSync(ZUN_SIZE, ['--lang', 'en', ...args.map((a) => (a === '3000' ? '-1' : a)), '--table', TABLE], { encoding: 'utf8' });
  for (const screen of SCREENS) {
    const { page, context, errors } = await open(browser, url, screen);
    await enter(page, 'simple', { voltage: '380', temperature: '40' });
    await page.locator('input[name="setting"][value="machine"]').check();
    assert.equal(await page.locator('#machine').isVisible(), true);
    assert.deepEqual(await page.locator('#machine-kind option').allTextContents(),
      ['Hoist or crane', 'Stopping a mass', 'Downhill conveyor', 'Test bench']);
    for (const [option, value] of Object.entries(hoist)) await page.locator(`#machine-hoist-${option}`).fill(value);
    await page.locator('#machine-calculate').click();
    await page.waitForSelector('#machine-picture svg');
    const shown = await page.locator('#machine-picture svg').evaluate((el) => el.outerHTML);
    assert.deepEqual(pictureParts(shown), pictureParts(svg.slice(svg.indexOf('<svg'), svg.indexOf('</svg>') + 6)));
    assert.equal(await page.locator('#machine-segments tbody tr').count(), 8);
    assert.equal(await page.locator('#machine-segments tbody tr').nth(5).locator('td').first().textContent(), 'Down, running');
    await page.locator('#machine-use').click();
    for (const [option, key] of [['current', 'current_text'], ['time', 'time_text'], ['period', 'period_text']]) {
      assert.equal(await page.locator(`[data-kind="simple"] [data-option="${option}"]`).inputValue(), json.machine[key]);
    }
    assert.equal(await page.locator('[data-kind="simple"] [data-option="condition"]').inputValue(), 'dc');
    const { result } = await calculate(page, 'simple');
    assert.equal(result.model, json.model);
    assert.deepEqual(JSON.parse(result.json).machine, json.machine);
    // Kept through a reload, as the case keeps it.
    await page.waitForTimeout(400);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    const kept = await page.evaluate(async () => (await import('./entries.js')).caseOf('simple').machine);
    assert.equal(kept.kind, 'hoist');
    assert.deepEqual(Object.fromEntries(Object.entries(kept.entries).filter(([, v]) => v)), hoist);
    assert.equal(await page.locator('#machine').isVisible(), true);
    assert.equal(await page.locator('#machine-hoist-mass-down').inputValue(), '3000');
    await page.screenshot({ path: join(SHOTS, `web-${screen.width}-machine.png`), fullPage: true });
    // In Chinese, the form, the segments and the chart from the core.
    await page.locator('#language').selectOption('zh-TW');
    await page.waitForFunction(() => document.querySelector('#machine-segments tbody td')?.textContent === '上升加速');
    assert.equal(await page.locator('label[for="machine-hoist-mass-down"]').textContent(), '下降質量 (kg)');
    assert.equal(await page.locator('#machine-kind option').first().textContent(), '捲揚機或起重機');
    await page.screenshot({ path: join(SHOTS, `web-${screen.width}-machine-zh-TW.png`), fullPage: true });
    await page.locator('#language').selectOption('en');
    await page.waitForFunction(() => document.querySelector('#machine-segments tbody td')?.textContent === 'Up, accelerating');
    // A bad entry is named beside its box, in zun-size's words.
    await page.locator('#machine-hoist-mass-down').fill('-1');
    await page.locator('#machine-calculate').click();
    await page.waitForFunction(() => document.querySelector('#messages li') !== null);
    assert.equal(bad.status, 1);
    const said = bad.stderr.trim().replace(/^zun-size: --mass-down: /, '');
    assert.deepEqual(await page.locator('#messages li').allTextContents(), [said]);
    assert.equal(await page.locator('#machine-hoist-mass-down').getAttribute('aria-invalid'), 'true');
    // A bench's rows, the empty ones left out.
    await page.locator('#machine-kind').selectOption('bench');
    await page.locator('#machine-step-1-time').fill('10');
    await page.locator('#machine-step-1-speed').fill('1500');
    await page.locator('#machine-step-1-torque').fill('100');
    await page.locator('#machine-step-3-time').fill('5');
    await page.locator('#machine-step-3-speed').fill('1500');
    await page.locator('#machine-step-3-torque').fill('-50');
    await page.locator('#machine-calculate').click();
    await page.waitForFunction(() => document.querySelectorAll('#machine-segments tbody tr').length === 2);
    assert.equal(await page.locator('#machine-segments tbody tr').nth(1).locator('td').first().textContent(), 'Step 2');
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('several drives on one DC bus size as zun-size sizes them, used and kept, at 375 and 1280 px', async () => {
  const crane = new URL('../../examples/crane.zunbus', import.meta.url).pathname;
  const json = JSON.parse(zunSizeWhatIf(['bus', crane, '--json']));
  const svg = zunSizeWhatIf(['bus', crane, '--svg', '-', '--json']);
  for (const screen of SCREENS) {
    const { page, context, errors } = await open(browser, url, screen);
    await page.locator('#tab-bus').click();
    assert.equal(await page.locator('#bus-empty').isVisible(), true);
    await page.locator('#bus-file').setInputFiles(crane);
    await page.waitForSelector('#bus-picture svg');
    // The core's figures for the bus the page holds are zun-size's.
    const sized = await page.evaluate(async () => {
      const { state } = await import('./store.js');
      return JSON.parse(state.core.busSize(JSON.stringify(state.bus))).bus;
    });
    assert.deepEqual(sized, json);
    const shown = await page.locator('#bus-picture svg').evaluate((el) => el.outerHTML);
    assert.deepEqual(pictureParts(shown), pictureParts(svg.slice(svg.indexOf('<svg'), svg.indexOf('</svg>') + 6)));
    const s = json.shared_bus;
    assert.equal(await page.locator('#bus-status').textContent(),
      `The shared bus hands over ${s.current_text} A for ${s.time_text} s in every ${s.period_text} s`);
    assert.equal(await page.locator('#bus-drives tbody tr').count(), 3);
    assert.deepEqual(await page.locator('#bus-drives tbody tr').nth(2).locator('td').evaluateAll(
      (cells) => cells.slice(1, 8).map((c) => c.querySelector('input:not([type="checkbox"])')?.value ?? c.textContent)),
    ['Stopping a mass', '20', '2', '', '40', '3.1491', 'both sums']);
    assert.equal(await page.locator('#bus-name').inputValue(), 'Gantry crane 3');
    // The bus report the page prints: the shared bus's selection, then the bus's section.
    const blocks = JSON.stringify(await page.evaluate(async () => {
      const { state } = await import('./store.js');
      return JSON.parse(state.core.busReport(JSON.stringify(state.bus), state.table.sha256, state.table.bytes, state.table.shipped, 0)).blocks;
    }));
    assert.ok(blocks.indexOf('Current selection · Gantry crane 3') >= 0 && blocks.indexOf('Current selection · Gantry crane 3') < blocks.indexOf('Several drives on one DC bus: Gantry crane 3'));
    assert.ok(blocks.includes('0.87807 (the shared bus'));
    // "Use for the duty": the shared bus's duty on the Current Selection tab.
    await page.locator('#bus-use').click();
    for (const [option, key] of [['current', 'current_text'], ['time', 'time_text'], ['period', 'period_text']]) {
      assert.equal(await page.locator(`[data-kind="simple"] [data-option="${option}"]`).inputValue(), s[key]);
    }
    assert.equal(await page.locator('[data-kind="simple"] [data-option="condition"]').inputValue(), 'dc');
    const { result } = await calculate(page, 'simple');
    assert.equal(result.model, s.model);
    // That case as a fourth drive; a count past its bound said in the core's words.
    await page.locator('#tab-bus').click();
    await page.locator('#bus-add').click();
    await page.waitForFunction(() => document.querySelectorAll('#bus-drives tbody tr').length === 4);
    await page.locator('#bus-drives tbody tr').nth(1).locator('td').nth(3).locator('input').fill('1001');
    await page.locator('#bus-calculate').click();
    await page.waitForFunction(() => document.querySelector('#bus-status').textContent.startsWith('drive 2'));
    assert.equal(await page.locator('#bus-status').textContent(), 'drive 2 (Trolley): its count is not a whole number from 1 to 1000');
    await page.locator('#bus-drives tbody tr').nth(1).locator('td').nth(3).locator('input').fill('1');
    await page.locator('#bus-calculate').click();
    await page.waitForSelector('#bus-picture svg');
    // Kept through a reload, whole.
    await page.waitForTimeout(400);
    const before = await page.evaluate(async () => (await import('./store.js')).state.bus);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    assert.deepEqual(await page.evaluate(async () => (await import('./store.js')).state.bus), before);
    await page.locator('#tab-bus').click();
    assert.equal(await page.locator('#bus-drives tbody tr').count(), 4);
    await page.waitForSelector('#bus-picture svg');
    await page.screenshot({ path: join(SHOTS, `web-${screen.width}-bus.png`), fullPage: true });
    await page.locator('#language').selectOption('zh-TW');
    await page.waitForFunction(() => document.querySelector('#bus-status').textContent.startsWith('共用匯流排'));
    assert.equal(await page.locator('#bus-drives thead th').first().textContent(), '驅動器');
    await page.screenshot({ path: join(SHOTS, `web-${screen.width}-bus-zh-TW.png`), fullPage: true });
    await page.locator('#language').selectOption('en');
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('once opened, the page works offline and asks no other machine for anything', async () => {
  const { page, context } = await open(browser, url);
  const foreign = [];
  context.on('request', (r) => { if (!r.url().startsWith(url) && !r.url().startsWith('blob:') && !r.url().startsWith('data:')) foreign.push(r.url()); });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await enter(page, 'simple', SIMPLE_EXAMPLE);
  const offline = await calculate(page, 'simple');
  assert.equal(offline.result.model, 'ZUN-H02');
  assert.deepEqual(foreign, []);
  await context.close();
});

// Chromium (and so Edge) offers to install the page as an app: its
// manifest, icons and service worker pass the browser's own check, and the
// page's server gives every file its content type.
test('the page is installable as an app, and every file has its content type', async () => {
  const context = await launchWithProfile(mkdtempSync(join(tmpdir(), 'zun-profile-')));
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  const client = await context.newCDPSession(page);
  assert.deepEqual((await client.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const manifest = await client.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.display, 'standalone');
  assert.deepEqual(parsed.icons.map((i) => i.sizes), ['192x192', '512x512', 'any']);
  await context.close();
  const files = readdirSync(APP, { recursive: true }).filter((f) => extname(f) !== '');
  for (const file of files) {
    const response = await fetch(new URL(file, url));
    assert.equal(response.status, 200, file);
    assert.ok(CONTENT_TYPES[extname(file)], `${file}: a content type of its own`);
    assert.equal(response.headers.get('content-type'), CONTENT_TYPES[extname(file)], file);
  }
});

test('readable from 360 to 1920 px; screenshots at 375 and 1280 px', async () => {
  mkdirSync(SHOTS, { recursive: true });
  for (const width of [360, 375, 1280, 1920]) {
    const { page, context } = await open(browser, url, { width, height: 900 });
    await page.locator('#tab-elevator').click();
    await enter(page, 'elevator', ELEVATOR_EXAMPLE);
    await calculate(page, 'elevator');
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflow <= 0, `nothing runs off a ${width} px screen (${overflow} px)`);
    if (width === 375 || width === 1280) await page.screenshot({ path: join(SHOTS, `web-${width}.png`), fullPage: true });
    await context.close();
  }
});

// Every text of the page a reader reads, its attributes included, with the
// elements that hold data (figures, JSON, file names) left out.
function pageTexts() {
  // The language choice and the Chinese quick start's link go by their own languages' names.
  const skip = 'script, style, pre, #report, #version, #table-status, #language, #quick-start-link, [data-result], dd, '
    + 'output, .u-axis, .u-value, .whatif-picture, #trace-picture';
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const el = node.nodeType === Node.TEXT_NODE ? node.parentElement : node;
    if (!el || el.closest('[hidden]')) continue;
    // The words the style sheet draws around an element (a stale figure's), beside its data too.
    if (node === el && !el.closest('script, style')) {
      for (const where of ['::before', '::after']) {
        const drawn = getComputedStyle(el, where).content;
        if (drawn && !['none', 'normal', '""'].includes(drawn)) texts.push(drawn.replace(/^"|"$/g, '').trim());
      }
    }
    if (el.closest(skip)) continue;
    if (node.nodeType === Node.TEXT_NODE) {
      if (node.data.trim()) texts.push(node.data.trim());
    } else {
      for (const name of ['title', 'aria-label', 'placeholder', 'alt']) {
        const value = node.getAttribute(name);
        if (value && value.trim()) texts.push(`${name}=${value.trim()}`);
      }
    }
  }
  return texts;
}

// A text of the other language: a CJK character in English; in Chinese a
// Latin word beyond the units, symbols, model and program names.
function otherLanguage(texts, language) {
  if (language === 'en') return texts.filter((text) => /[\u2E80-\u9FFF\uFF00-\uFF60]/.test(text));
  const allowed = /^(ZUN(_ST|-[A-Z]\d+)?|VFD|DCBUS|Adc|Aac|SHA|CSV|JSON|RPM|ISO|CO|kWh|kW|Wh|kg|kJ|ms|µs|min|sec|rpm|ED|A|V|W|s|m|g|J|T\d?|P|t|x|h|kg-m|zun-size|json|bked|txt|zunproj|zun|uPlot|I|Q|L|N|Pm|R_max|U_on)$/;
  return texts.filter((text) => (text.replace(/^[\w-]+=/, '').match(/[A-Za-z][A-Za-z0-9_-]*/g) || [])
    .some((word) => !allowed.test(word)));
}

test('the page speaks the browser\'s language or the one chosen in its header, wholly, and remembers it', async () => {
  for (const [locale, language] of [['zh-TW', 'zh-TW'], ['zh-CN', 'zh-TW'], ['en-GB', 'en'], ['de-DE', 'en']]) {
    const context = await browser.newContext({ locale, viewport: { width: 1280, height: 900 } });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await page.evaluate(() => document.documentElement.lang), language, locale);
    assert.equal(await page.locator('#language').inputValue(), language, locale);
    await context.close();
  }
  const context = await browser.newContext({ locale: 'en-US', viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  // Both worked examples calculated, then every tab walked in each language.
  await enter(page, 'simple', SIMPLE_EXAMPLE);
  await calculate(page, 'simple');
  await page.locator('#tab-elevator').click();
  await enter(page, 'elevator', ELEVATOR_EXAMPLE);
  await calculate(page, 'elevator');
  // A note the page made itself is said again in the new language too. (A
  // case added without a name is named in the language of the moment and
  // keeps that name, as the project file does: this one is named, in
  // figures and symbols that both languages share.)
  await page.locator('#case-name').fill('T1');
  await act(page, 'add-to-project');
  await page.waitForFunction(() => /was added to the project/.test(document.querySelector('#messages').textContent));
  const walk = async (language) => {
    const wrong = [];
    for (const tab of ['simple', 'elevator', 'project', 'whatif', 'curves']) {
      await page.locator(`#tab-${tab}`).click();
      for (const details of await page.locator('details').all()) await details.evaluate((d) => { d.open = true; });
      wrong.push(...otherLanguage(await page.evaluate(pageTexts), language).map((text) => `${tab}: ${text}`));
    }
    return wrong;
  };
  for (const language of ['zh-TW', 'en', 'zh-TW']) {
    await page.locator('#tab-elevator').click();
    await page.locator('#language').selectOption(language);
    await page.waitForFunction((tag) => document.documentElement.lang === tag, language);
    assert.match(await page.locator('#messages').textContent(), language === 'en' ? /was added to the project/ : /已加入專案/);
    assert.deepEqual(await walk(language), [], `the page in ${language}`);
    // The foot links the manual and the Chinese quick start, in the language.
    assert.deepEqual(await page.locator('footer a').evaluateAll((links) => links.map((a) => [a.textContent, a.getAttribute('href')])),
      [[language === 'en' ? 'Manual (English)' : '使用手冊（英文）', 'manual.md'], ['快速入門', 'quick-start.zh-TW.md']]);
    // The table's line names the file and its SHA-256 in the language too.
    assert.match(await page.locator('#table-status').textContent(), language === 'en' ? /^Table: bked\.txt/ : /^降額表：bked\.txt/);
  }
  // A what-if row beyond the largest model says so in Chinese.
  await page.locator('#tab-whatif').click();
  await page.locator('[data-range="sweep"] [data-part="entry"]').selectOption('max-load');
  await page.locator('[data-range="sweep"] [data-part="from"]').fill('500');
  await page.locator('[data-range="sweep"] [data-part="to"]').fill('90000');
  await page.locator('[data-range="sweep"] [data-part="count"]').fill('2');
  await page.locator('#sweep-form button[type="submit"]').click();
  assert.deepEqual(await page.locator('#sweep-table tbody tr td:nth-child(2)').allTextContents(), ['ZUN-H01', '電流過大']);
  // The worked example in Chinese, as the README shows it (unnamed, and
  // calculated again, since naming the case made its result stale).
  await page.locator('#tab-simple').click();
  await page.locator('#case-name').fill('');
  await calculate(page, 'simple');
  for (const details of await page.locator('main details').all()) await details.evaluate((d) => { d.open = false; });
  await page.screenshot({ path: join(SHOTS, 'web-1280-zh-TW.png'), fullPage: false });
  // The core's texts follow: the elevator's result in Chinese, its over-current too.
  await page.locator('#tab-elevator').click();
  assert.match(await page.locator('[data-kind="elevator"] .results-block').textContent(), /選型電流|機種/);
  await page.locator('#tab-simple').click();
  await enter(page, 'simple', { ...SIMPLE_EXAMPLE, current: '9000' });
  await calculate(page, 'simple');
  assert.match(await page.locator('#messages').textContent(), /電流過大，無符合機種/);
  // Remembered: a reload keeps the choice.
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'zh-TW');
  assert.equal(await page.locator('#tab-simple').textContent(), '電流選型');
  await page.locator('#language').selectOption('en');
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  await enter(page, 'simple', SIMPLE_EXAMPLE);
  await calculate(page, 'simple');
  await page.screenshot({ path: join(SHOTS, 'web-1280-en.png'), fullPage: false });
  assert.deepEqual(errors, []);
  await context.close();
});

// Every caption reads whole, in each language, on a phone and a desktop:
// no label, button, heading or cell cut by its box, and no Chinese term of
// up to ten characters broken across lines ("上/行/加/速").
function captionFaults() {
  const faults = [];
  const han = /[\u3400-\u9fff\uf900-\ufaff]/;
  const shown = (el) => el.offsetParent !== null && el.getClientRects().length > 0;
  for (const el of document.querySelectorAll('label, button, th, td, summary, legend, .tab, h2, h3')) {
    if (!shown(el)) continue;
    const style = getComputedStyle(el);
    if (style.overflow !== 'visible' && el.scrollWidth > el.clientWidth + 1) {
      faults.push(`cut: "${el.textContent.trim()}" ${el.scrollWidth} > ${el.clientWidth}`);
    }
    const walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.parentElement.closest('canvas, svg') || !shown(node.parentElement)) continue;
      const text = node.textContent;
      const range = document.createRange();
      let lastTop = null;
      for (let i = 0; i < text.length; i++) {
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const rect = range.getBoundingClientRect();
        if (rect.width === 0 && rect.height === 0) continue;
        if (lastTop !== null && rect.top > lastTop + 2 && han.test(text[i]) && han.test(text[i - 1] || '')) {
          let start = i - 1, end = i;
          while (start > 0 && han.test(text[start - 1])) start--;
          while (end < text.length && han.test(text[end])) end++;
          if (end - start <= 10) faults.push(`broken: "${text.slice(start, end)}" in "${text.trim()}"`);
        }
        lastTop = rect.top;
      }
    }
  }
  return [...new Set(faults)];
}

test('every caption fits and no Chinese term breaks, in both languages at 375 and 1280 px', async () => {
  for (const width of [375, 1280]) {
    for (const language of ['en', 'zh-TW']) {
      const context = await browser.newContext({ locale: language, viewport: { width, height: 900 } });
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForSelector('body[data-ready="true"]');
      await enter(page, 'simple', SIMPLE_EXAMPLE);
      await calculate(page, 'simple');
      await page.locator('#tab-elevator').click();
      await enter(page, 'elevator', { ...ELEVATOR_EXAMPLE, 'usage-category': '3' });
      await calculate(page, 'elevator');
      const faults = [];
      for (const tab of ['simple', 'elevator', 'project', 'whatif', 'curves']) {
        await page.locator(`#tab-${tab}`).click();
        for (const details of await page.locator('details').all()) await details.evaluate((d) => { d.open = true; });
        faults.push(...(await page.evaluate(captionFaults)).map((f) => `${tab}: ${f}`));
      }
      // Each machine's form, and a cycle's figures and segments.
      await page.locator('#tab-simple').click();
      await page.locator('input[name="setting"][value="machine"]').check();
      for (const kind of ['stop', 'conveyor', 'bench', 'hoist']) {
        await page.locator('#machine-kind').selectOption(kind);
        if (kind === 'hoist') {
          for (const [option, value] of Object.entries({ 'mass-up': '500', 'mass-down': '3000', speed: '20', t1: '2', t2: '10', t3: '2', t4: '6' })) {
            await page.locator(`#machine-hoist-${option}`).fill(value);
          }
          await page.locator('#machine-calculate').click();
        }
        faults.push(...(await page.evaluate(captionFaults)).map((f) => `machine ${kind}: ${f}`));
      }
      assert.deepEqual(faults, [], `${language} at ${width} px`);
      await context.close();
    }
  }
});

test('the page\'s texts in each language stay within 20 KB compressed', async () => {
  const { gzipSync } = await import('node:zlib');
  for (const tag of ['en', 'zh-TW']) {
    const bytes = readFileSync(join(APP, 'i18n', `${tag}.json`));
    const texts = JSON.parse(bytes);
    assert.ok(Object.keys(texts.Page).length > 100, tag);
    assert.ok(gzipSync(bytes).length <= 20 * 1024, `${tag}: ${gzipSync(bytes).length} bytes compressed`);
  }
});
