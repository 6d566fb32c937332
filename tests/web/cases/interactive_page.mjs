// The interactive crossword page and its solution page, from disk, on a fake clock: the
// countdown, the clue entry forms, typing answers, checking and scoring, the time-out, the
// escaping of puzzle texts, the background picture and the browser check.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { check, serve, watchRequests, writePages } from '../harness.mjs';

const kIncorrect42 = 'Your Crossword score is  42%.<br>Some of your answers are incorrect.<br><br>';
const kCorrect85 = 'Correct Answer.<br>Your Crossword score is  85%.<br><br><br>';

// A fresh page on a fake clock that starts with the page; alerts are noted and dismissed.
async function openPage(browser, url, options = {}) {
  const context = await browser.newContext({ viewport: { width: 900, height: 1000 }, ...options });
  const page = await context.newPage();
  const alerts = [];
  page.on('dialog', async (d) => {
    alerts.push(d.message());
    await d.dismiss();
  });
  // Time stands still until a check moves it, however long a busy machine takes to load the
  // page, and runFor then fires exactly the timers due. The pause is set a minute ahead,
  // before any page exists, so no timer is passed over.
  await page.clock.install();
  await page.clock.pauseAt(new Date(Date.now() + 60000));
  await page.goto(url);
  return { context, page, alerts };
}

const text = (page, sel) => page.locator(sel).evaluate((e) => e.textContent);
const html = (page, sel) => page.locator(sel).evaluate((e) => e.innerHTML);

// Clicks clue number `n` in the grid, types `answer` into the form `box` and presses Return.
async function enter(page, n, box, answer) {
  await page.locator('a.GridNum', { hasText: new RegExp(`^${n}$`) }).click();
  await page.locator(`#${box}`).fill(answer);
  await page.locator(`#${box}`).press('Enter');
}

async function closeFeedback(page) {
  await page.locator('#FeedbackOKButton').click();
}

export default async function interactivePage({ browser, testProgram, out, shots }) {
  writePages(testProgram, 'InteractivePageTest.BrowserFixturePages', out);
  const url = (name) => pathToFileURL(join(out, name)).href;

  {
    const { context, page, alerts } = await openPage(browser, url('tiny.html'));
    const requests = watchRequests(page);

    await check('loads without an alert; one Check button, below the grid', async () => {
      assert.deepEqual(alerts, []);
      assert.equal(await page.title(), 'Tiny');
      assert.equal(await page.locator('#CheckButton1').count(), 0);
      assert.equal(await page.locator('#CheckButton2').count(), 1);
      assert.equal(await page.locator('#TheBody > #BottomNavBar').count(), 1);
    });
    await check('the countdown shows 5:00 after a second, then 4:59', async () => {
      await page.clock.runFor(1000);
      assert.equal(await text(page, '#TimerText'), '5:00');
      assert.ok(await page.locator('#TimerText').isVisible());
      await page.clock.runFor(1000);
      assert.equal(await text(page, '#TimerText'), '4:59');
    });
    await check('clue 1 opens its Across and Down forms, sized to the answers', async () => {
      await page.locator('a.GridNum', { hasText: /^1$/ }).click();
      const forms = await page.$$eval('#ClueEntry form', (fs) =>
        fs.map((f) => [f.textContent, f.querySelector('input').id, f.querySelector('input').size, f.querySelector('input').maxLength]));
      // Three cells; the box takes two units a cell, so an answer with an emoji can be typed whole.
      assert.deepEqual(forms, [['Across 1: Feline pet Enter', 'GA_1_0_0', 3, 6], ['Down 1: Tea vessel Enter', 'GD_1_0_0', 3, 6]]);
    });
    await check('cat and Return fill the first row as typed, without a reload', async () => {
      const before = page.url();
      await page.locator('#GA_1_0_0').fill('cat');
      await page.locator('#GA_1_0_0').press('Enter');
      assert.deepEqual([await text(page, '#L_0_0'), await text(page, '#L_0_1'), await text(page, '#L_0_2')], ['c', 'a', 't']);
      assert.equal(page.url(), before);
      assert.equal(await page.evaluate(() => G[0].join('|')), 'c|a|t||');
    });
    if (shots) await page.screenshot({ path: join(shots, 'web_interactive_entered.png'), fullPage: true });

    await check('Check scores 3 of 7 letters, shows the box and the result in the instructions', async () => {
      await page.locator('#CheckButton2').click();
      assert.equal(await html(page, '#FeedbackContent'), kIncorrect42);
      assert.ok(await page.locator('#FeedbackDiv').isVisible());
      assert.equal(await page.locator('#FeedbackDiv').evaluate((e) => e.style.zIndex), '1001');
      assert.equal(await html(page, '#InstructionsDiv'), 'Your Crossword score is  42%.<br>Some of your answers are incorrect.');
      await page.clock.runFor(50);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'FeedbackOKButton');
      assert.equal(await page.locator('#FeedbackOKButton').getAttribute('class'), 'FuncButtonUp');
      assert.equal(await page.evaluate(() => Penalties), 1);
    });
    if (shots) await page.screenshot({ path: join(shots, 'web_interactive_checked.png'), fullPage: true });

    await check('with CUP and TOP a second Check is right, less the penalty, and ends the exercise', async () => {
      await closeFeedback(page);
      assert.ok(!(await page.locator('#FeedbackDiv').isVisible()));
      await enter(page, 1, 'GD_1_0_0', 'CUP');
      await page.locator('a.GridNum', { hasText: /^2$/ }).click();
      assert.deepEqual(await page.$$eval('#ClueEntry input', (is) => is.map((i) => i.id)), ['GD_2_0_2']);
      await page.locator('#GD_2_0_2').fill('top');
      await page.locator('#GD_2_0_2').press('Enter');
      await page.locator('#CheckButton2').click();
      assert.equal(await html(page, '#FeedbackContent'), kCorrect85);
      assert.equal(await page.locator('#FeedbackDiv').evaluate((e) => e.style.zIndex), '1002');
      assert.deepEqual(await page.evaluate(() => [Locked, TimeOver, Finished, Score]), [true, true, true, 85]);
      await closeFeedback(page);
      await page.locator('#CheckButton2').click(); // locked: nothing more
      assert.ok(!(await page.locator('#FeedbackDiv').isVisible()));
    });
    await check('an answer goes into its own cells only, one perceived character each', async () => {
      await page.evaluate(() => EnterAnswer('ba\u0301xyz', true, 5, 0, 0));
      assert.deepEqual([await text(page, '#L_0_0'), await text(page, '#L_0_1'), await text(page, '#L_0_2')], ['b', 'a\u0301', 'x']);
      assert.equal(await page.evaluate(() => G[0].join('|')), 'b|a\u0301|x||');
      await page.evaluate(() => EnterAnswer('\u{1F600}q', true, 2, 0, 0));
      assert.equal(await page.evaluate(() => G[0].slice(0, 2).join('|')), '\u{1F600}|q');
      await page.evaluate(() => EnterAnswer('ba\u0301xyz', true, 5, 0, 0));
      await page.evaluate(() => EnterAnswer('', false, 3, 0, 2));
      assert.equal(await page.evaluate(() => [G[0][2], G[1][2], G[2][2]].join('|')), '|o|p');
    });
    await check('the page reached no network', async () => assert.deepEqual(requests, []));
    await context.close();
  }

  await check('a fresh page solved at once scores 100%', async () => {
    const { context, page } = await openPage(browser, url('tiny.html'));
    await enter(page, 1, 'GA_1_0_0', 'CAT');
    await enter(page, 1, 'GD_1_0_0', 'cup');
    await enter(page, 2, 'GD_2_0_2', 'TOP');
    await page.locator('#CheckButton2').click();
    assert.equal(await html(page, '#FeedbackContent'), 'Correct Answer.<br>Your Crossword score is  100%.<br><br><br>');
    await context.close();
  });

  await check('an answer of emoji and accented letters is typed whole, one character a cell', async () => {
    const { context, page } = await openPage(browser, url('tiny.html'));
    await page.locator('a.GridNum', { hasText: /^1$/ }).click();
    const box = page.locator('#GA_1_0_0');
    await box.pressSequentially('\u{1F600}\u{1F431}\u{1F600}x');
    assert.equal(await box.inputValue(), '\u{1F600}\u{1F431}\u{1F600}');
    await box.press('Enter');
    assert.equal(await page.evaluate(() => G[0].slice(0, 3).join('|')), '\u{1F600}|\u{1F431}|\u{1F600}');
    await page.locator('a.GridNum', { hasText: /^1$/ }).click();
    const down = page.locator('#GD_1_0_0');
    await down.pressSequentially('c\u0301u\u0301p\u0301');
    assert.equal(await down.inputValue(), 'c\u0301u\u0301p\u0301');
    await down.press('Enter');
    assert.equal(await page.evaluate(() => [G[0][0], G[1][0], G[2][0]].join('|')), 'c\u0301|u\u0301|p\u0301');
    await context.close();
  });

  await check('script helpers: character classes, box placement, button looks, hints, CJK box size', async () => {
    const { context, page } = await openPage(browser, url('tiny.html'), { viewport: { width: 900, height: 333 } });
    const classes = await page.evaluate(() => [
      [0x2fff, 0x3000, 0xd7ff, 0xd800].map(IsCJK),
      [0x0300, 0x036f, 0x20d0, 0x20ff, 0x3099, 0x309a, 0xfe20, 0xfe23].map(IsCombiningDiacritic),
      [0x02ff, 0x0370, 0x309b, 0xfe24].map(IsCombiningDiacritic),
    ]);
    assert.deepEqual(classes, [[false, true, true, false], Array(8).fill(true), Array(4).fill(false)]);
    assert.equal(await page.evaluate(() => TopSettingWithScrollOffset(30)), 99);
    await page.setViewportSize({ width: 900, height: 700 });
    await page.evaluate(() => { document.body.style.height = '3000px'; window.scrollTo(0, 250); });
    assert.equal(await page.evaluate(() => TopSettingWithScrollOffset(30)), 460);

    // A pressed button stays pressed under the pointer; letting go gives the plain look.
    const looks = await page.evaluate(() => {
      const b = document.getElementById('CheckButton2');
      const seen = [];
      for (const e of ['mouseover', 'mousedown', 'mouseover', 'mouseup']) {
        b.dispatchEvent(new MouseEvent(e));
        seen.push(b.className);
      }
      return seen;
    });
    assert.deepEqual(looks, ['FuncButtonUp', 'FuncButtonDown', 'FuncButtonDown', 'FuncButton']);

    // The hint gives the letters up to the first wrong one, in the solution's case.
    await page.locator('a.GridNum', { hasText: /^1$/ }).click();
    const hint = await page.evaluate(() => {
      G[0][0] = 'c'; G[0][1] = 'a'; G[0][2] = 'x';
      ShowHint(true, 1, 0, 0, 'GA_1_0_0');
      return [document.getElementById('GA_1_0_0').value, G[0][2], Penalties, document.getElementById('L_0_2').textContent];
    });
    assert.deepEqual(hint, ['CAT', 'T', 1, '\u00a0\u00a0\u00a0']);

    // An answer that starts with a CJK character gets a box twice as wide; it takes two units
    // a cell, as every answer box does.
    const box = await page.evaluate(() => {
      L[0][0] = '\u4e2d';
      ShowClue(1, 0, 0);
      const i = document.getElementById('GA_1_0_0');
      return [i.size, i.maxLength];
    });
    assert.deepEqual(box, [6, 6]);
    await context.close();
  });

  await check('untouched for 301 s: the time is up and the score is 0%', async () => {
    const { context, page } = await openPage(browser, url('tiny.html'));
    await page.clock.runFor(300000);
    assert.equal(await text(page, '#TimerText'), '0:01');
    await page.clock.runFor(1000);
    assert.equal(await text(page, '#Timer'), 'MyYour time is up!');
    assert.equal(await html(page, '#FeedbackContent'), 'Your Crossword score is  0%.<br>Some of your answers are incorrect.<br><br>');
    assert.equal(await page.evaluate(() => Locked), true);
    await context.close();
  });

  await check('a Turkish page takes a typed i for \u0130 and a typed \u0131 for I, not for \u0130', async () => {
    const { context, page } = await openPage(browser, url('turkish.html'));
    // \u0130K\u0130 across; \u0130NC\u0130 and \u0130LK down from its two \u0130s.
    await enter(page, 1, 'GA_1_0_0', 'iki');
    await enter(page, 1, 'GD_1_0_0', 'inci');
    await enter(page, 2, 'GD_2_0_2', '\u0131lk');
    await page.locator('#CheckButton2').click();
    assert.ok((await html(page, '#FeedbackContent')).includes('Some of your answers are incorrect.'));
    // The typed i's stand; the \u0131 where the answer has \u0130 was taken out.
    assert.deepEqual(await page.evaluate(() => [G[0][0], G[0][1], G[0][2], G[3][0], G[1][2]]), ['i', 'k', '', 'i', 'l']);
    await closeFeedback(page);
    await enter(page, 2, 'GD_2_0_2', 'ilk');
    await page.locator('#CheckButton2').click();
    assert.ok((await html(page, '#FeedbackContent')).startsWith('Correct Answer.<br>'));
    await context.close();
  });

  await check('markup in a clue and a quote for a letter change nothing the page does', async () => {
    const { context, page, alerts } = await openPage(browser, url('safety.html'));
    await page.clock.runFor(1000);
    assert.equal(await text(page, '#TimerText'), '5:00'); // the script runs
    assert.equal(await page.evaluate(() => L[0][1]), "'");
    const clue = `<img src=x onerror="document.title='X'">`;
    assert.ok((await html(page, '#Clue_A_1')).startsWith('&lt;img'));
    assert.equal(await text(page, '#Clue_A_1'), clue);
    await page.locator('a.GridNum', { hasText: /^1$/ }).click();
    assert.ok((await text(page, '#ClueEntry form >> nth=0')).startsWith(`Across 1: ${clue} `));
    await page.clock.runFor(500);
    assert.equal(await page.locator('img').count(), 0);
    assert.equal(await page.title(), 'Tiny');
    assert.deepEqual(alerts, []);
    await context.close();
  });

  await check('the grid picture is the body background, a JPEG beside the page', async () => {
    const jpeg = readFileSync(join(out, 'Clipart.jpg'));
    assert.equal(jpeg[0], 0xff);
    assert.equal(jpeg[1], 0xd8);
    const { context, page } = await openPage(browser, url('background.html'));
    const bg = await page.evaluate(() => getComputedStyle(document.body).backgroundImage);
    assert.equal(bg, `url("${url('Clipart.jpg')}")`);
    const width = await page.evaluate(
      (src) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i.naturalWidth); i.onerror = () => ok(0); i.src = src; }),
      url('Clipart.jpg'));
    assert.equal(width, 120);
    await context.close();
  });

  await check('browser check: one alert for browsers below the minimum versions', async () => {
    const cases = [
      ['Mozilla/4.0 (compatible; MSIE 5.0; Windows NT 5.0)', 1],
      ['Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)', 0],
      ['Mozilla/5.0 (X11; Linux x86_64; rv:1.0) Gecko/20010101 Netscape/6', 1],
      ['Mozilla/5.0 (X11; Linux x86_64; rv:1.0) Gecko/20020000 Netscape/7', 0],
      ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Safari/537.36', 0],
    ];
    for (const [userAgent, count] of cases) {
      const { context, alerts } = await openPage(browser, url('tiny.html'), { userAgent });
      assert.deepEqual(alerts, Array(count).fill('Your browser may not be able compatible.'), userAgent);
      await context.close();
    }
  });

  {
    const { context, page } = await openPage(browser, url('PlayableWebSol.html'));
    await check('solution page: the solved grid and the answers', async () => {
      assert.equal(readFileSync(join(out, 'PlayableWebSol.html'), 'utf8').split('\n').length - 1, 76);
      assert.equal(await page.evaluate(() => document.characterSet), 'UTF-8');
      assert.equal(await page.title(), 'Vorpalix V6.0');
      const cells = await page.$$eval('td[width="30"]', (tds) => tds.map((td) => [td.getAttribute('bgcolor'), td.innerText.trim()]));
      assert.equal(cells.length, 25);
      assert.equal(cells.filter(([c]) => c === '#ccccff').map(([, t]) => t).join(''), 'CATUOPP');
      assert.equal(cells.filter(([c]) => c === '#555555').length, 18);
      const body = await page.locator('body').innerText();
      for (const t of ['Tiny Solution', 'Across Answers:', 'Down Answers:', 'CAT', 'CUP', 'TOP']) assert.ok(body.includes(t), t);
      assert.equal(await page.locator('script').count(), 0);
    });
    if (shots) await page.screenshot({ path: join(shots, 'web_interactive_solution.png'), fullPage: true });
    await context.close();
  }
  {
    const server = await serve(out, { namesNoCharset: true });
    try {
      const { context, page } = await openPage(browser, server.url + 'PlayableWebSol.html');
      await check('solution page: read as UTF-8 from a server that names no character set', async () => {
        assert.equal(await page.evaluate(() => document.characterSet), 'UTF-8');
        assert.ok((await page.locator('body').innerText()).includes('Tiny Solution'));
      });
      await context.close();
    } finally {
      await server.close();
    }
  }
}
