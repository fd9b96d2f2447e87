// The project: its cases, each sized with the table in use, and its table
// on the Project tab; a case file or project opened from the disk; the
// project saved and its report.
import { t, m, setFilled, pageLanguage } from './i18n.js';
import { state, announce } from './store.js';
import { $, $$, section, showMessages, activeKind, showTab } from './page.js';
import { openCase, sizeOpened } from './results.js';
import { download, sizedCase, printReport } from './files.js';

// As many cases as a project file may hold, so that every project saved opens again.
export const MAX_PROJECT_CASES = 100000;

export function addToProject() {
  const kind = activeKind();
  const doc = sizedCase(kind);
  if (!doc) return;
  if (state.project.length >= MAX_PROJECT_CASES) {
    showMessages([['error', () => t('A project holds at most %1 cases: save this one and start another', MAX_PROJECT_CASES)]]);
    return;
  }
  const name = $('#case-name').value || t('case %1', state.project.length + 1);
  doc.name = name;
  state.project.push(doc);
  state.projectChanged = true;
  state.projectPage = Math.floor((state.project.length - 1) / PAGE_ROWS);  // where the new row is
  if (worker || !state.projectNow || state.projectNow.length !== state.project.length - 1) {
    sizeProject();
  } else {
    // The other cases' sizing stands.
    state.projectNow.push(rowAnswer(sizeOpened(doc)));
    ++state.projectRevision;
    announce('work');
    renderProject();
  }
  showMessages([['note', () => t('"%1" was added to the project (%2 cases)', name, state.project.length)]]);
}

export function saveProject() {
  const answer = JSON.parse(state.core.projectText($('#project-name').value, JSON.stringify(state.project),
    state.projectKeep ? JSON.stringify(state.projectKeep) : ''));
  if (answer.error) {
    showMessages([['error', answer.error_box || answer.error]]);
    return;
  }
  state.projectChanged = false;
  ++state.projectRevision;
  announce('work');
  download(`${$('#project-name').value || 'project'}.zunproj`, answer.text);
}

// A project this large is sized in a worker, with its progress shown; a
// smaller one at once.
export const PROJECT_IN_WORKER = 100;

let worker = null;
let job = 0;

function endSizing() {
  worker?.terminate();
  worker = null;
  $('#project-progress').hidden = true;
}

// What the project's table shows of a case's sizing.
const rowAnswer = ({ kind, error, error_box: errorBox, model_now: modelNow, changed }) =>
  ({ kind, error, error_box: errorBox, model_now: modelNow, changed });

// Every case of the project sized with the table in use, as the desktop's
// project window sizes them. With `check`, each case is first read as a
// case file is read, and those that cannot be are dropped: `onChecked`
// hears how many.
export function sizeProject({ check = false, onChecked = null } = {}) {
  ++state.projectRevision;
  announce('work');
  endSizing();
  const mine = ++job;
  const finish = (answers, unreadable) => {
    if (unreadable.length) {
      const out = new Set(unreadable);
      state.project = state.project.filter((doc, k) => !out.has(k));
      ++state.projectRevision;
      announce('work');
    }
    onChecked?.(unreadable.length);
    state.projectNow = answers;
    renderProject();
  };
  if (!state.tableReady || state.project.length <= PROJECT_IN_WORKER) {
    const answers = [];
    const unreadable = [];
    state.project.forEach((doc, k) => {
      const readable = check ? readableCase(doc) : doc;
      if (readable) answers.push(rowAnswer(sizeOpened(readable))); else unreadable.push(k);
    });
    finish(answers, unreadable);
    return;
  }
  // Until the worker answers, the rows show the cases without their sizing.
  state.projectNow = [];
  renderProject();
  const progress = $('#project-progress');
  progress.max = state.project.length;
  progress.value = 0;
  progress.hidden = false;
  worker = new Worker('project_worker.js', { type: 'module' });
  worker.onmessage = ({ data }) => {
    if (data.job !== mine) return;
    if (!data.done) {
      progress.value = data.progress;
      return;
    }
    endSizing();
    if (data.error) {
      showMessages([['error', data.error]], 'project');
      return;
    }
    finish(data.answers, data.unreadable);
  };
  worker.onerror = (event) => {
    endSizing();
    showMessages([['error', () => t('The project cannot be sized in this browser: %1', event.message || t('its worker failed'))]], 'project');
  };
  worker.postMessage({ job: mine, language: pageLanguage(), table: state.tableBytes, tableName: state.table.name,
    tableSha256: state.table.sha256, cases: JSON.stringify(state.project), check });
}

// A case read as a case file is read, or null when the core refuses it.
export function readableCase(doc, kind = null) {
  if (!doc || typeof doc !== 'object' || Array.isArray(doc) || (kind && doc.kind !== kind)) return null;
  const answer = JSON.parse(state.core.openProject(JSON.stringify(doc), 'kept.zun'));
  return answer.error || answer.cases.length !== 1 ? null : answer.cases[0];
}

export const PROJECT_COLUMNS = [m('Case'), m('Kind'), m('Saved with'), m('Model now'), m('Changed')];

// The table shows the project a page of rows at a time, so that a large
// project never holds the page (laying out 10,000 rows takes most of a second).
export const PAGE_ROWS = 200;

export function renderProject() {
  const pages = Math.max(1, Math.ceil(state.project.length / PAGE_ROWS));
  state.projectPage = Math.min(Math.max(state.projectPage || 0, 0), pages - 1);
  const from = state.projectPage * PAGE_ROWS;
  const shown = state.project.slice(from, from + PAGE_ROWS);
  $('#project-rows').replaceChildren(...shown.map((doc, j) => projectRow(doc, from + j)));
  $('#project-empty').hidden = state.project.length > 0;
  const nav = $('#project-pages');
  nav.hidden = pages === 1;
  setFilled($('#project-range'), '#text', m('Cases %1 to %2 of %3'), from + 1, from + shown.length, state.project.length);
  $('[data-action="project-previous"]').disabled = state.projectPage === 0;
  $('[data-action="project-next"]').disabled = state.projectPage === pages - 1;
}

export function wireProjectPages() {
  $('[data-action="project-previous"]').addEventListener('click', () => { --state.projectPage; renderProject(); });
  $('[data-action="project-next"]').addEventListener('click', () => { ++state.projectPage; renderProject(); });
}

function projectRow(doc, k) {
  const tr = document.createElement('tr');
  const now = (state.projectNow || [])[k] || {};
  const cells = [doc.name || t('case %1', k + 1), doc.kind === 'elevator' ? t('elevator') : t('simple'), (doc.saved && doc.saved.model) || (doc.saved && doc.saved.error) || '',
    now.error_box || now.model_now || (now.kind ? t('none') : ''), now.changed || ''];
  cells.forEach((text, column) => {
    const td = document.createElement('td');
    td.textContent = text;
    td.dataset.label = t(PROJECT_COLUMNS[column]);  // shown before the cell on a phone
    tr.append(td);
  });
  const td = document.createElement('td');
  const open = document.createElement('button');
  open.type = 'button';
  open.textContent = t('Open');
  open.setAttribute('aria-label', t('Open %1', cells[0]));
  // The keyboard goes where the work goes on: the opened case's first entry.
  open.addEventListener('click', () => {
    openCase(doc);
    $('input, select', section(doc.kind === 'elevator' ? 'elevator' : 'simple'))?.focus();
  });
  const remove = document.createElement('button');
  remove.type = 'button';
  remove.textContent = t('Remove');
  remove.setAttribute('aria-label', t('Remove %1', cells[0]));
  remove.dataset.action = 'remove';
  remove.addEventListener('click', () => {
    state.project.splice(k, 1);
    state.projectChanged = true;
    if (worker) {
      sizeProject();
    } else {
      // The other cases' sizing stands.
      state.projectNow?.splice(k, 1);
      ++state.projectRevision;
      announce('work');
      renderProject();
    }
    // The focus stays in the table: the row that took this one's place,
    // the one before, or the button that adds a case.
    const buttons = $$('#project-rows button[data-action="remove"]');
    (buttons[Math.min(k % PAGE_ROWS, buttons.length - 1)] || $('[data-action="add-to-project"]'))?.focus();
  });
  td.append(open, ' ', remove);
  tr.append(td);
  return tr;
}

// A case file into its tab, or a project (or JSON Lines of cases) onto the
// Project tab.
// A file this large is opened in a worker.
const OPEN_IN_WORKER_BYTES = 256 * 1024;

function openInWorker(bytes, name) {
  return new Promise((resolve) => {
    const opener = new Worker('project_worker.js', { type: 'module' });
    opener.onmessage = ({ data }) => {
      opener.terminate();
      resolve(data.opened);
    };
    opener.onerror = (event) => {
      opener.terminate();
      resolve(JSON.stringify({ error: t('The project cannot be sized in this browser: %1', event.message || t('its worker failed')) }));
    };
    opener.postMessage({ job: 0, language: pageLanguage(), open: bytes, name }, [bytes.buffer]);
  });
}

export async function openFile(file) {
  // The bytes as they are, for the core to say what is wrong with them.
  const bytes = new Uint8Array(await file.arrayBuffer());
  const answer = JSON.parse(bytes.length > OPEN_IN_WORKER_BYTES ? await openInWorker(bytes, file.name) : state.core.openProject(bytes, file.name));
  if (answer.error) {
    showMessages([['error', answer.error_box || answer.error]]);
    return;
  }
  if (answer.cases.length === 1 && /\.zun$/i.test(file.name)) {
    openCase(answer.cases[0]);
    const now = sizeOpened(answer.cases[0]);
    showMessages([['note', () => t('%1 was opened', file.name)], ...(now.changed ? [['note', now.changed]] : [])]);
    return;
  }
  state.project = answer.cases;
  state.projectPage = 0;
  state.projectKeep = answer.keep;
  state.projectChanged = false;
  $('#project-name').value = answer.name;
  sizeProject();
  showTab('project');
  showMessages([['note', () => t('%1 was opened: %2 cases', file.name, answer.cases.length)]]);
}

// The project report, as the desktop writes it, for the browser to print.
export function printProjectReport() {
  const text = JSON.parse(state.core.projectText($('#project-name').value, JSON.stringify(state.project),
    state.projectKeep ? JSON.stringify(state.projectKeep) : ''));
  printReport(text.error ? text : JSON.parse(state.core.projectReport(text.text, state.table.sha256, state.table.bytes,
    state.table.shipped, Math.floor(Date.now() / 1000))));
}
