// Deciding with the page, in Chromium, Firefox and WebKit, each in an English and a German
// browser: the kills of a stack (its line under the damage spell's explanation, a rejected
// text, the tables' column), and a second hero side by side (the toggle, its inputs, the
// difference, swapping, the table of both heroes, and the link). In the first engine alone: a
// kept set-up opens as the second hero. Keys and clicks are real input events.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';
import {launch, languages} from './engines.mjs';
import {serve} from './serve.mjs';
import {engines, ready, site, waitForResults} from './site.mjs';

// Level 5, magic skill 3, artefact 10 %: Fireball deals 40 × 1.5 × 1.7 = 102 and Bind Wound
// heals 76.5; with artefact 20 % they are 108 and 81.
const fireball = '#level=5&magic=3&artefact=10&damage=Fireball';

let server;
before(async () => { server = await serve(site); });
after(() => server?.close());

// The cells of a table's rows (or its head's), as texts.
const cells = (tab, selector) => tab.evaluate((selector) => [...document.querySelectorAll(
    selector)].map((row) => [...row.cells].map((cell) => cell.textContent.trim())), selector);

const shown = (tab, id) => tab.evaluate((id) => {
  const element = document.getElementById(id);
  return element.offsetParent !== null && !element.closest('[hidden]');
}, id);

for (const engine of engines) {
  for (const {tag, decimal} of languages) {
    describe(`${engine}, ${tag}: a stack and a second hero`, {timeout: 180000}, () => {
      const d = (text) => text.replaceAll('.', decimal);
      let browser;
      let tab;
      before(async () => { browser = await launch(engine, tag); });
      after(async () => {
        await tab?.close().catch(() => {});
        await browser?.close();
      });

      const open = async (fragment = '') => {
        tab = await browser.open(server.url + 'index.html' + fragment,
                                 {viewport: {width: 1280, height: 1000}});
        return ready(tab);
      };
      const done = async () => {
        assert.deepEqual(tab.problems ?? [], [], 'the page reports no error');
        await tab.close();
        tab = null;
      };

      it('counts the kills of a stack, keeps them at a rejected text, and adds a Kills column',
         async () => {
        await open(fireball);
        await waitForResults(tab, ['102', d('76.5'), '16']);
        assert.equal(await shown(tab, 'damage-kills'), false, 'no kills without a stack');
        await tab.retype('#target-hp', '34');
        await tab.retype('#target-count', '10');
        await tab.waitFor(() => document.getElementById('kills').textContent ===
                              'Kills: 3 of 10, none wounded',
                          {message: 'the kills are shown'});
        assert.equal(await tab.text('#damage-kills'), '102 ÷ 34 = 3, none wounded');
        assert.ok(await shown(tab, 'damage-kills'), 'the kills line is shown');
        assert.match(await tab.text('#damage-explanation'), /= 102$/,
                     'the explanation itself is as before');
        await tab.waitFor(() => /(^#|&)target-hp=34&target-count=10$/.test(location.hash),
                          {message: 'the link holds the stack'});

        await tab.retype('#target-hp', '34,0');
        await tab.waitFor(() => document.getElementById('target-hp')
                                    .getAttribute('aria-invalid') === 'true',
                          {message: 'the rejected text is marked'});
        assert.equal(await tab.text('#target-hp-hint span:last-child'),
                     'Not a value this field takes; the figures still use 34. Type a whole ' +
                         'number from 1 to 999999.');
        assert.equal(await tab.text('#kills'), 'Kills: 3 of 10, none wounded',
                     'the figures stay');
        await tab.waitFor(() => document.querySelector('#damage-table thead tr')
                                    .cells[3]?.textContent === 'Kills',
                          {message: 'the damage table has a Kills column'});
        const fireballRow = (await cells(tab, '#damage-table tbody tr'))
                                .find((row) => row[0] === 'Fireball');
        assert.deepEqual(fireballRow, ['Fireball', '40', '102', 'Kills: 3 of 10']);

        await tab.retype('#target-hp', '');
        await tab.waitFor(() => document.getElementById('damage-kills').hidden &&
                              document.querySelector('#damage-table thead tr').cells.length === 3,
                          {message: 'an empty field gives no stack'});
        await done();
      });

      it('compares with a second hero: the difference, swapping, the table, and the link',
         async () => {
        await open(fireball);
        await waitForResults(tab, ['102', d('76.5'), '16']);
        assert.equal(await shown(tab, 'b-level'), false, 'no second hero at first');
        assert.equal(await shown(tab, 'swap'), false);
        await tab.click('#compare');
        await tab.waitFor(() => document.getElementById('compare')
                                    .getAttribute('aria-pressed') === 'true',
                          {message: 'the toggle is pressed'});
        assert.ok(await shown(tab, 'b-level') && await shown(tab, 'swap') &&
                  await shown(tab, 'comparison'), 'the second hero and the table are shown');
        assert.equal(await tab.value('#b-level'), '5', 'the second hero starts as the first');
        assert.equal(await tab.text('#spell-compared-difference'), '0 (0 %)');

        await tab.retype('#b-artefact', '20');
        await tab.waitFor((expected) => document.getElementById('spell-compared-difference')
                                            .textContent === expected,
                          {args: [d('+4.5 (+5.9 %)')], message: 'the difference follows B'});
        assert.deepEqual(await cells(tab, '#comparison tbody tr'), [
          ['Fireball', '102', '108', d('+6 (+5.9 %)')],
          ['Bind Wound', d('76.5'), '81', d('+4.5 (+5.9 %)')],
          ['Raise Skeletons', '16', '17', d('+1 (+6.3 %)')],
        ]);
        await tab.waitFor(() => document.querySelectorAll('#spell-table thead th').length === 5,
                          {message: 'the tables gain the second hero and the difference'});
        await tab.waitFor(() => /&b-level=5&b-magic=3&b-sorcery=0&b-artefact=20&b-class=0&b-grail=0$/
                              .test(location.hash),
                          {message: 'the link holds the second hero'});
        await tab.waitFor(() => /Second hero: Fireball 108, 6 more;/.test(
                              document.getElementById('announcement').textContent),
                          {message: 'the announcement names the second hero'});

        await tab.click('#swap');
        await waitForResults(tab, ['108', '81', '17'], 'swapped, the first hero is B');
        assert.equal(await tab.value('#b-artefact'), '10');
        assert.equal(await tab.text('#damage-compared-difference'), d('-6 (-5.6 %)'));

        const link = await tab.hash();
        await tab.click('#compare');
        await tab.waitFor(() => !/(^#|&)b-/.test(location.hash),
                          {message: 'closing removes the second hero from the link'});
        assert.equal(await shown(tab, 'b-level'), false);
        assert.equal(await shown(tab, 'comparison'), false);
        await done();

        await open(link);
        await waitForResults(tab, ['108', '81', '17']);
        assert.equal(await tab.attribute('#compare', 'aria-pressed'), 'true',
                     'a link with the second hero opens comparing');
        assert.equal(await tab.value('#b-artefact'), '10');
        await done();
      });

      if (engine === engines[0] && tag === languages[0].tag) {
        it('opens a kept set-up as the second hero', async () => {
          await open('#level=9&magic=1');
          await tab.waitFor(() => !document.getElementById('setups').hidden,
                            {message: 'the kept set-ups are shown'});
          await tab.evaluate(() => localStorage.clear());
          await tab.click('#setups-keep');
          await tab.waitFor(() => document.getElementById('setup-name-dialog').open,
                            {message: 'the name dialog opens'});
          await tab.press('Enter');
          await tab.waitFor(() => document.querySelector(
                                '#setups-list button[data-action="compare"]') !== null,
                            {message: 'the set-up is kept'});
          await tab.evaluate(() => { location.hash = '#level=5&magic=3&artefact=10&damage=Fireball'; });
          await waitForResults(tab, ['102', null, null]);
          await tab.click('#setups-list li:first-child button[data-action="compare"]');
          await tab.waitFor(() => document.getElementById('b-level').value === '9',
                            {message: 'the kept set-up is the second hero'});
          assert.equal(await tab.attribute('#compare', 'aria-pressed'), 'true');
          assert.equal(await tab.value('#b-magic'), '1');
          assert.equal(await tab.value('#level'), '5', 'the first hero stays');
          await tab.evaluate(() => localStorage.clear());
          await done();
        });
      }
    });
  }
}
