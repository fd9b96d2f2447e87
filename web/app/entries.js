// The entries: the boxes and their help, the case they make and take (with
// the trace it keeps), the working-condition steps and the motor-inertia
// lists. A change that leaves a result stale, or work to keep, is announced.
import { FIELDS, ENTRY_OPTIONS, ENERGY_OPTIONS } from './texts.js';
import { state, announce } from './store.js';
import { $, $$, fieldId, section, entry, showMessages, saidText, setResult } from './page.js';
import { drawChart } from './charts.js';
import { t, m, setFilled } from './i18n.js';

// An entry holds at most this many characters (a number needs far fewer).
export const ENTRY_CHARACTERS = 200;

export function buildFields() {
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
        input.maxLength = ENTRY_CHARACTERS;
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
        row.append(helpButton(t('Motor inertia catalogue'), () => toggle($('#inertia-lookup'), $('#inertia-220'))));
      } else if (help) {
        const text = state.catalogues.help[help];
        const note = document.createElement('p');
        note.className = 'help';
        note.id = `${id}-help`;
        note.hidden = true;
        note.textContent = text;
        const button = helpButton('', () => toggle(note));
        setFilled(button, 'aria-label', m('Help: %1'), () => t(label));
        row.append(button, note);
      }
      box.append(row);
    }
  }
}

export function helpButton(label, action) {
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
export function closeOnEscape(event) {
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

export function toggle(element, focus) {
  element.hidden = !element.hidden;
  if (!element.hidden && focus) focus.focus();
  return !element.hidden;
}

export function clearFieldErrors(kind) {
  for (const el of $$('[aria-invalid]', section(kind))) {
    el.removeAttribute('aria-invalid');
    el.removeAttribute('aria-describedby');
  }
  for (const el of $$('.field-error', section(kind))) el.remove();
}

// The error beside its box; the box opened, scrolled into view and focused
// (unless the error is only said again), so that it is seen on a phone too.
export function showFieldError(input, text, focus = true) {
  const p = document.createElement('p');
  p.className = 'field-error';
  p.id = `${input.id}-error`;
  p.textContent = text;
  (input.closest('.field') || input.parentElement).append(p);
  input.setAttribute('aria-invalid', 'true');
  input.setAttribute('aria-describedby', p.id);
  const group = input.closest('details');
  if (group) group.open = true;
  if (!focus) return;
  input.scrollIntoView({ block: 'center' });
  input.focus({ preventScroll: true });
}

// The case document of a section's entries, in the case-file format.
export function caseOf(kind) {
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
  const trace = kind === 'simple' ? traceOfEntries() : null;
  if (trace) doc.trace = trace;
  const machine = kind === 'simple' ? machineOfEntries() : null;
  if (machine) doc.machine = machine;
  return doc;
}

// The case of a tab's entries as it is saved: the case the tab opened with
// the entries set into it, so that what this version does not know stays.
export function keptCase(kind) {
  const shown = caseOf(kind);
  const opened = state.opened[kind];
  if (!opened) return shown;
  const answer = JSON.parse(state.core.updatedCase(JSON.stringify(opened), JSON.stringify(shown)));
  return answer.error ? shown : answer.case;
}

// A case's entries into the boxes of its tab.
export function fillCase(doc) {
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
    keepTrace(doc);
    keepMachine(doc);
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
}

// The trace a case keeps while the boxes hold what it handed over.
export function traceOfEntries() {
  const trace = state.trace;
  if (!trace) return null;
  const same = ['current', 'time', 'period'].every((k) => entry('simple', k).value === trace.handed[k]);
  if (!same) return null;
  const { handed, ...record } = trace;
  return record;
}

// A case's trace kept as it was read, so that saving it again keeps it.
export function keepTrace(doc) {
  $('#trace').hidden = true;
  state.trace = doc.trace && doc.entries
    ? { ...doc.trace, handed: { current: doc.entries.current, time: doc.entries.time, period: doc.entries.period } }
    : null;
}

// The duty a machine's cycle hands over into the tab's boxes, at the DC bus.
export function fillMachineDuty(cycle) {
  entry('simple', 'condition').value = 'dc';
  entry('simple', 'continuous').checked = cycle.continuous;
  applyContinuous();
  entry('simple', 'current').value = cycle.current_text;
  entry('simple', 'time').value = cycle.time_text;
  entry('simple', 'period').value = cycle.period_text;
}

// What the tab's boxes hold of a machine's hand-over.
export function handedNow() {
  const value = (option) => entry('simple', option).value;
  return { current: value('current'), time: value('time'), period: value('period'), voltage: value('voltage'),
    condition: value('condition'), continuous: entry('simple', 'continuous').checked };
}

// The machine a case keeps while the boxes (the duty, the voltage class,
// the condition) hold what it handed over.
export function machineOfEntries() {
  const machine = state.machine;
  if (!machine) return null;
  const now = handedNow();
  if (Object.entries(machine.handed).some(([key, value]) => now[key] !== value)) return null;
  const { handed, ...block } = machine;
  return block;
}

// A case's machine kept, its form filled and shown; the boxes show the duty
// the machine hands over, as the case is sized from it.
export function keepMachine(doc) {
  $('#machine').hidden = true;
  state.machine = null;
  if (!doc.machine) return;
  const answer = JSON.parse(state.core.machineCycle(JSON.stringify(doc.machine), entry('simple', 'voltage').value));
  if (!answer.error) fillMachineDuty(answer.machine);
  state.machine = { ...doc.machine, handed: handedNow() };
  $('input[name="setting"][value="machine"]').checked = true;
  $('#machine').hidden = false;
  $('#steps').hidden = true;
  announce('machine', doc.machine);
}

// A case's working-condition steps back in the grid, with the mode that
// shows them; without steps, the simple setting.
export function fillSteps(steps) {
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

export function applyContinuous() {
  const on = entry('simple', 'continuous').checked;
  for (const option of ['time', 'period']) entry('simple', option).disabled = on;
}

export function buildSteps() {
  const count = $('#step-count');
  for (let n = 2; n <= 15; ++n) count.append(new Option(String(n), String(n)));
  const rows = $('#step-rows');
  for (let k = 1; k <= 15; ++k) {
    const tr = document.createElement('tr');
    tr.innerHTML = `<th scope="row">${k}</th><td><input id="step-${k}-current" inputmode="decimal"></td>`
      + `<td><input id="step-${k}-time" inputmode="numeric"></td>`;
    setFilled($(`#step-${k}-current`, tr), 'aria-label', m('Step %1 current (A)'), k);
    setFilled($(`#step-${k}-time`, tr), 'aria-label', m('Step %1 time (whole seconds)'), k);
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

export function stepTexts() {
  const n = Number($('#step-count').value);
  const steps = [];
  for (let k = 1; k <= n; ++k) steps.push({ current: $(`#step-${k}-current`).value, time: $(`#step-${k}-time`).value });
  return steps;
}

export function evaluateSteps() {
  const steps = stepTexts();
  const answer = JSON.parse(state.core.evaluateSteps(JSON.stringify(steps)));
  const items = (answer.warnings || []).map((w) => ['note', saidText(w)]);
  for (const el of $$('#step-rows [aria-invalid]')) el.removeAttribute('aria-invalid');
  if (answer.error) {
    // A failure in one step names it, and marks its row's boxes.
    const text = answer.error_box || answer.error;
    items.push(['error', answer.step ? t('Step %1: %2', answer.step, text) : text]);
    if (answer.step) {
      for (const cell of ['current', 'time']) $(`#step-${answer.step}-${cell}`)?.setAttribute('aria-invalid', 'true');
    }
  }
  items.ofSteps = true;  // said again by evaluating the steps again when the language changes
  showMessages(items, 'simple');
  for (const key of ['current', 'time', 'period']) {
    setResult($(`[data-result="steps_${key}"]`), answer.error ? '' : answer[key], '');
  }
  if (answer.points && answer.points.x.length) {
    drawChart('steps-chart', [answer.points.x, answer.points.y], [{ label: t('Current (A)'), stroke: '#6a1b9a', width: 2 }],
      { title: t('Working-condition profile'), xLabel: 's', scales: { y: { range: [0, answer.axis_max || 1] } } });
  }
  return answer;
}

export function useSteps() {
  const answer = evaluateSteps();
  if (answer.error) return;
  entry('simple', 'current').value = answer.current;
  entry('simple', 'time').value = answer.time;
  entry('simple', 'period').value = answer.period;
  entry('simple', 'continuous').checked = false;
  applyContinuous();
  state.profile = stepTexts();
  state.trace = null;
  announce('stale', 'simple', t('the entries have changed since this result'));
  entry('simple', 'current').focus();
}

// A motor chosen from a list fills Inertia. Arrowing through a list only
// shows the motor's inertia; Enter (or a click) makes the choice.
export function buildInertia() {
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
      announce('stale', 'elevator', t('the entries have changed since this result'));
      announce('work');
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
