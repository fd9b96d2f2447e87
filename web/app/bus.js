// Several drives on one DC bus, on a tab of its own: each drive is a case
// (the Current Selection or Elevator tab's, added as a drive), with its
// offset, count and whether it motors into the bus. The core sizes the bus
// as zun-size bus does (the drives' rows, the bus's figures, both sums and
// the chart), "Use for the duty" hands the shared bus's duty to the Current
// Selection tab, the bus is opened from and saved to a .zunbus file whole,
// and it is kept in the browser's storage as the project is.
import { t, m, setFilled, onLanguageChange } from './i18n.js';
import { state, on, announce } from './store.js';
import { $, showMessages, showRows, showTab, entry } from './page.js';
import { fillMachineDuty } from './entries.js';
import { markStale, openCase } from './results.js';
import { download, sizedCase, printReport, tooLarge } from './files.js';

export const MAX_BUS_DRIVES = 32;

// The bus as a .zunbus file holds it; every key it was read with kept.
export function newBus() {
  return { format: 'zun-bus', version: 1, name: '', entries: { voltage: '380', temperature: '', window: '', horizon: '' }, drives: [] };
}

function bus() {
  if (!state.bus) state.bus = newBus();
  return state.bus;
}

let answer = null;  // the core's last answer for the bus as shown

function changed() {
  answer = null;
  clearResult();
  announce('work');
}

function cell(content) {
  const td = document.createElement('td');
  if (typeof content === 'string') td.textContent = content;
  else td.append(content);
  return td;
}

function textBox(value, label, onInput, width = 8) {
  const input = document.createElement('input');
  input.type = 'text';
  input.value = value ?? '';
  input.size = width;
  input.maxLength = 200;
  input.autocomplete = 'off';
  input.setAttribute('aria-label', label);
  input.addEventListener('input', () => onInput(input.value.trim()));
  return input;
}

function button(text, action) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = t(text);
  b.dataset.source = text;
  b.addEventListener('click', action);
  return b;
}

// The drives' table: the user's columns as boxes, the result's as text.
export function renderBus() {
  const doc = bus();
  $('#bus-name').value = doc.name ?? '';
  $('#bus-voltage').value = doc.entries?.voltage ?? '';
  $('#bus-temperature').value = doc.entries?.temperature ?? '';
  $('#bus-window').value = doc.entries?.window ?? '';
  $('#bus-horizon').value = doc.entries?.horizon ?? '';
  const headers = answer?.headers || JSON.parse(state.core.busSize('{}')).headers;
  $('#bus-drives thead tr').replaceChildren(...[...headers, ''].map((text) => {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = text;
    return th;
  }));
  const rows = answer?.drives || [];
  $('#bus-drives tbody').replaceChildren(...doc.drives.map((drive, k) => {
    const tr = document.createElement('tr');
    const name = drive.name || t('Drive %1', k + 1);
    const motors = document.createElement('input');
    motors.type = 'checkbox';
    motors.checked = 'motors_into_bus' in drive ? drive.motors_into_bus
      : !!(drive.case && (drive.case.kind === 'elevator' || drive.case.machine || drive.case.steps));
    motors.setAttribute('aria-label', `${name}: ${headers[4]}`);
    motors.addEventListener('change', () => { drive.motors_into_bus = motors.checked; changed(); });
    const result = rows[k] || [];
    tr.append(
      cell(textBox(drive.name, `${name}: ${headers[0]}`, (v) => { drive.name = v; changed(); }, 14)),
      cell((answer?.kinds || [])[k] || ''),
      cell(textBox(drive.offset ?? '0', `${name}: ${headers[2]}`, (v) => { drive.offset = v; changed(); }, 6)),
      cell(textBox(drive.count ?? '1', `${name}: ${headers[3]}`, (v) => { drive.count = v; changed(); }, 4)),
      cell(motors),
      cell(result[5] || ''), cell(result[6] || ''), cell(result[7] || ''));
    const actions = document.createElement('td');
    actions.append(
      button(m('Open'), () => openDrive(k)),
      ' ',
      button(m('Replace with the case'), () => replaceDrive(k)),
      ' ',
      button(m('Remove'), () => { doc.drives.splice(k, 1); changed(); calculateBus(true); }));
    tr.append(actions);
    return tr;
  }));
  $('#bus-empty').hidden = doc.drives.length > 0;
}

function clearResult() {
  $('#bus-figures').replaceChildren();
  $('#bus-sums').hidden = true;
  $('#bus-picture').replaceChildren();
  $('#bus-status').textContent = '';
  for (const row of $('#bus-drives tbody').rows) for (const k of [5, 6, 7]) if (row.cells[k]) row.cells[k].textContent = '';
}

function showResult() {
  showRows($('#bus-figures'), answer.figures);
  const table = $('#bus-sums');
  $('thead tr', table).replaceChildren(...['', ...answer.titles].map((text) => {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = text;
    return th;
  }));
  const braking = answer.braking_sum, shared = answer.shared_bus;
  const rows = [];
  for (let k = 0; k < Math.max(braking.length, shared.length); ++k) {
    const tr = document.createElement('tr');
    tr.append(cell((braking[k] || shared[k])[0]), cell(braking[k]?.[1] || ''), cell(shared[k]?.[1] || ''));
    rows.push(tr);
  }
  $('tbody', table).replaceChildren(...rows);
  table.hidden = false;
  const picture = new DOMParser().parseFromString(answer.svg, 'image/svg+xml').documentElement;
  const drawn = document.importNode(picture, true);
  drawn.setAttribute('aria-label', picture.querySelector('title')?.textContent || '');
  $('#bus-picture').replaceChildren(drawn);
  const s = handedSum();
  if (answer.bus.shared_bus.never_brakes) {
    setFilled($('#bus-status'), '#text', m('The shared bus never brakes; the braking sum hands over %1 A for %2 s in every %3 s'),
      s.current_text, s.time_text, s.period_text);
  } else {
    setFilled($('#bus-status'), '#text', m('The shared bus hands over %1 A for %2 s in every %3 s'), s.current_text, s.time_text, s.period_text);
  }
}

// The sum the bus hands over: the shared bus, or the braking sum when the
// shared bus never brakes.
function handedSum() {
  return answer.bus.shared_bus.never_brakes ? answer.bus.braking_sum : answer.bus.shared_bus;
}

// The bus sized as it stands; what cannot be used is said where the bus's
// result goes (and in the messages unless `quiet`).
export function calculateBus(quiet = false) {
  answer = JSON.parse(state.core.busSize(JSON.stringify(bus())));
  renderBus();
  if (answer.error) {
    const kept = answer;
    answer = { headers: kept.headers, kinds: kept.kinds };
    renderBus();
    clearResult();
    $('#bus-status').textContent = kept.error;
    if (!quiet) showMessages([['error', kept.error_box || kept.error]], 'bus');
    return null;
  }
  showMessages([], 'bus');
  showResult();
  return answer;
}

function addDrive() {
  const doc = bus();
  if (doc.drives.length >= MAX_BUS_DRIVES) {
    showMessages([['error', t('A bus holds at most %1 drives', MAX_BUS_DRIVES)]], 'bus');
    return;
  }
  const kind = state.lastKind || 'simple';
  const duty = sizedCase(kind);
  showTab('bus');
  if (!duty) {
    showMessages([['error', t('Calculate a case on the Current Selection or Elevator tab first')]], 'bus');
    return;
  }
  doc.drives.push({ name: duty.name || t('Drive %1', doc.drives.length + 1), case: duty });
  changed();
  calculateBus(true);
}

function replaceDrive(k) {
  const duty = sizedCase(state.lastKind || 'simple');
  showTab('bus');
  if (!duty) {
    showMessages([['error', t('Calculate a case on the Current Selection or Elevator tab first')]], 'bus');
    return;
  }
  const drive = bus().drives[k];
  delete drive.file;
  drive.case = duty;
  changed();
  calculateBus(true);
}

function openDrive(k) {
  const drive = bus().drives[k];
  if (!drive.case) {
    showMessages([['error', t('This drive names its case file; open that file on its tab')]], 'bus');
    return;
  }
  openCase(JSON.parse(JSON.stringify(drive.case)));
}

function useBus() {
  if (!calculateBus()) return;
  const s = handedSum();
  entry('simple', 'voltage').value = bus().entries.voltage;
  entry('simple', 'temperature').value = bus().entries.temperature ?? '';
  fillMachineDuty({ ...s, continuous: false });
  state.profile = null;
  state.trace = null;
  state.machine = null;
  showTab('simple');
  markStale('simple', t('the entries have changed since this result'));
  announce('work');
  entry('simple', 'current').focus();
}

export async function openBusFile(file) {
  if (tooLarge(file)) return;
  const text = await file.text();
  const read = JSON.parse(state.core.busSize(text));
  if (read.error && !read.kinds) {
    showMessages([['error', read.error_box || read.error]], 'bus');
    return;
  }
  state.bus = JSON.parse(text);
  changed();
  calculateBus(true);
}

// The bus kept in the browser's storage, back: a value that is not a bus
// object is dropped (and named by the caller).
export function restoreBus(value) {
  if (!value || typeof value !== 'object' || Array.isArray(value) || value.format !== 'zun-bus') return false;
  state.bus = value;
  answer = null;
  renderBus();
  if (value.drives?.length) calculateBus(true);
  return true;
}

export function wireBus() {
  renderBus();
  const put = (key, input) => input.addEventListener('input', () => {
    bus().entries = bus().entries || {};
    bus().entries[key] = input.value.trim();
    changed();
  });
  $('#bus-name').addEventListener('input', () => { bus().name = $('#bus-name').value; changed(); });
  put('voltage', $('#bus-voltage'));
  put('temperature', $('#bus-temperature'));
  put('window', $('#bus-window'));
  put('horizon', $('#bus-horizon'));
  $('#bus-voltage').addEventListener('change', () => { bus().entries.voltage = $('#bus-voltage').value; changed(); });
  $('#bus-form').addEventListener('submit', (event) => { event.preventDefault(); calculateBus(); });
  $('#bus-add').addEventListener('click', addDrive);
  $('#bus-use').addEventListener('click', useBus);
  $('#bus-save').addEventListener('click', () => download(`${bus().name || 'bus'}.zunbus`, `${JSON.stringify(bus(), null, 2)}\n`));
  $('#bus-report').addEventListener('click', () => {
    printReport(JSON.parse(state.core.busReport(JSON.stringify(bus()), state.table.sha256, state.table.bytes,
      state.table.shipped, Math.floor(Date.now() / 1000))));
  });
  $('#bus-file').addEventListener('change', async (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) await openBusFile(file);
  });
  // Another table sizes the bus again, as it does the project.
  on('table', () => { if (bus().drives.length) calculateBus(true); });
  // The bus's entries are its own: they do not mark a tab's duty stale.
  $('#bus').addEventListener('input', (event) => event.stopPropagation());
  $('#bus').addEventListener('change', (event) => event.stopPropagation());
  onLanguageChange((tag) => {
    state.core.setLanguage(tag);
    if (answer && !answer.error && answer.bus) calculateBus(true);
    else { answer = null; renderBus(); }
  });
}
