// Keeps the page, the core and the table so that ZUN_ST opens offline; it
// answers from its cache first and never asks another machine for anything.
// A new version waits until no page of the old one is open, or until a page
// asks it to take over (and then reloads itself): a page runs one version.
const CACHE = 'zun-st-@ZUN_WEB_STAMP@';
const FILES = ['./', 'index.html', 'app.css', 'app.js', 'store.js', 'page.js', 'i18n.js', 'i18n/en.json', 'i18n/zh-TW.json', 'texts.js', 'entries.js', 'results.js', 'charts.js',
  'files.js', 'project.js', 'storage.js', 'whatif.js', 'map_worker.js', 'project_worker.js', 'trace.js', 'trace_worker.js', 'machine.js', 'bus.js', 'zun_core.js', 'zun_core.wasm', 'bked.txt',
  'uPlot.esm.js', 'uPlot.min.css', 'duty_sketch.svg', 'speed_profile.svg', 'manifest.webmanifest', 'icons/icon.svg',
  'icons/icon-192.png', 'icons/apple-touch-icon.png', 'manual.md', 'quick-start.zh-TW.md'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request)));
});
