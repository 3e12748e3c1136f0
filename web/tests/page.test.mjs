// End-to-end test of the web page itself, as a visitor uses it, in headless Chromium:
//   node page.test.mjs <build-web folder>
// For an English and a German browser: the page loads and draws the window at its fixed size,
// typing and choosing with real key and mouse events recomputes the results that the page
// announces to screen readers, the "?" button opens the information box and Enter closes it,
// Tab leaves the window for the rest of the page and Shift+Tab comes back, and a link with the
// inputs in its fragment restores them, on loading and when pasted into the open page; the
// tables of every spell under the window show its figures, sort, and select a spell when a row
// is chosen. On phones, upright and turned (touch, three times the pixel density, 390 and
// 320 px wide), the whole window is on the screen, and taps and typing reach the control under
// the finger. After the first visit the page opens without a connection, and a new release of
// the page, built from the same program with another version, replaces the old one whole. A
// browser without WebGL gets a message in words instead of a blank page. Screenshots of the
// page are saved beside it: arvandel-web.png (English), arvandel-web-de.png, at twice the pixel
// density arvandel-web@2x.png, on a phone arvandel-web-phone.png and
// arvandel-web-phone-landscape.png, and the whole page with the tables, arvandel-web-tables.png,
// and at a phone's width, arvandel-web-tables-phone.png.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {launchChromium, openPage, serve} from './browser.mjs';

const site = resolve(process.argv[2] || 'build-web');
const source = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const window = {width: 592, height: 387};
// Where the controls sit in the window, in CSS pixels from its top left corner.
const at = {
  txtLev: {x: 152, y: 33},
  cboDamageS: {x: 180, y: 186},
  cboDamageSArrow: {x: 222, y: 186},
  helpButton: {x: 580, y: 12},
  boxOkButton: {x: 393, y: 309},
  // Where the information box opens: base powers, away from any blinking text cursor.
  boxArea: {x: 240, y: 140, width: 95, height: 120},
};

async function startPage(browser, language, fragment = '', viewport = null) {
  const page = await openPage(browser, language);
  if (viewport)
    await page.setViewport(viewport);
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error')
      problems.push(message.text());
  });
  await page.goto(server.url + 'index.html' + fragment);
  await windowShown(page);
  assert.deepEqual(problems, [], 'the page reports no error');
  page.problems = problems;
  return page;
}

async function windowShown(page) {
  await page.waitForFunction(
      () => document.getElementById('arvandel-loading').hidden &&
            document.getElementById('arvandel-status').textContent !== '',
      {timeout: 120000});
  // The first frame is drawn on the next animation frame after the window is shown.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

const settle = (milliseconds) => new Promise((done) => setTimeout(done, milliseconds));

const announcement = (page) => page.$eval('#arvandel-status', (status) => status.textContent);

async function canvasBox(page) {
  const box = await (await page.$('#arvandel-canvas')).boundingBox();
  return box;
}

// Where a point of the window is on the page, with the window scaled to the canvas.
async function onPage(page, point) {
  const box = await canvasBox(page);
  const scale = box.width / window.width;
  return {x: box.x + point.x * scale, y: box.y + point.y * scale, scale};
}

async function clickAt(page, point) {
  const {x, y} = await onPage(page, point);
  await page.mouse.click(x, y);
}

async function pictureOf(page, area) {
  const {x, y, scale} = await onPage(page, area);
  return page.screenshot({clip: {x, y, width: area.width * scale, height: area.height * scale}});
}

async function checkVisitor(browser, language, decimal) {
  const page = await startPage(browser, language);
  assert.equal(await page.title(), 'Arvandel');
  const box = await canvasBox(page);
  assert.deepEqual([box.width, box.height], [window.width, window.height],
                   'the window keeps its size in the page');
  const viewport = page.viewport();
  assert.ok(Math.abs(box.x + box.width / 2 - viewport.width / 2) <= 1, 'the window is centred');
  assert.equal(
      await announcement(page),
      'Magic Fist, Direct Damage: 22. Bind Wound, Hitpoints: 33. Raise Skeletons, Creatures: 7.');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'arvandel-canvas',
               'typing goes to the window at once');

  // The level, typed: 12.5 is read as 12 (halves to even), so Magic Fist deals 20 × 2.2.
  await clickAt(page, at.txtLev);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(`12${decimal}5`);
  // "12" alone gives the same figure: the address, which holds the whole text, tells when the
  // last key has arrived.
  await page.waitForFunction(() => /(^#|&)level=12\.5(&|$)/.test(location.hash), {timeout: 10000})
      .catch(async () => assert.fail(`the address holds the level, with a decimal point: ${
          await page.evaluate(() => location.hash)}`));
  assert.match(await announcement(page), /^Magic Fist, Direct Damage: 44\./);

  // A spell chosen from the list: opened with the mouse, the next one taken with the keys.
  await clickAt(page, at.cboDamageS);
  await new Promise((done) => setTimeout(done, 300));
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('arvandel-status').textContent
                                       .startsWith('Magic Arrow, Direct Damage: 66.'));
  assert.match(await page.evaluate(() => location.hash), /(^#|&)damage=Magic%20Arrow(&|$)/);

  // Text typed after the chosen spell chooses nothing, in the window or in the page: at the
  // next change (level 5) the page still names Magic Arrow.
  await page.keyboard.press('End');
  await page.keyboard.type('zz');
  await clickAt(page, at.txtLev);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type('5');
  await page.waitForFunction(() => document.getElementById('arvandel-status').textContent
                                       .startsWith('Magic Arrow, Direct Damage: 45.'));
  assert.match(await page.evaluate(() => location.hash), /(^#|&)damage=Magic%20Arrow(&|$)/);

  // The information box opens over the window, and Enter closes it again.
  const before = await pictureOf(page, at.boxArea);
  await clickAt(page, at.helpButton);
  await new Promise((done) => setTimeout(done, 500));
  assert.notDeepEqual(await pictureOf(page, at.boxArea), before, 'the information box is open');
  await page.keyboard.press('Enter');
  await new Promise((done) => setTimeout(done, 500));
  assert.deepEqual(await pictureOf(page, at.boxArea), before, 'the information box is closed');
  await page.close();
}

// Tab from the last control goes on to what follows the window in the page (the spell tables'
// order, then the footer's links), and Shift+Tab from there comes back to the last control: the
// "?" button, which Space presses.
async function checkKeyboard(browser) {
  const page = await startPage(browser, 'en-US');
  // Once the tables are there, so that the page's order is complete.
  await page.waitForSelector('#arvandel-spells:not([aria-busy])');
  const focused = () => page.evaluate(() => document.activeElement.id);
  const tabOut = async () => {
    let presses = 0;
    while (await focused() === 'arvandel-canvas') {
      assert.ok(++presses <= 40, 'Tab leaves the window');
      await page.keyboard.press('Tab');
    }
    return presses;
  };
  assert.ok(await tabOut() > 10, 'Tab goes through the window\'s controls first');
  assert.equal(await focused(), 'arvandel-spells-order', 'Tab goes on to the next thing on the page');
  let presses = 0;
  while (await page.evaluate(() => !document.activeElement.matches('footer a'))) {
    assert.ok(++presses <= 200, 'Tab reaches the footer\'s links');
    await page.keyboard.press('Tab');
  }
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Licence');
  assert.ok(await page.$eval('footer a', (link) => link.matches(':focus-visible') &&
                             getComputedStyle(link).outlineStyle !== 'none'),
            'the link shows that it has the focus');

  await page.focus('#arvandel-spells-order');
  const before = await pictureOf(page, at.boxArea);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(), 'arvandel-canvas');
  await page.keyboard.press('Space');
  await settle(500);
  assert.notDeepEqual(await pictureOf(page, at.boxArea), before,
                      'Shift+Tab came back to the "?" button');
  await page.keyboard.press('Enter');
  await settle(500);
  await tabOut();
  assert.equal(await focused(), 'arvandel-spells-order', 'and Tab leaves again');
  await page.close();
}

async function checkFitsTheScreen(page, label) {
  const box = await canvasBox(page);
  const viewport = page.viewport();
  assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width &&
            box.y + box.height <= viewport.height, `${label}: the whole window is on the screen`);
  assert.ok(Math.abs(box.width / box.height - window.width / window.height) < 0.01,
            `${label}: the window keeps its proportions`);
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), viewport.width,
               `${label}: nothing to scroll sideways`);
  // Never below one pixel per pixel of the window, where Qt would draw it wrongly.
  const backing = await page.$eval('#arvandel-canvas', (canvas) => canvas.width);
  assert.ok(Math.abs(backing - Math.max(box.width * viewport.deviceScaleFactor, window.width)) <= 1,
            `${label}: drawn at the screen's pixel density`);
}

// A desktop browser's window narrower than the window, at one pixel per CSS pixel: the window
// is drawn whole, scaled down, what is typed shows, and a mouse click lands on the control
// under the pointer, the information box's OK too, with the tables under the window.
async function checkNarrowWindow(browser) {
  const page = await startPage(browser, 'en-US', '', {width: 400, height: 700, deviceScaleFactor: 1});
  await checkFitsTheScreen(page, '400 x 700');
  await page.waitForSelector('#arvandel-spells:not([aria-busy])');
  const levelField = {x: at.txtLev.x - 12, y: at.txtLev.y - 8, width: 30, height: 16};
  const before = await pictureOf(page, levelField);
  await clickAt(page, at.txtLev);
  await page.keyboard.press('End');
  await page.keyboard.type('2');
  await page.waitForFunction(() => document.getElementById('arvandel-status').textContent
                                       .startsWith('Magic Fist, Direct Damage: 44.'), {timeout: 10000});
  assert.notDeepEqual(await pictureOf(page, levelField), before, 'what is typed shows');

  const closed = await pictureOf(page, at.boxArea);
  await clickAt(page, at.helpButton);
  await settle(500);
  assert.notDeepEqual(await pictureOf(page, at.boxArea), closed, 'the information box is open');
  await clickAt(page, at.boxOkButton);
  await settle(500);
  assert.deepEqual(await pictureOf(page, at.boxArea), closed, 'a click on OK closes it');
  await page.close();
}

// Taps the level field and types a level on the on-screen keyboard.
async function tapLevel(page, label, level) {
  const {x, y} = await onPage(page, at.txtLev);
  await page.touchscreen.tap(x, y);
  await settle(300);
  await page.keyboard.press('End');
  for (let i = 0; i < 4; ++i)
    await page.keyboard.press('Backspace');
  await page.keyboard.type(level);
  await page.waitForFunction(
      (level) => new RegExp(`level=${level}(&|$)`).test(location.hash), {timeout: 10000}, level)
      .catch(() => assert.fail(`${label}: the tap reached the level field`));
}

async function checkPhone(browser) {
  const phone = {deviceScaleFactor: 3, isMobile: true, hasTouch: true};
  const page = await startPage(browser, 'en-US', '', {width: 390, height: 844, ...phone});
  await checkFitsTheScreen(page, '390 x 844');
  await tapLevel(page, '390 x 844', '12');
  assert.match(await announcement(page), /^Magic Fist, Direct Damage: 44\./);

  // A list opens by a tap on its arrow, and a tap on a spell chooses it: the next one down.
  const below = {x: at.cboDamageS.x - 60, y: at.cboDamageS.y + 14, width: 120, height: 40};
  const closed = await pictureOf(page, below);
  const arrow = await onPage(page, at.cboDamageSArrow);
  await page.touchscreen.tap(arrow.x, arrow.y);
  await settle(1000);
  assert.notDeepEqual(await pictureOf(page, below), closed, 'the list opens by tap');
  const next = await onPage(page, {x: at.cboDamageS.x, y: at.cboDamageS.y + 30});
  await page.touchscreen.tap(next.x, next.y);
  await page.waitForFunction(() => document.getElementById('arvandel-status').textContent
                                       .startsWith('Magic Arrow, Direct Damage:'), {timeout: 10000});
  await page.screenshot({path: resolve(site, 'arvandel-web-phone.png')});

  // Turned on its side, the page follows.
  await page.setViewport({width: 844, height: 390, ...phone});
  await settle(500);
  await checkFitsTheScreen(page, '844 x 390');
  await tapLevel(page, '844 x 390', '5');
  await tapLevel(page, '844 x 390', '12');
  await page.screenshot({path: resolve(site, 'arvandel-web-phone-landscape.png')});
  await page.close();

  const small = await startPage(browser, 'en-US', '', {width: 320, height: 568, ...phone});
  await checkFitsTheScreen(small, '320 x 568');
  await tapLevel(small, '320 x 568', '12');
  await small.close();
}

// The page's site assembled again from the built program, as release `version`, into a folder
// of its own; `mark` makes its program differ from the built one, as a new build's would.
function release(version, mark) {
  const folder = mkdtempSync(join(tmpdir(), 'arvandel-release-'));
  copyFileSync(join(site, 'arvandel.wasm'), join(folder, 'arvandel.wasm'));
  const program = readFileSync(join(site, 'arvandel.js'), 'utf8');
  writeFileSync(join(folder, 'arvandel.js'), program + `\n// ${mark}\n`);
  const cache = readFileSync(join(site, 'CMakeCache.txt'), 'utf8');
  const qt = /^Qt6_DIR:PATH=(.*)$/m.exec(cache);
  execFileSync('cmake', [`-DSOURCE=${source}`, `-DSITE=${folder}`, `-DVERSION=${version}`,
                         '-DDESCRIPTION=Arvandel', '-DHOMEPAGE=https://arvandel.example.org',
                         `-DQT_PREFIX=${qt ? resolve(qt[1], '../../..') : ''}`,
                         '-DPRECOMPRESS=OFF', '-P', join(source, 'web/site.cmake')],
               {stdio: 'ignore'});
  return folder;
}

// After a first visit the page opens without a connection; a new release at the same address
// replaces the kept one whole: a page is either all the old release or all the new one.
async function checkVisitsAfterTheFirst(browser) {
  const releases = [release('90.0.0', 'release a'), release('90.0.1', 'release b')];
  const host = await serve(releases[0], {gzip: true});
  const page = await openPage(browser, 'en-US');
  const shows = async (version) => {
    await windowShown(page);
    assert.match(await page.$eval('footer', (footer) => footer.textContent),
                 new RegExp(`Arvandel ${version.replaceAll('.', '\\.')} `));
    const program = await page.$eval('script[src^="arvandel-"]:not([src^="arvandel-page"])',
                                     (script) => script.getAttribute('src'));
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource')
                                                 .map((entry) => entry.name));
    const folder = releases[version === '90.0.0' ? 0 : 1];
    assert.ok(readFileSync(join(folder, 'index.html'), 'utf8').includes(program),
              `${version}: the page loads its own release's program`);
    for (const name of loaded.filter((url) => /\/arvandel-[^/]*\.(js|wasm|css)$/.test(url)))
      assert.ok(readFileSync(join(folder, 'index.html'), 'utf8')
                    .includes(name.slice(name.lastIndexOf('/') + 1)),
                `${version}: ${name} is of the same release`);
  };
  const kept = () => page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return (await caches.keys()).filter((name) => name.startsWith('arvandel-'));
  });
  try {
    await page.goto(host.url + 'index.html');
    await shows('90.0.0');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                               {timeout: 30000});

    await page.setOfflineMode(true);
    await page.reload();
    await shows('90.0.0');
    await page.setOfflineMode(false);

    host.serveFrom(releases[1]);
    await page.reload();
    await shows('90.0.0');
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0].startsWith('arvandel-90.0.1-');
    }, {timeout: 60000, polling: 500});
    await page.reload();
    await shows('90.0.1');
    assert.equal((await kept()).length, 1, 'only the new release is kept');

    await page.setOfflineMode(true);
    await page.reload();
    await shows('90.0.1');
    await tapLevel(page, 'offline', '12');
  } finally {
    await page.browserContext().close();
    await host.close();
    for (const folder of releases)
      rmSync(folder, {recursive: true, force: true});
  }
}

async function checkLink(browser, language) {
  // Level 5, magic skill 3 and artefact 10 %: Fireball deals 40 × 1.5 × 1.7. The class bonus
  // "abc" is ignored, as it would be if typed.
  const page = await startPage(
      browser, language, '#level=5&magic=3&artefact=10&class=abc&damage=Fireball&summon=Summon%20Imp');
  const text = await announcement(page);
  assert.match(text, /^Fireball, Direct Damage: 102\. /);
  assert.match(text, /Summon Imp, Creatures: /);

  // A link pasted into the address of the open page: Holy Word at level 3 with no bonus deals
  // 40 × 1.3 + 5; the address then holds all the inputs, those the link left out as they were.
  await page.evaluate(() => {
    location.hash = '#level=3&magic=0&artefact=0&damage=Holy%20Word';
  });
  await page.waitForFunction(() => document.getElementById('arvandel-status').textContent
                                       .startsWith('Holy Word, Direct Damage: 57.'));
  await page.waitForFunction(() => location.hash.includes('summon=Summon%20Imp'));
  assert.match(await page.evaluate(() => location.hash),
               /^#level=3&magic=0&sorcery=0&artefact=0&class=0&grail=0&damage=Holy%20Word&/);

  // A browser that refuses to replace the address (as Safari does after 100 times in 30 s)
  // stops neither the window nor the announcements: levels 4 and 6 give 61 and 69.
  await page.evaluate(() => {
    history.replaceState = () => {
      throw new DOMException('Too many calls', 'SecurityError');
    };
  });
  for (const [level, damage] of [[4, 61], [6, 69]]) {
    await page.evaluate((level) => {
      location.hash = `#level=${level}`;
    }, level);
    await page.waitForFunction((damage) => document.getElementById('arvandel-status').textContent
                                   .startsWith(`Holy Word, Direct Damage: ${damage}.`), {}, damage);
  }
  assert.equal(await page.evaluate(() => location.hash), '#level=6');
  assert.deepEqual(page.problems, [], 'the page reports no error');
  await page.close();
}

// The tables of every spell under the window: the window's figures, sorted, and a row chosen
// by a click or by Enter selects its spell in the window, and the link follows.
async function checkTables(browser, language, decimal) {
  const page = await startPage(browser, language, '#level=5&magic=3&artefact=10');
  await page.waitForSelector('#arvandel-spells:not([aria-busy]) tbody tr');
  const rows = '#arvandel-spells tbody tr';
  assert.equal(await page.$$eval(rows, (all) => all.length), 56);
  const cells = (spell) => page.$eval(`${rows}[data-spell="${spell}"]`, (row) =>
      [...row.cells].map((cell) => cell.textContent));
  assert.deepEqual(await cells('Fireball'), ['Fireball', '40', '102']);
  assert.deepEqual(await cells('Hand of Death'), ['Hand of Death', '1', `Nr. of Lives: 2${decimal}55`]);
  const first = () => page.$eval(rows, (row) => row.dataset.spell);
  assert.equal(await first(), 'Disintegrate', 'strongest first');
  await page.select('#arvandel-spells-order', 'catalogue');
  assert.equal(await first(), 'Magic Fist', 'in catalogue order');

  await page.click(`${rows}[data-spell="Fireball"] td`);
  await page.waitForFunction(() => document.getElementById('arvandel-status').textContent
                                       .startsWith('Fireball, Direct Damage: 102.'));
  assert.match(await page.evaluate(() => location.hash), /(^#|&)damage=Fireball(&|$)/);
  await page.waitForSelector(`${rows}[data-spell="Fireball"][aria-current="true"]`);
  assert.equal(await page.$$eval(`${rows}[aria-current]`, (all) => all.length), 3,
               'one spell of each list is marked');

  await page.focus(`${rows}[data-spell="Guardian Angel"] button`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('arvandel-status').textContent
                                       .includes('Guardian Angel, Nr. of Lives: '));
  assert.match(await page.evaluate(() => location.hash), /(^#|&)spell=Guardian%20Angel(&|$)/);
  await page.close();
}

// The whole page with the tables, at a desktop's width and at a phone's, touched.
async function screenshotTables(browser) {
  for (const [viewport, file] of [
      [{width: 1000, height: 700}, 'arvandel-web-tables.png'],
      [{width: 390, height: 844, isMobile: true, hasTouch: true}, 'arvandel-web-tables-phone.png']]) {
    const page = await startPage(browser, 'en-US', '', viewport);
    await page.waitForSelector('#arvandel-spells:not([aria-busy]) tbody tr');
    await page.screenshot({path: resolve(site, file), fullPage: true});
    await page.close();
  }
}

async function screenshot(browser, language, deviceScaleFactor, file) {
  const page = await startPage(browser, language);
  await (await page.$('#arvandel-frame')).screenshot({path: resolve(site, file)});
  const backing = await page.$eval('#arvandel-canvas', (canvas) => [canvas.width, canvas.height]);
  assert.deepEqual(backing, [window.width * deviceScaleFactor, window.height * deviceScaleFactor],
                   'the window is drawn at the screen\'s pixel density');
  await page.close();
}

const server = await serve(site, {gzip: true});
try {
  for (const [language, decimal, file] of [['en-US', '.', 'arvandel-web.png'],
                                           ['de-DE', ',', 'arvandel-web-de.png']]) {
    const browser = await launchChromium(language);
    try {
      await checkVisitor(browser, language, decimal);
      await checkLink(browser, language);
      await checkTables(browser, language, decimal);
      await screenshot(browser, language, 1, file);
      if (language === 'en-US')
        await screenshotTables(browser);
      console.log(`page.test: ${language}: loads, computes, announces, restores a link, ` +
                  'tables every spell');
    } finally {
      await browser.close();
    }
  }
  let browser = await launchChromium('en-US');
  try {
    await checkKeyboard(browser);
    console.log('page.test: Tab leaves the window for the rest of the page, Shift+Tab comes back');
    await checkNarrowWindow(browser);
    console.log('page.test: in a narrow window the window is drawn whole and takes mouse clicks');
    await checkVisitsAfterTheFirst(browser);
    console.log('page.test: opens without a connection; a new release replaces the old whole');
  } finally {
    await browser.close();
  }
  browser = await launchChromium('en-US', {deviceScaleFactor: 2});
  try {
    await screenshot(browser, 'en-US', 2, 'arvandel-web@2x.png');
  } finally {
    await browser.close();
  }
  browser = await launchChromium('en-US', {deviceScaleFactor: 3});
  try {
    await checkPhone(browser);
    console.log('page.test: on phones the window fits the screen and works by touch');
  } finally {
    await browser.close();
  }
  browser = await launchChromium('en-US', {extraArguments: ['--disable-3d-apis']});
  try {
    const page = await openPage(browser, 'en-US');
    await page.goto(server.url + 'index.html');
    await page.waitForSelector('#arvandel-error:not([hidden])', {timeout: 30000});
    assert.match(await page.$eval('#arvandel-error', (error) => error.textContent), /WebGL/);
    assert.ok(await page.$eval('#arvandel-spells', (section) => section.hidden),
              'nor does it offer the tables of a program that cannot run');
    console.log('page.test: without WebGL the page says so');
  } finally {
    await browser.close();
  }
  console.log('page.test: screenshots arvandel-web.png, arvandel-web-de.png, arvandel-web@2x.png, ' +
              'arvandel-web-phone.png, arvandel-web-phone-landscape.png, arvandel-web-tables.png, ' +
              'arvandel-web-tables-phone.png');
} finally {
  await server.close();
}
