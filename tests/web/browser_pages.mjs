// Opens the exported static page and its solution page in headless Chromium and reads
// their documents. The pages are written by the web test program itself (its
// BrowserFixturePages case), so this checks what the program really writes.
// Usage: node browser_pages.mjs <test_web binary> [screenshot folder]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [testProgram, shots] = process.argv.slice(2);
const out = mkdtempSync(join(tmpdir(), 'vpx-web-'));
let passed = 0;
let failed = 0;

async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok - ${name}`);
  } catch (e) {
    failed++;
    console.log(`not ok - ${name}\n${e.stack}`);
  }
}

execFileSync(testProgram, ['--gtest_filter=StaticPageTest.BrowserFixturePages'], {
  env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', VPX_WEB_OUT: out },
  stdio: 'inherit',
});

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--no-first-run'],
});
try {
  const page = await browser.newPage({ viewport: { width: 800, height: 900 } });
  // A page that tried to reach out would show here: the pages load nothing.
  const requests = [];
  page.on('request', (r) => { if (!r.url().startsWith('file:')) requests.push(r.url()); });

  await page.goto(pathToFileURL(join(out, 'WebPage.html')).href);
  await page.waitForTimeout(200); // time for any onerror to have fired

  await check('main page keeps its title and runs no injected markup', async () => {
    assert.equal(await page.title(), 'WebPage.html - Vorpalix V6.0');
    assert.equal(await page.locator('img').count(), 0);
    assert.equal(await page.locator('script').count(), 0);
  });
  await check('clues show as the text typed', async () => {
    const body = await page.locator('body').innerText();
    assert.ok(body.includes(`<img src=x onerror="document.title='X'">`), body);
    assert.ok(body.includes('a<b & c'), body);
    assert.ok(body.includes('Tiny'));
  });
  await check('grid: 5 rows of 5 cells, one numbered cell', async () => {
    const cells = await page.$$eval('td[width="30"]', (tds) => tds.map((td) => [td.getAttribute('bgcolor'), td.innerText.trim()]));
    assert.equal(cells.length, 25);
    assert.deepEqual(cells.filter(([, t]) => t !== '').map(([, t]) => t), ['1']);
    assert.equal(cells.filter(([c]) => c === '#000000').length, 20);
  });
  await check('footer links to the web site', async () => {
    const href = await page.locator('a').getAttribute('href');
    assert.match(href, /^https?:\/\//);
    assert.equal(await page.locator('a').getAttribute('onmouseover'), null);
  });
  if (shots) await page.screenshot({ path: join(shots, 'web_static_page.png'), fullPage: true });

  await page.goto(pathToFileURL(join(out, 'WebPageSol.html')).href);
  await check('solution page shows the letters', async () => {
    assert.equal(await page.title(), 'Vorpalix V6.0');
    const letters = await page.$$eval('td[width="30"]', (tds) => tds.map((td) => td.innerText.trim()).join(''));
    assert.equal(letters, 'CATUP');
    const body = await page.locator('body').innerText();
    assert.ok(body.includes('Tiny Solution'));
    assert.ok(body.includes('CAT') && body.includes('CUP'));
  });
  if (shots) await page.screenshot({ path: join(shots, 'web_solution_page.png'), fullPage: true });

  await check('no page reached the network', async () => assert.deepEqual(requests, []));
} finally {
  await browser.close();
  rmSync(out, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
