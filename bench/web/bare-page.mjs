// The bare Qt window's page (bench/web/bare_main.cpp): the built page with that program in place
// of the calculator's, served at /bare.html beside the page, so that the two are measured the
// same way.
import {readFileSync} from 'node:fs';
import {resolve} from 'node:path';

export const barePath = '/bare.html';

// The extra pages for serve() in web/tests/browser.mjs.
export function barePages(site) {
  const page = readFileSync(resolve(site, 'index.html'), 'utf8');
  const wasmBytes = readFileSync(resolve(site, 'arvandel_bare.wasm')).length;
  return {
    [barePath]: page.replace(/data-wasm-bytes="\d+"/, `data-wasm-bytes="${wasmBytes}"`)
                    .replace(/data-program="[^"]*"/, 'data-program="arvandel_bare.wasm"')
                    .replace(/src="arvandel-[0-9a-f]+\.js"/, 'src="arvandel_bare.js"'),
  };
}
