// Files: the derating table, case files and projects from the disk, saving,
// and the report for the browser to print.
import { t, m, setFilled } from './i18n.js';
import { $, state, showMessages, activeKind, projectShown, showTab } from './page.js';
import { caseOf, fillCase } from './entries.js';
import { markStale, calculate } from './results.js';
import { renderBlocks } from './charts.js';
import { saveProject, sizeOpened, sizeProject, renderProject } from './project.js';

export async function sha256(bytes) {
  if (!globalThis.crypto || !crypto.subtle) return '';
  const digest = await crypto.subtle.digest('SHA-256', bytes);
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// Files larger than this are refused before they are read.
export const MAX_FILE_BYTES = 64 * 1024 * 1024;

export function tooLarge(file) {
  if (file.size <= MAX_FILE_BYTES) return false;
  showMessages([['error', () => t('The file "%1" is larger than 64 MiB: it is not a derating table, case file or project.', file.name)]]);
  return true;
}

export async function useTable(bytes, name, shipped) {
  // A byte-order mark stays, for the core to name it.
  const text = new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes);
  const answer = JSON.parse(state.core.loadTable(text, name));
  if (answer.error) {
    showMessages([['error', answer.error_box || answer.error]], 'page');
    return false;
  }
  showMessages([], 'page');
  // Kept for the map's worker, which loads its own core.
  state.tableText = text;
  const digest = await sha256(bytes);
  // The shipped table's bytes, whatever the file is called, are the shipped table.
  if (shipped) state.shippedSha256 = digest;
  shipped = shipped || (digest !== '' && digest === state.shippedSha256);
  state.table = { name, sha256: digest, shipped, bytes: bytes.length };
  state.tableReady = true;
  setFilled($('#table-status'), '#text', shipped ? m('Table: %1 (the shipped table), SHA-256 %2') : m('Table: %1, SHA-256 %2'),
    name, state.table.sha256);
  for (const kind of ['simple', 'elevator']) markStale(kind, t('from the table before'));
  if (state.project.length) sizeProject();
  return true;
}

export function download(name, text, type = 'application/json') {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

export function sizedCase(kind) {
  const answer = calculate(kind);
  return answer && answer.case_text ? JSON.parse(answer.case_text) : null;
}

export function saveCase() {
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

export async function openFile(file) {
  const text = await file.text();
  const answer = JSON.parse(state.core.openProject(text, file.name));
  if (answer.error) {
    showMessages([['error', answer.error_box || answer.error]]);
    return;
  }
  if (answer.cases.length === 1 && /\.zun$/i.test(file.name)) {
    fillCase(answer.cases[0]);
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

export function printReport() {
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
