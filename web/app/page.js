// What every part of the page shares: finding its elements, the messages
// of each tab, the tabs and a result's figure.
import { t } from './i18n.js';
import { state, announce } from './store.js';

export const $ = (selector, root = document) => root.querySelector(selector);

export const $$ = (selector, root = document) => [...root.querySelectorAll(selector)];

// The text of a message, note or warning of the core's JSON ({code, text}).
export const saidText = (said) => (typeof said === 'string' ? said : said.text);

export function fieldId(kind, option) { return `${kind}-${option}`; }

export function section(kind) { return $(`[data-kind="${kind}"]`); }

export function entry(kind, option) { return $(`[data-option="${option}"]`, section(kind)); }

export function labelOf(input) { return ($(`label[for="${input.id}"]`)?.textContent || input.dataset.option).trim(); }

// Messages belong to the tab whose work they are about: each tab keeps its
// own, and shows them when it is shown. The table's messages concern every
// tab and stand above each.
export function shownTab() { return $('[role="tab"][aria-selected="true"]')?.getAttribute('aria-controls') || 'simple'; }

// A message's text is a text, or a function that says it (in the page's
// language of the moment, so that it is said again when the language changes).
// A list of figures (label, text) into a <dl>, replacing what it held.
export function showRows(list, rows) {
  list.replaceChildren(...rows.flatMap(([label, text]) => {
    const dt = document.createElement('dt');
    dt.textContent = label;
    const dd = document.createElement('dd');
    dd.textContent = text;
    return [dt, dd];
  }));
}

export function showMessages(items, tab = shownTab()) {
  state.messages[tab] = items;
  renderMessages();
}

export function renderMessages() {
  // The table's and the work kept's messages concern every tab.
  const items = [...(state.messages.page || []), ...(state.messages.keeping || []), ...(state.messages.others || []),
    ...(state.messages[shownTab()] || [])];
  $('#messages').replaceChildren(...items.map(([kind, text]) => {
    const li = document.createElement('li');
    li.dataset.message = kind;
    li.textContent = typeof text === 'function' ? text() : text;
    return li;
  }));
}

export function activeKind() { return section('elevator').hidden ? 'simple' : 'elevator'; }

// The tab shown: the header's buttons act on it.
export function projectShown() { return !$('#project').hidden; }

export function showTab(name) {
  for (const tab of $$('[role="tab"]')) {
    const on = tab.getAttribute('aria-controls') === name;
    tab.setAttribute('aria-selected', String(on));
    tab.tabIndex = on ? 0 : -1;
    document.getElementById(tab.getAttribute('aria-controls')).hidden = !on;
  }
  if (name === 'simple' || name === 'elevator') state.lastKind = name;
  renderMessages();
  announce('tab', name);
}

// A result as read (five significant digits), the exact value on hover.
export function setResult(el, value, entries, exact) {
  el.textContent = value === undefined || value === null ? '' : String(value);
  delete el.dataset.stale;
  el.title = exact !== undefined && exact !== null && String(exact) !== el.textContent ? t('exact: %1', exact) : '';
  if (el.title) el.dataset.exact = String(exact); else delete el.dataset.exact;
  el.dataset.entries = entries;
}
