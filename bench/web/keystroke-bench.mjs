// One keystroke's handling on the web page, tables included, in headless Chromium with its CPU
// slowed down four times (as a slow phone's):
//   node keystroke-bench.mjs <build-web folder> [keystrokes]
// Where the page offers them, the comparison with a second hero is opened and a stack given
// (34 hit points, 10 creatures) first, so that every table carries its widest rows. Then a
// character is typed into the level field, alternately 5 and 9, so that every figure and every
// row changes. A keystroke's time runs from its keydown event to the last of the three
// every-spell tables written (the page writes them a turn apiece, after the figures), and to
// the frame drawn after that. Prints the median and the worst over the keystrokes, after a
// few that warm the page up.
import {loadavg} from 'node:os';
import {resolve} from 'node:path';
import {launchChromium} from '../../web/tests/engines.mjs';
import {serve} from '../../web/tests/serve.mjs';

const site = resolve(process.argv[2] || 'build-web');
const keystrokes = Number(process.argv[3] || 20);
const warmUp = 3;
const slowdown = 4;
const target = 50;
// Longer than the page waits before it announces the figures, which no keystroke then meets.
const pause = 1200;

const settle = (milliseconds) => new Promise((done) => setTimeout(done, milliseconds));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;

// Watches the page for the next keystroke: resolves, once the three tables are rewritten, with
// the times of its keydown, of the figures written, of the last write and of the frame after it.
function watchKeystroke() {
  window.arvandelKeystroke = new Promise((resolve, reject) => {
    let start = null;
    addEventListener('keydown', (event) => { start = event.timeStamp; },
                     {capture: true, once: true});
    const tables = ['damage', 'spell', 'summon'].map(
        (list) => document.getElementById(`${list}-table`).tBodies[0]);
    const results = ['damage', 'spell', 'summon'].map(
        (list) => document.getElementById(`${list}-result`));
    const written = new Set();
    let figures = null;
    let last = 0;
    const observer = new MutationObserver((records) => {
      last = performance.now();
      for (const record of records) {
        if (figures === null && results.some((result) => result.contains(record.target)))
          figures = last;
        const table = tables.find((body) => body === record.target || body.contains(record.target));
        if (table)
          written.add(table);
      }
      if (written.size < tables.length)
        return;
      observer.disconnect();
      clearTimeout(timer);
      requestAnimationFrame(() => setTimeout(() => resolve({start, figures, written: last,
                                                             drawn: performance.now()})));
    });
    const timer = setTimeout(() => {
      observer.disconnect();
      reject(new Error(`only ${written.size} of the tables were rewritten`));
    }, 30000);
    observer.observe(document.body, {childList: true, subtree: true, characterData: true});
  });
}

const server = await serve(site);
const browser = await launchChromium('en-US');
const times = [];
let comparing = false;
let stack = false;
try {
  const tab = await browser.open(server.url + 'index.html', {viewport: {width: 1280, height: 900}});
  await tab.waitFor(() => document.documentElement.dataset.ready === 'true', {timeout: 60000});
  const has = (selector) => tab.evaluate((selector) => !!document.querySelector(selector),
                                         selector);
  if (await has('#compare')) {
    await tab.click('#compare');
    await tab.waitFor(() => document.getElementById('compare').getAttribute('aria-pressed') ===
                            'true', {message: 'the comparison opens'});
    comparing = true;
  }
  if (await has('#target-hp') && await has('#target-count')) {
    await tab.retype('#target-hp', '34');
    await tab.retype('#target-count', '10');
    stack = true;
  }
  await settle(pause);
  const session = await tab.page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  for (let i = 0; i < warmUp + keystrokes; ++i) {
    await tab.click('#level');
    await tab.selectAll();
    await tab.evaluate(watchKeystroke);
    await tab.type(i % 2 ? '9' : '5');
    const time = await tab.evaluate(() => window.arvandelKeystroke);
    if (i >= warmUp)
      times.push(time);
    await settle(pause);
  }
  await session.send('Emulation.setCPUThrottlingRate', {rate: 1});
} finally {
  await browser.close();
  await server.close();
}

const figures = times.map((time) => time.figures - time.start);
const written = times.map((time) => time.written - time.start);
const drawn = times.map((time) => time.drawn - time.start);
console.log(`\nOne keystroke in the level field, ${keystrokes} keystrokes after ${warmUp} more; ` +
            `headless Chromium, CPU slowed ${slowdown}×, 1280 × 900`);
// Other work on the machine lengthens every figure; its load says how much there was.
console.log(`Load average of the machine over the last minute: ${loadavg()[0].toFixed(1)}.`);
console.log(comparing ? 'With the comparison with a second hero open.'
                      : 'Without a comparison: this page has no "Compare with a second hero".');
console.log(stack ? 'With a stack of 10 creatures of 34 hit points.'
                  : 'Without a stack: this page has no fields for one.');
console.log('| keydown to | median | worst |');
console.log('| --- | --- | --- |');
console.log(`| the figures written | ${ms(median(figures))} | ${ms(Math.max(...figures))} |`);
console.log(`| the last table written | ${ms(median(written))} | ${ms(Math.max(...written))} |`);
console.log(`| the frame after it | ${ms(median(drawn))} | ${ms(Math.max(...drawn))} |`);
console.log(`Target: ${target} ms at most; ` +
            `${Math.max(...written) <= target ? 'met' : 'not met'} by every keystroke's tables.`);
