// ZUN_ST in the browser. The page reads its entries, hands them to the core
// (compiled to WebAssembly) and shows what the core answers; it computes no
// figure of its own.
import ZunCore from './zun_core.js';
import uPlot from './uPlot.esm.js';

const $ = (selector, root = document) => root.querySelector(selector);
const $$ = (selector, root = document) => [...root.querySelectorAll(selector)];

// ---------------------------------------------------------------- entries

// [option, label, default, help key]; a select has its items from the core.
const ENERGY_COMMON = [
  ['days-per-year', 'Days of use per year (default 365)'],
  ['unit-efficiency', "The unit's efficiency (default 1)"],
  ['energy-price', 'Energy price per kWh'],
  ['currency', 'Currency'],
  ['unit-price', "The unit's price with its installation"],
  ['co2-per-kwh', 'CO2 of the mains (g/kWh)'],
  ['chopper-voltage', "A braking resistor's switch-on voltage (V)"],
];
const FIELDS = {
  'simple-setting': [['voltage', 'Voltage(V)', '', null, 'voltages'], ['condition', 'condition', '', null, 'conditions']],
  'simple-application': [
    ['current', 'Current(A)'], ['temperature', 'Temperature(℃)'], ['time', 'Working time-t(sec)'],
    ['period', 'Period-T(sec)'], ['continuous', 'Continuous', false, null, 'checkbox'],
  ],
  'simple-energy': [['hours-per-year', 'Operating hours per year'], ...ENERGY_COMMON],
  'elevator-setting': [
    ['suspension', 'suspension ratio', '', null, 'suspensions'], ['max-load', 'Max. load(kg)'],
    ['car-weight', 'Elevator weight(kg)'], ['weighting', 'Weighting coefficient', '0.5', 'weighting'],
    ['speed', 'Speed(m/min)'], ['cable-diameter', 'Cable diameter(m)'],
    ['me-efficiency', 'ME efficiency', '0.9', 'me-efficiency'],
  ],
  'elevator-motor': [
    ['inertia', 'Inertia(kg-m^2)', '', 'inertia'], ['reduction-ratio', 'Reduction ratio', '', 'reduction-ratio'],
    ['motor-efficiency', 'Motor efficiency', '0.8'],
  ],
  'elevator-application': [
    ['voltage', 'Zun Voltage(V)', '', null, 'voltages'], ['vfd-voltage', 'VFD Voltage(V)', '', 'vfd-voltage'],
    ['pf-motor', 'Power factor(Moter)', '0.8', 'pf-motor'], ['pf-generator', 'Power factor(Generator)', '0.8', 'pf-generator'],
    ['source-voltage', 'Source coltage(V)'], ['vfd-efficiency', 'VFD efficiency', '0.9'],
    ['t1', 'T1(sec)'], ['t2', 'T2(sec)'], ['t3', 'T3(sec)'], ['t4', 'T4(sec)'],
  ],
  'elevator-energy': [
    ['usage-category', 'Usage category 1 to 6 (ISO 25745-2)'], ['trips-per-day', 'Trips per day'],
    ['car-load', 'Average car load (% of max. load)'], ...ENERGY_COMMON,
  ],
};
const ENTRY_OPTIONS = {
  simple: ['current', 'temperature', 'time', 'period'],
  elevator: ['max-load', 'car-weight', 'weighting', 'speed', 'cable-diameter', 'me-efficiency', 'inertia',
    'reduction-ratio', 'motor-efficiency', 'vfd-voltage', 'pf-motor', 'pf-generator', 'source-voltage',
    'vfd-efficiency', 't1', 't2', 't3', 't4'],
};
const ENERGY_OPTIONS = {
  simple: FIELDS['simple-energy'].map((f) => f[0]),
  elevator: FIELDS['elevator-energy'].map((f) => f[0]),
};
const RESULTS = {
  simple: [
    ['duty_text', 'Duty (%ED)'], ['model', 'ZUN.'], ['time_index', 'Time index'],
    ['permissible_current', 'Permissible current (%)'], ['temperature_factor', 'Temperature factor'],
    ['temperature_text', 'Temperature used (℃)'], ['unit_current', 'Unit AC current (A)'],
    ['selection_current', 'Selection current (A)'],
  ],
  elevator: [
    ['torque_text', 'Motor demand torque(kg-m)'], ['max_torque_text', 'Max. motor torque(kg-m)'],
    ['motor_speed_text', 'Motor demand speed(RPM)'], ['weighting_text', 'Weighting coefficient used'],
    ['pattern', 'Feedback pattern'], ['working_time', 'Working time (s)'], ['duty', 'Duty (%ED)'],
    ['equivalent_current', 'Equivalent current (A)'], ['selection_current', 'Selection current (A)'],
    ['energy_per_round_trip', 'Energy per round trip (J)'], ['model', 'ZUN.'],
  ],
};
const state = {
  core: null, catalogues: null, table: { name: '', sha256: '', shipped: false }, shippedSha256: '',
  last: { simple: null, elevator: null }, messages: {}, profile: null, project: [], charts: {},
  sectionCharts: { simple: new Map(), elevator: new Map() },
};

function fieldId(kind, option) { return `${kind}-${option}`; }

function buildFields() {
  for (const [group, fields] of Object.entries(FIELDS)) {
    const kind = group.split('-')[0];
    const box = $(`[data-fields="${group}"]`);
    for (const [option, label, value = '', help = null, type = 'text'] of fields) {
      const row = document.createElement('div');
      row.className = 'field';
      const id = fieldId(kind, option);
      let input;
      if (type === 'checkbox') {
        input = document.createElement('input');
        input.type = 'checkbox';
        row.classList.add('check');
      } else if (type !== 'text') {
        row.classList.add('choice');
        input = document.createElement('select');
        input.append(new Option('', ''));
        const items = state.catalogues[type];
        for (const item of items) {
          input.append(typeof item === 'string' ? new Option(item, item) : new Option(item.text, item.option));
        }
      } else {
        input = document.createElement('input');
        input.type = 'text';
        input.inputMode = option === 'currency' ? 'text' : 'decimal';
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.value = value;
        input.defaultValue = value;
      }
      input.id = id;
      input.dataset.option = option;
      const labelElement = document.createElement('label');
      labelElement.htmlFor = id;
      labelElement.textContent = label;
      if (type === 'checkbox') row.append(input, labelElement); else row.append(labelElement, input);
      if (help === 'inertia') {
        row.append(helpButton('Motor inertia catalogue', () => toggle($('#inertia-lookup'), $('#inertia-220'))));
      } else if (help) {
        const text = state.catalogues.help[help];
        const note = document.createElement('p');
        note.className = 'help';
        note.id = `${id}-help`;
        note.hidden = true;
        note.textContent = text;
        row.append(helpButton(`Help: ${label}`, () => toggle(note)), note);
      }
      box.append(row);
    }
  }
}

function helpButton(label, action) {
  const b = document.createElement('button');
  b.type = 'button';
  b.className = 'help-button';
  b.textContent = '?';
  b.setAttribute('aria-label', label);
  b.setAttribute('aria-expanded', 'false');
  b.addEventListener('click', () => b.setAttribute('aria-expanded', String(action())));
  return b;
}

// Escape closes the help or the motor catalogue the focus is in (or the
// last one opened), and gives the focus back to its button.
function closeOnEscape(event) {
  if (event.key !== 'Escape') return;
  const open = [...$$('.field .help:not([hidden])'), ...$$('#inertia-lookup:not([hidden])')];
  const inside = open.find((el) => el.contains(document.activeElement)) || open.find((el) => el.closest('.field')?.contains(document.activeElement)) || open[open.length - 1];
  if (!inside) return;
  inside.hidden = true;
  const button = inside.id === 'inertia-lookup'
    ? $('[data-option="inertia"]', section('elevator')).closest('.field').querySelector('.help-button')
    : inside.closest('.field')?.querySelector('.help-button');
  if (button) {
    button.setAttribute('aria-expanded', 'false');
    button.focus();
  }
  event.preventDefault();
}

function toggle(element, focus) {
  element.hidden = !element.hidden;
  if (!element.hidden && focus) focus.focus();
  return !element.hidden;
}

function section(kind) { return $(`[data-kind="${kind}"]`); }
function entry(kind, option) { return $(`[data-option="${option}"]`, section(kind)); }

function labelOf(input) { return ($(`label[for="${input.id}"]`)?.textContent || input.dataset.option).trim(); }

function clearFieldErrors(kind) {
  for (const el of $$('[aria-invalid]', section(kind))) {
    el.removeAttribute('aria-invalid');
    el.removeAttribute('aria-describedby');
  }
  for (const el of $$('.field-error', section(kind))) el.remove();
}

// The error beside its box; the box opened, scrolled into view and focused,
// so that it is seen on a phone too.
function showFieldError(input, text) {
  const p = document.createElement('p');
  p.className = 'field-error';
  p.id = `${input.id}-error`;
  p.textContent = text;
  (input.closest('.field') || input.parentElement).append(p);
  input.setAttribute('aria-invalid', 'true');
  input.setAttribute('aria-describedby', p.id);
  const group = input.closest('details');
  if (group) group.open = true;
  input.scrollIntoView({ block: 'center' });
  input.focus({ preventScroll: true });
}

// The case document of a section's entries, in the case-file format.
function caseOf(kind) {
  const doc = { format: 'zun-case', version: 1, kind, name: $('#case-name').value, notes: $('#case-notes').value };
  doc.entries = {};
  for (const option of ENTRY_OPTIONS[kind]) doc.entries[option] = entry(kind, option).value;
  const choice = (option) => entry(kind, option).value || null;
  doc.choices = kind === 'simple'
    ? { voltage: choice('voltage'), condition: choice('condition'), continuous: entry(kind, 'continuous').checked }
    : { suspension: choice('suspension'), voltage: choice('voltage') };
  const energy = {};
  for (const option of ENERGY_OPTIONS[kind]) {
    const value = entry(kind, option).value;
    if (value !== '') energy[option] = value;
  }
  if (Object.keys(energy).length) doc.energy = energy;
  if (kind === 'simple' && state.profile) doc.profile = state.profile;
  return doc;
}

function fillCase(doc) {
  const kind = doc.kind === 'elevator' ? 'elevator' : 'simple';
  for (const option of ENTRY_OPTIONS[kind]) {
    const e = entry(kind, option);
    e.value = doc.entries && option in doc.entries ? doc.entries[option] : e.defaultValue;
  }
  const choices = doc.choices || {};
  const set = (option, value) => { entry(kind, option).value = value ?? ''; };
  if (kind === 'simple') {
    set('voltage', choices.voltage);
    set('condition', choices.condition);
    entry(kind, 'continuous').checked = !!choices.continuous;
    applyContinuous();
    fillSteps(doc.profile || null);
  } else {
    set('suspension', choices.suspension);
    set('voltage', choices.voltage);
  }
  for (const option of ENERGY_OPTIONS[kind]) entry(kind, option).value = (doc.energy || {})[option] ?? '';
  $('#case-name').value = doc.name || '';
  $('#case-notes').value = doc.notes || '';
  // The energy entries of a case that has them are shown, not folded away.
  const energyGroup = $('details.energy', section(kind));
  if (energyGroup && Object.keys(doc.energy || {}).length) energyGroup.open = true;
  showTab(kind);
  markStale(kind, 'the entries were opened from a file');
  // Opened, a case is calculated once, as the desktop does.
  if (state.tableReady) {
    const answer = sizeOpened(doc);
    renderResults(kind, answer);
    state.last[kind] = { doc: caseOf(kind), answer };
  }
}

// A case's working-condition steps back in the grid, with the mode that
// shows them; without steps, the simple setting.
function fillSteps(steps) {
  state.profile = steps;
  $(`input[name="setting"][value="${steps ? 'steps' : 'simple'}"]`).checked = true;
  $('#steps').hidden = !steps;
  if (!steps) return;
  const count = $('#step-count');
  count.value = String(Math.min(Math.max(steps.length, 2), 15));
  count.dispatchEvent(new Event('change'));
  for (let k = 1; k <= 15; ++k) {
    $(`#step-${k}-current`).value = (steps[k - 1] || {}).current ?? '';
    $(`#step-${k}-time`).value = (steps[k - 1] || {}).time ?? '';
  }
}

function applyContinuous() {
  const on = entry('simple', 'continuous').checked;
  for (const option of ['time', 'period']) entry('simple', option).disabled = on;
}

// ---------------------------------------------------------------- results

// Messages belong to the tab whose work they are about: each tab keeps its
// own, and shows them when it is shown. The table's messages concern every
// tab and stand above each.
function shownTab() { return $('[role="tab"][aria-selected="true"]')?.getAttribute('aria-controls') || 'simple'; }

function showMessages(items, tab = shownTab()) {
  state.messages[tab] = items;
  renderMessages();
}

function renderMessages() {
  const items = [...(state.messages.page || []), ...(state.messages[shownTab()] || [])];
  $('#messages').replaceChildren(...items.map(([kind, text]) => {
    const li = document.createElement('li');
    li.dataset.message = kind;
    li.textContent = text;
    return li;
  }));
}

function entriesSummary(kind) {
  const doc = caseOf(kind);
  const parts = Object.entries(doc.choices).filter(([, v]) => v !== null && v !== false).map(([k, v]) => `${k} ${v}`);
  for (const [k, v] of Object.entries(doc.entries)) if (v !== '') parts.push(`${k} ${v}`);
  return parts.join(', ');
}

function markStale(kind, why) {
  $(`[data-notes="${kind}"]`)?.replaceChildren();  // they belong to a result that no longer is
  for (const chart of $$('.results-block .chart', section(kind))) {
    if (chart.childElementCount) {
      chart.dataset.stale = 'true';
      chart.title = why;
    }
  }
  for (const el of $$('.results-block [data-result]', section(kind))) {
    if (el.textContent !== '' && !el.dataset.stale) {
      el.dataset.stale = 'true';
      el.title = why;
    }
  }
}

// A result as read (five significant digits), the exact value on hover.
function setResult(el, value, entries, exact) {
  el.textContent = value === undefined || value === null ? '' : String(value);
  delete el.dataset.stale;
  el.title = exact !== undefined && exact !== null && String(exact) !== el.textContent ? `exact: ${exact}` : '';
  if (el.title) el.dataset.exact = String(exact); else delete el.dataset.exact;
  el.dataset.entries = entries;
}

function renderResults(kind, answer) {
  const root = section(kind);
  const box = $(`[data-results="${kind}"]`);
  const result = answer.result || {};
  const entries = entriesSummary(kind);
  const written = new Set();
  for (const [key] of RESULTS[kind]) {
    const el = $(`[data-result="${key}"]`, box);
    if (key in result && result[key] !== null) {
      setResult(el, (answer.readable || {})[key] ?? result[key], entries, result[key]);
      written.add(el);
    } else if (key === 'model' && answer.result) {
      setResult(el, '', entries);
      written.add(el);
    }
  }
  const json = $('[data-result="json"]', root);
  if (answer.result) {
    setResult(json, JSON.stringify(answer.result, null, 2), entries);
    written.add(json);
  }
  // What this calculation did not write is from the calculation before.
  for (const el of $$('.results-block [data-result]', root)) {
    if (!written.has(el) && el.textContent !== '' && !el.closest('.energy-results')) {
      el.dataset.stale = 'true';
      el.title = `from the calculation before: ${el.dataset.entries || ''}`;
    }
  }
  // What was done at the table's edge, and entries that look wrong, beside the result.
  const notes = [...(answer.warnings || []).map((w) => ['warning', w]), ...(result.notes || []).map((n) => ['note', n])];
  $(`[data-notes="${kind}"]`).replaceChildren(...notes.map(([which, text]) => {
    const li = document.createElement('li');
    li.dataset.note = which;
    li.textContent = text;
    return li;
  }));
  renderMargin(kind, answer.result ? answer.margin : null);
  renderSections(kind, answer);
  if (kind === 'elevator') renderCycleCharts(answer.charts);
}

// Beside the model: its limit, the share of it used, and the next smaller
// model, which does not fit.
function renderMargin(kind, margin) {
  const p = $(`[data-margin="${kind}"]`);
  if (!margin) {
    p.replaceChildren();
    return;
  }
  const uses = margin.share === null
    ? `${margin.model} carries ${margin.limit} A`
    : `The selection current uses ${margin.share} % of ${margin.model}'s ${margin.limit} A`;
  const smaller = margin.next_smaller
    ? `; the next smaller model, ${margin.next_smaller.model}, carries ${margin.next_smaller.limit} A`
    : `; it is the smallest model of its class`;
  p.textContent = `${uses}${smaller}.`;
  const meter = document.createElement('meter');
  meter.min = 0;
  meter.max = 100;
  meter.value = margin.share === null ? 0 : Number(margin.share);
  meter.setAttribute('aria-label', `Share of ${margin.model}'s limit used`);
  p.prepend(meter, ' ');
}

// The six segments and the energy block, laid out as the report lays them.
function renderSections(kind, answer) {
  const box = $(`[data-energy="${kind}"]`);
  const blocks = answer.result ? answer.sections || [] : [];
  box.replaceChildren();
  // The charts of the last result are used again; those not needed now go.
  const cache = state.sectionCharts[kind];
  for (const kept of cache.values()) kept.used = false;
  renderBlocks(blocks, box, Math.max(280, Math.min(box.clientWidth || 480, 680)), cache);
  for (const [key, kept] of [...cache]) {
    if (!kept.used) {
      kept.chart.destroy();
      cache.delete(key);
    }
  }
  if (state.catalogues && answer.result && (answer.result.energy || answer.result.resistor)) {
    const p = document.createElement('p');
    p.className = 'help';
    p.textContent = state.catalogues.help.energy;
    box.append(p);
  }
}

function buildResultLists() {
  for (const [kind, rows] of Object.entries(RESULTS)) {
    const dl = $(`[data-results="${kind}"]`);
    for (const [key, label] of rows) {
      const dt = document.createElement('dt');
      dt.textContent = label;
      const dd = document.createElement('dd');
      dd.dataset.result = key;
      dd.setAttribute('aria-live', 'polite');
      dl.append(dt, dd);
    }
  }
}

function calculate(kind) {
  if (!state.tableReady) {
    showMessages([['error', 'No derating table is loaded: open the page again, or choose a table file']], kind);
    return null;
  }
  clearFieldErrors(kind);
  const doc = caseOf(kind);
  const answer = JSON.parse(state.core.sizeCase(JSON.stringify(doc), state.table.sha256));
  const items = (answer.messages || []).map((m) => ['message', m]);
  for (const note of answer.notes || []) items.push(['note', note]);
  const bad = answer.error && answer.entry ? entry(kind, answer.entry) : null;
  if (answer.error) {
    // An error about one entry names it by its label, in the list and beside it.
    const text = answer.error_box || answer.error;
    items.push(['error', bad ? `${labelOf(bad)}: ${text}` : text]);
  }
  showMessages(items, kind);
  if (bad) showFieldError(bad, items[items.length - 1][1]);
  renderResults(kind, answer);
  state.last[kind] = { doc, answer };
  return answer;
}

// ---------------------------------------------------------------- charts

// Tick labels as plain numbers with the point, whatever the browser's language.
function plainTicks(u, splits) { return splits.map((v) => (v == null ? '' : String(v))); }

function chartWidth(el) { return Math.max(260, Math.min(el.clientWidth || 400, 900)); }

// A chart follows its box: a resize or a zoom draws it again at the new width.
const chartResizer = typeof ResizeObserver === 'function' ? new ResizeObserver((observed) => {
  for (const { target } of observed) {
    const chart = state.charts[target.id];
    const width = chartWidth(target);
    if (chart && chart.width !== width) chart.setSize({ width, height: chart.height });
  }
}) : null;

function drawChart(id, data, series, options = {}) {
  const el = document.getElementById(id);
  const old = state.charts[id];
  // The same chart again with new points: only the data and the ranges change.
  if (old && old.series.length === series.length + 1 && old.width === chartWidth(el) && !options.redraw) {
    for (const [key, scale] of Object.entries(options.scales || {})) {
      if (scale.range) old.scales[key].range = scale.range;
    }
    old.setData(data);
    delete el.dataset.stale;
    el.title = '';
    return;
  }
  if (old) old.destroy();
  el.replaceChildren();
  delete el.dataset.stale;
  el.title = '';
  chartResizer?.observe(el);
  state.charts[id] = new uPlot({
    width: chartWidth(el), height: 240, title: options.title, scales: { x: { time: false }, ...(options.scales || {}) },
    series: [{ label: options.xLabel || 'x' }, ...series], legend: { live: false },
    axes: [{ label: (options.axisTitles || [])[0], values: plainTicks },
      { label: (options.axisTitles || [])[1], size: 64, values: plainTicks }],
  }, data, el);
}

function renderCycleCharts(charts) {
  if (!charts) return;
  drawChart('speed-chart', [charts.motor_speed.x, charts.motor_speed.y],
    [{ label: 'Motor speed (RPM)', stroke: '#1565c0', width: 2 }],
    { title: 'Moter speed', xLabel: 's', scales: { y: { range: charts.speed_axis } } });
  drawChart('current-chart', [charts.vfd_current.x, charts.vfd_current.y, charts.unit_current.y],
    [{ label: 'VFD (A)', stroke: '#c62828', width: 2 }, { label: 'ZUN (A)', stroke: '#2e7d32', width: 2 }],
    { title: 'VFD & ZUN Current', xLabel: 's', scales: { y: { range: charts.current_axis } } });
}

function drawCurves() {
  const curves = state.catalogues.curves;
  const xs = [...new Set(curves.flatMap((c) => c.x))].sort((a, b) => a - b);
  const data = [xs, ...curves.map((c) => xs.map((x) => {
    const k = c.x.indexOf(x);
    return k >= 0 ? c.y[k] : null;
  }))];
  drawChart('curves-chart', data, curves.map((c) => ({
    label: c.name, stroke: `#${c.rgb.toString(16).padStart(6, '0')}`, width: 2, spanGaps: true,
  })), { title: 'ZUN Performance', xLabel: 'Working time (sec)',
    scales: { x: { time: false, distr: 3 }, y: { range: [60, 160] } },
    axisTitles: ['Working time (sec)', 'ZUN output current %'] });
}

// ---------------------------------------------------------------- steps

function buildSteps() {
  const count = $('#step-count');
  for (let n = 2; n <= 15; ++n) count.append(new Option(String(n), String(n)));
  const rows = $('#step-rows');
  for (let k = 1; k <= 15; ++k) {
    const tr = document.createElement('tr');
    tr.innerHTML = `<th scope="row">${k}</th><td><input id="step-${k}-current" aria-label="Step ${k} current (A)" inputmode="decimal"></td>`
      + `<td><input id="step-${k}-time" aria-label="Step ${k} time (whole seconds)" inputmode="numeric"></td>`;
    rows.append(tr);
  }
  // Enter in a step's box draws the steps, as the button does.
  rows.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.target.tagName !== 'INPUT') return;
    event.preventDefault();
    evaluateSteps();
  });
  const show = () => $$('#step-rows tr').forEach((tr, k) => { tr.hidden = k >= Number(count.value); });
  count.addEventListener('change', show);
  show();
}

function stepTexts() {
  const n = Number($('#step-count').value);
  const steps = [];
  for (let k = 1; k <= n; ++k) steps.push({ current: $(`#step-${k}-current`).value, time: $(`#step-${k}-time`).value });
  return steps;
}

function evaluateSteps() {
  const steps = stepTexts();
  const answer = JSON.parse(state.core.evaluateSteps(JSON.stringify(steps)));
  const items = (answer.warnings || []).map((w) => ['note', w]);
  for (const el of $$('#step-rows [aria-invalid]')) el.removeAttribute('aria-invalid');
  if (answer.error) {
    // A failure in one step names it, and marks its row's boxes.
    items.push(['error', `${answer.step ? `Step ${answer.step}: ` : ''}${answer.error_box || answer.error}`]);
    if (answer.step) {
      for (const cell of ['current', 'time']) $(`#step-${answer.step}-${cell}`)?.setAttribute('aria-invalid', 'true');
    }
  }
  showMessages(items, 'simple');
  for (const key of ['current', 'time', 'period']) {
    setResult($(`[data-result="steps_${key}"]`), answer.error ? '' : answer[key], '');
  }
  if (answer.points && answer.points.x.length) {
    drawChart('steps-chart', [answer.points.x, answer.points.y], [{ label: 'Current (A)', stroke: '#6a1b9a', width: 2 }],
      { title: 'Working-condition profile', xLabel: 's', scales: { y: { range: [0, answer.axis_max || 1] } } });
  }
  return answer;
}

function useSteps() {
  const answer = evaluateSteps();
  if (answer.error) return;
  entry('simple', 'current').value = answer.current;
  entry('simple', 'time').value = answer.time;
  entry('simple', 'period').value = answer.period;
  entry('simple', 'continuous').checked = false;
  applyContinuous();
  state.profile = stepTexts();
  markStale('simple', 'the entries have changed since this result');
  entry('simple', 'current').focus();
}

// ---------------------------------------------------------------- inertia

// A motor chosen from a list fills Inertia. Arrowing through a list only
// shows the motor's inertia; Enter (or a click) makes the choice.
function buildInertia() {
  for (const voltage of ['220', '380']) {
    const select = $(`#inertia-${voltage}`);
    select.append(new Option('', ''));
    state.catalogues.inertia[voltage].forEach((item, k) => select.append(new Option(item, String(k))));
    let arrowing = false;
    const look = () => {
      if (select.value === '') return null;
      const answer = JSON.parse(state.core.lookUpInertia(Number(voltage), Number(select.value)));
      if (answer.inertia === null) return null;
      $('[data-result="inertia_text"]').textContent = answer.inertia_text;
      return answer.inertia_text;
    };
    const choose = () => {
      const text = look();
      if (text === null) return;
      $(`#inertia-${voltage === '220' ? '380' : '220'}`).value = '';
      entry('elevator', 'inertia').value = text;
      markStale('elevator', 'the entries have changed since this result');
      keepWork();
    };
    select.addEventListener('keydown', (event) => {
      if (['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'].includes(event.key)) arrowing = true;
      if (event.key === 'Enter') {
        event.preventDefault();
        arrowing = false;
        choose();
      }
    });
    // Looking through a list changes no entry, so it marks nothing stale.
    select.addEventListener('input', (event) => event.stopPropagation());
    select.addEventListener('change', (event) => {
      event.stopPropagation();
      if (arrowing) look(); else choose();
      arrowing = false;
    });
  }
}

// ---------------------------------------------------------------- table

async function sha256(bytes) {
  if (!globalThis.crypto || !crypto.subtle) return '';
  const digest = await crypto.subtle.digest('SHA-256', bytes);
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// Files larger than this are refused before they are read.
const MAX_FILE_BYTES = 64 * 1024 * 1024;

function tooLarge(file) {
  if (file.size <= MAX_FILE_BYTES) return false;
  showMessages([['error', `The file "${file.name}" is larger than 64 MiB: it is not a derating table, case file or project.`]]);
  return true;
}

async function useTable(bytes, name, shipped) {
  // A byte-order mark stays, for the core to name it.
  const text = new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes);
  const answer = JSON.parse(state.core.loadTable(text, name));
  if (answer.error) {
    showMessages([['error', answer.error_box || answer.error]], 'page');
    return false;
  }
  showMessages([], 'page');
  const digest = await sha256(bytes);
  // The shipped table's bytes, whatever the file is called, are the shipped table.
  if (shipped) state.shippedSha256 = digest;
  shipped = shipped || (digest !== '' && digest === state.shippedSha256);
  state.table = { name, sha256: digest, shipped, bytes: bytes.length };
  state.tableReady = true;
  $('#table-status').textContent = `Table: ${name}${shipped ? ' (the shipped table)' : ''}, SHA-256 ${state.table.sha256}`;
  for (const kind of ['simple', 'elevator']) markStale(kind, 'from the table before');
  if (state.project.length) sizeProject();
  return true;
}

// ---------------------------------------------------------------- files

function download(name, text, type = 'application/json') {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

function activeKind() { return section('elevator').hidden ? 'simple' : 'elevator'; }

function sizedCase(kind) {
  const answer = calculate(kind);
  return answer && answer.case_text ? JSON.parse(answer.case_text) : null;
}

function saveCase() {
  // On the Project tab the header's Save saves the project.
  if (projectShown()) {
    saveProject();
    return;
  }
  const kind = activeKind();
  const answer = calculate(kind);
  if (!answer || !answer.case_text) return;
  download(`${$('#case-name').value || kind}.zun`, answer.case_text);
}

// As many cases as a project file may hold, so that every project saved opens again.
const MAX_PROJECT_CASES = 100000;

function addToProject() {
  const kind = activeKind();
  const doc = sizedCase(kind);
  if (!doc) return;
  if (state.project.length >= MAX_PROJECT_CASES) {
    showMessages([['error', `A project holds at most ${MAX_PROJECT_CASES} cases: save this one and start another`]]);
    return;
  }
  const name = $('#case-name').value || `case ${state.project.length + 1}`;
  doc.name = name;
  state.project.push(doc);
  state.projectChanged = true;
  sizeProject();
  showMessages([['note', `"${name}" was added to the project (${state.project.length} cases)`]]);
}

function saveProject() {
  const answer = JSON.parse(state.core.projectText($('#project-name').value, JSON.stringify(state.project),
    state.projectKeep ? JSON.stringify(state.projectKeep) : ''));
  if (answer.error) {
    showMessages([['error', answer.error_box || answer.error]]);
    return;
  }
  state.projectChanged = false;
  keepWork();
  download(`${$('#project-name').value || 'project'}.zunproj`, answer.text);
}

// A case as it was opened (with what it was saved with), sized now.
function sizeOpened(doc) {
  return state.tableReady ? JSON.parse(state.core.sizeCase(JSON.stringify(doc), state.table.sha256)) : {};
}

// Every case of the project sized with the table in use, as the desktop's
// project window sizes them.
function sizeProject() {
  state.projectNow = state.project.map(sizeOpened);
  renderProject();
  keepWork();
}

// ---------------------------------------------------------------- work kept

// The entries of both tabs and the open project are kept in the browser's
// storage as they change, and come back on the next visit; closing a page
// whose project has changes that are not saved asks first.
const WORK_KEY = 'zun-st.work.v1';
let keepTimer = 0;

function keepWork() {
  if (state.restoring) return;
  clearTimeout(keepTimer);
  keepTimer = setTimeout(() => {
    const work = {
      simple: caseOf('simple'), elevator: caseOf('elevator'), caseName: $('#case-name').value,
      caseNotes: $('#case-notes').value, project: state.project, projectName: $('#project-name').value,
      projectKeep: state.projectKeep || null, projectChanged: !!state.projectChanged,
    };
    try {
      localStorage.setItem(WORK_KEY, JSON.stringify(work));
    } catch {
      // Storage full or refused: the page goes on; only the keeping stops.
    }
  }, 200);
}

function restoreWork() {
  let work;
  try {
    work = JSON.parse(localStorage.getItem(WORK_KEY) || 'null');
  } catch {
    work = null;
  }
  if (!work || typeof work !== 'object') return;
  state.restoring = true;
  try {
    for (const kind of ['simple', 'elevator']) {
      if (work[kind] && work[kind].kind === kind) fillCase(work[kind]);
    }
    if (Array.isArray(work.project) && work.project.length <= MAX_PROJECT_CASES) {
      state.project = work.project;
      state.projectKeep = work.projectKeep || null;
      state.projectChanged = !!work.projectChanged;
      $('#project-name').value = typeof work.projectName === 'string' ? work.projectName : 'project';
      sizeProject();
    }
    $('#case-name').value = typeof work.caseName === 'string' ? work.caseName : '';
    $('#case-notes').value = typeof work.caseNotes === 'string' ? work.caseNotes : '';
    showTab('simple');
  } catch {
    // Work kept by another version that this one cannot read: start afresh.
  } finally {
    state.restoring = false;
  }
}

const PROJECT_COLUMNS = ['Case', 'Kind', 'Saved with', 'Model now', 'Changed'];

function renderProject() {
  const rows = $('#project-rows');
  rows.replaceChildren(...state.project.map((doc, k) => {
    const tr = document.createElement('tr');
    const now = (state.projectNow || [])[k] || {};
    const cells = [doc.name || `case ${k + 1}`, doc.kind, (doc.saved && doc.saved.model) || (doc.saved && doc.saved.error) || '',
      now.error_box || now.model_now || (now.kind ? 'none' : ''), now.changed || ''];
    cells.forEach((text, column) => {
      const td = document.createElement('td');
      td.textContent = text;
      td.dataset.label = PROJECT_COLUMNS[column];  // shown before the cell on a phone
      tr.append(td);
    });
    const td = document.createElement('td');
    const open = document.createElement('button');
    open.type = 'button';
    open.textContent = 'Open';
    open.setAttribute('aria-label', `Open ${cells[0]}`);
    // The keyboard goes where the work goes on: the opened case's first entry.
    open.addEventListener('click', () => {
      fillCase(doc);
      $('input, select', section(doc.kind === 'elevator' ? 'elevator' : 'simple'))?.focus();
    });
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Remove';
    remove.setAttribute('aria-label', `Remove ${cells[0]}`);
    remove.addEventListener('click', () => {
      state.project.splice(k, 1);
      state.projectChanged = true;
      sizeProject();
      // The focus stays in the table: the row that took this one's place,
      // the one before, or the button that adds a case.
      const buttons = $$('#project-rows button[aria-label^="Remove"]');
      (buttons[Math.min(k, buttons.length - 1)] || $('[data-action="add-to-project"]'))?.focus();
    });
    td.append(open, ' ', remove);
    tr.append(td);
    return tr;
  }));
  $('#project-empty').hidden = state.project.length > 0;
}

async function openFile(file) {
  const text = await file.text();
  const answer = JSON.parse(state.core.openProject(text, file.name));
  if (answer.error) {
    showMessages([['error', answer.error_box || answer.error]]);
    return;
  }
  if (answer.cases.length === 1 && /\.zun$/i.test(file.name)) {
    fillCase(answer.cases[0]);
    const now = sizeOpened(answer.cases[0]);
    showMessages([['note', `${file.name} was opened`], ...(now.changed ? [['note', now.changed]] : [])]);
    return;
  }
  state.project = answer.cases;
  state.projectKeep = answer.keep;
  state.projectChanged = false;
  $('#project-name').value = answer.name;
  sizeProject();
  renderProject();
  showTab('project');
  showMessages([['note', `${file.name} was opened: ${answer.cases.length} cases`]]);
}

// ---------------------------------------------------------------- report

// The report of the last case, as the PDF report lays it out: the core
// gives its blocks (title, headings, paragraphs, tables, charts) in order.
// A chart of the report. With `cache` (a Map), a chart of the same kind
// drawn before is moved here and given the new points: a click does not
// build a chart anew.
function reportChart(chart, width, parent, cache) {
  const box = document.createElement('figure');
  box.className = 'report-chart';
  parent.append(box);
  const series = chart.series.filter((s) => s.x.length);
  const tables = series.map((s) => [s.x, s.y]);
  if (chart.marks.length) tables.push([chart.marks.map((m) => m.x), chart.marks.map((m) => m.y)]);
  if (!tables.length) return;
  const data = uPlot.join(tables);
  const labels = [...series.map((s) => s.name), ...(chart.marks.length ? [chart.marks.map((m) => m.label).join('; ')] : [])];
  let key = [chart.title, chart.x_title, chart.y_title, chart.bars, chart.log_x, width, labels.length,
    ...series.map((s) => s.colour)].join('|');
  while (cache?.get(key)?.used) key += '+';  // two alike in one result
  const old = cache?.get(key);
  if (old) {
    box.append(old.chart.root);
    old.chart.setData(data);
    old.chart.root.querySelectorAll('.u-legend .u-series .u-label').forEach((el, k) => {
      if (k > 0 && labels[k - 1] !== undefined) el.textContent = labels[k - 1];
    });
    old.used = true;
    return;
  }
  const colour = (c) => `#${c.toString(16).padStart(6, '0')}`;
  const made = new uPlot({
    width, height: 230, title: chart.title, legend: { live: false },
    scales: { x: { time: false, distr: chart.log_x ? 3 : 1 } },
    axes: [{ label: chart.x_title, values: plainTicks },
      { label: chart.y_title, size: 60, values: plainTicks }],
    series: [{}, ...series.map((s) => ({ label: s.name, stroke: colour(s.colour), width: 1.5, spanGaps: true,
      paths: chart.bars ? uPlot.paths.stepped({ align: 1 }) : undefined })),
    ...(chart.marks.length ? [{ label: labels[labels.length - 1], stroke: '#000', width: 0,
      points: { show: true, size: 9, stroke: '#000', fill: '#fff' } }] : [])],
  }, data, box);
  cache?.set(key, { chart: made, used: true });
}

// The report's blocks (title, headings, paragraphs, tables, charts) as
// elements, in order.
function renderBlocks(blocks, parent, width, cache) {
  const add = (tag, text, into = parent) => {
    const el = document.createElement(tag);
    if (text !== undefined) el.textContent = text;
    into.append(el);
    return el;
  };
  for (const block of blocks) {
    if (block.type === 'title') {
      add('h1', block.text);
      add('p', block.subtitle).className = 'subtitle';
    } else if (block.type === 'heading') {
      add(parent.id === 'report' ? 'h2' : 'h3', block.text);
    } else if (block.type === 'paragraph') {
      add('p', block.text);
    } else if (block.type === 'page') {
      add('div').className = 'page-break';
    } else if (block.type === 'table') {
      const wrap = parent.id === 'report' ? parent : add('div');
      if (wrap !== parent) wrap.className = 'table-wrap';
      const table = add('table', undefined, wrap);
      const colgroup = add('colgroup', undefined, table);
      for (const share of block.shares) add('col', undefined, colgroup).style.width = `${share * 100}%`;
      const rows = [...block.rows];
      if (block.header && rows.length) {
        const tr = add('tr', undefined, add('thead', undefined, table));
        for (const cell of rows.shift()) add('th', cell, tr).scope = 'col';
      }
      const body = add('tbody', undefined, table);
      for (const row of rows) {
        const tr = add('tr', undefined, body);
        for (const cell of row) add('td', cell, tr);
      }
      if (block.note) add('p', block.note).className = 'note';
    } else if (block.type === 'charts') {
      const row = add('div');
      row.className = 'report-charts';
      for (const chart of block.charts) reportChart(chart, block.charts.length > 1 ? Math.floor(width / 2) - 10 : width, row, cache);
    }
  }
}

// The tab shown: the header's buttons act on it.
function projectShown() { return !$('#project').hidden; }

function printReport() {
  let made;
  if (projectShown()) {
    // On the Project tab: the project report, as the desktop writes it.
    const text = JSON.parse(state.core.projectText($('#project-name').value, JSON.stringify(state.project),
      state.projectKeep ? JSON.stringify(state.projectKeep) : ''));
    made = text.error ? text : JSON.parse(state.core.projectReport(text.text, state.table.sha256, state.table.bytes,
      state.table.shipped, Math.floor(Date.now() / 1000)));
  } else {
    const kind = activeKind();
    const answer = calculate(kind);
    if (!answer) return;
    made = JSON.parse(state.core.report(JSON.stringify(caseOf(kind)), state.table.sha256, state.table.bytes,
      state.table.shipped, Math.floor(Date.now() / 1000)));
  }
  if (made.error) {
    showMessages([['error', made.error_box || made.error]]);
    return;
  }
  const report = $('#report');
  report.replaceChildren();
  renderBlocks(made.blocks, report, 680);
  window.print();
}

// ---------------------------------------------------------------- tabs

function showTab(name) {
  for (const tab of $$('[role="tab"]')) {
    const on = tab.getAttribute('aria-controls') === name;
    tab.setAttribute('aria-selected', String(on));
    tab.tabIndex = on ? 0 : -1;
    document.getElementById(tab.getAttribute('aria-controls')).hidden = !on;
  }
  renderMessages();
  if (name === 'curves') drawCurves();
}

function wireTabs() {
  const tabs = $$('[role="tab"]');
  tabs.forEach((tab, k) => {
    tab.addEventListener('click', () => showTab(tab.getAttribute('aria-controls')));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      const to = { Home: 0, End: tabs.length - 1 }[event.key];
      if (!step && to === undefined) return;
      const next = step ? tabs[(k + step + tabs.length) % tabs.length] : tabs[to];
      showTab(next.getAttribute('aria-controls'));
      next.focus();
      event.preventDefault();
    });
  });
}

// ---------------------------------------------------------------- start

function wire() {
  for (const kind of ['simple', 'elevator']) {
    const form = $('form', section(kind));
    form.addEventListener('submit', (event) => { event.preventDefault(); calculate(kind); });
    form.addEventListener('input', () => markStale(kind, 'the entries have changed since this result'));
    form.addEventListener('input', keepWork);
    form.addEventListener('change', keepWork);
  }
  $('#case-name').addEventListener('input', keepWork);
  $('#case-notes').addEventListener('input', keepWork);
  // On a phone the header's actions fold into a menu, so that the entries
  // start within the first screen; wider, they stand open.
  const wide = matchMedia('(min-width: 601px)');
  const fold = () => { $('#menu').open = wide.matches; };
  wide.addEventListener('change', fold);
  fold();
  $('#project-name').addEventListener('input', () => { state.projectChanged = true; keepWork(); });
  window.addEventListener('beforeunload', (event) => {
    if (!state.projectChanged || !state.project.length) return;
    event.preventDefault();
    event.returnValue = '';
  });
  entry('simple', 'continuous').addEventListener('change', applyContinuous);
  for (const option of ['current', 'time', 'period']) {
    entry('simple', option).addEventListener('input', () => { state.profile = null; });
  }
  $('[data-action="open-steps"]').addEventListener('change', () => { $('#steps').hidden = false; $('#step-count').focus(); });
  $('input[name="setting"][value="simple"]').addEventListener('change', () => { $('#steps').hidden = true; });
  $('[data-action="evaluate-steps"]').addEventListener('click', evaluateSteps);
  $('[data-action="use-steps"]').addEventListener('click', useSteps);
  $('[data-action="save-case"]').addEventListener('click', saveCase);
  $('[data-action="add-to-project"]').addEventListener('click', addToProject);
  $('[data-action="save-project"]').addEventListener('click', saveProject);
  $('[data-action="print"]').addEventListener('click', printReport);
  $('#table-file').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    // A table is measured by the core's own bound before a byte is read.
    const check = file ? JSON.parse(state.core.checkTableSize(file.name, file.size)) : {};
    if (check.error) {
      showMessages([['error', check.error_box || check.error]], 'page');
    } else if (file) {
      await useTable(new Uint8Array(await file.arrayBuffer()), file.name, false);
    }
    event.target.value = '';
  });
  $('#open-file').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    if (file && !tooLarge(file)) await openFile(file);
    event.target.value = '';
  });
  wireTabs();
  document.addEventListener('keydown', closeOnEscape);
}

async function start() {
  const [core, tableResponse] = await Promise.all([ZunCore(), fetch('bked.txt')]);
  state.core = core;
  state.catalogues = JSON.parse(core.catalogues());
  $('#version').textContent = state.catalogues.version;
  buildFields();
  buildResultLists();
  buildSteps();
  buildInertia();
  wire();
  renderProject();
  if (tableResponse.ok) {
    await useTable(new Uint8Array(await tableResponse.arrayBuffer()), 'bked.txt', true);
  } else {
    const text = `The shipped table bked.txt cannot be read (${tableResponse.status}): choose a table file`;
    showMessages([['error', text]], 'page');
    $('#table-status').textContent = 'No derating table: choose a table file';
  }
  // One sizing of each kind before the first click, so that the first
  // click does not wait for the browser to compile the core's code.
  if (state.tableReady) {
    state.core.sizeCase(JSON.stringify({ format: 'zun-case', version: 1, kind: 'simple', entries: { current: '20', temperature: '45', time: '10', period: '40' }, choices: { voltage: '380', condition: 'dc' } }), '');
    state.core.sizeCase(JSON.stringify({ format: 'zun-case', version: 1, kind: 'elevator', entries: { 'max-load': '1000', 'car-weight': '1200', speed: '60', 'cable-diameter': '0.4', inertia: '0.05', 'reduction-ratio': '30', 'vfd-voltage': '380', 'source-voltage': '380', t1: '2', t2: '5', t3: '2', t4: '10' }, choices: { suspension: '1:1', voltage: '380' } }), '');
  }
  // The work of the last visit, entries and project, comes back.
  restoreWork();
  document.body.dataset.ready = 'true';
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

start().catch((error) => {
  showMessages([['error', `ZUN_ST cannot start in this browser: ${error.message || error}`]], 'page');
});

// For users' own scripts: the same calculations the buttons run.
globalThis.zun = { calculate, caseOf, state };
