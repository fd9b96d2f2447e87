// "What if": the case of the last calculation tab as a baseline, one entry
// varied (a row per value beside its picture) or two over a coverage map,
// the map drawn in a worker so that the page never freezes. Every figure
// and every picture is the core's.
import { t } from './i18n.js';
import { state, on } from './store.js';
import { $, showMessages } from './page.js';
import { caseOf } from './entries.js';

const DEFAULTS = {
  simple: { sweep: 'current', x: 'time', y: 'current' },
  elevator: { sweep: 'max-load', x: 'speed', y: 'max-load' },
};

let shownKind = null;
let worker = null;

const kind = () => $('#whatif-kind').value;
const caseText = () => JSON.stringify(caseOf(kind()));
const part = (range, name) => $(`[data-range="${range}"] [data-part="${name}"]`);

function answerOf(text) {
  const answer = JSON.parse(text);
  if (answer.error) {
    showMessages([['error', answer.error_box || answer.error]], 'whatif');
    return null;
  }
  return answer;
}

// The core's own SVG: its texts are escaped there.
function showSvg(figure, svg, label) {
  const picture = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
  const shown = document.importNode(picture, true);
  shown.setAttribute('aria-label', label);
  figure.replaceChildren(shown);
}

function rangeText(range) {
  return ['entry', 'from', 'to', 'count'].map((name) => part(range, name).value.trim()).join(':');
}

// The range the core offers for the entry chosen, around the case's value.
function offer(range) {
  const answer = answerOf(state.core.whatIfOffer(caseText(), part(range, 'entry').value, Number(part(range, 'count').value)));
  if (!answer) return;
  part(range, 'from').value = answer.from;
  part(range, 'to').value = answer.to;
}

export function openWhatIf() {
  if (!state.tableReady) return;
  if (state.lastKind) $('#whatif-kind').value = state.lastKind;
  const answer = answerOf(state.core.whatIfOffer(caseText(), '', 2));
  if (!answer) return;
  showMessages([], 'whatif');
  $('#whatif-baseline').textContent = answer.baseline;
  if (shownKind === kind()) return;
  // Another kind of case: its entries, and the ranges offered again.
  shownKind = kind();
  for (const range of ['sweep', 'x', 'y']) {
    const select = part(range, 'entry');
    select.replaceChildren(...answer.entries.map(({ entry, label }) => new Option(label, entry)));
    select.value = DEFAULTS[shownKind][range];
    offer(range);
  }
  $('#sweep-table').hidden = true;
  $('#sweep-picture').replaceChildren();
  $('#map-picture').replaceChildren();
}

function showSweep() {
  const answer = answerOf(state.core.sweepCase(caseText(), rangeText('sweep')));
  if (!answer) return;
  showMessages([], 'whatif');
  showSvg($('#sweep-picture'), answer.svg, t('The selection current against the entry varied, with each model\'s limit'));
  const rows = answer.rows.map((row) => {
    const tr = document.createElement('tr');
    if (row.failed) tr.dataset.failed = 'true';
    for (const key of ['value', 'model', 'selection', 'share', 'kwh']) tr.insertCell().textContent = row[key];
    return tr;
  });
  $('#sweep-table tbody').replaceChildren(...rows);
  $('#sweep-table').hidden = false;
}

function endMap() {
  worker?.terminate();
  worker = null;
  $('#map-progress').hidden = true;
  $('#map-stop').hidden = true;
  $('#map-form button[type="submit"]').disabled = false;
}

function showMap() {
  endMap();
  showMessages([], 'whatif');
  const progress = $('#map-progress');
  progress.value = 0;
  progress.hidden = false;
  $('#map-stop').hidden = false;
  $('#map-form button[type="submit"]').disabled = true;
  worker = new Worker('map_worker.js', { type: 'module' });
  worker.onmessage = ({ data }) => {
    if (!data.done) {
      progress.max = data.total;
      progress.value = data.progress;
      return;
    }
    endMap();
    const answer = answerOf(data.answer);
    if (answer) showSvg($('#map-picture'), answer.svg, t('The model each pair of values of the two entries needs'));
  };
  worker.onerror = (event) => {
    endMap();
    showMessages([['error', () => t('The map cannot be drawn in this browser: %1', event.message || t('its worker failed'))]], 'whatif');
  };
  worker.postMessage({ table: state.tableBytes, tableName: state.table.name, caseText: caseText(), x: rangeText('x'), y: rangeText('y') });
}

// A range's controls: the entry, from, to and the number of values.
function buildRange(div) {
  const label = (text, control) => {
    const el = document.createElement('label');
    el.append(`${text} `, control);
    return el;
  };
  const input = (attributes) => Object.assign(document.createElement('input'), { autocomplete: 'off', ...attributes });
  const entry = document.createElement('select');
  entry.dataset.part = 'entry';
  const from = input({ inputMode: 'decimal' });
  const to = input({ inputMode: 'decimal' });
  const count = input({ type: 'number', min: '2', max: div.dataset.max, value: div.dataset.count });
  for (const [el, part] of [[from, 'from'], [to, 'to'], [count, 'count']]) el.dataset.part = part;
  div.append(label(t(div.dataset.label), entry), label(t('From'), from), label(t('To'), to), label(t('Values'), count));
}

export function wireWhatIf() {
  for (const div of document.querySelectorAll('#whatif .range')) buildRange(div);
  on('tab', (name) => { if (name === 'whatif') openWhatIf(); });
  $('#whatif-kind').addEventListener('change', () => { state.lastKind = kind(); openWhatIf(); });
  for (const range of ['sweep', 'x', 'y']) part(range, 'entry').addEventListener('change', () => offer(range));
  $('#sweep-form').addEventListener('submit', (event) => { event.preventDefault(); showSweep(); });
  $('#map-form').addEventListener('submit', (event) => { event.preventDefault(); showMap(); });
  $('#map-stop').addEventListener('click', () => {
    endMap();
    showMessages([['note', () => t('The map was stopped before its last row.')]], 'whatif');
  });
}
