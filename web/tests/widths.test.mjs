// The page at the widths where its look changes, in Chromium, Firefox and WebKit: nothing
// scrolls sideways, and where the calculator has the window's look, its whole box, "?" button
// included, is on the screen. Firefox draws scroll bars that take room (engines.mjs), so the
// room beside a scroll bar is checked too.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';
import {launch} from './engines.mjs';
import {serve} from './serve.mjs';
import {engines, ready, site} from './site.mjs';

let server;
before(async () => { server = await serve(site); });
after(() => server?.close());

const widths = [320, 390, 599, 600, 608, 640, 800, 1280];
// Wide enough for the window's look beside any classic scroll bar.
const windowLookFrom = 640;

for (const engine of engines) {
  describe(engine, {timeout: 180000}, () => {
    let browser;
    let tab;
    before(async () => {
      browser = await launch(engine, 'en-US');
      tab = await ready(await browser.open(server.url + 'index.html'));
    });
    after(async () => {
      await tab?.close().catch(() => {});
      await browser?.close();
    });

    it('scrolls sideways at no width, and shows the window\'s whole box where it has its look',
       async (t) => {
      const shown = [];
      for (const width of widths) {
        const taken = await tab.resize(width, 700);
        if (taken !== width) {
          t.diagnostic(`${engine} cannot be ${width} px wide (${taken} px): not checked there`);
          continue;
        }
        const layout = await tab.waitFor((width) => window.innerWidth === width && {
          width,
          scrollWidth: document.documentElement.scrollWidth,
          clientWidth: document.documentElement.clientWidth,
          // The window's box is 592 × 387, wherever its look applies.
          windowLook: document.getElementById('calculator').getBoundingClientRect().height === 387,
          about: (({left, right}) => ({left, right}))(
              document.getElementById('about').getBoundingClientRect()),
        }, {args: [width], message: `the page is ${width} px wide`});
        shown.push(layout);
      }
      for (const {width, scrollWidth, clientWidth, windowLook, about} of shown) {
        assert.ok(scrollWidth <= clientWidth,
                  `${width} px: nothing scrolls sideways (${scrollWidth} > ${clientWidth})`);
        if (width >= windowLookFrom)
          assert.ok(windowLook, `${width} px: the calculator has the window's look`);
        if (windowLook)
          assert.ok(about.left >= 0 && about.right <= clientWidth,
                    `${width} px: the "?" button (${about.left}–${about.right}) is on the ` +
                        `screen (${clientWidth} px)`);
      }
    });
  });
}
