// The two older exercise pages, played in their frames from disk and over HTTP: the grid
// and buttons that the page's script draws, a clue's answer boxes, typed answers, the
// checks and their scores, and puzzle texts that try to become markup.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { check, serve, watchRequests, writePages } from '../harness.mjs';

const kVariants = [
  {
    name: 'exercise page',
    file: 'exercise.html',
    title: 'Tiny',
    shot: 'web_exercise_page.png',
    firstCheck: 'Your Crossword score is  42%.<br><br>Some of your answers are incorrect. ' +
      'The Incorrect squares have been erased.',
    solved: 'Great work, the puzzle is correct. Well done.<br>Your Crossword score is  85%.<br>',
    untouched: 'Your Crossword score is  0%.<br><br>Some of your answers are incorrect. ' +
      'The Incorrect squares have been erased.',
  },
  {
    name: 'playable page',
    file: 'playable.html',
    title: 'My Title',
    shot: 'web_playable_page.png',
    firstCheck: 'Your score is  42%.<br><br>Some of your answers are incorrect. Incorrect squares have been blanked out.',
    solved: 'Correct! Well done.<br>Your score is  85%.<br>',
    untouched: 'Your score is  0%.<br><br>Some of your answers are incorrect. Incorrect squares have been blanked out.',
  },
];

const kRows = (...rows) => rows.concat(['#####', '#####']).join('');
const kEmpty = kRows('...##', '.#.##', '.#.##');
const kCat = kRows('CAT##', '.#.##', '.#.##');
const kSolved = kRows('CAT##', 'U#O##', 'P#P##');

const frames = (page) => ({ top: page.frame({ name: 'TopFrame' }), bottom: page.frame({ name: 'BottomFrame' }) });

async function open(page, url) {
  await page.goto(url);
  await frames(page).bottom.locator('input[value="Check"]').first().waitFor();
  return frames(page);
}

// The letters the grid shows, row by row ('.' for an empty letter cell, '#' for a block).
async function gridLetters(bottom) {
  return bottom.$$eval('td[width="30"]', (tds) => tds.map((td) => {
    if (td.getAttribute('bgcolor') === '#000000') return '#';
    const b = td.querySelector('b');
    const t = b ? b.textContent.replace(/\u00a0/g, '').trim() : '';
    return t || '.';
  }).join(''));
}

const feedback = (top) => top.locator('font').first().innerHTML();

async function clue(f, number) {
  await f.bottom.getByRole('link', { name: String(number), exact: true }).click();
}

// Types `answer` into the box `box` of the top frame and presses its Enter button.
async function enter(f, box, answer) {
  await f.top.locator(`input[name="${box}"]`).fill(answer);
  await f.top.locator(`input[name="${box}"] + input[value="Enter"]`).click();
}

async function checkGrid(f) {
  await f.bottom.locator('input[value="Check"]').first().click();
  return feedback(f.top);
}

async function solve(f) {
  await clue(f, 1);
  await enter(f, 'BA1', 'cat');
  await enter(f, 'BD1', 'cup');
  await clue(f, 2);
  await enter(f, 'BD2', 'top');
}

async function play(page, base, v, shots, where) {
  let f = await open(page, base + v.file);
  await check(`${v.name} (${where}): title, two Check rows and the 5 x 5 grid of 7 letter cells`, async () => {
    assert.equal(await page.title(), v.title);
    assert.ok((await f.bottom.locator('body').innerText()).includes(v.title));
    assert.equal(await f.bottom.locator('input[value="Check"]').count(), 2);
    assert.equal(await gridLetters(f.bottom), kEmpty);
    assert.equal(await f.top.locator('input').count(), 0);
  });
  await check(`${v.name} (${where}): clue 1 puts an Across and a Down box of size 3 into the top frame`, async () => {
    await clue(f, 1);
    const boxes = await f.top.$$eval('input[type="text"]', (l) => l.map((i) => [i.name, i.size, i.maxLength]));
    // Three cells; the box takes two units a cell, so an answer with an emoji can be typed whole.
    assert.deepEqual(boxes, [['BA1', 3, 6], ['BD1', 3, 6]]);
    const text = await f.top.locator('body').innerText();
    assert.ok(text.includes('Across: 1. Feline pet') && text.includes('Down: 1. Tea vessel'), text);
    assert.equal(await f.top.evaluate(() => document.activeElement.name), 'BA1');
  });
  if (shots && where === 'disk') await page.screenshot({ path: join(shots, v.shot) });
  await check(`${v.name} (${where}): an answer typed in lower case fills its cells in upper case`, async () => {
    await enter(f, 'BA1', 'cat');
    assert.equal(await gridLetters(f.bottom), kCat);
    assert.equal(await f.top.locator('input[name="BA1"]').inputValue(), 'cat');
  });
  await check(`${v.name} (${where}): the first check erases the wrong cells and scores 42%`, async () => {
    assert.equal(await checkGrid(f), v.firstCheck);
    assert.equal(await gridLetters(f.bottom), kCat);
  });
  await check(`${v.name} (${where}): after CUP and TOP the puzzle is correct at 85%`, async () => {
    await clue(f, 1);
    await enter(f, 'BD1', 'CUP');
    await clue(f, 2);
    assert.deepEqual(await f.top.$$eval('input[type="text"]', (l) => l.map((i) => i.name)), ['BD2']);
    assert.equal(await f.top.evaluate(() => document.activeElement.name), 'BD2');
    await enter(f, 'BD2', 'top');
    assert.equal(await gridLetters(f.bottom), kSolved);
    assert.equal(await checkGrid(f), v.solved);
    assert.equal(await checkGrid(f), v.solved); // a correct check costs nothing
  });
  f = await open(page, base + v.file);
  await check(`${v.name} (${where}): two checks of an untouched grid score 0 and 0`, async () => {
    assert.equal(await checkGrid(f), v.untouched);
    assert.equal(await checkGrid(f), v.untouched);
  });
  f = await open(page, base + v.file);
  await check(`${v.name} (${where}): solved at once it scores 100%`, async () => {
    await solve(f);
    assert.ok((await checkGrid(f)).includes(' 100%.'));
  });
}

export default async function exercisePages({ browser, testProgram, out, shots }) {
  writePages(testProgram, 'ExercisePageTest.BrowserFixturePages', out);
  const page = await browser.newPage({ viewport: { width: 700, height: 520 } });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const fromDisk = watchRequests(page);
  const disk = pathToFileURL(out).href + '/';

  for (const v of kVariants) await play(page, disk, v, shots, 'disk');

  for (const v of kVariants) {
    await check(`${v.name}: each typed character fills one cell, a sharp s kept as typed`, async () => {
      const f = await open(page, disk + v.file);
      await clue(f, 1);
      await enter(f, 'BA1', '\u00e9\u00dft');
      assert.equal(await gridLetters(f.bottom), kRows('\u00c9\u00dfT##', '.#.##', '.#.##'));
      assert.deepEqual(await page.evaluate(() => G[0].slice(0, 3)), ['\u00c9', '\u00df', 'T']);
      if (shots && v.file === 'exercise.html') await page.screenshot({ path: join(shots, 'web_exercise_sharp_s.png') });
    });
    await check(`${v.name}: a typed emoji or accented letter fills one cell`, async () => {
      const f = await open(page, disk + v.file);
      await clue(f, 1);
      await enter(f, 'BA1', 'a\u{1F600}e\u0301');
      assert.deepEqual(await page.evaluate(() => G[0].slice(0, 3)), ['A', '\u{1F600}', 'E\u0301']);
    });
  }

  await check('exercise page: a puzzle stored in lower case can be solved', async () => {
    const f = await open(page, disk + 'exercise-lower.html');
    await solve(f);
    assert.ok((await checkGrid(f)).startsWith('Great work, the puzzle is correct. Well done.<br>'));
  });

  for (const file of ['exercise-turkish.html', 'playable-turkish.html']) {
    await check(`${file}: a typed i fills \u0130, a typed \u0131 I, and only i solves the Turkish puzzle`, async () => {
      // \u0130K\u0130 across; \u0130NC\u0130 and \u0130LK down from its two \u0130s.
      const f = await open(page, disk + file);
      await clue(f, 1);
      await enter(f, 'BA1', 'iki');
      assert.equal(await gridLetters(f.bottom), '\u0130K\u0130##' + '.#.##' + '.#.##' + '.####' + '#####');
      await enter(f, 'BD1', '\u0131nc\u0131');
      assert.ok((await gridLetters(f.bottom)).startsWith('IK\u0130##N#.##C#.##I'));
      assert.ok(!(await checkGrid(f)).includes(' 100%.'));
      await clue(f, 1);
      await enter(f, 'BD1', 'inci');
      await clue(f, 2);
      await enter(f, 'BD2', 'ilk');
      assert.equal(await gridLetters(f.bottom), '\u0130K\u0130##' + 'N#L##' + 'C#K##' + '\u0130####' + '#####');
      const solved = await checkGrid(f);
      assert.ok(solved.startsWith('Great work') || solved.startsWith('Correct!'), solved);
    });
  }

  for (const [file, title] of [['exercise-unsafe.html', 'Tiny </title><b>bold</b>'], ['playable-unsafe.html', 'My Title']]) {
    await check(`${file}: clue texts show as text and the script runs`, async () => {
      const f = await open(page, disk + file);
      await page.waitForTimeout(100);
      assert.equal(await page.title(), title);
      assert.ok((await f.bottom.locator('body').innerText()).includes(title));
      await clue(f, 1);
      await page.waitForTimeout(200); // time for any onerror to have fired
      const text = await f.top.locator('body').innerText();
      assert.ok(text.includes(`Across: 1. It's a \\ test </script>`), text);
      assert.ok(text.includes(`Down: 1. <img src=x onerror="document.title='X'">`), text);
      assert.equal(await f.top.locator('img').count(), 0);
      assert.equal(await f.bottom.locator('b').count(), 7); // one in each letter cell, none from the title
      assert.equal(await page.title(), title);
      assert.equal(await f.top.title(), '');
      await enter(f, 'BA1', 'CAT');
      assert.equal(await gridLetters(f.bottom), kCat);
    });
  }
  await check('page script helpers: replacing, case and character tables, trimming, addresses, browser flags', async () => {
    await open(page, disk + 'playable.html');
    const rows = await page.evaluate(() => {
      const flags = (appName, appVersion) => {
        Object.defineProperty(navigator, 'appName', { value: appName, configurable: true });
        Object.defineProperty(navigator, 'appVersion', { value: appVersion, configurable: true });
        const b = new BrowserCheck();
        delete navigator.appName;
        delete navigator.appVersion;
        return [b.b, b.v, b.ns, b.ie, b.ie4, b.ie5, b.mac, b.CRAPBrowser].join(' ');
      };
      const saved = LocFolder;
      LocFolder = 'F/site/pages';
      const combined = [CombineURLs('../img/x.gif'), CombineURLs('pic.gif'), CombineURLs('../../../../a.gif')];
      const resolved = ResolveURLs('<img SRC="Pics/A.GIF"> <img src="http://h/X"> <img src="b.gif">', 'src');
      LocFolder = saved;
      return [
        ReplaceStuff('[x]', 3, 'a[x]b[x]'), ReplaceStuff('ab', '', 'aabb'),
        ConvertCase('caf\u00e9', 1), ConvertCase('\u00c0B', 0), ConvertCase('\u00ff\u00df', 1),
        MacStringToWin('\u008e\u00d9Y/'), WinStringToMac('\u00baY/\u0092'), LowerString.length, MacChars.length,
        TrimString('  a   b \r\n'), TrimString('   '), TrimString('\ta'),
        GetFolder('a/b\\c/d.html'), GetFolder('a\\b\\c'), GetFolder('abc'),
        ...combined, resolved, Webble('<&>'),
        flags('Microsoft Internet Explorer', '4.0 (compatible; MSIE 5.0; Mac_PowerPC)'),
        flags('Netscape', '4.7 [en] (Macintosh; I; PPC)'), flags('Other', 'x'),
      ];
    });
    assert.deepEqual(rows, [
      'a3b3', '', 'CAF\u00c9', '\u00e0b', '\u009f\u00df',
      '\u00e9Y' + 'Y/', '\u00a1Y/\u00ab', 59, 102,
      'a b', '', '\ta',
      'a/b\\c', 'a\\b', '',
      'F/site/img/x.gif', 'F/site/pages/pic.gif', '/a.gif',
      '<img SRC="F/site/pages/pics/a.gif"> <img src="http://h/X"> <img src="F/site/pages/b.gif">', '<&>',
      'ie 4 false true false true true true', 'ns 4 true false false false true false',
      'Other NaN false false false false false false',
    ]);
  });
  await check('a hint looks its box up by name and costs one letter', async () => {
    const f = await open(page, disk + 'exercise.html');
    await clue(f, 1);
    const result = await page.evaluate(() => {
      ShowHint(true, 0, 0, 'BA1');
      const first = [TopFrame.document.AnswerForm.elements['BA1'].value, Penalties];
      ShowHint(true, 0, 0, "BA1'); document.title = ('X"); // reveals A, finds no box
      ShowHint(false, 0, 2, 'BD9'); // reveals T, no such box
      const box = TopFrame.document.AnswerForm.elements['BA1'].value;
      return first.concat([box, G[0].join(''), Penalties, document.title]);
    });
    assert.deepEqual(result, ['C', 1, 'C', 'CAT', 3, 'Tiny']);
  });
  await check('pages from disk reached nothing and raised no script error', async () => {
    assert.deepEqual(fromDisk, []);
    assert.deepEqual(errors, []);
  });
  await page.close();

  const server = await serve(out);
  try {
    const web = await browser.newPage({ viewport: { width: 700, height: 520 } });
    const webErrors = [];
    web.on('pageerror', (e) => webErrors.push(e.message));
    const requests = [];
    web.on('request', (r) => requests.push(r.url()));
    for (const v of kVariants) await play(web, server.url, v, '', 'http');
    await check('pages over HTTP asked for nothing but themselves', async () => {
      assert.deepEqual([...new Set(requests)].sort(), [server.url + 'exercise.html', server.url + 'playable.html']);
      assert.deepEqual(webErrors, []);
    });
    await web.close();
  } finally {
    await server.close();
  }
}
