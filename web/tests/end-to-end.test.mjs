// The page as a visitor uses it, in Chromium, Firefox and WebKit, each in an English and a
// German browser: the start figures, typing with the language's decimal separator, a rejected
// text, choosing spells, the information dialog, links, and the tables of every spell. Keys
// and clicks are real input events. Engines run one after another.
import assert from 'node:assert/strict';
import {after, before, describe, it} from 'node:test';
import {launch, languages} from './engines.mjs';
import {serve} from './serve.mjs';
import {engines, ready, results, site, waitForResults} from './site.mjs';

let server;
before(async () => { server = await serve(site); });
after(() => server?.close());

// Link fragments of the checks. Level 5, magic skill 3, artefact 10 %: Fireball deals
// 40 × 1.5 × 1.7 = 102. The class bonus "abc" is no number and is passed over.
const sharedLink = '#level=5&magic=3&artefact=10&class=abc&damage=Fireball&summon=Summon%20Imp';

// The rows of a table as the texts of their cells, and which row is marked as selected.
const tableRows = (tab, list) => tab.evaluate((list) => [...document.querySelectorAll(
    `#${list}-table tbody tr`)].map((row) => ({
  cells: [...row.cells].map((cell) => cell.textContent.trim()),
  current: row.getAttribute('aria-current') === 'true',
})), list);

// A selector for the button that chooses `spell` in the table of `list`.
async function rowButton(tab, list, spell) {
  const index = await tab.evaluate((list, spell) => [...document.querySelectorAll(
      `#${list}-table tbody tr`)].findIndex((row) => row.querySelector('button')
                                                          ?.textContent.trim() === spell),
                                   list, spell);
  assert.ok(index >= 0, `the ${list} table has a button for ${spell}`);
  return `#${list}-table tbody tr:nth-child(${index + 1}) button`;
}

for (const engine of engines) {
  for (const {tag, decimal} of languages) {
    // Bounded, so that an engine that hangs fails its checks rather than the run.
    describe(`${engine}, ${tag}`, {timeout: 180000}, () => {
      const d = (text) => text.replaceAll('.', decimal);
      const other = decimal === '.' ? ',' : '.';
      let browser;
      let tab;
      before(async () => { browser = await launch(engine, tag); });
      // The tab of a check that failed is closed before its browser.
      after(async () => {
        await tab?.close().catch(() => {});
        await browser?.close();
      });

      // A tab at the page (with `fragment`), once the module has computed.
      const open = async (fragment = '') => {
        tab = await browser.open(server.url + 'index.html' + fragment);
        return ready(tab);
      };
      // Each check ends with its tab; none may have reported a script error.
      const done = async () => {
        assert.deepEqual(tab.problems ?? [], [], 'the page reports no error');
        await tab.close();
        tab = null;
      };

      it('starts at level 1 with 22, 33 and 7, each with its base power, explanation and picture',
         async () => {
        await open();
        assert.deepEqual(await results(tab), ['22', '33', '7']);
        const shown = await tab.evaluate(() => ['damage', 'spell', 'summon'].map((list) => ({
          base: document.getElementById(`${list}-base`).textContent.trim(),
          caption: document.getElementById(`${list}-caption`).textContent.trim(),
          explanation: document.getElementById(`${list}-explanation`).textContent,
          picture: document.getElementById(`${list}-picture`).alt,
          selected: document.getElementById(list).value,
        })));
        assert.deepEqual(shown.map(({base, caption, picture, selected}) =>
                                       [base, caption, picture, selected]),
                         [['20', 'Direct Damage:', 'Magic Fist', 'Magic Fist'],
                          ['30', 'Hitpoints:', 'Bind Wound', 'Bind Wound'],
                          [d('6.66'), 'Creatures:', 'Raise Skeletons', 'Raise Skeletons']]);
        assert.match(shown[0].explanation, new RegExp(`20 × 1${decimal}1 × 1 = 22`));
        assert.match(shown[2].explanation, new RegExp(`= 7${decimal}326 → 7`));
        assert.deepEqual(
            await tab.evaluate(() => ['level', 'artefact', 'class', 'grail', 'magic', 'sorcery']
                                         .map((id) => document.getElementById(id).value)),
            ['1', '0', '0', '0', '0', '0']);
        await done();
      });

      it(`recomputes at every key, reading "12${decimal}5" as the language writes it`, async () => {
        await open();
        // 12.5 is level 12 (a half goes to the even neighbour): Magic Fist deals 20 × 2.2.
        await tab.retype('#level', d('12.5'));
        await waitForResults(tab, ['44', '66', '14'], 'level 12.5');
        await tab.waitFor(() => /(^#|&)level=12\.5(&|$)/.test(location.hash),
                          {message: 'the address holds the level with a decimal point'});
        await tab.retype('#artefact', d('12.5'));
        await waitForResults(tab, [d('49.5'), d('74.25'), '16'], 'artefact 12.5 %');
        assert.equal(await tab.value('#artefact'), d('12.5'));
        assert.notEqual(await tab.attribute('#artefact', 'aria-invalid'), 'true');
        // The live region speaks once the typing has settled.
        await tab.waitFor((expected) => document.getElementById('announcement')
                                            .textContent.trim() === expected, {
          args: [`Magic Fist, Direct Damage: ${d('49.5')}. Bind Wound, Hitpoints: ${d('74.25')}. ` +
                 'Raise Skeletons, Creatures: 16.'],
          message: 'the announcement'});
        await done();
      });

      it(`rejects "12${other}5", keeps the last figures and says why under the field`, async () => {
        await open();
        // "12" is taken on the way (44); "12<other separator>" and after it are not.
        await tab.retype('#level', `12${other}5`);
        await tab.waitFor(() => document.getElementById('level').getAttribute('aria-invalid') ===
                                    'true', {message: 'the level field is marked invalid'});
        assert.equal(await tab.value('#level'), `12${other}5`, 'the text stays as typed');
        await waitForResults(tab, ['44', '66', '14'], 'the figures of level 12 stay');
        const hint = await tab.evaluate(() => {
          const hint = document.getElementById('level-hint');
          const field = document.getElementById('level');
          return hint && {
            text: hint.textContent.trim(),
            visible: hint.getClientRects().length > 0 && getComputedStyle(hint).visibility !==
                                                             'hidden',
            described: (field.getAttribute('aria-describedby') || '').split(/\s+/)
                           .includes('level-hint'),
          };
        });
        assert.ok(hint && hint.text !== '' && hint.visible, 'a hint shows under the field');
        assert.ok(hint.described, 'the field is described by its hint');
        assert.match(await tab.hash(), /(^#|&)level=12(&|$)/,
                     'the address holds the last level taken');

        await tab.retype('#grail', 'abc');
        await tab.waitFor(() => document.getElementById('grail').getAttribute('aria-invalid') ===
                                    'true', {message: 'the grail field is marked invalid'});
        await waitForResults(tab, ['44', '66', '14'], 'a rejected percentage changes nothing');
        // Two hints at once: each clear of every control, caption and picture, and of the other.
        const overlaps = await tab.evaluate(() => {
          const boxes = (selector) => [...document.querySelectorAll(selector)].map((element) => ({
            what: element.id || element.textContent.trim(),
            box: element.getBoundingClientRect(),
          }));
          const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
                                 a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
          const hints = boxes('.hint');
          const others = boxes('#calculator :is(input, select, output, label, img, legend, .how)');
          return hints.flatMap((hint) => [...others, ...hints.filter((other) => other !== hint)]
              .filter((other) => meet(hint.box, other.box))
              .map((other) => `${hint.what} over ${other.what}`));
        });
        assert.deepEqual(overlaps, [], 'the hints cover nothing');

        await tab.retype('#level', '3');
        await waitForResults(tab, ['26', '39', '8'], 'level 3');
        const cleared = await tab.evaluate(() => {
          const field = document.getElementById('level');
          const hint = document.getElementById('level-hint');
          return {
            invalid: field.getAttribute('aria-invalid'),
            described: (field.getAttribute('aria-describedby') || '').includes('level-hint'),
            hint: Boolean(hint && hint.getClientRects().length > 0 && hint.textContent.trim()),
          };
        });
        assert.deepEqual(cleared, {invalid: null, described: false, hint: false},
                         'an accepted text clears the mark and the hint');
        await done();
      });

      it('chooses spells from the lists by keys, and the result caption follows the spell',
         async () => {
        await open();
        await tab.evaluate(() => document.getElementById('damage').focus());
        await tab.press('ArrowDown');
        await waitForResults(tab, ['33', '33', '7'], 'Magic Arrow, chosen by the arrow key');
        assert.equal(await tab.value('#damage'), 'Magic Arrow');
        assert.equal(await tab.attribute('#damage-picture', 'alt'), 'Magic Arrow');
        await tab.waitFor(() => /(^#|&)damage=Magic%20Arrow(&|$)/.test(location.hash),
                          {message: 'the address holds the spell'});

        await tab.choose('#spell', 'Guardian Angel');
        await waitForResults(tab, ['33', d('1.1'), '7'], 'Guardian Angel');
        assert.equal(await tab.text('#spell-caption'), 'Nr. of Lives:');
        assert.equal(await tab.attribute('#spell-picture', 'alt'), 'Guardian Angel');
        await tab.choose('#spell', 'Heal');
        await waitForResults(tab, ['33', '55', '7'], 'Heal');
        assert.equal(await tab.text('#spell-caption'), 'Hitpoints:');

        await tab.choose('#summon', 'Summon Imp');
        await tab.choose('#magic', '3');
        // Magic skill 3 adds 60 %: 30 × 1.1 × 1.6, 50 × 1.1 × 1.6, 24 × 1.1 × 1.6 = 42.24.
        await waitForResults(tab, [d('52.8'), '88', '42'], 'Summon Imp with magic skill 3');
        await done();
      });

      it('opens the About dialog, which Escape or OK closes, giving the focus back', async () => {
        await open();
        const dialog = () => tab.evaluate(() => {
          const dialog = document.getElementById('about-dialog');
          return {open: dialog.open, focusInside: dialog.contains(document.activeElement),
                  text: dialog.textContent.trim().length};
        });
        await tab.click('#about');
        await tab.waitFor(() => document.getElementById('about-dialog').open,
                          {message: 'the dialog opens'});
        const opened = await dialog();
        assert.ok(opened.focusInside, 'the focus moves into the dialog');
        assert.ok(opened.text > 40, 'the dialog holds the information text');
        await tab.press('Escape');
        await tab.waitFor(() => !document.getElementById('about-dialog').open,
                          {message: 'Escape closes the dialog'});
        assert.equal(await tab.focused(), 'about', 'the focus is back on the button');

        await tab.click('#about');
        await tab.waitFor(() => document.getElementById('about-dialog').open,
                          {message: 'the dialog opens again'});
        await tab.click('#about-ok');
        await tab.waitFor(() => !document.getElementById('about-dialog').open,
                          {message: 'OK closes the dialog'});
        assert.equal(await tab.focused(), 'about', 'the focus is back on the button');
        await done();
      });

      it('opens a link\'s calculation, starts anew from a pasted link, and writes the address', async () => {
        await open(sharedLink);
        await waitForResults(tab, ['102', d('76.5'), '61'], 'the link');
        assert.deepEqual(
            await tab.evaluate(() => ['level', 'magic', 'artefact', 'class', 'damage', 'summon']
                                         .map((id) => document.getElementById(id).value)),
            ['5', '3', '10', '0', 'Fireball', 'Summon Imp']);

        await tab.retype('#level', '6');
        await tab.waitFor(
            (expected) => location.hash === expected,
            {args: ['#level=6&magic=3&sorcery=0&artefact=10&class=0&grail=0&damage=Fireball' +
                    '&spell=Bind%20Wound&summon=Summon%20Imp'],
             message: 'the address holds every input after a change'});

        // A link pasted into the open tab gives what it gives in a new one: Holy Word at level 3
        // deals 40 × 1.3 + 5, and what the link leaves out starts as on a first visit.
        await tab.evaluate(() => {
          location.hash = '#level=3&artefact=0&damage=Holy%20Word';
        });
        await waitForResults(tab, ['57', '39', '8'], 'the pasted link');
        assert.deepEqual(
            await tab.evaluate(() => ['level', 'magic', 'artefact', 'damage', 'summon']
                                         .map((id) => document.getElementById(id).value)),
            ['3', '0', '0', 'Holy Word', 'Raise Skeletons']);
        await tab.waitFor(
            (expected) => location.hash === expected,
            {args: ['#level=3&magic=0&sorcery=0&artefact=0&class=0&grail=0&damage=Holy%20Word' +
                    '&spell=Bind%20Wound&summon=Raise%20Skeletons'],
             message: 'the address holds the whole calculation of the pasted link'});
        await done();

        // A link's numbers have a decimal point; the fields show the language's separator.
        await open('#level=12.5&artefact=12.5');
        await waitForResults(tab, [d('49.5'), d('74.25'), '16'], 'a link with decimals');
        assert.deepEqual([await tab.value('#level'), await tab.value('#artefact')],
                         [d('12.5'), d('12.5')]);
        await done();
      });

      it('tables every spell, sorts them, and a chosen row selects its spell', async () => {
        await open('#level=5&magic=3&artefact=10');
        // Written one a turn, damage first: Summon Imp's 61 comes last.
        await tab.waitFor(() => document.querySelectorAll('#damage-table tbody tr').length === 18 &&
                                    document.getElementById('damage-table').textContent
                                        .includes('280') &&
                                    document.getElementById('summon-table').textContent
                                        .includes('61'),
                          {message: 'the tables follow the link'});
        const lists = ['damage', 'spell', 'summon'];
        const tables = Object.fromEntries(
            await Promise.all(lists.map(async (list) => [list, await tableRows(tab, list)])));
        assert.deepEqual(lists.map((list) => tables[list].length), [18, 14, 24]);
        const row = (list, spell) => tables[list].find((row) => row.cells[0] === spell)?.cells;
        assert.deepEqual(row('damage', 'Disintegrate'), ['Disintegrate', '110', d('280.5')]);
        assert.deepEqual(row('damage', 'Fireball'), ['Fireball', '40', '102']);
        assert.match(row('spell', 'Hand of Death').join(' '), new RegExp(`2${decimal}55`));
        assert.deepEqual(lists.map((list) => tables[list][0].cells[0]),
                         ['Disintegrate', 'Banish', 'Summon Imp'], 'strongest first');
        assert.deepEqual(lists.map((list) => tables[list].filter((row) => row.current)
                                                 .map((row) => row.cells[0])),
                         [['Magic Fist'], ['Bind Wound'], ['Raise Skeletons']],
                         'the selected spells are marked');

        await tab.choose('#order', 'catalogue');
        // The tables are written one a turn: the last one written shows the order has come.
        await tab.waitFor(() => document.querySelector('#damage-table tbody tr button')
                                    ?.textContent.trim() === 'Magic Fist' &&
                                document.querySelector('#summon-table tbody tr button')
                                    ?.textContent.trim() === 'Raise Skeletons',
                          {message: 'catalogue order'});
        assert.equal((await tableRows(tab, 'summon'))[0].cells[0], 'Raise Skeletons');

        await tab.click(await rowButton(tab, 'damage', 'Fireball'));
        await waitForResults(tab, ['102', null, null], 'Fireball, chosen in its table');
        assert.equal(await tab.value('#damage'), 'Fireball');
        await tab.waitFor(() => /(^#|&)damage=Fireball(&|$)/.test(location.hash),
                          {message: 'the address follows a row chosen'});
        await tab.waitFor(() => document.querySelector('#damage-table tr[aria-current="true"]')
                                    ?.textContent.includes('Fireball'),
                          {message: "the chosen spell's row is marked"});

        await tab.evaluate((selector) => document.querySelector(selector).focus(),
                           await rowButton(tab, 'spell', 'Guardian Angel'));
        await tab.press('Enter');
        await tab.waitFor(() => document.getElementById('spell').value === 'Guardian Angel',
                          {message: 'Enter on a row chooses its spell'});
        assert.equal(await tab.text('#spell-caption'), 'Nr. of Lives:');

        await tab.evaluate((selector) => document.querySelector(selector).focus(),
                           await rowButton(tab, 'summon', 'Summon Wolf'));
        await tab.press(' ');
        await tab.waitFor(() => document.getElementById('summon').value === 'Summon Wolf',
                          {message: 'Space on a row chooses its spell'});

        // A keystroke rewrites the tables, in the order chosen: 40 × 2 × 1.7 = 136 at level 10.
        await tab.retype('#level', '10');
        await tab.waitFor(() => [...document.querySelectorAll('#damage-table tbody tr')]
                                    .find((row) => row.cells[0].textContent.trim() === 'Fireball')
                                    ?.cells[2].textContent.trim() === '136',
                          {message: 'the tables follow a keystroke'});
        assert.equal((await tableRows(tab, 'damage'))[0].cells[0], 'Magic Fist', 'catalogue order');
        await done();
      });
    });
  }
}
