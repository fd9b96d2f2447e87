// Files: the derating table from the disk, a case saved, and a report for
// the browser to print. A table loaded is announced (the project is sized
// with it); projects are project.js's.
import { t, m, setFilled } from './i18n.js';
import { state, announce } from './store.js';
import { $, showMessages, activeKind } from './page.js';
import { caseOf, keptCase } from './entries.js';
import { markStale, calculate } from './results.js';
import { renderBlocks } from './charts.js';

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
  // The bytes as they are, for the core to say what is wrong with them.
  const answer = JSON.parse(state.core.loadTable(bytes, name));
  if (answer.error) {
    showMessages([['error', answer.error_box || answer.error]], 'page');
    return false;
  }
  showMessages([], 'page');
  // Kept for the map's and the project's workers, which load their own core.
  state.tableBytes = bytes;
  const digest = await sha256(bytes);
  // The shipped table's bytes, whatever the file is called, are the shipped table.
  if (shipped) state.shippedSha256 = digest;
  shipped = shipped || (digest !== '' && digest === state.shippedSha256);
  state.table = { name, sha256: digest, shipped, bytes: bytes.length };
  state.tableReady = true;
  setFilled($('#table-status'), '#text', shipped ? m('Table: %1 (the shipped table), SHA-256 %2') : m('Table: %1, SHA-256 %2'),
    name, state.table.sha256);
  for (const kind of ['simple', 'elevator']) markStale(kind, t('from the table before'));
  announce('table');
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

// The tab's case calculated (its result shown), and its text as it is
// saved: a case opened keeps what this version does not know, in its place.
function keptCaseText(kind) {
  const answer = calculate(kind);
  if (!answer || !answer.case_text) return null;
  if (!state.opened[kind]) return answer.case_text;
  const kept = JSON.parse(state.core.sizeCase(JSON.stringify(keptCase(kind)), state.table.sha256));
  return kept.case_text || answer.case_text;
}

export function sizedCase(kind) {
  const text = keptCaseText(kind);
  return text ? JSON.parse(text) : null;
}

// The case of the tab shown, calculated and saved.
export function saveCase() {
  const kind = activeKind();
  const text = keptCaseText(kind);
  if (text) download(`${$('#case-name').value || kind}.zun`, text);
}

// The report of the tab's case, for the browser to print.
export function printCaseReport() {
  const kind = activeKind();
  const answer = calculate(kind);
  if (!answer) return;
  printReport(JSON.parse(state.core.report(JSON.stringify(caseOf(kind)), state.table.sha256, state.table.bytes,
    state.table.shipped, Math.floor(Date.now() / 1000))));
}

// A report the core made (its blocks), laid out and printed.
export function printReport(made) {
  if (made.error) {
    showMessages([['error', made.error_box || made.error]]);
    return;
  }
  const report = $('#report');
  report.replaceChildren();
  renderBlocks(made.blocks, report, 680);
  window.print();
}
