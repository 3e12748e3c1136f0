// End-to-end test of the web page itself, as a visitor uses it, in headless Chromium:
//   node page.test.mjs <build-web folder>
// For an English and a German browser: the page loads and draws the window at its fixed size,
// typing and choosing with real key and mouse events recomputes the results that the page
// announces to screen readers, the "?" button opens the information box and Enter closes it,
// and a link with the inputs in its fragment restores them; the tables of every spell under the
// window show its figures, sort, and select a spell when a row is chosen; and a browser without
// WebGL gets a message in words instead of a blank page. Screenshots of the page are saved
// beside it: arvandel-web.png (English), arvandel-web-de.png, and at twice the pixel density
// arvandel-web@2x.png; the whole page with the tables, arvandel-web-tables.png, and at a phone's
// width, arvandel-web-tables-phone.png.
import assert from 'node:assert/strict';
import {resolve} from 'node:path';
import {launchChromium, openPage, serve} from './browser.mjs';

const site = resolve(process.argv[2] || 'build-web');
const window = {width: 592, height: 387};
// Where the controls sit in the window, in CSS pixels from its top left corner.
const at = {
  txtLev: {x: 152, y: 33},
  cboDamageS: {x: 180, y: 186},
  helpButton: {x: 580, y: 12},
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
  await page.waitForFunction(
      () => document.getElementById('arvandel-loading').hidden &&
            document.getElementById('arvandel-status').textContent !== '',
      {timeout: 120000});
  // The first frame is drawn on the next animation frame after the window is shown.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  assert.deepEqual(problems, [], 'the page reports no error');
  page.problems = problems;
  return page;
}

const announcement = (page) => page.$eval('#arvandel-status', (status) => status.textContent);

async function canvasBox(page) {
  const box = await (await page.$('#arvandel-canvas')).boundingBox();
  return box;
}

async function clickAt(page, point) {
  const box = await canvasBox(page);
  await page.mouse.click(box.x + point.x, box.y + point.y);
}

async function pictureOf(page, area) {
  const box = await canvasBox(page);
  return page.screenshot({clip: {x: box.x + area.x, y: box.y + area.y, width: area.width,
                                 height: area.height}});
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
  await page.waitForFunction(() => document.getElementById('arvandel-status').textContent
                                       .startsWith('Magic Fist, Direct Damage: 44.'));
  assert.match(await page.evaluate(() => location.hash), /(^#|&)level=12\.5(&|$)/,
               'the address holds the level, with a decimal point');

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
  await page.waitForSelector('#arvandel-spells:not([hidden]) tbody tr');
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
    await page.waitForSelector('#arvandel-spells:not([hidden]) tbody tr');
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
  let browser = await launchChromium('en-US', {deviceScaleFactor: 2});
  try {
    await screenshot(browser, 'en-US', 2, 'arvandel-web@2x.png');
  } finally {
    await browser.close();
  }
  browser = await launchChromium('en-US', {extraArguments: ['--disable-3d-apis']});
  try {
    const page = await openPage(browser, 'en-US');
    await page.goto(server.url + 'index.html');
    await page.waitForSelector('#arvandel-error:not([hidden])', {timeout: 30000});
    assert.match(await page.$eval('#arvandel-error', (error) => error.textContent), /WebGL/);
    console.log('page.test: without WebGL the page says so');
  } finally {
    await browser.close();
  }
  console.log('page.test: screenshots arvandel-web.png, arvandel-web-de.png, arvandel-web@2x.png, ' +
              'arvandel-web-tables.png, arvandel-web-tables-phone.png');
} finally {
  await server.close();
}
