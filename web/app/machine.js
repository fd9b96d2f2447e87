// A machine duty on the Current Selection tab: a hoist or crane, a stopping
// mass, a downhill conveyor or a test bench from its mechanics. The core
// gives the form (labels and defaults in the page's language), the cycle
// (segments, figures, chart) at the voltage class chosen on the tab, and
// "Use for the duty" hands its current, working time and period over as
// the steps and the trace do; the case keeps the machine.
import { t, m, setFilled, onLanguageChange } from './i18n.js';
import { state, on, announce } from './store.js';
import { $, $$, entry, showMessages, showRows } from './page.js';
import { ENTRY_CHARACTERS, clearFieldErrors, showFieldError, handedNow, fillMachineDuty } from './entries.js';
import { markStale } from './results.js';

let form = null;   // the core's form, in the language it was asked in
let shown = null;  // the last answer that gave a cycle

const kindShown = () => $('#machine-kind').value || 'hoist';
const boxOf = (kind, option) => $(`#machine-${kind}-${option}`);

// The machine's block as a case keeps it: the entries of the kind shown,
// and a bench's steps (the rows that hold nothing left out).
export function machineTexts() {
  const kind = kindShown();
  const entries = {};
  for (const e of form.kinds.find((k) => k.tag === kind).entries) entries[e.option] = boxOf(kind, e.option).value.trim();
  const doc = { kind, entries };
  if (kind === 'bench') {
    doc.steps = [];
    for (const row of $$('#machine-steps tbody tr')) {
      const [time, speed, torque] = [...row.querySelectorAll('input')].map((input) => input.value.trim());
      if (time || speed || torque) doc.steps.push({ time, speed, torque });
    }
  }
  return doc;
}

function build() {
  form = JSON.parse(state.core.machineForm());
  const choice = $('#machine-kind');
  const box = $('#machine-entries');
  for (const kind of form.kinds) {
    choice.append(new Option(kind.name, kind.tag));
    const group = document.createElement('div');
    group.dataset.machineKind = kind.tag;
    group.hidden = kind.tag !== 'hoist';
    for (const e of kind.entries) {
      const row = document.createElement('div');
      row.className = 'field';
      const input = document.createElement('input');
      input.type = 'text';
      input.id = `machine-${kind.tag}-${e.option}`;
      input.dataset.machineOption = e.option;
      input.inputMode = 'decimal';
      input.maxLength = ENTRY_CHARACTERS;
      input.autocomplete = 'off';
      input.spellcheck = false;
      const label = document.createElement('label');
      label.htmlFor = input.id;
      row.append(label, input);
      group.append(row);
    }
    box.append(group);
  }
  const body = $('#machine-steps tbody');
  for (let k = 1; k <= form.steps; ++k) {
    const row = document.createElement('tr');
    const head = document.createElement('th');
    head.scope = 'row';
    head.textContent = String(k);
    row.append(head);
    for (const column of ['time', 'speed', 'torque']) {
      const cell = document.createElement('td');
      const input = document.createElement('input');
      input.type = 'text';
      input.id = `machine-step-${k}-${column}`;
      input.inputMode = column === 'torque' ? 'text' : 'decimal';
      input.maxLength = ENTRY_CHARACTERS;
      input.autocomplete = 'off';
      cell.append(input);
      row.append(cell);
    }
    body.append(row);
  }
  label();
}

// The form's words in the page's language, from the core.
function label() {
  form = JSON.parse(state.core.machineForm());
  const choice = $('#machine-kind');
  for (const kind of form.kinds) {
    [...choice.options].find((o) => o.value === kind.tag).textContent = kind.name;
    for (const e of kind.entries) {
      const input = boxOf(kind.tag, e.option);
      $(`label[for="${input.id}"]`).textContent = e.label;
      input.placeholder = e.default ? t('default %1', e.default) : '';
    }
  }
  form.step_columns.forEach((text, k) => { $(`#machine-steps [data-column="${k}"]`).textContent = text; });
  for (let k = 1; k <= form.steps; ++k) {
    form.step_columns.forEach((text, c) => {
      $(`#machine-step-${k}-${['time', 'speed', 'torque'][c]}`).setAttribute('aria-label', `${t('Step')} ${k}: ${text}`);
    });
  }
}

function showKind() {
  const kind = kindShown();
  for (const group of $$('#machine-entries [data-machine-kind]')) group.hidden = group.dataset.machineKind !== kind;
  $('#machine-steps').hidden = kind !== 'bench';
}

function clearShown() {
  shown = null;
  $('#machine-figures').replaceChildren();
  $('#machine-segments').hidden = true;
  $('#machine-picture').replaceChildren();
}

function show(answer) {
  showRows($('#machine-figures'), answer.rows);
  const table = $('#machine-segments');
  $('thead tr', table).replaceChildren(...form.segment_columns.map((text) => {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = text;
    return th;
  }));
  $('tbody', table).replaceChildren(...answer.segments.map((cells) => {
    const tr = document.createElement('tr');
    for (const text of cells) {
      const td = document.createElement('td');
      td.textContent = text;
      tr.append(td);
    }
    return tr;
  }));
  table.hidden = false;
  const picture = new DOMParser().parseFromString(answer.svg, 'image/svg+xml').documentElement;
  const drawn = document.importNode(picture, true);
  drawn.setAttribute('aria-label', picture.querySelector('title')?.textContent || '');
  $('#machine-picture').replaceChildren(drawn);
  const c = answer.machine;
  if (c.continuous) setFilled($('#machine-status'), '#text', m('Handed over: %1 A, continuous'), c.current_text);
  else setFilled($('#machine-status'), '#text', m('Handed over: %1 A for %2 s in every %3 s'), c.current_text, c.time_text, c.period_text);
}

// The cycle of the machine shown at the tab's voltage class; an entry that
// cannot be used is named beside its box (focused unless `quiet`).
export function calculateMachine(quiet = false) {
  clearFieldErrors('simple');
  for (const el of $$('#machine [aria-invalid]')) el.removeAttribute('aria-invalid');
  for (const el of $$('#machine .field-error')) el.remove();
  const texts = machineTexts();
  const answer = JSON.parse(state.core.machineCycle(JSON.stringify(texts), entry('simple', 'voltage').value));
  if (answer.error) {
    clearShown();
    $('#machine-status').textContent = answer.never_brakes ? answer.error : '';
    if (answer.never_brakes) return null;
    const box = answer.entry === 'voltage' ? entry('simple', 'voltage')
      : answer.entry === 'step' ? $('#machine-step-1-time') : boxOf(texts.kind, answer.entry);
    if (box) showFieldError(box, answer.error_box || answer.error, !quiet);
    if (!quiet) showMessages([['error', answer.error_box || answer.error]], 'simple');
    return null;
  }
  shown = { texts, answer };
  show(answer);
  return shown;
}

function use() {
  const done = calculateMachine();
  if (!done) return;
  fillMachineDuty(done.answer.machine);
  state.profile = null;
  state.trace = null;
  state.machine = { ...done.texts, handed: handedNow() };
  markStale('simple', t('the entries have changed since this result'));
  announce('work');
  entry('simple', 'current').focus();
}

// A case's machine into the form (its kind shown), its cycle calculated.
function fillMachine(machine) {
  if (!machine) return;
  $('#machine-kind').value = machine.kind;
  showKind();
  const kind = form.kinds.find((k) => k.tag === machine.kind);
  for (const e of kind.entries) boxOf(machine.kind, e.option).value = (machine.entries || {})[e.option] ?? '';
  if (machine.kind === 'bench') {
    for (let k = 1; k <= form.steps; ++k) {
      const step = (machine.steps || [])[k - 1] || {};
      for (const column of ['time', 'speed', 'torque']) $(`#machine-step-${k}-${column}`).value = step[column] ?? '';
    }
  }
  calculateMachine(true);
}

export function wireMachine() {
  build();
  $('[data-action="open-machine"]').addEventListener('change', () => {
    $('#machine').hidden = false;
    $('#steps').hidden = true;
    $('#trace').hidden = true;
    $('#machine-kind').focus();
  });
  for (const other of ['simple', 'steps', 'trace']) {
    $(`input[name="setting"][value="${other}"]`).addEventListener('change', () => { $('#machine').hidden = true; });
  }
  $('#machine-kind').addEventListener('change', () => { showKind(); clearShown(); $('#machine-status').textContent = ''; });
  $('#machine-form').addEventListener('submit', (event) => { event.preventDefault(); calculateMachine(); });
  $('#machine-use').addEventListener('click', use);
  // The machine's entries are its own: they neither mark the duty stale nor
  // go into the kept work until they are used.
  $('#machine').addEventListener('input', (event) => event.stopPropagation());
  $('#machine').addEventListener('change', (event) => event.stopPropagation());
  on('machine', fillMachine);
  // The form's words, the segments' names and the chart from the core again.
  onLanguageChange((tag) => {
    state.core.setLanguage(tag);
    label();
    if (shown) calculateMachine(true);
  });
}
