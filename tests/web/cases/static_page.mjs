// The static page and its solution page, from disk.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { check, watchRequests, writePages } from '../harness.mjs';

export default async function staticPage({ browser, testProgram, out, shots }) {
  writePages(testProgram, 'StaticPageTest.BrowserFixturePages', out);
  const page = await browser.newPage({ viewport: { width: 800, height: 900 } });
  const requests = watchRequests(page);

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

  await check('static pages reached no network', async () => assert.deepEqual(requests, []));
  await page.close();
}
