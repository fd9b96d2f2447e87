// A measured trace on the Current Selection tab: the file read in a worker
// by the core (the figures, the columns found, the picture with its worst
// window shaded), then "Use for the duty" hands t, T and P over as the
// steps do. Nothing leaves the computer.
import { t, m, setFilled, pageLanguage } from './i18n.js';
import { state } from './store.js';
import { $, entry, showMessages, showRows, saidText } from './page.js';
import { applyContinuous } from './entries.js';
import { markStale } from './results.js';

let worker = null;
let shown = null;  // { record, texts } of the trace read last

const value = (id) => $(`#${id}`).value;

function optionTexts() {
  const power = value('trace-quantity') === 'power';
  return {
    'skip-lines': value('trace-skip'),
    'time-column': value('trace-time-column') || '1',
    'time-unit': value('trace-time-unit'),
    'current-column': power ? '2' : value('trace-value-column') || '2',
    'power-column': power ? value('trace-value-column') : '',
    'bus-voltage': power ? value('trace-bus-voltage') : '',
    'braking-sign': value('trace-sign'),
    period: value('trace-period'),
  };
}

function endReading() {
  worker?.terminate();
  worker = null;
  $('#trace-progress').hidden = true;
  $('#trace-cancel').hidden = true;
  $('#trace-read').disabled = false;
}

function showSvg(figure, svg) {
  const picture = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
  const drawn = document.importNode(picture, true);
  drawn.setAttribute('aria-label', t('The braking current over the trace, its worst window shaded'));
  figure.replaceChildren(drawn);
}

function show(answer, record) {
  showRows($('#trace-figures'), answer.rows);
  // The columns found, to choose from.
  const names = $('#trace-columns');
  names.replaceChildren(...answer.names.map((name) => new Option(name, name)));
  $('#trace-time-column').value = answer.names[answer.time_index];
  $('#trace-value-column').value = answer.names[answer.value_index];
  showSvg($('#trace-picture'), answer.svg);
  showMessages(answer.warnings.map((w) => ['warning', saidText(w)]), 'simple');
  shown = { record, texts: { time: answer.trace.time_text, period: answer.trace.period_text, current: answer.trace.current_text } };
  $('#trace-use').disabled = false;
}

function read() {
  const file = $('#trace-file').files[0];
  if (!file) {
    showMessages([['error', () => t('Choose the trace\'s file first.')]], 'simple');
    return;
  }
  endReading();
  const options = optionTexts();
  const progress = $('#trace-progress');
  progress.value = 0;
  progress.max = file.size || 1;
  progress.hidden = false;
  $('#trace-cancel').hidden = false;
  $('#trace-read').disabled = true;
  setFilled($('#trace-status'), '#text', m('Reading %1…'), file.name);
  worker = new Worker('trace_worker.js', { type: 'module' });
  worker.onmessage = ({ data }) => {
    if (!data.done) {
      progress.max = data.total;
      progress.value = data.progress;
      return;
    }
    endReading();
    const answer = JSON.parse(data.answer);
    if (answer.error) {
      setFilled($('#trace-status'), '#text', m('The trace could not be used; the figures shown are the last read.'));
      showMessages([['error', answer.error_box || answer.error]], 'simple');
      return;
    }
    setFilled($('#trace-status'), '#text', m('Read %1.'), file.name);
    show(answer, data.sha256 ? { file: file.name, sha256: data.sha256, options, figures: answer.trace } : null);
  };
  worker.onerror = (event) => {
    endReading();
    showMessages([['error', () => t('The trace cannot be read in this browser: %1', event.message || t('its worker failed'))]], 'simple');
  };
  worker.postMessage({ file, options, language: pageLanguage() });
}

function use() {
  if (!shown) return;
  entry('simple', 'current').value = shown.texts.current;
  entry('simple', 'time').value = shown.texts.time;
  entry('simple', 'period').value = shown.texts.period;
  entry('simple', 'continuous').checked = false;
  applyContinuous();
  state.profile = null;
  state.trace = shown.record ? { ...shown.record, handed: shown.texts } : null;
  markStale('simple', t('the entries have changed since this result'));
  entry('simple', 'current').focus();
}

export function wireTrace() {
  $('[data-action="open-trace"]').addEventListener('change', () => {
    $('#trace').hidden = false;
    $('#steps').hidden = true;
    $('#trace-file').focus();
  });
  $('[data-action="open-steps"]').addEventListener('change', () => { $('#trace').hidden = true; });
  $('input[name="setting"][value="simple"]').addEventListener('change', () => { $('#trace').hidden = true; });
  $('#trace-file').addEventListener('change', () => {
    // A new file's columns are found again.
    $('#trace-time-column').value = '';
    $('#trace-value-column').value = '';
    if ($('#trace-file').files[0]) read();
  });
  $('#trace-form').addEventListener('submit', (event) => { event.preventDefault(); read(); });
  $('#trace-cancel').addEventListener('click', () => {
    endReading();
    setFilled($('#trace-status'), '#text', m('The reading was cancelled; the figures shown are the last read.'));
  });
  $('#trace-use').addEventListener('click', use);
  const quantity = $('#trace-quantity');
  const voltage = () => { $('#trace-bus-voltage').disabled = quantity.value !== 'power'; };
  quantity.addEventListener('change', voltage);
  voltage();
  // The trace's entries are its own: they neither mark the duty stale nor
  // go into the kept work.
  $('#trace').addEventListener('input', (event) => event.stopPropagation());
  $('#trace').addEventListener('change', (event) => event.stopPropagation());
}
