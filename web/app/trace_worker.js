// Reads a measured trace away from the page: its own core, the file fed to
// it a piece at a time, the bytes read told after each piece. The file
// never leaves the computer.
import ZunCore from './zun_core.js';

const PIECE = 1 << 20;
// Up to this size the file's SHA-256 names it in a saved case.
const SHA_LIMIT = 256 << 20;

let core = null;

onmessage = async ({ data }) => {
  core ||= await ZunCore();
  const { file, options, language } = data;
  // The figures are said in the page's language.
  core.setLanguage(language);
  const failed = (answer) => JSON.parse(answer).error !== undefined;
  let answer = core.traceBegin(JSON.stringify(options), file.name, file.size);
  if (failed(answer)) {
    postMessage({ done: true, answer });
    return;
  }
  // The bytes as they are, for the core to say what is wrong with them.
  for (let at = 0; at < file.size; at += PIECE) {
    const bytes = new Uint8Array(await file.slice(at, at + PIECE).arrayBuffer());
    answer = core.traceFeed(bytes);
    if (failed(answer)) {
      postMessage({ done: true, answer });
      return;
    }
    postMessage({ done: false, progress: Math.min(at + PIECE, file.size), total: file.size });
  }
  answer = core.traceEnd();
  let sha256 = '';
  if (!failed(answer) && file.size <= SHA_LIMIT) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await file.arrayBuffer()));
    sha256 = Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
  }
  postMessage({ done: true, answer, sha256 });
};
