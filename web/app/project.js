// The project: its cases, each sized with the table in use, and its table
// on the Project tab; a case file or project opened from the disk; the
// project saved and its report.
import { t, m } from './i18n.js';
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
  sizeProject();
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
  announce('work');
  download(`${$('#project-name').value || 'project'}.zunproj`, answer.text);
}

// Every case of the project sized with the table in use, as the desktop's
// project window sizes them.
export function sizeProject() {
  state.projectNow = state.project.map(sizeOpened);
  renderProject();
  announce('work');
}

export const PROJECT_COLUMNS = [m('Case'), m('Kind'), m('Saved with'), m('Model now'), m('Changed')];

export function renderProject() {
  const rows = $('#project-rows');
  rows.replaceChildren(...state.project.map((doc, k) => {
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
      sizeProject();
      // The focus stays in the table: the row that took this one's place,
      // the one before, or the button that adds a case.
      const buttons = $$('#project-rows button[data-action="remove"]');
      (buttons[Math.min(k, buttons.length - 1)] || $('[data-action="add-to-project"]'))?.focus();
    });
    td.append(open, ' ', remove);
    tr.append(td);
    return tr;
  }));
  $('#project-empty').hidden = state.project.length > 0;
}

// A case file into its tab, or a project (or JSON Lines of cases) onto the
// Project tab.
export async function openFile(file) {
  const text = await file.text();
  const answer = JSON.parse(state.core.openProject(text, file.name));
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
  state.projectKeep = answer.keep;
  state.projectChanged = false;
  $('#project-name').value = answer.name;
  sizeProject();
  renderProject();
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
