// What the browser tests and the page benchmark share: a static web server for a folder on
// 127.0.0.1, and Debian's Chromium, headless, in a given language.
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, sep} from 'node:path';
import puppeteer from 'puppeteer-core';

const mimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
  '.md': 'text/plain; charset=utf-8',
};

// Serves `folder` (and `pages`, a map of extra paths to HTML made on the fly) on an unused
// port of 127.0.0.1. With `gzip`, a file with a .gz copy beside it is sent compressed to a
// browser that accepts it, as a static host does. Resolves to {url, close(), bytesSent(),
// serveFrom(folder)}; serveFrom puts another folder at the same address, as a new release.
export function serve(folder, {pages = {}, gzip = false} = {}) {
  let sent = 0;
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const count = (body) => {
      sent += Buffer.byteLength(body);
      response.end(body);
    };
    if (path in pages) {
      response.writeHead(200, {'Content-Type': mimeTypes['.html'], 'Cache-Control': 'no-store'});
      count(pages[path]);
      return;
    }
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== folder && !file.startsWith(folder + sep)) {
      response.writeHead(403).end();
      return;
    }
    let compressed = false;
    let size;
    try {
      if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        try {
          size = statSync(file + '.gz').size;
          compressed = true;
        } catch {}
      }
      if (!compressed)
        size = statSync(file).size;
    } catch {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': mimeTypes[extname(file)] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-store',
    };
    if (compressed)
      headers['Content-Encoding'] = 'gzip';
    response.writeHead(200, headers);
    sent += size;
    createReadStream(compressed ? file + '.gz' : file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => server.close(done)),
        serveFrom: (other) => { folder = other; },
        bytesSent: () => sent,
      });
    });
  });
}

// The browser language a locale name stands for: "de_DE.UTF-8" -> "de-DE"; "C", "POSIX" and
// nothing -> "en-US".
export function languageOfLocale(locale) {
  const match = /^([a-z]{2,3})(?:_([A-Z]{2}))?/.exec(locale || '');
  if (!match)
    return 'en-US';
  return match[2] ? `${match[1]}-${match[2]}` : match[1];
}

// Debian's Chromium, headless, with WebGL through SwiftShader, in `language`; kept off the
// network, which it would otherwise try to reach for updates and sign-in.
export async function launchChromium(language, {deviceScaleFactor = 1, extraArguments = []} = {}) {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-default-apps', '--no-first-run', '--disable-quic',
      `--lang=${language}`, `--accept-lang=${language}`,
      `--force-device-scale-factor=${deviceScaleFactor}`, ...extraArguments,
    ],
    defaultViewport: {width: 1000, height: 700, deviceScaleFactor},
  });
  return browser;
}

// A new page in its own browser context whose language is `language` to the page's scripts,
// as the user's language setting makes it. Headless Chromium keeps navigator.languages
// English whatever --lang says, so the page is told through DevTools as well.
export async function openPage(browser, language) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setExtraHTTPHeaders({'Accept-Language': language});
  const session = await page.createCDPSession();
  await session.send('Emulation.setLocaleOverride', {locale: language});
  await page.evaluateOnNewDocument((language) => {
    Object.defineProperty(navigator, 'language', {get: () => language});
    Object.defineProperty(navigator, 'languages', {get: () => [language]});
  }, language);
  return page;
}
