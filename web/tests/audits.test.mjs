// Audits of the page in Chromium: the page without JavaScript, axe-core's WCAG 2.1 A and AA
// rules, Chromium's accessibility tree, phones with touch, visits without a connection and a
// new release, what the page asks of the network, and screenshots saved into the built page's
// folder (arvandel-web.png, arvandel-web-de.png, arvandel-web-phone.png,
// arvandel-web-phone-landscape.png, arvandel-web-tables.png, arvandel-web-setups.png,
// arvandel-web-setups-phone.png).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, cpSync}
    from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';
import {launchChromium} from './engines.mjs';
import {serve} from './serve.mjs';
import {ready, repository, results, site, waitForResults} from './site.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                               'utf8');
const wcag = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
const phone = {deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const phones = [{width: 320, height: 568}, {width: 390, height: 844}, {width: 844, height: 390}];

let server;
let browser;
before(async () => {
  server = await serve(site);
  browser = await launchChromium('en-US');
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A tab at the page, once computed, that notes what the page asks of the network and every
// breach of its Content-Security-Policy.
async function open(fragment = '', options = {}) {
  const tab = await browser.open(null, options);
  tab.requests = [];
  tab.page.on('request', (request) => tab.requests.push(request.url()));
  await tab.page.evaluateOnNewDocument(() => {
    window.arvandelViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.arvandelViolations.push(`${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  await tab.goto(server.url + 'index.html' + fragment);
  return ready(tab);
}

async function axe(tab, what) {
  if (!await tab.evaluate(() => 'axe' in window))
    await tab.page.evaluate(axeSource);
  const violations = await tab.evaluate(async (tags) => {
    const found = await window.axe.run(document, {runOnly: {type: 'tag', values: tags}});
    return found.violations.map((violation) => ({
      rule: violation.id,
      help: violation.help,
      where: violation.nodes.map((node) => node.target.join(' ')),
    }));
  }, wcag);
  assert.deepEqual(violations, [], `axe-core finds no WCAG 2.1 A/AA violation ${what}`);
}

// Each node of the accessibility tree with its role, name, the text under it, and the names of
// the groups it lies in.
function flatten(node, into = [], groups = []) {
  if (!node)
    return into;
  const text = [];
  const collect = (child) => {
    if (child.role === 'StaticText' || child.role === 'text')
      text.push(child.name);
    child.children?.forEach(collect);
  };
  node.children?.forEach(collect);
  const name = (node.name || '').replace(/\s+/g, ' ').trim();
  into.push({role: node.role, name, value: node.value, text: text.join(' ').trim(),
             invalid: node.invalid, groups});
  const inside = node.role === 'group' ? [...groups, name] : groups;
  node.children?.forEach((child) => flatten(child, into, inside));
  return into;
}

describe('Chromium audits', {timeout: 300000}, () => {
  it('shows the calculator and its tables at the start figures without JavaScript', async () => {
    const tab = await browser.open(null);
    await tab.page.setJavaScriptEnabled(false);
    await tab.goto(server.url + 'index.html');
    assert.deepEqual(await results(tab), ['22', '33', '7']);
    const shown = await tab.evaluate(() => ({
      level: document.getElementById('level').value,
      spells: ['damage', 'spell', 'summon'].map((list) => document.getElementById(list).length),
      rows: document.querySelectorAll('#every-spell tbody tr').length,
      picture: document.getElementById('damage-picture').alt,
    }));
    assert.deepEqual(shown, {level: '1', spells: [18, 14, 24], rows: 56, picture: 'Magic Fist'});
    await tab.close();
  });

  it('has no WCAG 2.1 A or AA violation at start, with a rejected field, with the dialog ' +
     'open, and at a phone\'s size', async () => {
    const tab = await open();
    await axe(tab, 'at start');
    await tab.retype('#artefact', '12x');
    await tab.waitFor(() => document.getElementById('artefact').getAttribute('aria-invalid') ===
                            'true');
    await axe(tab, 'with a rejected field');
    await tab.click('#about');
    await tab.waitFor(() => document.getElementById('about-dialog').open);
    await axe(tab, 'with the dialog open');
    await tab.close();
    const small = await open('', {viewport: {width: 390, height: 844, ...phone}});
    await axe(small, 'at 390 × 844');
    await small.close();
  });

  it('has no WCAG 2.1 A or AA violation with a stack, a second hero and kept set-ups, on a ' +
     'desktop and at a phone\'s size', async () => {
    const link = '#level=5&magic=3&artefact=10&damage=Fireball&b-artefact=20&target-hp=34' +
                 '&target-count=10';
    for (const viewport of [undefined, {width: 390, height: 844, ...phone}]) {
      const tab = await open(link, viewport ? {viewport} : {});
      await tab.waitFor(() => !document.getElementById('setups').hidden &&
                              !document.getElementById('comparison').hidden);
      await tab.evaluate(() => localStorage.clear());
      await tab.click('#setups-keep');
      await tab.waitFor(() => document.getElementById('setup-name-dialog').open);
      await tab.press('Enter');
      await tab.waitFor(() => document.querySelectorAll('#setups-list li').length === 1);
      await tab.retype('#target-count', '10.0');
      await tab.waitFor(() => document.getElementById('target-count-hint') !== null);
      await axe(tab, `with a stack, a second hero and a kept set-up${viewport ? ' on a phone' : ''}`);
      await tab.evaluate(() => localStorage.clear());
      await tab.close();
    }
  });

  it('names every control by its caption in the accessibility tree and reads the results',
     async () => {
    const tab = await open();
    const nodes = flatten(await tab.page.accessibility.snapshot({interestingOnly: false}));
    const named = (role) => nodes.filter((node) => node.role === role).map((node) => node.name);
    for (const name of ['Level:', 'Artefact Bonus:', 'Heroe Class Bonus:', 'Grail Bonus:'])
      assert.ok(named('textbox').includes(name), `a text field named "${name}"`);
    const lists = named('combobox');
    for (const name of ['Associated Magic Skill', 'Sorcery Skill', 'Order'])
      assert.ok(lists.some((list) => list.startsWith(name)), `a list named "${name}": ${lists}`);
    // The three spell lists are told apart by their groups, named by the groups' titles.
    const spellLists = nodes.filter((node) => node.role === 'combobox' &&
                                              node.name.includes('Select Spell'));
    assert.deepEqual(spellLists.map((node) => node.groups.at(-1)),
                     ['Damage Spells', 'Other Spells', 'Summoning and Raise Spells'],
                     'each spell list lies in its group');
    assert.ok(nodes.some((node) => node.role === 'group' && node.name === 'Heroe Stats'));
    assert.ok(named('button').includes('About Arvandel'));
    const unnamed = nodes.filter((node) => ['textbox', 'combobox', 'button', 'link', 'status']
                                               .includes(node.role) && node.name === '');
    assert.deepEqual(unnamed, [], 'every control and output has a name');
    for (const [caption, result] of [['Direct Damage:', '22'], ['Hitpoints:', '33'],
                                     ['Creatures:', '7']]) {
      const output = nodes.find((node) => node.role === 'status' && node.name === caption &&
                                          `${node.text} ${node.value ?? ''}`.includes(result));
      assert.ok(output, `the result ${result} is read under its caption "${caption}"`);
    }
    const bases = nodes.filter((node) => node.role === 'status' && node.name === 'Base Power:');
    assert.deepEqual(bases.map((node) => `${node.text}${node.value ?? ''}`.trim()),
                     ['20', '30', '6.66'], 'the base powers are read under "Base Power:"');

    // A rejected text is told as such.
    await tab.retype('#level', 'x');
    await tab.waitFor(() => document.getElementById('level').getAttribute('aria-invalid'));
    const level = flatten(await tab.page.accessibility.snapshot({interestingOnly: false}))
                      .find((node) => node.role === 'textbox' && node.name === 'Level:');
    assert.ok(level.invalid && level.invalid !== 'false', 'the level field is invalid');
    await tab.close();
  });

  for (const {width, height} of phones) {
    it(`fits a ${width} × ${height} phone, where a tap and typing work`, async () => {
      const tab = await open('', {viewport: {width, height, ...phone}});
      const screenshot = {390: 'arvandel-web-phone.png', 844: 'arvandel-web-phone-landscape.png'};
      if (screenshot[width])
        await tab.screenshot(join(site, screenshot[width]));
      const layout = await tab.evaluate(() => {
        const width = window.innerWidth;
        const outside = [];
        const small = [];
        for (const element of document.querySelectorAll(
            'body *:not(script):not(style):not(option):not(dialog *)')) {
          const box = element.getBoundingClientRect();
          const style = getComputedStyle(element);
          if (box.width < 2 || box.height < 2 || style.visibility === 'hidden')
            continue; // not shown, or shown to screen readers alone
          if (box.left < -0.5 || box.right > width + 0.5)
            outside.push(`${element.tagName}#${element.id} ${box.left}–${box.right}`);
          // One column below 600 px, for fingers; wider, the window's look.
          if (width < 600 && element.matches('input, select, button') &&
              (box.height < 44 || parseFloat(style.fontSize) < 16) &&
              !element.closest('#every-spell tbody'))
            small.push(`${element.tagName}#${element.id} ${box.height} px high, text ` +
                       `${style.fontSize}`);
        }
        return {scrollWidth: document.documentElement.scrollWidth, width, outside, small};
      });
      assert.ok(layout.scrollWidth <= layout.width,
                `nothing scrolls sideways: ${layout.scrollWidth} > ${layout.width}`);
      assert.deepEqual(layout.outside, [], 'everything is within the screen\'s width');
      assert.deepEqual(layout.small, [],
                       'in one column, controls are 44 px high at least, with 16 px text');

      // A tap into the level field, and the on-screen keyboard's keys.
      await tab.page.$eval('#level', (field) => field.scrollIntoView({block: 'center'}));
      const box = await (await tab.page.$('#level')).boundingBox();
      await tab.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      assert.equal(await tab.focused(), 'level', 'the tap puts the focus in the field');
      await tab.selectAll();
      await tab.type('12');
      await waitForResults(tab, ['44', '66', '14'], 'level 12, typed after a tap');
      // A tap on a row of the tables chooses its spell, once the table has followed the level
      // (the tables are rewritten after the results, which would take the button away).
      await tab.waitFor(() => [...document.querySelectorAll('#damage-table tbody tr')].some(
          (row) => row.cells[0].textContent.trim() === 'Fireball' &&
                   row.cells[2].textContent === '88'));
      const button = await tab.page.evaluateHandle(() => [...document.querySelectorAll(
          '#damage-table tbody button')].find((button) => button.textContent.trim() === 'Fireball'));
      await button.evaluate((element) => element.scrollIntoView({block: 'center'}));
      const row = await button.boundingBox();
      await tab.page.touchscreen.tap(row.x + row.width / 2, row.y + row.height / 2);
      await waitForResults(tab, ['88', null, null], 'Fireball, tapped in its table');
      await tab.close();
    });
  }

  it('asks nothing of another address, and breaches nothing of its security policy', async () => {
    const tab = await open();
    await tab.retype('#level', '12');
    await tab.click('#about');
    await tab.press('Escape');
    await tab.page.waitForNetworkIdle({idleTime: 500, timeout: 10000});
    assert.deepEqual(tab.requests.filter((url) => !url.startsWith(server.url)), []);
    assert.deepEqual(await tab.evaluate(() => window.arvandelViolations), []);
    assert.deepEqual(tab.problems, [], 'the page reports no error');
    await tab.close();
  });

  it('has no WCAG 2.1 A or AA violation with kept set-ups listed, and fits them on a phone',
     async () => {
    const date = new Date().toISOString();
    const setups = JSON.stringify({version: 1, setups: [
      {id: 'a', name: 'Level 12, magic 3, sorcery 2', fragment: 'level=12&magic=3&sorcery=2', date},
      {id: 'b', name: '<b>Markup</b>, shown as it is, in a name that wraps', fragment: 'level=4',
       date},
      {id: 'c', name: 'Level 30', fragment: 'level=30', date},
      'no set-up',
    ]});
    const screenshots = {1280: 'arvandel-web-setups.png', 390: 'arvandel-web-setups-phone.png'};
    for (const viewport of [{width: 1280, height: 900}, {width: 390, height: 844, ...phone},
                            {width: 320, height: 568, ...phone}]) {
      const tab = await open('', {viewport});
      await tab.evaluate((value) => localStorage.setItem('arvandel-setups', value), setups);
      await tab.page.reload();
      await ready(tab);
      await tab.waitFor(() => document.querySelectorAll('#setups-list li').length === 4);
      await tab.click('#setups-list li:nth-child(1) button[data-action="open"]');
      await tab.click('#setups-list li:nth-child(3) button[data-action="delete"]');
      await tab.waitFor(() => !document.getElementById('setups-undo').hidden);
      await axe(tab, `with kept set-ups listed, ${viewport.width} px wide`);
      const layout = await tab.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth,
        width: window.innerWidth,
        small: [...document.querySelectorAll('#setups button:not([hidden])')]
                   .filter((button) => button.getBoundingClientRect().height < 44)
                   .map((button) => button.textContent),
      }));
      assert.ok(layout.scrollWidth <= layout.width,
                `nothing scrolls sideways: ${layout.scrollWidth} > ${layout.width}`);
      if (layout.width < 600)
        assert.deepEqual(layout.small, [], 'in one column, buttons are 44 px high at least');
      if (screenshots[viewport.width]) {
        await tab.evaluate(() => document.getElementById('setups').scrollIntoView());
        await tab.screenshot(join(site, screenshots[viewport.width]));
      }
      await tab.close();
    }
  });

  it('saves screenshots of the page on a desktop, in English and German, and of the tables',
     async () => {
    const desktop = {width: 1000, height: 760, deviceScaleFactor: 1};
    const tab = await open('', {viewport: desktop});
    await tab.screenshot(join(site, 'arvandel-web.png'));
    await tab.page.evaluate(() => document.getElementById('every-spell').scrollIntoView());
    await tab.screenshot(join(site, 'arvandel-web-tables.png'));
    await tab.close();
    const german = await launchChromium('de-DE');
    try {
      const tab = await german.open(server.url + 'index.html#level=12.5&artefact=12.5',
                                    {viewport: desktop});
      await ready(tab);
      assert.equal(await tab.value('#level'), '12,5');
      await tab.screenshot(join(site, 'arvandel-web-de.png'));
    } finally {
      await german.close();
    }
  });
});

// The page's site assembled again from the built core module, as release `version`, into a
// folder of its own; `mark` makes its core module differ from the built one, as a new build's
// would.
function release(version, mark) {
  const folder = mkdtempSync(join(tmpdir(), 'arvandel-release-'));
  const module = join(folder, 'module');
  cpSync(join(site, 'web', 'module'), module, {recursive: true});
  writeFileSync(join(module, 'arvandel-core.js'),
                readFileSync(join(module, 'arvandel-core.js'), 'utf8') + `\n// ${mark}\n`);
  execFileSync('cmake', [
    `-DSOURCE=${repository}`, `-DSITE=${folder}`, `-DMODULE=${module}`,
    `-DNODE=${process.execPath}`, `-DPRERENDER=${join(site, 'web', 'arvandel_prerender.js')}`,
    `-DCONVERT=${execFileSync('sh', ['-c', 'command -v convert']).toString().trim()}`,
    `-DVERSION=${version}`, '-DDESCRIPTION=Arvandel', '-DSOURCE_ARCHIVE=', '-DPRECOMPRESS=OFF',
    '-P', join(repository, 'web', 'site.cmake'),
  ], {stdio: 'pipe'});
  rmSync(module, {recursive: true, force: true});
  return folder;
}

describe('Chromium visits after the first', {timeout: 180000}, () => {
  let releases = [];
  after(() => {
    for (const folder of releases)
      rmSync(folder, {recursive: true, force: true});
  });

  it('opens without a connection, and a new release replaces the kept one whole', async () => {
    assert.ok(existsSync(join(site, 'web', 'module')), 'the built core module is there');
    releases = [release('90.0.0', 'release a'), release('90.0.1', 'release b')];
    const host = await serve(releases[0]);
    const tab = await browser.open(null);
    // The page shows one release: its version, and every file it loaded of that release alone.
    const shows = async (version) => {
      await ready(tab);
      const folder = releases[version === '90.0.0' ? 0 : 1];
      const ownFiles = new Set(readdirSync(folder));
      assert.match(await tab.evaluate(() => document.body.textContent),
                   new RegExp(`Arvandel ${version.replaceAll('.', '\\.')}\\b`));
      const loaded = await tab.evaluate(() => [
        ...performance.getEntriesByType('resource').map((entry) => entry.name),
        ...[...document.querySelectorAll('script[src], link[href]')].map((element) =>
            element.src || element.href),
      ]);
      for (const url of loaded) {
        const name = decodeURIComponent(new URL(url).pathname.slice(1));
        // A name with a hash in it that both releases hold is the same file in both.
        if (/^arvandel-[a-z]+-[0-9a-f]{12}\./.test(name))
          assert.ok(ownFiles.has(name), `${version}: ${name} is of this release`);
      }
      assert.equal(await tab.evaluate(() => document.getElementById('damage-result')
                                                .textContent.trim()), '22');
    };
    try {
      await tab.goto(host.url + 'index.html');
      await shows('90.0.0');
      await tab.waitFor(() => navigator.serviceWorker.controller !== null,
                        {timeout: 30000, message: 'the service worker takes over'});

      await tab.page.setOfflineMode(true);
      await tab.page.reload();
      await shows('90.0.0');
      await tab.page.setOfflineMode(false);

      host.serveFrom(releases[1]);
      await tab.page.reload();
      await shows('90.0.0');
      await tab.waitFor(async () => {
        const names = await caches.keys();
        return names.length === 1 && names[0].startsWith('arvandel-90.0.1-');
      }, {timeout: 30000, message: 'the new release is kept, and the old one dropped'});
      await tab.page.reload();
      await shows('90.0.1');

      await tab.page.setOfflineMode(true);
      await tab.page.reload();
      await shows('90.0.1');
      await tab.retype('#level', '12');
      await waitForResults(tab, ['44', '66', '14'], 'offline, the page computes');
    } finally {
      await tab.close();
      await host.close();
    }
  });
});
