// A static web server for the built page on 127.0.0.1, as a static host serves it: a file with
// a .gz copy beside it goes out as that copy, any other text or WebAssembly file is gzipped on
// the way, to a browser that accepts gzip. Each response is logged with the bytes it sent and
// the bytes a host serving Brotli would have sent (the .br copy, or the file compressed at
// Brotli's highest quality), since Chromium asks for Brotli over HTTPS only.
// Run as a program, it serves a folder until stopped, and prints each response:
//   node serve.mjs <folder> [port]       (scripts/serve-web)
import {readFileSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
  '.md': 'text/plain; charset=utf-8',
  '.zip': 'application/zip',
  '.gz': 'application/gzip',
};
// What a host compresses: text, and WebAssembly, which is not compressed already.
const compressible = new Set(['.html', '.css', '.js', '.mjs', '.json', '.webmanifest', '.wasm',
                              '.svg', '.txt', '.md', '.ico']);

// The bytes of a file as sent with each encoding, kept while the file is unchanged.
const copies = new Map();
function encodings(file) {
  const {mtimeMs, size} = statSync(file);
  const key = `${file}\0${mtimeMs}\0${size}`;
  let found = copies.get(key);
  if (!found) {
    const body = readFileSync(file);
    const beside = (suffix, make) => {
      try {
        return readFileSync(file + suffix);
      } catch {
        return compressible.has(extname(file)) ? make(body) : null;
      }
    };
    found = {
      identity: body,
      gzip: beside('.gz', (data) => gzipSync(data, {level: 9})),
      br: beside('.br', (data) => brotliCompressSync(data, {
        params: {[constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: data.length},
      })),
    };
    copies.set(key, found);
  }
  return found;
}

// Serves `folder` on `port` of 127.0.0.1 (by default an unused one). Resolves to
//   {url, close(), serveFrom(folder), log, bytesSent()}:
// serveFrom puts another folder at the same address, as a new release does; log holds one
// {path, status, sent, gzip, br} per response (gzip and br: the bytes with that encoding), or,
// with `print`, each response is printed instead.
export function serve(folder, {port = 0, print = false} = {}) {
  const log = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    const entry = {path, status: 200, sent: 0, gzip: 0, br: 0};
    if (print) {
      response.on('finish', () => console.log(
          `${request.method} ${path} ${entry.status} ${entry.sent} bytes` +
          (entry.encoding ? ` ${entry.encoding}` : '')));
    } else {
      log.push(entry);
    }
    if (file !== folder && !file.startsWith(folder + sep)) {
      entry.status = 403;
      response.writeHead(403).end();
      return;
    }
    let copy;
    try {
      copy = encodings(file);
    } catch {
      entry.status = 404;
      response.writeHead(404).end();
      return;
    }
    const gzip = copy.gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? copy.gzip : copy.identity;
    entry.sent = body.length;
    entry.gzip = (copy.gzip || copy.identity).length;
    entry.br = (copy.br || copy.identity).length;
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': 'no-store',
    };
    if (copy.gzip)
      headers['Vary'] = 'Accept-Encoding';
    if (gzip)
      headers['Content-Encoding'] = entry.encoding = 'gzip';
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        log,
        bytesSent: () => log.reduce((sum, entry) => sum + entry.sent, 0),
        serveFrom: (other) => { folder = other; },
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  const [folder, port = '0'] = process.argv.slice(2);
  try {
    const server = await serve(resolve(folder), {port: Number(port), print: true});
    console.log(`Arvandel is at ${server.url}`);
  } catch (error) {
    console.error(`serve.mjs: ${error.message}`);
    process.exit(1);
  }
}
