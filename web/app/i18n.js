// The page's language: English or Traditional Chinese, from the browser's
// languages until the user chooses in the header (remembered). The texts
// come from the program's translation files (i18n/*.ts, context "Page"),
// built into i18n/en.json and i18n/zh-TW.json; the core says its own texts
// in the same language.
//
// The page is written in its own words (the designed ones); every text node
// and every attribute a reader reads (title, aria-label, placeholder, alt)
// that holds one of them is shown in the chosen language, as it is put into
// the page and again when the language changes.

export const LANGUAGES = [['en', 'English'], ['zh-TW', '繁體中文']];
const KEY = 'zun-st-language';
const ATTRIBUTES = ['title', 'aria-label', 'placeholder', 'alt'];

let language = 'en';
const catalogues = {};        // tag → {source: text}
const sourceOf = new Map();   // a text of any loaded language → its source

// Marks a text for the catalogue where it is written; it is translated
// where it is shown.
export const m = (source) => source;

const fill = (text, args) => text.replace(/%(%|[1-9])/g, (all, d) => {
  if (d === '%') return '%';
  return Number(d) <= args.length ? String(args[Number(d) - 1]) : all;
});

// A text in the chosen language, with %1 … %9 filled in (looked up with its
// white space folded, kept around it).
export function t(source, ...args) {
  const key = String(source).replace(/\s+/g, ' ').trim();
  const text = catalogues[language]?.[key];
  if (text === undefined) return fill(String(source), args);
  return String(source).match(/^\s*/)[0] + fill(text, args) + String(source).match(/\s*$/)[0];
}

// An attribute (or '#text') holding a filled text: said again when the language changes
// (an argument given as a function is asked again then).
const filled = new Map();  // element → {attribute: [source, args]}
const said = (source, args) => t(source, ...args.map((a) => (typeof a === 'function' ? a() : a)));
const put = (el, name, text) => { if (name === '#text') el.textContent = text; else el.setAttribute(name, text); };
// The same for an element's text ('#text').
export function setFilled(el, name, source, ...args) {
  put(el, name, said(source, args));
  if (!filled.has(el)) filled.set(el, {});
  filled.get(el)[name] = [source, args];
}

export function pageLanguage() { return language; }

// The browser's first language that is Chinese gives Chinese; any other
// first, English.
export function preferredLanguage() {
  const chosen = (() => { try { return localStorage.getItem(KEY); } catch { return null; } })();
  if (LANGUAGES.some(([tag]) => tag === chosen)) return chosen;
  return /^zh\b/i.test((navigator.languages || [navigator.language])[0] || '') ? 'zh-TW' : 'en';
}

async function load(tag) {
  if (catalogues[tag]) return;
  const response = await fetch(`i18n/${tag}.json`);
  if (!response.ok) throw new Error(`the texts of ${tag} cannot be read (${response.status})`);
  // The page's own texts first; then the core's it shows as they come
  // (the help, the conditions' names).
  const texts = {};
  for (const part of Object.values(await response.json())) {
    for (const [source, text] of Object.entries(part)) if (!(source in texts)) texts[source] = text;
  }
  catalogues[tag] = texts;
  for (const [source, text] of Object.entries(texts)) {
    sourceOf.set(source, source);
    if (!sourceOf.has(text)) sourceOf.set(text, source);
  }
}

// The text a node or attribute should show now: its source's translation,
// kept with the white space around it; null when it is none of the page's.
function shown(text) {
  const folded = text.replace(/\s+/g, ' ').trim();
  if (!folded) return null;
  const source = sourceOf.get(folded);
  if (source === undefined) return null;
  const now = catalogues[language]?.[source] ?? source;
  if (now === folded) return null;
  const lead = text.match(/^\s*/)[0];
  const trail = text.match(/\s*$/)[0];
  return lead + now + trail;
}

function translateNode(node) {
  if (node.nodeType === Node.TEXT_NODE) {
    const parent = node.parentElement;
    if (!parent || parent.closest('pre, script, style, [data-no-translate]')) return;
    const text = shown(node.data);
    if (text !== null) node.data = text;
    return;
  }
  if (node.nodeType !== Node.ELEMENT_NODE || node.closest('[data-no-translate]')) return;
  for (const name of ATTRIBUTES) {
    const value = node.getAttribute(name);
    if (value === null) continue;
    const text = shown(value);
    if (text !== null) node.setAttribute(name, text);
  }
}

export function translateTree(root) {
  translateNode(root);
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) translateNode(node);
}

let observer = null;
const changed = [];

// Loads the language and shows the page in it; later texts follow as the
// page puts them in.
let asked = 0;  // counts the choices, so that the last one chosen is the one used

export async function useLanguage(tag, remember = false) {
  const mine = ++asked;
  await load(tag);
  if (mine !== asked) return;  // another language was chosen while this one loaded
  language = tag;
  document.documentElement.lang = tag;
  if (remember) {
    try { localStorage.setItem(KEY, tag); } catch { /* a private window keeps nothing */ }
  }
  translateTree(document.body);
  for (const [el, names] of [...filled]) {
    if (!el.isConnected) {
      filled.delete(el);
      continue;
    }
    for (const [name, [source, args]] of Object.entries(names)) put(el, name, said(source, args));
  }
  if (!observer) {
    observer = new MutationObserver((records) => {
      for (const r of records) {
        if (r.type === 'childList') r.addedNodes.forEach((n) => translateTree(n));
        else translateNode(r.target);
      }
    });
    observer.observe(document.body, {
      subtree: true, childList: true, characterData: true, attributes: true, attributeFilter: ATTRIBUTES,
    });
  }
  for (const listener of changed) listener(tag);
}

// Runs when the language changes (the views that show the core's texts
// show them again).
export function onLanguageChange(listener) { changed.push(listener); }
