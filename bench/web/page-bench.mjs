// The web page's download and start, in headless Chromium from a local server that sends gzip:
//   node page-bench.mjs <build-web folder> [loads]
// A first visit is a fresh browser context, with nothing cached; it counts every response from
// the navigation until the page has computed its first figures and the network is first idle
// (nothing asked for 500 ms), as sent with gzip and as a host serving Brotli would send it; then
// what the service worker fetches after that, in the background, to keep the page for visits
// without a connection. The start is the time from the navigation to the page's
// performance.mark("arvandel-computed"), when the core module has computed the first figures.
// A repeat visit is a reload once the service worker keeps the page. Figures are medians over
// the loads, with the minimum and maximum.
import {readdirSync, readFileSync} from 'node:fs';
import {join, resolve} from 'node:path';
import {brotliCompressSync, gzipSync} from 'node:zlib';
import {launchChromium} from '../../web/tests/engines.mjs';
import {serve} from '../../web/tests/serve.mjs';

const site = resolve(process.argv[2] || 'build-web');
const loads = Number(process.argv[3] || 15);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values, format) =>
    `${format(median(values))} (${format(Math.min(...values))}–${format(Math.max(...values))})`;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const ms = (value) => `${value.toFixed(0)} ms`;

// Navigates `tab` by `go`, and measures until the page computes and the network is idle.
async function measure(tab, server, go) {
  const first = server.log.length;
  await go();
  await tab.waitFor(() => document.documentElement.dataset.ready === 'true', {timeout: 60000});
  await tab.page.waitForNetworkIdle({idleTime: 500, timeout: 60000});
  const responses = server.log.slice(first);
  const computed = await tab.evaluate(
      () => performance.getEntriesByName('arvandel-computed')[0]?.startTime);
  return {
    computed,
    responses,
    gzip: responses.reduce((sum, entry) => sum + entry.gzip, 0),
    br: responses.reduce((sum, entry) => sum + entry.br, 0),
  };
}

const server = await serve(site);
const browser = await launchChromium('en-US');
const first = [];
const background = [];
const repeat = [];
try {
  // The browser's own start, out of the figures.
  await (await browser.open(server.url + 'index.html')).close();
  for (let i = 0; i < loads; ++i) {
    const tab = await browser.open(null);
    first.push(await measure(tab, server, () => tab.goto(server.url + 'index.html')));
    if (i < 5) {
      // The service worker keeps the page's files; then the same page again.
      const before = server.log.length;
      await tab.waitFor(async () => navigator.serviceWorker?.controller &&
                                    (await caches.keys()).length > 0, {timeout: 60000});
      await tab.page.waitForNetworkIdle({idleTime: 1000, timeout: 60000});
      background.push(server.log.slice(before).reduce((sum, entry) => sum + entry.gzip, 0));
      repeat.push(await measure(tab, server, () => tab.page.reload()));
    }
    await tab.close();
  }
} finally {
  await browser.close();
  await server.close();
}

console.log(`${loads} first visits, each in a fresh browser context; 5 repeat visits; ` +
            'headless Chromium, gzip from 127.0.0.1');
console.log('| | first visit | repeat visit (service worker) |');
console.log('| --- | --- | --- |');
console.log(`| responses until computed and idle | ${median(first.map((r) => r.responses.length))} | ` +
            `${median(repeat.map((r) => r.responses.length))} |`);
console.log(`| bytes, gzip | ${kib(median(first.map((r) => r.gzip)))} | ` +
            `${kib(median(repeat.map((r) => r.gzip)))} |`);
console.log(`| bytes, Brotli | ${kib(median(first.map((r) => r.br)))} | ` +
            `${kib(median(repeat.map((r) => r.br)))} |`);
console.log(`| navigation to first figure computed | ${spread(first.map((r) => r.computed), ms)} | ` +
            `${spread(repeat.map((r) => r.computed), ms)} |`);
console.log(`| kept for offline use after that, in the background (gzip) | ` +
            `${kib(median(background))} | |`);

console.log('\nA first visit\'s responses (gzip, Brotli):');
for (const entry of first.at(-1).responses)
  console.log(`  ${entry.status} ${entry.path}: ${entry.gzip} B, ${entry.br} B`);

// The core module on its own: its two files, as built and compressed.
console.log('\nThe core module:');
for (const name of readdirSync(site).filter((name) => /^arvandel-core-[0-9a-f]+\.(js|wasm)$/.test(name))) {
  const data = readFileSync(join(site, name));
  console.log(`  ${name}: ${data.length} B, gzip ${gzipSync(data, {level: 9}).length} B, ` +
              `Brotli ${brotliCompressSync(data).length} B`);
}
