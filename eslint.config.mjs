// ESLint's rules for the page's scripts, its service worker, and the scripts of the page's tests
// and benchmarks (scripts/lint runs it). The linters are pinned with the browser tests' tools,
// in web/tests/package.json, and installed into web/tests/node_modules: they are found there.
import {createRequire} from 'node:module';

const require = createRequire(new URL('./web/tests/package.json', import.meta.url));
const js = require('@eslint/js');
const globals = require('globals');

// The service worker's source holds @NAME@ placeholders that site.cmake fills in with a string's
// text or, for the list of files, an array: each becomes [], which reads as either.
const configured = {
  meta: {name: 'configured'},
  preprocess: (text) => [{text: text.replace(/@[A-Z_]+@/g, '[]'), filename: 'configured.js'}],
  postprocess: (messages) => messages.flat(),
  supportsAutofix: false,
};

export default [
  {ignores: ['build*/', '.cache/', '**/node_modules/']},
  js.configs.recommended,
  {
    // Loaded by the page as modules.
    files: ['web/page.js', 'web/setups.js'],
    languageOptions: {sourceType: 'module', globals: globals.browser},
  },
  {
    files: ['web/number-format-worker.js'],
    languageOptions: {sourceType: 'script', globals: globals.worker},
  },
  {files: ['web/service-worker.js.in'], processor: configured},
  {
    files: ['web/service-worker.js.in/*.js'],
    languageOptions: {sourceType: 'script', globals: globals.serviceworker},
  },
  {files: ['eslint.config.mjs'], languageOptions: {globals: globals.node}},
  {
    // Node.js scripts that also hand functions to the browser they drive, to run in the page.
    files: ['web/tests/*.mjs', 'bench/web/*.mjs'],
    languageOptions: {globals: {...globals.node, ...globals.browser}},
  },
];
