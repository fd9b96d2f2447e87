// ZUN_ST in the browser. The page reads its entries, hands them to the core
// (compiled to WebAssembly) and shows what the core answers; it computes no
// figure of its own.

import ZunCore from './zun_core.js';
import { state, on } from './store.js';
import { $, $$, section, entry, showMessages, renderMessages, showTab, shownTab, projectShown } from './page.js';
import { t, m, setFilled, LANGUAGES, preferredLanguage, useLanguage, onLanguageChange, pageLanguage } from './i18n.js';
import { buildFields, closeOnEscape, caseOf, applyContinuous, buildSteps, evaluateSteps, useSteps, buildInertia } from './entries.js';
import { markStale, buildResultLists, calculate, sayAgain } from './results.js';
import { tooLarge, useTable, saveCase, printCaseReport } from './files.js';
import { addToProject, saveProject, renderProject, sizeProject, openFile, printProjectReport, wireProjectPages } from './project.js';
import { keepWork, keepNow, restoreWork, watchOtherPages } from './storage.js';
import { wireWhatIf, openWhatIf } from './whatif.js';
import { drawCurves } from './charts.js';
import { wireTrace } from './trace.js';
import { wireMachine } from './machine.js';
import { wireBus } from './bus.js';

// What the modules announce, done by the module above them that does it.
function wireAnnouncements() {
  on('stale', markStale);
  on('work', keepWork);
  on('tab', (name) => { if (name === 'curves') drawCurves(); });
  on('table', () => { if (state.project.length) sizeProject(); });
}

function wireTabs() {
  const tabs = $$('[role="tab"]');
  tabs.forEach((tab, k) => {
    tab.addEventListener('click', () => showTab(tab.getAttribute('aria-controls')));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      const to = { Home: 0, End: tabs.length - 1 }[event.key];
      if (!step && to === undefined) return;
      const next = step ? tabs[(k + step + tabs.length) % tabs.length] : tabs[to];
      showTab(next.getAttribute('aria-controls'));
      next.focus();
      event.preventDefault();
    });
  });
}

function wire() {
  for (const kind of ['simple', 'elevator']) {
    const form = $('form', section(kind));
    form.addEventListener('submit', (event) => { event.preventDefault(); calculate(kind); });
    form.addEventListener('input', () => markStale(kind, t('the entries have changed since this result')));
    form.addEventListener('input', keepWork);
    form.addEventListener('change', keepWork);
  }
  $('#case-name').addEventListener('input', keepWork);
  $('#case-notes').addEventListener('input', keepWork);
  // On a phone the header's actions fold into a menu, so that the entries
  // start within the first screen; wider, they stand open.
  const wide = matchMedia('(min-width: 601px)');
  const fold = () => { $('#menu').open = wide.matches; };
  wide.addEventListener('change', fold);
  fold();
  $('#project-name').addEventListener('input', () => { state.projectChanged = true; ++state.projectRevision; keepWork(); });
  // What was typed in the last moment is kept before the page goes.
  window.addEventListener('pagehide', keepNow);
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') keepNow(); });
  window.addEventListener('beforeunload', (event) => {
    if (!state.projectChanged || !state.project.length) return;
    event.preventDefault();
    event.returnValue = '';
  });
  entry('simple', 'continuous').addEventListener('change', applyContinuous);
  for (const option of ['current', 'time', 'period']) {
    entry('simple', option).addEventListener('input', () => { state.profile = null; });
  }
  $('[data-action="open-steps"]').addEventListener('change', () => { $('#steps').hidden = false; $('#step-count').focus(); });
  $('input[name="setting"][value="simple"]').addEventListener('change', () => { $('#steps').hidden = true; });
  $('[data-action="evaluate-steps"]').addEventListener('click', evaluateSteps);
  $('[data-action="use-steps"]').addEventListener('click', useSteps);
  // On the Project tab the header's Save and Print act on the project.
  $('[data-action="save-case"]').addEventListener('click', () => (projectShown() ? saveProject() : saveCase()));
  $('[data-action="add-to-project"]').addEventListener('click', addToProject);
  $('[data-action="save-project"]').addEventListener('click', saveProject);
  $('[data-action="print"]').addEventListener('click', () => (projectShown() ? printProjectReport() : printCaseReport()));
  $('#table-file').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    // A table is measured by the core's own bound before a byte is read.
    const check = file ? JSON.parse(state.core.checkTableSize(file.name, file.size)) : {};
    if (check.error) {
      showMessages([['error', check.error_box || check.error]], 'page');
    } else if (file) {
      await useTable(new Uint8Array(await file.arrayBuffer()), file.name, false);
    }
    event.target.value = '';
  });
  $('#open-file').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    if (file && !tooLarge(file)) await openFile(file);
    event.target.value = '';
  });
  wireTabs();
  wireProjectPages();
  wireWhatIf();
  wireTrace();
  wireMachine();
  wireBus();
  document.addEventListener('keydown', closeOnEscape);
}

// The header's language choice: the page, the core's texts and the results
// shown change at once; the choice is remembered.
function wireLanguage() {
  // The word a stale figure carries is drawn by the style sheet: it is told the word.
  const sayStale = () => document.documentElement.style.setProperty('--stale-word', JSON.stringify(t(' (stale)')));
  sayStale();
  const choice = $('#language');
  choice.replaceChildren(...LANGUAGES.map(([tag, name]) => new Option(name, tag)));
  choice.value = pageLanguage();
  choice.addEventListener('change', () => useLanguage(choice.value, true));
  onLanguageChange((tag) => {
    choice.value = tag;
    state.core.setLanguage(tag);
    sayStale();
    // The results are said again with their messages; a note shown since
    // (a file opened, a case added) stays, said in the new language.
    const since = Object.fromEntries(['simple', 'elevator']
      .filter((kind) => state.messages[kind] && !state.messages[kind].ofResult).map((kind) => [kind, state.messages[kind]]));
    for (const kind of ['simple', 'elevator']) sayAgain(kind);
    Object.assign(state.messages, since);
    if (since.simple?.ofSteps) evaluateSteps();  // the steps' own messages, said by the core
    renderMessages();
    renderProject();  // its rows' buttons are named with the cases' names
    // The tab shown draws its words again (the charts' axes are drawn, not written).
    if (shownTab() === 'whatif') openWhatIf();
    if (shownTab() === 'curves') drawCurves();
  });
}

// The explanatory pictures are put into the page as SVG, so that their words
// are shown in the page's language like every other text.
async function inlinePictures() {
  await Promise.all($$('img.sketch').map(async (img) => {
    const response = await fetch(img.getAttribute('src'));
    if (!response.ok) return;  // the picture stays an image, in its own words
    const box = document.createElement('div');
    box.className = 'sketch';
    box.setAttribute('role', 'img');
    box.setAttribute('aria-label', img.alt);
    box.dataset.src = img.getAttribute('src');
    box.innerHTML = await response.text();
    box.querySelector('svg')?.setAttribute('aria-hidden', 'true');
    img.replaceWith(box);
  }));
}

async function start() {
  wireAnnouncements();
  const [core, tableResponse] = await Promise.all([ZunCore(), fetch('bked.txt')]);
  state.core = core;
  const language = preferredLanguage();
  core.setLanguage(language);
  await useLanguage(language);
  wireLanguage();
  await inlinePictures();
  state.catalogues = JSON.parse(core.catalogues());
  $('#version').textContent = state.catalogues.version;
  $('#case-name').maxLength = state.catalogues.limits.case_name;
  $('#case-notes').maxLength = state.catalogues.limits.case_notes;
  buildFields();
  buildResultLists();
  buildSteps();
  buildInertia();
  wire();
  renderProject();
  if (tableResponse.ok) {
    await useTable(new Uint8Array(await tableResponse.arrayBuffer()), 'bked.txt', true);
  } else {
    const text = t('The shipped table bked.txt cannot be read (%1): choose a table file', tableResponse.status);
    showMessages([['error', text]], 'page');
    setFilled($('#table-status'), '#text', m('No derating table: choose a table file'));
  }
  // One sizing of each kind before the first click, so that the first
  // click does not wait for the browser to compile the core's code.
  if (state.tableReady) {
    state.core.sizeCase(JSON.stringify({ format: 'zun-case', version: 1, kind: 'simple', entries: { current: '20', temperature: '45', time: '10', period: '40' }, choices: { voltage: '380', condition: 'dc' } }), '');
    state.core.sizeCase(JSON.stringify({ format: 'zun-case', version: 1, kind: 'elevator', entries: { 'max-load': '1000', 'car-weight': '1200', speed: '60', 'cable-diameter': '0.4', inertia: '0.05', 'reduction-ratio': '30', 'vfd-voltage': '380', 'source-voltage': '380', t1: '2', t2: '5', t3: '2', t4: '10' }, choices: { suspension: '1:1', voltage: '380' } }), '');
  }
  // The work of the last visit, entries and project, comes back.
  restoreWork();
  document.body.dataset.ready = 'true';
  watchOtherPages();
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').then(offerNewVersion).catch(() => {});
  }
}

// A new version installed while this page runs waits; the page says so and
// offers to take it, reloading itself when it has (a page of the old
// version elsewhere reloads too), so that no page mixes two versions.
function offerNewVersion(registration) {
  let controlled = !!navigator.serviceWorker.controller;
  const offer = (waiting) => {
    $('#new-version').hidden = false;
    $('[data-action="use-new-version"]').onclick = () => {
      keepNow();
      waiting.postMessage('take-over');
    };
  };
  if (registration.waiting && controlled) offer(registration.waiting);
  registration.addEventListener('updatefound', () => {
    const installing = registration.installing;
    installing?.addEventListener('statechange', () => {
      if (installing.state === 'installed' && navigator.serviceWorker.controller) offer(installing);
    });
  });
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    // The first visit's worker taking this page is this page's version.
    if (!controlled) {
      controlled = true;
      return;
    }
    keepNow();
    location.reload();
  });
}

start().catch((error) => {
  showMessages([['error', () => t('ZUN_ST cannot start in this browser: %1', error.message || error)]], 'page');
});

// For users' own scripts: the same calculations the buttons run.
globalThis.zun = { calculate, caseOf, state };

