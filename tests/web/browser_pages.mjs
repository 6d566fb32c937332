// Opens the exported web pages in headless Chromium and reads and drives their documents.
// The pages are written by the web test program itself (one gtest case per page family,
// run by each case module with VPX_WEB_OUT set), so this checks what the program really
// writes. Each module in cases/ is one page family; they run in name order in one browser.
// Usage: node browser_pages.mjs <test_web binary> [screenshot folder] [case name filter]
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { counts, launch } from './harness.mjs';

const [testProgram, shots, only] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const out = mkdtempSync(join(tmpdir(), 'vpx-web-'));
const cases = readdirSync(join(here, 'cases')).filter((f) => f.endsWith('.mjs')).sort();

const browser = await launch();
try {
  for (const file of cases) {
    const name = basename(file, '.mjs');
    if (only && !name.includes(only)) continue;
    const { default: run } = await import(pathToFileURL(join(here, 'cases', file)).href);
    console.log(`# ${name}`);
    await run({ browser, testProgram, out: join(out, name), shots: shots || '' });
  }
} finally {
  await browser.close();
  rmSync(out, { recursive: true, force: true });
}
const { passed, failed } = counts();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
