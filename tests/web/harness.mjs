// What every browser case shares: the headless Chromium, the pass/fail count, the pages
// written by the web test program, and a small file server on 127.0.0.1 for the pages
// that script each other across frames (Chromium refuses that between file:// pages).
import { execFileSync } from 'node:child_process';
import { createReadStream, mkdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { chromium } from 'playwright-core';

let passed = 0;
let failed = 0;

export async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok - ${name}`);
  } catch (e) {
    failed++;
    console.log(`not ok - ${name}\n${e.stack}`);
  }
}

export function counts() {
  return { passed, failed };
}

export async function launch() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run'],
  });
}

// Runs one case of the web test program, which writes its pages into `dir`.
export function writePages(testProgram, gtestFilter, dir) {
  mkdirSync(dir, { recursive: true });
  execFileSync(testProgram, [`--gtest_filter=${gtestFilter}`], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', VPX_WEB_OUT: dir },
    stdio: 'inherit',
  });
}

const kTypes = {
  '.htm': 'text/html; charset=utf-8',
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.png': 'image/png',
};

// Serves the files below `root` on a free port of 127.0.0.1; resolves to { url, close }.
// Only GET of a plain file inside `root`; anything else is 404. With `namesNoCharset` the
// pages go out as plain "text/html", as a server that names no character set sends them.
export async function serve(root, { namesNoCharset = false } = {}) {
  const base = normalize(root + sep);
  const server = createServer((req, res) => {
    let file = '';
    let ok = req.method === 'GET';
    try {
      file = normalize(join(base, decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname)));
      ok = ok && file.startsWith(base) && statSync(file).isFile();
    } catch {
      ok = false; // a malformed address or a missing file
    }
    if (!ok) {
      res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      res.end('not found');
      return;
    }
    let type = kTypes[extname(file).toLowerCase()] ?? 'application/octet-stream';
    if (namesNoCharset) type = type.replace(/; charset=.*$/, '');
    res.writeHead(200, { 'Content-Type': type });
    createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// A page that tried to reach out would show in the returned list: the pages load only
// what they were written with.
export function watchRequests(page, allowedPrefix = 'file:') {
  const requests = [];
  page.on('request', (r) => {
    if (!r.url().startsWith(allowedPrefix) && !r.url().startsWith('about:') && !r.url().startsWith('data:'))
      requests.push(r.url());
  });
  return requests;
}
