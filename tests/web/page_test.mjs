// The browser version in headless Chromium, served on the loopback address as
// scripts/web.sh serves it: the title screen, a click to the main screen, an example
// loaded through the files menu and analysed (the work area pixel for pixel as the
// batch tool renders it), "Save circuit" as a download (byte for byte as the batch tool
// saves it), and the idle page's processor use.
// Usage: node page_test.mjs SITE_DIR BATCH_TOOL EXAMPLES_DIR
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [site, batchTool, examples] = process.argv.slice(2);
const Example = 'LOWPASRC'; // the name field takes the name; the dialog adds .CIR
const Port = 8000 + (process.pid % 1000);
const Root = `http://127.0.0.1:${Port}/`;

// Screen places the program shows (640 x 480 screen pixels).
const FilesButton = { x: 612, y: 459 };
const AnalysisButton = { x: 211, y: 459 };
const TitleScreenExit = { x: 5, y: 5 };
const WorkArea = { x1: 5, y1: 5, x2: 634, y2: 432 };
const LoadCircuitRow = 1, SaveCircuitRow = 2; // files menu
const NameRow = 2, ActionRow = 5; // file dialog

let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures += 1;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function serve() {
  const server = spawn('python3', ['-m', 'http.server', String(Port), '--bind', '127.0.0.1', '--directory', site], {
    stdio: 'ignore',
  });
  return server;
}

async function waitForServer() {
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(Root)).ok) return;
    } catch {
      // not listening yet
    }
    await sleep(100);
  }
  throw new Error('the page server did not start');
}

// The canvas's pixels as 0xRRGGBB numbers, row by row.
async function screenPixels(page) {
  const rgba = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    return Array.from(canvas.getContext('2d').getImageData(0, 0, 640, 480).data);
  });
  const pixels = new Array(640 * 480);
  for (let i = 0; i < pixels.length; ++i) pixels[i] = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
  return pixels;
}

// A PNG decoded by the browser, as screenPixels gives the canvas.
async function pngPixels(page, file) {
  const data = fs.readFileSync(file).toString('base64');
  const rgba = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, image.width, image.height).data);
  }, data);
  const pixels = new Array(rgba.length / 4);
  for (let i = 0; i < pixels.length; ++i) pixels[i] = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
  return pixels;
}

function differences(a, b, box) {
  let count = 0;
  for (let y = box.y1; y <= box.y2; ++y)
    for (let x = box.x1; x <= box.x2; ++x) count += a[y * 640 + x] !== b[y * 640 + x];
  return count;
}

// Waits until the canvas has not changed for `quiet` milliseconds.
async function settle(page, quiet = 800, limit = 20000) {
  let last = await screenPixels(page);
  let stableSince = Date.now();
  const start = Date.now();
  while (Date.now() - start < limit) {
    await sleep(200);
    const now = await screenPixels(page);
    if (differences(now, last, { x1: 0, y1: 0, x2: 639, y2: 479 }) !== 0) {
      last = now;
      stableSince = Date.now();
    } else if (Date.now() - stableSince >= quiet) {
      return now;
    }
  }
  return last;
}

// A click at a screen pixel, through the canvas's shown scale.
async function clickScreen(page, point) {
  const box = await (await page.$('#screen')).boundingBox();
  await page.mouse.click(box.x + ((point.x + 0.5) * box.width) / 640, box.y + ((point.y + 0.5) * box.height) / 480);
  await settle(page, 400);
}

// A dialog puts the pointer on its first row; the arrows step a row, Enter picks.
async function pickRow(page, row) {
  for (let i = 1; i < row; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await settle(page, 400);
}

// The files menu, then the file dialog with its name typed, then its action.
async function fileCommand(page, menuRow, name) {
  await clickScreen(page, FilesButton);
  await pickRow(page, menuRow);
  await pickRow(page, NameRow);
  await page.keyboard.press('Delete');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  await settle(page, 400);
  await pickRow(page, ActionRow);
}

// Chromium's own figures: processor seconds of every process of the browser.
async function idleProcessorShare(browser, seconds) {
  const session = await browser.target().createCDPSession();
  const times = async () => {
    const { processInfo } = await session.send('SystemInfo.getProcessInfo');
    return new Map(processInfo.map((p) => [p.id, { type: p.type, cpu: p.cpuTime }]));
  };
  const before = await times();
  await sleep(seconds * 1000);
  const after = await times();
  let total = 0;
  const parts = [];
  for (const [id, { type, cpu }] of after) {
    const used = cpu - (before.get(id)?.cpu ?? 0);
    total += used;
    if (used > 0) parts.push(`${type} ${((used / seconds) * 100).toFixed(2)}%`);
  }
  console.log(`     idle processes: ${parts.join(', ')}`);
  return total / seconds;
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tirenka-web-'));
  const server = serve();
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', `--user-data-dir=${path.join(work, 'profile')}`],
  });
  try {
    await waitForServer();
    const [page] = await browser.pages();
    await page.setViewport({ width: 1300, height: 1040 });
    const downloads = path.join(work, 'downloads');
    fs.mkdirSync(downloads);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

    const started = Date.now();
    await page.goto(Root);
    check((await page.title()) === 'Tirenka', 'the page is titled "Tirenka"');
    let title = null;
    while (Date.now() - started < 30000) {
      const pixels = await screenPixels(page);
      if (new Set(pixels).size > 2) {
        title = pixels;
        break;
      }
      await sleep(50);
    }
    check(title !== null, `the title screen appears (${Date.now() - started} ms from page load)`);
    check(await page.evaluate(() => document.activeElement.id === 'screen'), 'the canvas has the keyboard focus');

    const examplesShown = await page.evaluate(() => FS.readdir('/files').filter((n) => n.endsWith('.CIR')).length);
    check(examplesShown === fs.readdirSync(examples).length, `the files folder holds the ${examplesShown} examples at the first start`);
    const own = new URL('../fixtures/cli/lowpass.cir', import.meta.url).pathname;
    await (await page.$('#open')).uploadFile(own);
    await sleep(300);
    const opened = await page.evaluate(() => FS.readdir('/files').includes('lowpass.cir') && Array.from(FS.readFile('/files/lowpass.cir')));
    check(opened && Buffer.compare(Buffer.from(opened), fs.readFileSync(own)) === 0, '"Open file" copies a file into the folder');

    await settle(page);
    await clickScreen(page, TitleScreenExit);
    const main = await settle(page);
    check(differences(main, title, { x1: 0, y1: 0, x2: 639, y2: 479 }) > 1000, 'a click gives the main screen');

    await fileCommand(page, LoadCircuitRow, Example);
    await clickScreen(page, AnalysisButton);
    const plotted = await settle(page, 1500, 60000);
    const expectedPng = path.join(work, 'plot.png');
    execFileSync(batchTool, ['render', path.join(examples, Example + '.CIR'), expectedPng, '--plot']);
    const expected = await pngPixels(page, expectedPng);
    const wrong = differences(plotted, expected, WorkArea);
    check(wrong === 0, `the analysed example's work area equals tirenka-cli render --plot (${wrong} pixels differ)`);

    await fileCommand(page, SaveCircuitRow, 'SAVED');
    if (process.env.TIRENKA_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.TIRENKA_WEB_SHOTS, 'saved.png') });
    let saved = null;
    for (let i = 0; i < 50 && !saved; ++i) {
      await sleep(100);
      if (fs.existsSync(path.join(downloads, 'SAVED.CIR'))) saved = fs.readFileSync(path.join(downloads, 'SAVED.CIR'));
    }
    const batchSaved = execFileSync(batchTool, ['save', path.join(examples, Example + '.CIR')]);
    check(saved !== null && Buffer.compare(saved, batchSaved) === 0, '"Save circuit" downloads the bytes tirenka-cli save writes');

    await sleep(3000); // the saved folder and the download finish first
    await page.reload();
    await page.waitForFunction(() => typeof FS !== 'undefined' && FS.analyzePath('/files/SAVED.CIR').exists, { timeout: 30000 })
      .then(() => check(true, 'the saved file is still in the folder after a reload'))
      .catch(() => check(false, 'the saved file is still in the folder after a reload'));
    // The title screen pulses; the main screen waits for the user.
    await sleep(1500);
    await clickScreen(page, TitleScreenExit);
    await settle(page);
    const counters = () => page.evaluate(() => [Module.yields, Module.waits, Module.pictures]);
    const metrics = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    await cdp.send('Performance.enable');
    const [yields, waits, pictures] = await counters();
    const busy = await metrics();
    const share = await idleProcessorShare(browser, 10);
    const pageShare = ((await metrics()) - busy) / 10;
    const [yields2, waits2, pictures2] = await counters();
    console.log(`     in 10 s the program yielded ${yields2 - yields} times, waited ${waits2 - waits} times, showed ${pictures2 - pictures} pictures`);
    check(pageShare < 0.02, `the idle page's own tasks use ${(pageShare * 100).toFixed(2)}% of one core (under 2%)`);
    console.log(`     all of Chromium's processes together: ${(share * 100).toFixed(2)}%`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
  if (failures > 0) {
    console.log(`${failures} check(s) failed`);
    process.exit(1);
  }
  console.log('all checks passed');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
