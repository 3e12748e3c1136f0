// Download size and start-up of the web page, against a bare Qt window built against the same
// Qt, in headless Chromium from a local server that sends the gzip copies:
//   node page-bench.mjs <build-web folder> [loads]
// Each load is a fresh browser context, so nothing is cached (and the page's service worker is
// kept out of it); the two pages are loaded in turn, alternating which goes first. The first
// frame is the first time the page draws into the window's canvas (WebGL draw call), counted
// from the start of navigation. Then the page's repeat visit: loaded once with its service
// worker, which keeps its files, and again from those, with the compiled program from the
// browser's code cache. Figures are medians over the loads, with the minimum and maximum.
import {readdirSync, statSync} from 'node:fs';
import {resolve} from 'node:path';
import {launchChromium, openPage, serve} from '../../web/tests/browser.mjs';
import {barePages, barePath} from './bare-page.mjs';

const site = resolve(process.argv[2] || 'build-web');
const loads = Number(process.argv[3] || 15);
const pages = barePages(site);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const range = (values) => `${Math.min(...values).toFixed(2)}–${Math.max(...values).toFixed(2)}`;

// Notes the time of the first draw call into a WebGL canvas.
function watchFirstFrame() {
  const original = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = original.apply(this, args);
    if (context && !context.arvandelWatched && /webgl/.test(args[0])) {
      context.arvandelWatched = true;
      for (const name of ['drawArrays', 'drawElements']) {
        const draw = context[name];
        context[name] = function (...drawArgs) {
          if (window.arvandelFirstFrame === undefined)
            window.arvandelFirstFrame = performance.now();
          return draw.apply(this, drawArgs);
        };
      }
    }
    return context;
  };
}

function withoutServiceWorker() {
  Object.defineProperty(Navigator.prototype, 'serviceWorker', {get: () => undefined});
}

// The first frame and the bytes sent for a navigation `go` in `tab`, which then closes.
async function measure(tab, server, go) {
  const sentBefore = server.bytesSent();
  await go();
  await tab.waitForFunction(() => window.arvandelFirstFrame !== undefined, {timeout: 120000});
  const firstFrame = await tab.evaluate(() => window.arvandelFirstFrame);
  // Let the favicon and anything else the page asks for arrive before counting.
  await new Promise((done) => setTimeout(done, 300));
  const bytes = server.bytesSent() - sentBefore;
  await tab.browserContext().close();
  return {firstFrame, bytes};
}

async function load(browser, server, path) {
  const tab = await openPage(browser, 'en-US');
  await tab.evaluateOnNewDocument(watchFirstFrame);
  await tab.evaluateOnNewDocument(withoutServiceWorker);
  return measure(tab, server, () => tab.goto(server.url + path.slice(1)));
}

// A first visit with the service worker, until it keeps the page's files, and then a repeat
// visit in the same browser context.
async function repeatVisit(browser, server) {
  const tab = await openPage(browser, 'en-US');
  await tab.evaluateOnNewDocument(watchFirstFrame);
  await tab.goto(server.url + 'index.html');
  await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 120000});
  // Chromium keeps the compiled program once it has compiled it fully, a little after the start.
  await new Promise((done) => setTimeout(done, 2000));
  return measure(tab, server, () => tab.reload());
}

const server = await serve(site, {pages, gzip: true});
const browser = await launchChromium('en-US');
const results = {arvandel: [], bare: [], repeat: []};
try {
  await load(browser, server, barePath); // warms up the browser itself
  for (let i = 0; i < loads; ++i) {
    const order = i % 2 ? ['arvandel', 'bare'] : ['bare', 'arvandel'];
    for (const name of order)
      results[name].push(await load(browser, server, name === 'arvandel' ? '/index.html' : barePath));
  }
  for (let i = 0; i < Math.min(loads, 5); ++i)
    results.repeat.push(await repeatVisit(browser, server));
} finally {
  await browser.close();
  await server.close();
}

const mib = (bytes) => (bytes / 1048576).toFixed(2) + ' MiB';
const ms = (value) => value.toFixed(0) + ' ms';
const ratios = results.arvandel.map((run, i) => run.firstFrame / results.bare[i].firstFrame);
console.log(`${loads} loads each, fresh browser context per load, gzip from 127.0.0.1`);
console.log('| | arvandel | bare Qt window | per load |');
console.log('| --- | --- | --- | --- |');
console.log(`| downloaded | ${mib(median(results.arvandel.map((r) => r.bytes)))} | ` +
            `${mib(median(results.bare.map((r) => r.bytes)))} | |`);
// A host that serves the Brotli copies (browsers ask for them over HTTPS) sends those of the
// program's files instead of the gzip ones.
const program = readdirSync(site).filter((name) => /^arvandel-[0-9a-f]+\.(js|wasm)$/.test(name));
const brotliSaving = program.reduce(
    (sum, name) => sum + statSync(resolve(site, name + '.gz')).size -
        statSync(resolve(site, name + '.br')).size, 0);
console.log(`| downloaded from a host that serves Brotli | ` +
            `${mib(median(results.arvandel.map((r) => r.bytes)) - brotliSaving)} | | |`);
const frames = (name) => results[name].map((r) => r.firstFrame);
console.log(`| first frame | ${ms(median(frames('arvandel')))} (${range(frames('arvandel'))}) | ` +
            `${ms(median(frames('bare')))} (${range(frames('bare'))}) | ` +
            `${median(ratios).toFixed(2)} × (${range(ratios)}) |`);
const repeat = results.repeat.map((r) => r.firstFrame);
console.log(`| repeat visit (service worker, code cache), first frame | ${ms(median(repeat))} ` +
            `(${range(repeat)}), ${mib(median(results.repeat.map((r) => r.bytes)))} downloaded | | |`);
