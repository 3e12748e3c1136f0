// One keystroke's handling on the web page, tables included, in headless Chromium with its CPU
// slowed down four times (as a slow phone's):
//   node keystroke-bench.mjs <build-web folder> [keystrokes]
// Where the page offers them, the comparison with a second hero is opened and a stack given
// (34 hit points, 10 creatures) first, so that every table carries its widest rows. Then a
// character is typed into the level field, alternately 5 and 9, so that every figure and every
// row changes. A keystroke's time runs from its keydown event to the last of the three
// every-spell tables written (the page writes them in a turn after the figures), and to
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
// the times of its keydown, of the figures written, of each table written and of the frame
// drawn after the last.
function watchKeystroke() {
  window.arvandelKeystroke = new Promise((resolve, reject) => {
    const lists = ['damage', 'spell', 'summon'];
    const time = {start: null, figures: null, tables: {}};
    addEventListener('keydown', (event) => { time.start = event.timeStamp; },
                     {capture: true, once: true});
    const observer = new MutationObserver((records) => {
      const now = performance.now();
      for (const record of records) {
        for (const list of lists) {
          if (document.getElementById(`${list}-result`).contains(record.target))
            time.figures ??= now;
          if (document.getElementById(`${list}-table`).tBodies[0].contains(record.target))
            time.tables[list] ??= now;
        }
      }
      if (Object.keys(time.tables).length < lists.length)
        return;
      observer.disconnect();
      clearTimeout(timer);
      requestAnimationFrame(() => setTimeout(() => resolve({...time, drawn: performance.now()})));
    });
    const timer = setTimeout(() => {
      observer.disconnect();
      reject(new Error(`only the tables ${Object.keys(time.tables)} were rewritten`));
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

const since = (at) => times.map((time) => at(time) - time.start);
const rows = [
  ['the figures written', since((time) => time.figures)],
  ...['damage', 'spell', 'summon'].map(
      (list) => [`the ${list} table written`, since((time) => time.tables[list])]),
  ['the last table written', since((time) => Math.max(...Object.values(time.tables)))],
  ['the frame drawn after it', since((time) => time.drawn)],
];
const written = rows.at(-2)[1];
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
for (const [what, values] of rows)
  console.log(`| ${what} | ${ms(median(values))} | ${ms(Math.max(...values))} |`);
const verdict = (value) => (value <= target ? 'met' : 'not met');
console.log(`Target: ${target} ms at most to the last table written: ` +
            `${verdict(median(written))} in the median, ${verdict(Math.max(...written))} in the ` +
            'worst.');
