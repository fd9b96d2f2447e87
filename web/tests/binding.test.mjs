// The binding under node: what the page hands over, hostile or not, comes
// back as an answer (a result or an error text), never as a thrown error.
//
// ZUN_CORE_NODE: build-web/web/zun_core_node.js; ZUN_TABLE: the shipped table.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { SIMPLE_EXAMPLE, ELEVATOR_EXAMPLE } from './cases.mjs';

const core = createRequire(import.meta.url)(process.env.ZUN_CORE_NODE)();
const ask = (name, ...args) => JSON.parse(core[name](...args));

function caseOf(kind, options) {
  const choices = kind === 'simple' ? ['voltage', 'condition'] : ['voltage', 'suspension'];
  const doc = { format: 'zun-case', version: 1, kind, entries: {}, choices: {} };
  for (const [k, v] of Object.entries(options)) (choices.includes(k) ? doc.choices : doc.entries)[k] = v;
  return JSON.stringify(doc);
}

test('no table, then the shipped one', () => {
  assert.match(ask('sizeCase', caseOf('simple', SIMPLE_EXAMPLE), '').error, /No derating table is loaded/);
  assert.deepEqual(ask('loadTable', readFileSync(process.env.ZUN_TABLE, 'utf8'), 'bked.txt'), { ok: true });
  const simple = ask('sizeCase', caseOf('simple', SIMPLE_EXAMPLE), 'abc');
  assert.equal(simple.result.model, 'ZUN-H02');
  assert.equal(JSON.parse(simple.case_text).saved.table_sha256, 'abc');
  const elevator = ask('sizeCase', caseOf('elevator', ELEVATOR_EXAMPLE), '');
  assert.equal(elevator.result.model, 'ZUN-H01');
  assert.equal(elevator.charts.motor_speed.x.length, elevator.result.chart.points_per_series);
});

test('the table\'s edges: notes, warnings and the table\'s bound', () => {
  const light = ask('sizeCase', caseOf('simple', { ...SIMPLE_EXAMPLE, time: '1', period: '120' }), '');
  assert.deepEqual(light.result.notes, [{
    code: 'duty_below_table', args: ['duty', '0.83'],
    text: "The duty of 0.83 %ED lies below the table's 1 %ED; it is sized at 1 %ED, which is on the safe side",
  }]);
  assert.ok(light.result.model);
  const odd = ask('sizeCase', caseOf('elevator', { ...ELEVATOR_EXAMPLE, 'car-weight': '-5' }), '');
  assert.deepEqual(odd.warnings.map((w) => [w.code, w.text]),
    [['implausible_entry', 'Car weight -5 kg: no real car weighs less than nothing; check the entry']]);
  const negative = ask('sizeCase', caseOf('simple', { ...SIMPLE_EXAMPLE, current: '-5' }), '');
  assert.equal(negative.error, 'The current -5 A cannot be negative');
  assert.equal(negative.entry, 'current');
  assert.equal(negative.error_code, 'negative_entry');
  assert.deepEqual(ask('checkTableSize', 'bked.txt', 16 * 1024 * 1024), { ok: true });
  assert.match(ask('checkTableSize', 'huge.txt', 2 ** 40).error,
    /^The derating table "huge\.txt" is 1099511627776 bytes, more than the 16777216 bytes \(16 MiB\)/);
});

test('hostile and damaged hand-overs are answered with their reason', () => {
  const cases = [
    ['sizeCase', ['{', ''], /is damaged at line 1/],
    ['sizeCase', ['[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[['.repeat(200), ''], /nesting deeper than 64 levels/],
    ['sizeCase', ['[]', ''], /not a JSON object/],
    ['sizeCase', ['{"format":"zun-case","version":1,"kind":"boat"}', ''], /"kind" is not "simple" or "elevator"/],
    ['sizeCase', ['{"format":"zun-case","version":99,"kind":"simple"}', ''], /newer ZUN_ST/],
    ['sizeCase', [caseOf('simple', { ...SIMPLE_EXAMPLE, current: '\u0000\u202e' }), ''], /not a valid floating point value/],
    ['loadTable', ['1 2 3', 'short.txt'], /short\.txt/],
    ['loadTable', ['\ufeff1', 'bom.txt'], /byte-order mark/],
    ['evaluateSteps', ['nonsense', ], /cannot be read/],
    ['evaluateSteps', ['[{"current":"x","time":"1"},{"current":"1","time":"1"}]'], /not a valid floating point value/],
    ['openProject', ['{"format":"zun-project","version":1,"cases":{}}', 'p.zunproj'], /"cases" is not a list/],
    ['openProject', ['', 'empty.zun'], /empty\.zun/],
    ['projectText', ['p', '[{"format":"nope"}]', ''], /is not a ZUN case/],
    ['report', [caseOf('simple', { ...SIMPLE_EXAMPLE, current: 'abc' }), '', 0, false, 0], /No report is written for a calculation that ended in an error/],
    ['whatIfOffer', ['{', 'current', 21], /is damaged at line 1/],
    ['whatIfOffer', [caseOf('simple', SIMPLE_EXAMPLE), 'speed', 21], /'speed' is not an entry of a simple duty/],
    ['sweepCase', [caseOf('simple', SIMPLE_EXAMPLE), 'speed:1:2:3'], /'speed' is not an entry that can vary/],
    ['sweepCase', [caseOf('simple', SIMPLE_EXAMPLE), 'current:1:2:10001'], /N must be a whole number from 2 to 10000/],
    ['mapCase', [caseOf('elevator', ELEVATOR_EXAMPLE), 'speed:1:2:3', 'speed:1:2:3', () => true], /must differ/],
    ['mapCase', [caseOf('elevator', ELEVATOR_EXAMPLE), 'speed:1:2:1001', 't4:1:2:3', undefined], /at most 1000 values along a side/],
    ['mapCase', [caseOf('elevator', ELEVATOR_EXAMPLE), 't4:1:2:3', 'speed:1:2:1001', undefined], /at most 1000 values along a side/],
  ];
  for (const [name, args, reason] of cases) {
    const answer = ask(name, ...args);
    assert.match(answer.error ?? '', reason, `${name}(${JSON.stringify(args).slice(0, 60)})`);
  }
  // A failed table keeps the table before.
  assert.equal(ask('sizeCase', caseOf('simple', SIMPLE_EXAMPLE), '').result.model, 'ZUN-H02');
});

test('what if: the offer, a sweep and a map, each cell the case sized', () => {
  const offer = ask('whatIfOffer', caseOf('elevator', ELEVATOR_EXAMPLE), 'max-load', 21);
  assert.equal(offer.baseline, 'The elevator as it stands: ZUN-H01, selection current 9 A.');
  assert.deepEqual([offer.from, offer.to], ['500', '1500']);
  assert.equal(offer.entries.find((e) => e.entry === 'speed').label, 'Speed (m/min)');
  const sweep = ask('sweepCase', caseOf('simple', SIMPLE_EXAMPLE), 'current:10:30:5');
  assert.deepEqual(sweep.rows.map((r) => r.model), ['ZUN-H01', 'ZUN-H02', 'ZUN-H02', 'ZUN-H03', 'ZUN-H04']);
  assert.match(sweep.svg, /^<svg xmlns/);
  const told = [];
  const map = ask('mapCase', caseOf('elevator', ELEVATOR_EXAMPLE), 'speed:30:150:4', 'max-load:300:3000:3',
    (done, total) => told.push([done, total]));
  assert.equal(map.cells, 12);
  assert.deepEqual(told, [[4, 12], [8, 12], [12, 12]]);
  // At the bounds the page states: 10,000 values, 1,000 along a side (one
  // more of each is refused above).
  assert.equal(ask('sweepCase', caseOf('simple', SIMPLE_EXAMPLE), 'current:10:30:10000').rows.length, 10000);
  assert.equal(ask('mapCase', caseOf('simple', SIMPLE_EXAMPLE), 'time:1:40:1000', 'current:5:60:2', undefined).cells, 2000);
  assert.equal(ask('mapCase', caseOf('simple', SIMPLE_EXAMPLE), 'time:1:40:2', 'current:5:60:1000', undefined).cells, 2000);
});

test('a measured trace fed piece by piece gives zun-size\'s figures; what cannot be used is named', () => {
  const examples = new URL('../../examples/', import.meta.url);
  const options = { 'braking-sign': 'negative', period: '60' };
  for (const [name, skip] of [['lift-dc-bus.csv', ''], ['lift-dc-bus-eu.csv', '2']]) {
    const text = readFileSync(new URL(name, examples), 'utf8');
    assert.deepEqual(ask('traceBegin', JSON.stringify({ ...options, 'skip-lines': skip }), name, text.length), {});
    // Pieces that cut lines, numbers and the separator anywhere.
    for (let at = 0; at < text.length; at += 4099) assert.deepEqual(ask('traceFeed', text.slice(at, at + 4099)), {});
    const answer = ask('traceEnd');
    assert.equal(answer.error, undefined, name);
    assert.deepEqual([answer.trace.current_text, answer.trace.time_text, answer.trace.period_text], ['8.748', '12', '60']);
    assert.equal(answer.trace.samples, 60000);
    assert.deepEqual(answer.rows[0], ['Columns', skip ? "time 'Zeit [ms]', current 'I_DC [A]', separated by ';'"
      : "time 'time [s]', current 'dc_bus_current [A]'"]);
    assert.match(answer.svg, /^<svg xmlns/);
  }
  const refused = [
    [['{"period":"6 s"}', 'a.csv', 10], [], /The period '6 s' is not a number/],
    [['{"period":6}', 'a.csv', 10], [], /option "period" is not a text/],
    [['{}', 'huge.csv', 2 ** 30 + 1], [], /is 1073741825 bytes, more than the 1073741824 bytes/],
    [['{}', 'a.csv', 10], ['time,current\n0,1\n1,x\n'], /Line 3, column 'current': 'x' is not a number/],
    [['{}', 'a.csv', 10], ['time,current\n0,1\n'], /holds 1 sample: it needs at least two/],
    [['{}', 'a.csv', 10], ['time,current\n0,0\n1,0\n'], /The trace holds no braking current/],
    // The page reads a trace by the same rules: cells counted, decimal commas named.
    [['{}', 'a.csv', 10], ['time [ms],current [A]\n0,0\n1000,15,9\n2000,0\n'],
      /^Line 3 has 3 cells where the header has 2: its ',' look like decimal commas/],
  ];
  for (const [begin, pieces, reason] of refused) {
    let answer = ask('traceBegin', ...begin);
    for (const piece of pieces) if (!answer.error) answer = ask('traceFeed', piece);
    if (!answer.error && pieces.length) answer = ask('traceEnd');
    assert.match(answer.error ?? '', reason, JSON.stringify(begin));
  }
  assert.match(ask('traceEnd').error, /No trace is being read/);
  // The peak holds for a time: not the last sample's.
  ask('traceBegin', '{}', 'p.csv', 18);
  ask('traceFeed', '0,5\n10,0\n20,100\n');
  assert.equal(ask('traceEnd').trace.current_text, '5');
});

test('the inertia lists and the report blocks', () => {
  const catalogues = ask('catalogues');
  assert.equal(catalogues.inertia['220'].length, 69);
  assert.equal(ask('lookUpInertia', 380, 0).inertia_text.length > 0, true);
  assert.deepEqual(ask('lookUpInertia', 380, 69), { inertia: null });
  assert.deepEqual(ask('lookUpInertia', 220, -1), { inertia: null });
  const report = ask('report', caseOf('elevator', ELEVATOR_EXAMPLE), 'f'.repeat(64), 145799, true, 0);
  const headings = report.blocks.filter((b) => b.type === 'heading').map((b) => b.text);
  assert.deepEqual(headings.slice(0, 2), ['Inputs', 'Working: load and motor']);
  assert.ok(headings.includes('Exact values'));
  assert.ok(report.blocks.some((b) => b.type === 'charts'));
});

test('a project opened and saved again keeps every key in its place', () => {
  const text = '{"site":"T","format":"zun-project","version":1,"name":"p","cases":[{"format":"zun-case","version":1,"kind":"simple","zeta":1,"alpha":2}],"later":[1]}';
  const opened = ask('openProject', text, 'p.zunproj');
  const saved = ask('projectText', opened.name, JSON.stringify(opened.cases), JSON.stringify(opened.keep));
  const again = JSON.parse(saved.text);
  assert.deepEqual(Object.keys(again), ['site', 'format', 'version', 'name', 'cases', 'later']);
  assert.deepEqual(Object.keys(again.cases[0]), ['format', 'version', 'kind', 'zeta', 'alpha']);
  assert.equal(again.site, 'T');
});

test('the core speaks the page\'s language; the codes stay', () => {
  const hot = caseOf('simple', { ...SIMPLE_EXAMPLE, current: '9000', temperature: '70' });
  const said = {};
  for (const tag of ['en', 'zh-TW', 'xx']) {
    core.setLanguage(tag);
    said[tag] = ask('sizeCase', hot, '').messages;
  }
  core.setLanguage('en');
  assert.deepEqual(said['zh-TW'].map((m) => m.code), ['temperature_range', 'over_current']);
  assert.deepEqual(said.en.map((m) => m.code), said['zh-TW'].map((m) => m.code));
  assert.equal(said['zh-TW'][1].text, '電流過大，無符合機種');
  assert.equal(said.en[1].text, 'Current too high: no model carries it');
  // A tag the page does not offer gives English.
  assert.deepEqual(said.xx, said.en);
});
