// The results: each calculation's answer from the core, shown as it
// answers, with what is stale marked.
import { t } from './i18n.js';
import { RESULTS } from './texts.js';
import { state } from './store.js';
import { $, $$, section, entry, labelOf, showMessages, saidText, setResult, showTab } from './page.js';
import { clearFieldErrors, showFieldError, caseOf, fillCase } from './entries.js';
import { renderCycleCharts, renderBlocks } from './charts.js';

export function entriesSummary(kind) {
  const doc = caseOf(kind);
  const parts = Object.entries(doc.choices).filter(([, v]) => v !== null && v !== false).map(([k, v]) => `${k} ${v}`);
  for (const [k, v] of Object.entries(doc.entries)) if (v !== '') parts.push(`${k} ${v}`);
  return parts.join(', ');
}

export function markStale(kind, why) {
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

export function renderResults(kind, answer) {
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
      el.title = t('from the calculation before: %1', el.dataset.entries || '');
    }
  }
  // What was done at the table's edge, and entries that look wrong, beside the result.
  const notes = [...(answer.warnings || []).map((w) => ['warning', saidText(w)]),
    ...(result.notes || []).map((n) => ['note', saidText(n)]),
    ...((result.energy || {}).notes || []).map((n) => ['note', saidText(n)])];
  $(`[data-notes="${kind}"]`).replaceChildren(...notes.map(([which, text]) => {
    const li = document.createElement('li');
    li.dataset.note = which;
    li.textContent = text;
    return li;
  }));
  renderMargin(kind, answer.result ? answer.margin : null);
  renderHeadroom(kind, answer.result ? answer : null);
  renderSections(kind, answer);
  if (kind === 'elevator') renderCycleCharts(answer.charts);
}

// Beside the model: its limit, the share of it used, and the next smaller
// model, which does not fit.
export function renderMargin(kind, margin) {
  const p = $(`[data-margin="${kind}"]`);
  if (!margin) {
    p.replaceChildren();
    return;
  }
  const uses = margin.share === null
    ? t('%1 carries %2 A', margin.model, margin.limit)
    : t("The selection current uses %1 % of %2's %3 A", margin.share, margin.model, margin.limit);
  const smaller = margin.next_smaller
    ? t('; the next smaller model, %1, carries %2 A.', margin.next_smaller.model, margin.next_smaller.limit)
    : t('; it is the smallest model of its class.');
  p.textContent = uses + smaller;
  const meter = document.createElement('meter');
  meter.min = 0;
  meter.max = 100;
  meter.value = margin.share === null ? 0 : Number(margin.share);
  meter.setAttribute('aria-label', t("Share of %1's limit used", margin.model));
  p.prepend(meter, ' ');
}

// How far the main entries may rise, each alone, before the model no
// longer suffices, and what lies beyond.
export function renderHeadroom(kind, answer) {
  const p = $(`[data-headroom="${kind}"]`);
  if (!answer || !answer.headroom_text) {
    p.replaceChildren();
    return;
  }
  const strong = document.createElement('strong');
  strong.textContent = t('Headroom: %1', answer.headroom_text);
  p.replaceChildren(strong, t(' (each alone; beyond: %1)', answer.headroom_beyond));
}

// The six segments and the energy block, laid out as the report lays them.
export function renderSections(kind, answer) {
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

export function buildResultLists() {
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

export function calculate(kind) {
  if (!state.tableReady) {
    showMessages([['error', () => t('No derating table is loaded: open the page again, or choose a table file')]], kind);
    return null;
  }
  return show(kind, caseOf(kind));
}

// A case sized and shown: its messages, the error beside its entry (the
// focus taken there only when `focus`), the results.
function show(kind, doc, focus = true) {
  clearFieldErrors(kind);
  const answer = JSON.parse(state.core.sizeCase(JSON.stringify(doc), state.table.sha256));
  const items = (answer.messages || []).map((m) => ['message', saidText(m)]);
  for (const note of answer.notes || []) items.push(['note', saidText(note)]);
  const bad = answer.error && answer.entry ? entry(kind, answer.entry) : null;
  if (answer.error) {
    // An error about one entry names it by its label, in the list and beside it.
    const text = answer.error_box || answer.error;
    items.push(['error', bad ? `${labelOf(bad)}: ${text}` : text]);
  }
  items.ofResult = true;  // said again with the result when the language changes
  showMessages(items, kind);
  if (bad) showFieldError(bad, items[items.length - 1][1], focus);
  renderResults(kind, answer);
  state.last[kind] = { doc, answer };
  return answer;
}

// The last result of a tab said again in the language just chosen; when the
// entries have changed since, it stays marked as theirs no longer.
export function sayAgain(kind) {
  const last = state.last[kind];
  if (!last || !state.tableReady) return;
  const stale = JSON.stringify(caseOf(kind)) !== JSON.stringify(last.doc);
  show(kind, last.doc, false);  // the focus stays where the user put it
  if (stale) markStale(kind, t('the entries have changed since this result'));
}

// A case as it was opened (with what it was saved with), sized now.
export function sizeOpened(doc) {
  return state.tableReady ? JSON.parse(state.core.sizeCase(JSON.stringify(doc), state.table.sha256)) : {};
}

// A case opened (from a file, the project or the work kept) into its tab,
// and calculated once, as the desktop does.
export function openCase(doc) {
  fillCase(doc);
  const kind = doc.kind === 'elevator' ? 'elevator' : 'simple';
  state.opened[kind] = doc;
  showTab(kind);
  markStale(kind, t('the entries were opened from a file'));
  if (state.tableReady) {
    const answer = sizeOpened(doc);
    renderResults(kind, answer);
    state.last[kind] = { doc: caseOf(kind), answer };
  }
}
