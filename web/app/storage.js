// The work kept in the browser's storage between visits.
import { t } from './i18n.js';
import { state } from './store.js';
import { $, showMessages, showTab } from './page.js';
import { keptCase } from './entries.js';
import { openCase } from './results.js';
import { MAX_PROJECT_CASES, sizeProject, readableCase } from './project.js';
import { download } from './files.js';
import { restoreBus } from './bus.js';

// The entries of both tabs, the case's name and notes and the open project
// are kept in the browser's storage as they change, and come back on the
// next visit; closing a page whose project has changes that are not saved
// asks first.
//
// The work is kept by part, each part under a key of its own with the time
// it changed, and a page writes only the parts it changed: two pages open
// at once each keep what they typed, and a page opened later finds the
// newest of each part.
export const PARTS = ['simple', 'elevator', 'heading', 'project', 'bus'];
export const partKey = (part) => `zun-st.work.v2.${part}`;
// The record of the version before: every part in one object.
export const OLD_KEY = 'zun-st.work.v1';
// What could not be read is put aside here, never overwritten, until the
// user saves it to a file or discards it.
export const ASIDE_KEY = 'zun-st.work.aside';

const written = {};  // part → its text as this page last wrote or read it
let keepTimer = 0;

// A part as this page shows it; the project by its count of changes, its
// cases written only when that changed.
function partText(part) {
  if (part === 'simple' || part === 'elevator') return JSON.stringify(keptCase(part));
  if (part === 'heading') return JSON.stringify({ caseName: $('#case-name').value, caseNotes: $('#case-notes').value });
  if (part === 'bus') return JSON.stringify(state.bus ?? null);
  return String(state.projectRevision);
}

function partValue(part, text) {
  if (part !== 'project') return JSON.parse(text);
  return { cases: state.project, name: $('#project-name').value, keep: state.projectKeep || null, changed: !!state.projectChanged };
}

function sayKeeping(items) {
  showMessages(items, 'keeping');
}

// The parts this page changed since it last wrote or read them.
export function keepNow() {
  clearTimeout(keepTimer);
  if (state.restoring || state.keepingStopped) return;
  const at = Date.now();
  for (const part of PARTS) {
    const text = partText(part);
    if (text === written[part]) continue;
    try {
      localStorage.setItem(partKey(part), JSON.stringify({ at, value: partValue(part, text) }));
    } catch (error) {
      // Said where the user looks, and said again at each change until it keeps.
      const why = error && error.name === 'QuotaExceededError' ? t('its storage is full') : (error && error.message) || String(error);
      sayKeeping([['error', () => t('Your work is no longer kept in this browser (%1): save the case or the project to a file', why)]]);
      return;
    }
    written[part] = text;
  }
  if (state.messages.keeping?.length && !state.aside) sayKeeping([]);
}

export function keepWork() {
  if (state.restoring) return;
  clearTimeout(keepTimer);
  keepTimer = setTimeout(keepNow, 200);
}

// Each part's stored text: the parts' own keys, or the record of the
// version before split into its parts.
function storedParts() {
  const texts = {};
  for (const part of PARTS) {
    const text = localStorage.getItem(partKey(part));
    if (text !== null) texts[part] = text;
  }
  if (Object.keys(texts).length) return { texts, old: null };
  const old = localStorage.getItem(OLD_KEY);
  if (old === null) return { texts, old: null };
  let record;
  try {
    record = JSON.parse(old);
  } catch {
    return { texts, old, broken: true };
  }
  if (!record || typeof record !== 'object' || Array.isArray(record)) return { texts, old, broken: true };
  const wrap = (value) => JSON.stringify({ at: 0, value });
  if ('simple' in record) texts.simple = wrap(record.simple);
  if ('elevator' in record) texts.elevator = wrap(record.elevator);
  if ('caseName' in record || 'caseNotes' in record) texts.heading = wrap({ caseName: record.caseName ?? '', caseNotes: record.caseNotes ?? '' });
  if ('project' in record) {
    texts.project = wrap({ cases: record.project, name: record.projectName, keep: record.projectKeep, changed: record.projectChanged });
  }
  return { texts, old };
}

const PART_NAMES = {
  simple: () => t('the Current Selection entries'), elevator: () => t('the elevator entries'),
  heading: () => t("the case's name or notes"), project: () => t('the project'), bus: () => t('the DC bus'),
};

// What can be read of the kept work comes back; what cannot is named, and
// put aside until the user decides.
export function restoreWork() {
  // What the page shows before anything comes back is not a change of its own.
  for (const part of PARTS) written[part] = partText(part);
  const aside = localStorage.getItem(ASIDE_KEY);
  if (aside !== null) {
    state.aside = true;
    sayKeeping([['note', () => t('Work that could not all be read is kept aside: save it to a file or discard it')]]);
    showAside(aside);
  }
  const { texts, old, broken } = storedParts();
  const dropped = [];
  const damaged = {};  // key → its text as stored
  const drop = (part, name = PART_NAMES[part]()) => {
    dropped.push(name);
    damaged[old === null ? partKey(part) : OLD_KEY] = old === null ? texts[part] : old;
  };
  if (broken) {
    dropped.push(t('the whole record (it is not JSON)'));
    damaged[OLD_KEY] = old;
  }
  const value = (part) => {
    if (!(part in texts)) return undefined;
    try {
      const stored = JSON.parse(texts[part]);
      if (stored && typeof stored === 'object' && 'value' in stored) return stored.value;
    } catch {
      // named below
    }
    drop(part, t('%1 (it is not JSON)', PART_NAMES[part]()));
    return undefined;
  };
  state.restoring = true;
  try {
    for (const kind of ['simple', 'elevator']) {
      const kept = value(kind);
      if (kept === undefined) continue;
      const doc = readableCase(kept, kind);
      if (doc) openCase(doc); else drop(kind);
    }
    const heading = value('heading');
    if (heading !== undefined) {
      const ok = heading && typeof heading === 'object';
      const name = ok && typeof heading.caseName === 'string' ? heading.caseName : null;
      const notes = ok && typeof heading.caseNotes === 'string' ? heading.caseNotes : null;
      const { case_name: nameBound, case_notes: notesBound } = state.catalogues.limits;
      if (name === null || notes === null || name.length > nameBound || notes.length > notesBound) drop('heading');
      $('#case-name').value = (name ?? '').slice(0, nameBound);
      $('#case-notes').value = (notes ?? '').slice(0, notesBound);
    }
    const project = value('project');
    if (project !== undefined) restoreProject(project, drop);
    const kept = value('bus');
    if (kept !== undefined && kept !== null && !restoreBus(kept)) drop('bus');
    showTab('simple');
  } finally {
    state.restoring = false;
  }
  // What came back is this page's as read: it is written again only when it changes.
  for (const part of PARTS) written[part] = partText(part);
  if (dropped.length) putAside(damaged, dropped);
}

function restoreProject(project, drop) {
  if (!project || typeof project !== 'object' || !Array.isArray(project.cases)) {
    drop('project');
    return;
  }
  const cases = project.cases.slice(0, MAX_PROJECT_CASES);
  if (project.cases.length > MAX_PROJECT_CASES) {
    drop('project', t('%1 cases beyond the %2 a project holds', project.cases.length - MAX_PROJECT_CASES, MAX_PROJECT_CASES));
  }
  // What is not even an object goes at once; the core reads the rest.
  const objects = cases.filter((doc) => doc && typeof doc === 'object' && !Array.isArray(doc));
  state.project = objects;
  state.projectKeep = project.keep && typeof project.keep === 'object' && !Array.isArray(project.keep) ? project.keep : null;
  state.projectChanged = !!project.changed;
  $('#project-name').value = typeof project.name === 'string' ? project.name : 'project';
  // Each case read as a case file is read (in a worker for a large
  // project): those that cannot be are dropped, and said.
  const stored = localStorage.getItem(partKey('project')) ?? localStorage.getItem(OLD_KEY);
  sizeProject({
    check: true,
    onChecked: (count) => {
      const all = count + cases.length - objects.length;
      if (!all) return;
      state.projectChanged = true;
      const key = localStorage.getItem(partKey('project')) === null ? OLD_KEY : partKey('project');
      putAside({ [key]: stored }, [t("%1 of the project's %2 cases", all, cases.length)]);
    },
  });
}

// What could not be read is put aside as it was stored before anything is
// kept again (what was put aside before and not yet decided on stays);
// when there is no room for it, nothing is kept until the user decides.
function putAside(damaged, dropped) {
  let aside = localStorage.getItem(ASIDE_KEY);
  if (aside === null) {
    aside = JSON.stringify(damaged);
    try {
      localStorage.setItem(ASIDE_KEY, aside);
    } catch {
      state.keepingStopped = true;
    }
  }
  state.aside = true;
  const list = dropped.join(t('; '));
  sayKeeping([['error', () => t('The work kept in this browser could not all be read (%1 dropped); what was dropped is kept aside until you save it to a file or discard it', list)]]);
  showAside(aside);
}

// What was put aside, with the user's two choices.
function showAside(text) {
  const bar = $('#kept-aside');
  bar.hidden = false;
  $('[data-action="save-aside"]').onclick = () => download('zun-st-kept-work.json', text);
  $('[data-action="discard-aside"]').onclick = () => {
    localStorage.removeItem(ASIDE_KEY);
    state.aside = false;
    state.keepingStopped = false;
    bar.hidden = true;
    sayKeeping([]);
    for (const part of PARTS) delete written[part];  // every part written again from what is shown
    keepNow();
  };
}

// Another page of ZUN_ST kept its work: what it changed is the newest of
// those parts; this page keeps writing only what it changes.
export function watchOtherPages() {
  window.addEventListener('storage', (event) => {
    if (!event.key || !event.key.startsWith('zun-st.work.v2.') || event.newValue === null) return;
    showMessages([['note', () => t('Another ZUN_ST page is open: each keeps the parts of the work it changes')]], 'others');
  });
}
