// Draws a coverage map away from the page: its own core, the page's table,
// and the row count told after each row of cells.
import ZunCore from './zun_core.js';

let core = null;

onmessage = async ({ data }) => {
  core ||= await ZunCore();
  const loaded = JSON.parse(core.loadTable(data.table, data.tableName));
  if (loaded.error) {
    postMessage({ done: true, answer: JSON.stringify(loaded) });
    return;
  }
  const answer = core.mapCase(data.caseText, data.x, data.y, (progress, total) => postMessage({ done: false, progress, total }));
  postMessage({ done: true, answer });
};
