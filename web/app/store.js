// The page's state, at the bottom of its modules: what the page holds (the
// core, the table, the last results, the project, the charts) and the
// changes a module announces for the modules above it to act on. A module
// imports only the modules below it; what it needs done above, it announces
// here, and app.js wires the announcement to the module that does it.
//
// Announcements:
//   'stale' (kind, why)  the entries of a tab changed since its result
//   'work'  ()           the work to keep in the browser's storage changed
//   'tab'   (name)       a tab was shown
//   'table' ()           a derating table was loaded
//   'machine' (block)    a case's machine was opened into the tab

export const state = {
  core: null, catalogues: null, table: { name: '', sha256: '', shipped: false }, shippedSha256: '',
  last: { simple: null, elevator: null }, messages: {}, profile: null, trace: null, machine: null, project: [], charts: {},
  sectionCharts: { simple: new Map(), elevator: new Map() },
  // The case each tab opened (from a file, the project or the work kept),
  // whose keys this version does not know are saved again with it.
  opened: { simple: null, elevator: null },
  projectRevision: 0,  // counts the project's changes, for the work kept
};

const listeners = new Map();  // announcement → [listener]

export function on(name, listener) {
  if (!listeners.has(name)) listeners.set(name, []);
  listeners.get(name).push(listener);
}

export function announce(name, ...args) {
  for (const listener of listeners.get(name) || []) listener(...args);
}
