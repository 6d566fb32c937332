// The playable frame pages, served over HTTP: the code frame scripts the feedback frame,
// which Chromium allows between pages of one origin but not between file:// pages.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { check, serve, watchRequests, writePages } from '../harness.mjs';

const kCorrect = 'All words are Correct. Great Work!';
const kIncorrect = 'Some of your answers are incorrect. The incorrect letters have been erased.';

// The frameset of `base`, loaded, with its two frames.
async function openSet(page, url, base) {
  await page.goto(url + encodeURIComponent(base + 'main.htm'));
  const code = page.frame({ name: 'CodeFrame' });
  const feedback = page.frame({ name: 'FeedbackFrame' });
  assert.ok(code && feedback, 'both frames are there');
  await code.waitForLoadState('load');
  await feedback.waitForLoadState('load');
  return { code, feedback };
}

const feedbackHtml = (feedback) => feedback.evaluate(() => document.body.innerHTML);
const boxes = (code) => code.$$eval('form[name="crossword"] input', (els) => els.map((e) => [e.name, e.value]));

async function typeLetters(code, letters) {
  for (let k = 0; k < letters.length; k++) await code.locator(`input[name="${k}"]`).fill(letters[k]);
}

export default async function playablePage({ browser, testProgram, out, shots }) {
  writePages(testProgram, 'PlayablePageTest.BrowserFixturePages', out);
  const server = await serve(out);
  const page = await browser.newPage({ viewport: { width: 800, height: 900 } });
  const requests = watchRequests(page, server.url);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  try {
    const { code, feedback } = await openSet(page, server.url, 'tiny');

    await check('frameset loads the feedback and code pages with the instructions on top', async () => {
      assert.ok(feedback.url().endsWith('/tinyw.htm'), feedback.url());
      assert.ok(code.url().endsWith('/tinyc.htm'), code.url());
      assert.ok((await feedback.locator('body').innerText()).includes('Type one letter in each box.'));
      assert.equal(await code.locator('form[name="crossword"] input').count(), 7);
      assert.deepEqual((await boxes(code)).map(([n]) => n), ['0', '1', '2', '3', '4', '5', '6']);
      assert.ok((await code.locator('body').innerText()).includes('Tiny'));
    });

    await check('clicking a clue number writes its clues into the feedback frame', async () => {
      await code.locator('a', { hasText: /^1$/ }).click();
      await feedback.waitForFunction(() => document.body && document.body.innerHTML.includes('Across'));
      assert.ok((await feedbackHtml(feedback)).includes('Across: 1. Feline pet (3)<br>Down: 1. Tea vessel (3)'));
      await code.locator('a', { hasText: /^2$/ }).click();
      await feedback.waitForFunction(() => document.body.innerHTML.includes('Spinning'));
      const two = await feedbackHtml(feedback);
      assert.ok(two.includes('Down: 2. Spinning toy (3)') && !two.includes('Across'), two);
      await code.locator('a', { hasText: /^1$/ }).click();
      await feedback.waitForFunction(() => document.body.innerHTML.includes('Feline'));
    });
    if (shots) await page.screenshot({ path: join(shots, 'web_playable_frames.png') });

    await check('letters typed in lower case are all correct', async () => {
      await typeLetters(code, 'catuopp');
      await code.locator('input[value="Check"]').click();
      await feedback.waitForFunction((t) => document.body.innerText.includes(t), kCorrect);
      assert.deepEqual((await boxes(code)).map(([, v]) => v).join(''), 'catuopp');
    });

    await check('a wrong letter is erased and the rest stay', async () => {
      await code.locator('input[name="4"]').fill('x');
      await code.locator('input[value="Check"]').click();
      await feedback.waitForFunction((t) => document.body.innerText.includes(t), kIncorrect);
      assert.deepEqual((await boxes(code)).map(([, v]) => v), ['c', 'a', 't', 'u', '', 'p', 'p']);
    });

    await check('Cheat fills the first empty box, one box a call', async () => {
      await code.locator('input[name="0"]').fill('');
      const after = [];
      for (let i = 0; i < 3; i++) {
        await code.evaluate(() => Cheat());
        after.push((await boxes(code)).map(([, v]) => v).join(','));
      }
      assert.deepEqual(after, ['C,a,t,u,,p,p', 'C,a,t,u,O,p,p', 'C,a,t,u,O,p,p']);
    });

    await check('Instructions loads the feedback page again', async () => {
      await code.locator('input[value="Instructions"]').click();
      await feedback.waitForURL(/\/tinyw\.htm$/);
      await feedback.waitForFunction(() => document.body && document.body.innerText.includes('Type one letter in each box.'));
    });

    await check('solution page lists every word', async () => {
      const sol = await browser.newPage();
      await sol.goto(server.url + 'tinySol.htm');
      const letters = await sol.$$eval('td[width="30"]', (tds) => tds.map((td) => td.innerText.trim()).join(''));
      assert.equal(letters, 'CATUOPP');
      const words = await sol.$$eval('td[width="155"]', (tds) => tds.map((td) => td.innerText));
      assert.deepEqual(words, ['CAT', 'CUP', 'TOP', '']);
      assert.ok((await sol.locator('body').innerText()).includes('Tiny Solution'));
      assert.equal(await sol.locator('a').getAttribute('rel'), 'noopener noreferrer');
      await sol.close();
    });

    const odd = await openSet(page, server.url, "it's odd");
    await check('hostile clues, title and file name stay text', async () => {
      assert.ok((await odd.feedback.locator('body').innerText()).includes('<b>not bold</b>'));
      assert.ok((await odd.code.locator('body').innerText()).includes('<i>Odd</i>'));
      await odd.code.locator('a', { hasText: /^1$/ }).click();
      await odd.feedback.waitForFunction(() => document.body.innerText.includes('Across'));
      const shown = await odd.feedback.locator('body').innerText();
      assert.ok(shown.includes(`Across: 1. <img src=x onerror="document.title='X'"> (3)`), shown);
      assert.ok(shown.includes('Down: 1. It\'s a \\ test </script> (3)'), shown);
      assert.equal(await odd.feedback.locator('img').count(), 0);
      assert.equal(await odd.feedback.evaluate(() => document.title), '');
      assert.equal(await page.title(), '');
      await odd.code.locator('input[value="Instructions"]').click();
      await odd.feedback.waitForURL(/it%27s%20oddw\.htm$/);
      // The address changes before the page has loaded: wait for its text.
      await odd.feedback.waitForFunction(() => document.body && document.body.innerText.includes('<b>not bold</b>'));
    });

    const lower = await openSet(page, server.url, 'lower');
    await check('a puzzle stored in lower case takes capitals', async () => {
      await typeLetters(lower.code, 'CATUOPP');
      await lower.code.locator('input[value="Check"]').click();
      await lower.feedback.waitForFunction((t) => document.body.innerText.includes(t), kCorrect);
    });

    const turkish = await openSet(page, server.url, 'turkish');
    await check('a Turkish puzzle takes a typed i for its İ, and a typed ı for no İ', async () => {
      // İKİ across; İNCİ and İLK down: the boxes in reading order.
      await typeLetters(turkish.code, '\u0131kinlcki');
      await turkish.code.locator('input[value="Check"]').click();
      await turkish.feedback.waitForFunction((t) => document.body.innerText.includes(t), kIncorrect);
      assert.equal(await turkish.code.locator('input[name="0"]').inputValue(), '');
      await typeLetters(turkish.code, 'ikinlcki');
      await turkish.code.locator('input[value="Check"]').click();
      await turkish.feedback.waitForFunction((t) => document.body.innerText.includes(t), kCorrect);
    });

    await check('the pages ran without script errors and reached only their own server', async () => {
      assert.deepEqual(errors, []);
      assert.deepEqual(requests, []);
    });
  } finally {
    await page.close();
    await server.close();
  }
}
