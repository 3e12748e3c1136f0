// The three browser engines the page is tested in, all from Debian's packages, behind one small
// interface, so that the same checks run in each:
//   chromium  Debian's Chromium, headless, through puppeteer-core (DevTools protocol)
//   firefox   Firefox ESR, headless, through puppeteer-core over WebDriver BiDi
//   webkit    WebKitGTK's MiniBrowser on the X display in DISPLAY (scripts/build-web starts a
//             private one), through WebKitWebDriver and selenium-webdriver, in the language of
//             its processes' locale
// const browser = await launch('firefox', 'de-DE'); const tab = await browser.open(url);
// A tab types, clicks and presses keys as a user does (real key and mouse events), and reads
// the page by selectors and scripts. Each engine is started in at most `startTimeout`.
import {spawn, spawnSync} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, renameSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';
import {Builder, By, Key} from 'selenium-webdriver';

export const engineNames = ['chromium', 'firefox', 'webkit'];

// The languages each engine is tested in, with the separator the page must then use, and the
// locale that gives WebKitGTK its language.
export const languages = [
  {tag: 'en-US', locale: 'en_US.UTF-8', decimal: '.'},
  {tag: 'de-DE', locale: 'de_DE.UTF-8', decimal: ','},
];

export const startTimeout = 30000;

const settle = (milliseconds) => new Promise((done) => setTimeout(done, milliseconds));

// Rejects with `what` if `promise` takes longer than `milliseconds`.
function bounded(promise, milliseconds, what) {
  let timer;
  return Promise.race([
    Promise.resolve(promise).finally(() => clearTimeout(timer)),
    new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`${what}: no answer in ${milliseconds} ms`)),
                         milliseconds);
    }),
  ]);
}

// What every tab offers on top of the engine's own few calls.
class Tab {
  // Polls `fn` in the page until it returns something truthy, and returns that.
  async waitFor(fn, {args = [], timeout = 10000, message = ''} = {}) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
      try {
        last = await this.evaluate(fn, ...args);
        if (last)
          return last;
      } catch (error) {
        // A navigation under way ends a script; try again.
        last = error;
      }
      if (Date.now() > end)
        throw new Error(`${message || 'waiting'}: not so after ${timeout} ms (${fn}) → ${last}`);
      await settle(50);
    }
  }

  text(selector) {
    return this.evaluate((selector) => document.querySelector(selector)?.textContent, selector);
  }

  value(selector) {
    return this.evaluate((selector) => document.querySelector(selector)?.value, selector);
  }

  attribute(selector, name) {
    return this.evaluate((selector, name) => document.querySelector(selector)?.getAttribute(name),
                         selector, name);
  }

  focused() {
    return this.evaluate(() => document.activeElement?.id ?? null);
  }

  hash() {
    return this.evaluate(() => location.hash);
  }

  // Replaces a text field's text by typing, as a user does: click into it, select all, type.
  async retype(selector, text) {
    await this.click(selector);
    await this.selectAll();
    if (text === '')
      await this.press('Backspace');
    else
      await this.type(text);
  }
}

// Chromium and Firefox: one puppeteer page.
class PuppeteerTab extends Tab {
  constructor(page, browser) {
    super();
    this.page = page;
    this.browser = browser;
    this.problems = [];
    page.on('pageerror', (error) => this.problems.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error')
        this.problems.push(message.text());
    });
  }

  async goto(url) {
    await this.page.goto(url, {waitUntil: 'load', timeout: 30000});
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async click(selector) {
    await this.page.click(selector);
  }

  async selectAll() {
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('KeyA');
    await this.page.keyboard.up('Control');
  }

  // Types text into what has the focus, a key at a time.
  async type(text) {
    await this.page.keyboard.type(text);
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  // Chooses an option of a <select> as the page's own code sees a choice: input and change.
  async choose(selector, value) {
    const chosen = await this.page.select(selector, value);
    if (!chosen.includes(value))
      throw new Error(`${selector} has no option ${value}`);
  }

  async screenshot(path, {fullPage = false} = {}) {
    await this.page.screenshot({path, fullPage});
  }

  // Makes the page `width` × `height` CSS pixels; returns the width it has.
  async resize(width, height) {
    await this.page.setViewport({width, height});
    return width;
  }

  async close() {
    await this.page.close();
  }

  // Another tab beside this one, in its context (so with its storage).
  async openBeside(url) {
    const page = await this.page.browserContext().newPage();
    await this.browser.prepare?.(page);
    await page.setViewport(this.page.viewport());
    const tab = new PuppeteerTab(page, this.browser);
    if (url)
      await tab.goto(url);
    return tab;
  }
}

class PuppeteerBrowser {
  constructor(name, language, browser, prepare) {
    this.name = name;
    this.language = language;
    this.browser = browser;
    this.prepare = prepare;
  }

  // A new tab, in a context of its own (no cookies, storage or service worker from another),
  // made with puppeteer's `context` options.
  async open(url, {viewport = {width: 1000, height: 800}, context: options = {}} = {}) {
    const context = await this.browser.createBrowserContext(options);
    const page = await context.newPage();
    await this.prepare?.(page);
    await page.setViewport(viewport);
    const tab = new PuppeteerTab(page, this);
    if (url)
      await tab.goto(url);
    tab.close = () => context.close();
    return tab;
  }

  close() {
    return this.browser.close();
  }
}

// Chromium's switches for a quiet, offline-friendly headless run: nothing reaches out to the
// network for updates, sign-in or field trials.
export const chromiumArguments = [
  '--no-sandbox', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--disable-default-apps', '--no-first-run', '--disable-quic',
  '--disable-field-trial-config',
];

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// Debian's Chromium, headless, in `language`. The language reaches the page through --lang
// and the Accept-Language of every request; a page of this browser is prepared with the same
// locale through DevTools, which headless Chromium otherwise ignores for navigator.language.
export async function launchChromium(language, {extraArguments = []} = {}) {
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    timeout: startTimeout,
    protocolTimeout: 60000,
    args: [...chromiumArguments, `--lang=${language}`, `--accept-lang=${language}`,
           ...extraArguments],
  });
  return new PuppeteerBrowser('chromium', language, browser, async (page) => {
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', {locale: language});
    await page.setExtraHTTPHeaders({'Accept-Language': language});
  });
}

// Firefox ESR, headless, over WebDriver BiDi; its language comes from its preferences.
async function launchFirefox(language) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    timeout: startTimeout,
    protocolTimeout: 60000,
    extraPrefsFirefox: {
      'intl.accept_languages': language,
      'intl.locale.requested': language,
      // Scroll bars that take room, as on a desktop without overlay scroll bars, so that a
      // page too wide for the room beside one shows it (headless, they do so already; this
      // keeps it so where GTK would lay them over the page).
      'widget.gtk.overlay-scrollbars.enabled': false,
      // Nothing reaches out to the network.
      'app.update.enabled': false,
      'browser.safebrowsing.malware.enabled': false,
      'browser.safebrowsing.phishing.enabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
    },
  });
  return new PuppeteerBrowser('firefox', language, browser);
}

const webdriverKeys = {
  Escape: Key.ESCAPE, Enter: Key.ENTER, Tab: Key.TAB, Backspace: Key.BACK_SPACE,
  ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, End: Key.END, Home: Key.HOME, ' ': Key.SPACE,
  Space: Key.SPACE,
};

// WebKit: the one window of a MiniBrowser session.
class WebDriverTab extends Tab {
  constructor(driver) {
    super();
    this.driver = driver;
  }

  async goto(url) {
    // A new document every time, even where only the fragment differs from the last address.
    await this.driver.get('about:blank');
    await this.driver.get(url);
  }

  evaluate(fn, ...args) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
  }

  async element(selector) {
    return this.driver.findElement(By.css(selector));
  }

  // WebKitWebDriver finds no place to click on an element whose box is not laid out yet (under
  // content-visibility: auto, far below the screen); a visitor scrolls to it first, and so does
  // this.
  async click(selector) {
    const element = await this.element(selector);
    await this.driver.executeScript('arguments[0].scrollIntoView({block: "center"});', element);
    await element.click();
  }

  async selectAll() {
    await this.driver.actions().keyDown(Key.CONTROL).sendKeys('a').keyUp(Key.CONTROL).perform();
  }

  async type(text) {
    await this.driver.actions().sendKeys(text).perform();
  }

  async press(key) {
    const named = webdriverKeys[key];
    if (!named)
      throw new Error(`no WebDriver key for ${key}`);
    await this.driver.actions().sendKeys(named).perform();
  }

  // Chooses an option by clicking it, which WebDriver defines as choosing it in its <select>.
  async choose(selector, value) {
    const option = await this.driver.executeScript(
        'return [...document.querySelector(arguments[0]).options]' +
            '.find((option) => option.value === arguments[1]);', selector, value);
    if (!option)
      throw new Error(`${selector} has no option ${value}`);
    await option.click();
  }

  async screenshot(path) {
    writeFileSync(path, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
  }

  // MiniBrowser's window is its page, with no frame or bars around it; it is never narrower
  // than its toolbar once was (447 px), and says so in the width it returns.
  async resize(width, height) {
    return (await this.driver.manage().window().setRect({width, height})).width;
  }

  async close() {
    await this.driver.get('about:blank');
  }
}

// An unused TCP port of 127.0.0.1.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// What start() started and has not stopped: stopped when this process ends, however it ends.
const running = new Set();
process.on('exit', () => {
  for (const child of running)
    child.kill('SIGKILL');
});

// Starts a program and stops it again on stop(); its output is kept for an error message.
function start(command, args, options = {}) {
  const child = spawn(command, args, {stdio: ['ignore', 'pipe', 'pipe'], ...options});
  running.add(child);
  child.output = '';
  for (const stream of [child.stdout, child.stderr].filter(Boolean))
    stream.on('data', (data) => { child.output = (child.output + data).slice(-4000); });
  child.exited = new Promise((done) => child.on('exit', done));
  child.on('exit', () => running.delete(child));
  child.stop = async () => {
    if (child.exitCode === null && child.signalCode === null) {
      child.kill('SIGTERM');
      await bounded(child.exited, 5000, command).catch(() => child.kill('SIGKILL'));
    }
  };
  return child;
}

// A folder holding `locale` (e.g. "de_DE.UTF-8"), made with localedef from the sources of
// Debian's locales package the first time, so that the machine's own locales need not change;
// LOCPATH points the C library at it. Without it, WebKitGTK falls back to English.
function localeFolder(locale) {
  const folder = process.env.ARVANDEL_LOCALES || join(tmpdir(), `arvandel-locales-${process.getuid()}`);
  if (!existsSync(join(folder, locale, 'LC_NUMERIC'))) {
    const [name, charmap] = locale.split('.');
    const made = mkdtempSync(join(tmpdir(), 'arvandel-locale-'));
    // localedef reports harmless warnings with exit status 1; the file decides.
    spawnSync('localedef', ['-i', name, '-f', charmap, join(made, locale)], {stdio: 'ignore'});
    if (!existsSync(join(made, locale, 'LC_NUMERIC')))
      throw new Error(`localedef could not make ${locale} (Debian's locales package has its sources)`);
    mkdirSync(folder, {recursive: true});
    try {
      renameSync(join(made, locale), join(folder, locale));
    } catch {
      // made meanwhile by another run
    }
    rmSync(made, {recursive: true, force: true});
  }
  return folder;
}

export const miniBrowserPath = process.env.MINIBROWSER ||
    '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebKitGTK takes the page's language from the locale of its processes.
async function launchWebKit(language) {
  const {locale} = languages.find((known) => known.tag === language) ||
      {locale: `${language.replace('-', '_')}.UTF-8`};
  if (!process.env.DISPLAY)
    throw new Error('WebKit needs an X display in DISPLAY: scripts/build-web starts a private one');
  let driver;
  let server;
  try {
    const port = await freePort();
    server = start(process.env.WEBKITWEBDRIVER || '/usr/bin/WebKitWebDriver', [`--port=${port}`], {
      env: {
        ...process.env, LANG: locale, LC_ALL: locale, LANGUAGE: '',
        LOCPATH: localeFolder(locale),
        // No GPU here: WebKit draws with its CPU paths, without trying DMA buffers first.
        WEBKIT_DISABLE_DMABUF_RENDERER: '1', LIBGL_ALWAYS_SOFTWARE: '1',
      },
    });
    const url = `http://127.0.0.1:${port}`;
    await bounded((async () => {
      for (;;) {
        try {
          if ((await (await fetch(`${url}/status`)).json()).value?.ready)
            return;
        } catch {
          // not listening yet
        }
        if (server.exitCode !== null)
          throw new Error(`WebKitWebDriver stopped: ${server.output}`);
        await settle(100);
      }
    })(), startTimeout, 'WebKitWebDriver');
    driver = await bounded(new Builder().usingServer(url).withCapabilities({
      'browserName': 'MiniBrowser',
      'webkitgtk:browserOptions': {binary: miniBrowserPath, args: ['--automation']},
    }).build(), startTimeout, 'MiniBrowser');
    await driver.manage().setTimeouts({script: 30000, pageLoad: 30000});
    await driver.manage().window().setRect({width: 1000, height: 800});
  } catch (error) {
    await server?.stop();
    throw new Error(`${error.message}\n${server?.output || ''}`);
  }
  const tab = new WebDriverTab(driver);
  return {
    name: 'webkit',
    language,
    driver,
    async open(url) {
      if (url)
        await tab.goto(url);
      return tab;
    },
    async close() {
      await bounded(driver.quit(), 10000, 'closing MiniBrowser').catch(() => {});
      await server.stop();
    },
  };
}

// One engine in one browser language.
export function launch(engine, language) {
  const launcher = {chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit}[engine];
  if (!launcher)
    throw new Error(`unknown engine ${engine}`);
  return bounded(launcher(language), startTimeout + 10000, `starting ${engine}`);
}
