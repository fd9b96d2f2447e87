// Sizes a project's cases away from the page: its own core, the page's
// table, each case read as a case file is read (what the core refuses is
// told by its place) and sized, the count told as it goes.
import ZunCore from './zun_core.js';

let core = null;
let tableSha256 = null;

onmessage = async ({ data }) => {
  core ||= await ZunCore();
  core.setLanguage(data.language);
  if (data.open) {
    // A large file opened here, its answer handed back as the core gave it.
    postMessage({ job: data.job, done: true, opened: core.openProject(data.open, data.name) });
    return;
  }
  if (tableSha256 !== data.tableSha256) {
    const loaded = JSON.parse(core.loadTable(data.table, data.tableName));
    if (loaded.error) {
      postMessage({ job: data.job, done: true, error: loaded.error_box || loaded.error });
      return;
    }
    tableSha256 = data.tableSha256;
  }
  const cases = JSON.parse(data.cases);
  const answers = [];
  const unreadable = [];
  for (let k = 0; k < cases.length; ++k) {
    let doc = cases[k];
    if (data.check) {
      const opened = JSON.parse(core.openProject(JSON.stringify(doc), 'kept.zun'));
      if (opened.error || opened.cases.length !== 1) {
        unreadable.push(k);
        continue;
      }
      doc = opened.cases[0];
    }
    // What the project's table shows of each answer.
    const { kind, error, error_box: errorBox, model_now: modelNow, changed } = JSON.parse(core.sizeCase(JSON.stringify(doc), data.tableSha256));
    answers.push({ kind, error, error_box: errorBox, model_now: modelNow, changed });
    if (k % 250 === 249) postMessage({ job: data.job, done: false, progress: k + 1, total: cases.length });
  }
  postMessage({ job: data.job, done: true, answers, unreadable });
};
