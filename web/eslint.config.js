// ESLint on the page's modules: JavaScript's recommended rules, and no
// circle of imports (the modules import only downwards; the layer check
// holds their order).
//   npx eslint          (in web/; scripts/test.sh runs it)
import js from '@eslint/js';
import importPlugin from 'eslint-plugin-import';

// What a page, its workers and its service worker find around them.
const browser = Object.fromEntries([
  'Blob', 'CustomEvent', 'DOMParser', 'Event', 'MutationObserver', 'Node', 'NodeFilter', 'Option', 'ResizeObserver', 'TextDecoder', 'URL', 'Worker', 'caches',
  'clearTimeout', 'crypto', 'document', 'fetch', 'localStorage', 'location', 'matchMedia', 'navigator', 'onmessage',
  'performance', 'postMessage', 'requestAnimationFrame', 'self', 'setTimeout', 'window',
].map((name) => [name, 'readonly']));

export default [
  js.configs.recommended,
  {
    files: ['app/**/*.js'],
    plugins: { import: importPlugin },
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...browser, onmessage: 'writable' } },
    rules: {
      'no-unused-vars': ['error', { ignoreRestSiblings: true }],
      'import/no-cycle': 'error',
      'import/named': 'error',
      'import/no-self-import': 'error',
    },
  },
  { ignores: ['node_modules/**', 'tests/**', 'bench/**', 'tools/**', 'serve.mjs', 'eslint.config.js'] },
];
