// The work kept in the browser's storage between visits.
import { state } from './store.js';
import { $, showTab } from './page.js';
import { caseOf } from './entries.js';
import { openCase } from './results.js';
import { MAX_PROJECT_CASES, sizeProject } from './project.js';

// The entries of both tabs and the open project are kept in the browser's
// storage as they change, and come back on the next visit; closing a page
// whose project has changes that are not saved asks first.
export const WORK_KEY = 'zun-st.work.v1';

let keepTimer = 0;

export function keepWork() {
  if (state.restoring) return;
  clearTimeout(keepTimer);
  keepTimer = setTimeout(() => {
    const work = {
      simple: caseOf('simple'), elevator: caseOf('elevator'), caseName: $('#case-name').value,
      caseNotes: $('#case-notes').value, project: state.project, projectName: $('#project-name').value,
      projectKeep: state.projectKeep || null, projectChanged: !!state.projectChanged,
    };
    try {
      localStorage.setItem(WORK_KEY, JSON.stringify(work));
    } catch {
      // Storage full or refused: the page goes on; only the keeping stops.
    }
  }, 200);
}

export function restoreWork() {
  let work;
  try {
    work = JSON.parse(localStorage.getItem(WORK_KEY) || 'null');
  } catch {
    work = null;
  }
  if (!work || typeof work !== 'object') return;
  state.restoring = true;
  try {
    for (const kind of ['simple', 'elevator']) {
      if (work[kind] && work[kind].kind === kind) openCase(work[kind]);
    }
    if (Array.isArray(work.project) && work.project.length <= MAX_PROJECT_CASES) {
      state.project = work.project;
      state.projectKeep = work.projectKeep || null;
      state.projectChanged = !!work.projectChanged;
      $('#project-name').value = typeof work.projectName === 'string' ? work.projectName : 'project';
      sizeProject();
    }
    $('#case-name').value = typeof work.caseName === 'string' ? work.caseName : '';
    $('#case-notes').value = typeof work.caseNotes === 'string' ? work.caseNotes : '';
    showTab('simple');
  } catch {
    // Work kept by another version that this one cannot read: start afresh.
  } finally {
    state.restoring = false;
  }
}
