// Set-ups kept in the browser. In Chromium, Firefox and WebKit: keeping, opening, updating,
// renaming, deleting and bringing back, and exporting and importing again, with real keys and
// clicks. In Chromium alone: two tabs, storage that throws, stored entries that cannot be read,
// files that are no set-ups, a real download, and a visit without a connection.
import assert from 'node:assert/strict';
import {existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';
import {launch, launchChromium} from './engines.mjs';
import {serve} from './serve.mjs';
import {engines, ready, site, waitForResults} from './site.mjs';

const storageKey = 'arvandel-setups';
// Level 5, magic skill 3, artefact 10 %: Fireball deals 102.
const fireball = '#level=5&magic=3&artefact=10&damage=Fireball';

let server;
before(async () => { server = await serve(site); });
after(() => server?.close());

// Waits until the page shows its kept set-ups.
async function setUpsShown(tab) {
  await ready(tab);
  await tab.waitFor(() => !document.getElementById('setups').hidden,
                    {message: 'the kept set-ups are shown'});
  return tab;
}

// The list as shown: each set-up's name (null for one that cannot be read), its whole title,
// and whether it is marked as open.
const shownList = (tab) => tab.evaluate(() => [...document.querySelectorAll('#setups-list li')]
    .map((item) => ({
      name: item.querySelector('.setup-name')?.textContent ?? null,
      title: item.querySelector('.setup-title').textContent,
      open: item.getAttribute('aria-current') === 'true',
    })));

const names = async (tab) => (await shownList(tab)).map((item) => item.name);

const waitForNames = (tab, expected, message = 'the list') => tab.waitFor(
    (expected) => JSON.stringify([...document.querySelectorAll('#setups-list li')].map(
        (item) => item.querySelector('.setup-name')?.textContent ?? null)) === expected,
    {args: [JSON.stringify(expected)], message: `${message}: ${JSON.stringify(expected)}`});

const waitForStatus = (tab, pattern) => tab.waitFor(
    (source) => new RegExp(source).test(document.getElementById('setups-status').textContent),
    {args: [pattern.source], message: `the message says ${pattern}`});

// The button of `action` of the set-up at `position` (from 1).
const button = (position, action) =>
    `#setups-list li:nth-child(${position}) button[data-action="${action}"]`;

// Keeps the open calculation under `name` (the default name where null), as a visitor does.
async function keep(tab, name = null) {
  await tab.click('#setups-keep');
  await tab.waitFor(() => document.getElementById('setup-name-dialog').open,
                    {message: 'the name dialog opens'});
  if (name !== null) {
    await tab.selectAll();
    await tab.type(name);
  }
  await tab.press('Enter');
  await tab.waitFor(() => !document.getElementById('setup-name-dialog').open,
                    {message: 'the name dialog closes'});
}

const stored = (tab) => tab.evaluate((key) => localStorage.getItem(key), storageKey);

for (const engine of engines) {
  describe(`${engine}: kept set-ups`, {timeout: 180000}, () => {
    let browser;
    let tab;
    before(async () => { browser = await launch(engine, 'en-US'); });
    after(async () => {
      await tab?.close().catch(() => {});
      await browser?.close();
    });

    it('keeps, opens, updates, renames, deletes and brings back, exports and imports',
       async () => {
      const url = server.url + 'index.html' + fireball;
      tab = await browser.open(url);
      // WebKit's one window keeps its storage from one check to the next.
      await tab.evaluate(() => {
        localStorage.clear();
        sessionStorage.clear();
      });
      await tab.goto(url);
      await setUpsShown(tab);
      await waitForResults(tab, ['102', null, null], 'the link');
      assert.equal(await tab.text('#setups-empty:not([hidden])'), 'No set-up is kept yet.');

      await tab.click('#setups-keep');
      await tab.waitFor(() => document.getElementById('setup-name-dialog').open);
      assert.equal(await tab.value('#setup-name'), 'Level 5, magic 3, sorcery 0',
                   'the name proposed sums the hero up');
      assert.equal(await tab.focused(), 'setup-name');
      await tab.press('Escape');
      await tab.waitFor(() => !document.getElementById('setup-name-dialog').open);
      assert.deepEqual(await shownList(tab), [], 'Escape keeps nothing');
      await keep(tab, 'Fireball hero');
      await waitForNames(tab, ['Fireball hero'], 'kept');
      const [kept] = await shownList(tab);
      assert.ok(kept.open, 'the kept set-up is marked as open');
      const year = String(new Date().getFullYear());
      assert.ok(kept.title.includes(year), `its date is shown: ${kept.title}`);
      await tab.goto(url);
      await setUpsShown(tab);
      await waitForNames(tab, ['Fireball hero'], 'after a reload');

      // Level 6, written back into the open set-up.
      await tab.retype('#level', '6');
      const six = await tab.waitFor(() => {
        const shown = document.getElementById('damage-result').textContent.trim();
        return shown !== '102' && shown;
      });
      await tab.click('#setups-update');
      await waitForStatus(tab, /Updated “Fireball hero”/);
      await tab.retype('#level', '1');
      await tab.waitFor((six) => document.getElementById('damage-result').textContent.trim() !==
                                     six, {args: [six]});
      await tab.click(button(1, 'open'));
      await waitForResults(tab, [six, null, null], 'the set-up opened');
      assert.equal(await tab.value('#level'), '6');
      await tab.waitFor(() => /(^#|&)level=6(&|$)/.test(location.hash),
                        {message: 'the address holds the opened set-up'});

      await tab.click(button(1, 'rename'));
      await tab.waitFor(() => document.getElementById('setup-name-dialog').open);
      assert.equal(await tab.value('#setup-name'), 'Fireball hero');
      await tab.selectAll();
      await tab.type('Level six');
      await tab.press('Enter');
      await waitForNames(tab, ['Level six'], 'renamed');
      await tab.waitFor(() => document.activeElement?.dataset.action === 'rename',
                        {message: 'the focus is back on Rename'});

      await tab.retype('#level', '2');
      await keep(tab);
      await waitForNames(tab, ['Level six', 'Level 2, magic 3, sorcery 0'], 'a second kept');
      assert.deepEqual((await shownList(tab)).map((item) => item.open), [false, true]);
      await tab.click(button(1, 'delete'));
      await waitForNames(tab, ['Level 2, magic 3, sorcery 0'], 'deleted');
      assert.equal(await tab.focused(), 'setups-undo', 'the focus is on Undo');
      await tab.press('Enter');
      await waitForNames(tab, ['Level six', 'Level 2, magic 3, sorcery 0'], 'brought back');

      // The export's file as the download gets it.
      await tab.evaluate(() => {
        const make = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
          window.exportedBlob = blob;
          return make.call(URL, blob);
        };
        HTMLAnchorElement.prototype.click = function() {
          window.exportedName = this.download;
        };
      });
      await tab.click('#setups-export');
      await waitForStatus(tab, /Exported 2 set-ups/);
      const exported = await tab.evaluate(async () => ({name: window.exportedName,
                                                        text: await window.exportedBlob.text()}));
      assert.equal(exported.name, 'arvandel-set-ups.json');
      const file = JSON.parse(exported.text);
      assert.equal(file.format, 'arvandel-setups');
      assert.equal(file.version, 1);
      assert.deepEqual(file.setups.map((setup) => setup.name),
                       ['Level six', 'Level 2, magic 3, sorcery 0']);

      for (let left = 2; left > 0; --left) {
        await tab.click(button(1, 'delete'));
        await tab.waitFor((left) => document.querySelectorAll('#setups-list li').length ===
                                        left - 1, {args: [left]});
      }
      // A file chosen in the file dialog, as the dialog hands it over.
      await tab.evaluate((text) => {
        const files = new DataTransfer();
        files.items.add(new File([text], 'arvandel-set-ups.json', {type: 'application/json'}));
        const input = document.getElementById('setups-file');
        input.files = files.files;
        input.dispatchEvent(new Event('change', {bubbles: true}));
      }, exported.text);
      await waitForStatus(tab, /Imported 2 set-ups/);
      await waitForNames(tab, ['Level six', 'Level 2, magic 3, sorcery 0'], 'imported');
      await tab.retype('#level', '1');
      await tab.click(button(1, 'open'));
      await waitForResults(tab, [six, null, null], 'an imported set-up opened');
      assert.deepEqual(tab.problems ?? [], [], 'the page reports no error');
      await tab.close();
      tab = null;
    });
  });
}

describe('Chromium: kept set-ups in more detail', {timeout: 240000}, () => {
  let browser;
  let folder;
  before(async () => {
    browser = await launchChromium('en-US');
    folder = mkdtempSync(join(tmpdir(), 'arvandel-setups-'));
  });
  after(async () => {
    await browser?.close();
    rmSync(folder, {recursive: true, force: true});
  });

  const open = async (fragment = '', options = {}) =>
      setUpsShown(await browser.open(server.url + 'index.html' + fragment, options));

  it('shows two tabs each other\'s changes to the list, each with its own calculation',
     async () => {
    const first = await open('#level=7');
    const second = await setUpsShown(await first.openBeside(server.url + 'index.html'));
    // A tab in the background draws nothing, which clicks wait for.
    const front = (tab) => tab.page.bringToFront();
    try {
      await front(first);
      await keep(first, 'Seventh');
      await waitForNames(second, ['Seventh'], 'the other tab sees the kept set-up');
      assert.deepEqual((await shownList(second)).map((item) => item.open), [false],
                       'it is open in the tab that kept it alone');
      assert.equal(await second.value('#level'), '1', 'the other tab\'s calculation stays');
      await front(second);
      await keep(second, 'First');
      await waitForNames(first, ['Seventh', 'First'], 'neither tab loses the other\'s');
      await second.click(button(1, 'delete'));
      await waitForNames(first, ['First'], 'a deletion reaches the other tab');
      assert.equal(await first.value('#level'), '7');
      assert.deepEqual([...first.problems, ...second.problems], []);
    } finally {
      await second.close();
      await first.close();
    }
  });

  it('says so where storage throws; the calculator works and nothing kept is lost',
     async () => {
    const full = await open();
    await keep(full, 'Kept before');
    const before = await stored(full);
    await full.page.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    await full.page.reload();
    await setUpsShown(full);
    await waitForNames(full, ['Kept before'], 'after a reload');
    await full.retype('#level', '3');
    await waitForResults(full, ['26', '39', '8'], 'level 3');
    await keep(full, 'Level three');
    await waitForStatus(full, /not kept: the browser's storage for this page is full/);
    assert.deepEqual(await names(full), ['Kept before']);
    await full.click(button(1, 'delete'));
    await waitForStatus(full, /not deleted/);
    assert.equal(await stored(full), before, 'what was kept is as it was');
    await full.retype('#level', '12');
    await waitForResults(full, ['44', '66', '14'], 'the calculator works');
    assert.deepEqual(full.problems, []);
    await full.close();

    const blocked = await browser.open(null);
    await blocked.page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'localStorage', {get() {
        throw new DOMException('The operation is insecure.', 'SecurityError');
      }});
    });
    await blocked.goto(server.url + 'index.html');
    await setUpsShown(blocked);
    await waitForStatus(blocked, /does not let the page keep anything \(SecurityError\)/);
    await keep(blocked, 'Nowhere');
    await waitForStatus(blocked, /does not let the page keep anything/);
    await blocked.retype('#level', '12');
    await waitForResults(blocked, ['44', '66', '14'], 'the calculator works');
    assert.deepEqual(blocked.problems, []);
    await blocked.close();
  });

  it('shows a stored entry that cannot be read as such, and keeps it when writing', async () => {
    const tab = await open();
    const good = {id: 'a', name: 'Good', fragment: 'level=4', date: '2026-01-02T03:04:05.000Z'};
    await tab.evaluate((key, value) => localStorage.setItem(key, value), storageKey,
                       JSON.stringify({version: 1, setups: [good, 42, {name: 'no link'}]}));
    await tab.page.reload();
    await setUpsShown(tab);
    const shown = await shownList(tab);
    const unreadable = [null, 'This set-up cannot be read.'];
    assert.deepEqual(shown.map((item) => [item.name, item.title]).slice(1),
                     [unreadable, unreadable]);
    await keep(tab, 'New');
    await waitForNames(tab, ['Good', null, null, 'New']);
    const setups = JSON.parse(await stored(tab)).setups;
    assert.deepEqual(setups.slice(0, 3), [good, 42, {name: 'no link'}],
                     'the unreadable entries are written back as they were');
    await tab.click(button(1, 'open'));
    await waitForResults(tab, ['28', '42', '9'], 'level 4, opened');

    // A list stored by a later release, in a format this one does not know, stays untouched.
    const later = JSON.stringify({version: 2, sets: []});
    await tab.evaluate((key, value) => localStorage.setItem(key, value), storageKey, later);
    await tab.page.reload();
    await setUpsShown(tab);
    await waitForStatus(tab, /cannot be read: a newer release/);
    await keep(tab, 'Over it');
    assert.equal(await stored(tab), later);
    assert.deepEqual(tab.problems, []);
    await tab.close();
  });

  it('imports only files of set-ups, whole, shows names as text, and adds nothing twice; ' +
     'exports a file to download', async () => {
    const downloads = join(folder, 'downloads');
    const tab = await open('#level=9', {context: {downloadBehavior: {policy: 'allow',
                                                                        downloadPath: downloads}}});
    await keep(tab, 'Ninth');
    const upload = async (name, content) => {
      const path = join(folder, name);
      writeFileSync(path, content);
      await (await tab.page.$('#setups-file')).uploadFile(path);
    };
    const date = '2026-01-02T03:04:05.000Z';
    const file = (setups) => JSON.stringify({format: 'arvandel-setups', version: 1, setups});
    for (const [name, content, problem] of [
      ['corrupt.json', '{"format": "arvandel-setups", "version": 1, "setups": [', /no JSON/],
      ['other.json', '{"hero": 1}', /it is not a file of kept set-ups\.$/],
      ['future.json', JSON.stringify({format: 'arvandel-setups', version: 7, setups: []}),
       /format version \(7\)/],
      ['big.json', file([{name: 'Big', fragment: 'level=2', date}]) + ' '.repeat(1024 * 1024),
       /larger than 1 MiB/],
      ['long-name.json', file([{name: 'Fine', fragment: 'level=2', date},
                               {name: 'x'.repeat(61), fragment: 'level=3', date}]),
       /set-up number 2 has a name longer than 60 characters/],
    ]) {
      await upload(name, content);
      await waitForStatus(tab, new RegExp(`Nothing was imported from “${name}”: .*` +
                                          problem.source));
      assert.deepEqual(await names(tab), ['Ninth'], `${name} changes nothing`);
    }

    const markup = '<img src=x onerror="window.broken=1"><b>Hero</b>';
    await upload('markup.json', file([{name: markup, fragment: 'level=11', date},
                                      {name: 'Ninth', fragment: 'level=10', date}]));
    await waitForStatus(tab, /Imported 2 set-ups from “markup.json”/);
    await waitForNames(tab, ['Ninth', markup, 'Ninth'], 'a name clash keeps both');
    assert.equal(await tab.evaluate(() => document.querySelector('#setups-list img, ' +
                                                                 '#setups-list b')), null,
                 'the markup stays text');
    assert.equal(await tab.evaluate(() => window.broken), undefined);
    await upload('markup.json', file([{name: markup, fragment: 'level=11', date},
                                      {name: 'Ninth', fragment: 'level=10', date}]));
    await waitForStatus(tab, /Nothing new in “markup.json”/);
    assert.equal((await names(tab)).length, 3, 'the same file again adds nothing');

    await tab.click('#setups-export');
    await waitForStatus(tab, /Exported 3 set-ups/);
    const path = join(downloads, 'arvandel-set-ups.json');
    for (let tries = 0; !existsSync(path); ++tries) {
      assert.ok(tries < 100, 'the export is downloaded');
      await new Promise((done) => setTimeout(done, 100));
    }
    const exported = JSON.parse(readFileSync(path, 'utf8'));
    assert.deepEqual(exported.setups.map((setup) => setup.name), ['Ninth', markup, 'Ninth']);
    await (await tab.page.$('#setups-file')).uploadFile(path);
    await waitForStatus(tab, /Nothing new in “arvandel-set-ups.json”/);
    assert.deepEqual(tab.problems, []);
    await tab.close();
  });

  it('keeps its set-ups for a visit without a connection', async () => {
    const tab = await open();
    await keep(tab, 'Offline');
    await tab.waitFor(() => navigator.serviceWorker.controller !== null,
                      {timeout: 30000, message: 'the service worker takes over'});
    await tab.page.setOfflineMode(true);
    await tab.page.reload();
    await setUpsShown(tab);
    await waitForNames(tab, ['Offline'], 'offline');
    await tab.close();
  });
});
