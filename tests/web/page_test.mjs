// The browser version in headless Chromium, served on the loopback address as
// scripts/web.sh serves it: the title screen, a click to the main screen, "Open file"
// and dropped files and the names they take, an example loaded through the files menu
// and analysed (the work area pixel for pixel as the batch tool renders it), a save
// outside the browser's folder refused, "Save circuit" as a download (byte for byte as
// the batch tool saves it), two tabs sharing the folder, the "Files" panel, the idle
// page's processor use after a beep, the question before leaving unsaved work, the page
// after "End", the screen's scale and the help line.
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
const EndButton = { x: 581, y: 448 };
const EmptyGridCell = { x: 320, y: 200 };
const AnalysisButton = { x: 211, y: 459 };
const TitleScreenExit = { x: 5, y: 5 };
const WorkArea = { x1: 5, y1: 5, x2: 634, y2: 432 };
const LoadCircuitRow = 1, SaveCircuitRow = 2; // files menu
const DirectoryRow = 1, NameRow = 2, ActionRow = 5, AbortRow = 6; // file dialog
const LeaveRow = 2, YesRow = 2; // exit dialog, questions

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

async function typeIntoRow(page, row, text) {
  await pickRow(page, row);
  await page.keyboard.press('Delete');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await settle(page, 400);
}

// The files menu, then the file dialog with its name (and directory) typed, then its action.
async function fileCommand(page, menuRow, name, directory = null) {
  await clickScreen(page, FilesButton);
  await pickRow(page, menuRow);
  if (directory !== null) await typeIntoRow(page, DirectoryRow, directory);
  await typeIntoRow(page, NameRow, name);
  await pickRow(page, ActionRow);
}

// The files in a tab's /files and in the browser's store, as sorted lists.
async function folderOf(page) {
  return page.evaluate(() => FS.readdir('/files').filter((n) => !n.startsWith('.')).sort());
}
async function storedFolder(page) {
  return page.evaluate(async () => Array.from((await StoredFolder.readAll()).keys()).sort());
}

async function until(what, limit = 10000) {
  const start = Date.now();
  while (Date.now() - start < limit) {
    if (await what()) return true;
    await sleep(100);
  }
  return false;
}

// Browser questions (confirm, leave page) are answered from a list; each is recorded.
function answerDialogs(page) {
  const asked = { log: [], answers: [] };
  page.on('dialog', async (dialog) => {
    asked.log.push({ type: dialog.type(), message: dialog.message() });
    if (asked.answers.shift()) await dialog.accept();
    else await dialog.dismiss();
  });
  return asked;
}

// Waits until the page has read the folder and the program shows its title screen.
async function pageReady(page) {
  await page.waitForFunction(() => typeof FS !== 'undefined' && Module.pictures > 0 && FS.analyzePath('/files').exists, {
    timeout: 30000,
  });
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

// "Open file" and a dropped file: the name each takes, what the page says, and the
// question before a file of the same name is replaced.
async function checkOpenedFiles(page, asked, work) {
  const own = new URL('../fixtures/cli/lowpass.cir', import.meta.url).pathname;
  const ownBytes = fs.readFileSync(own);
  const uploads = path.join(work, 'uploads');
  fs.mkdirSync(uploads);
  const cases = [
    // the file, how it arrives, the answer to the question, the name it takes (null: none)
    // and, where it is not what was sent, the bytes that name then holds
    { file: 'lowpass.cir', by: 'open', stored: 'lowpass.cir', bytes: ownBytes },
    { file: 'LOWPASS.CIR', by: 'open', answer: false, stored: 'lowpass.cir', kept: ownBytes, asks: true },
    { file: 'LowPass.cir', by: 'open', answer: true, stored: 'lowpass.cir', asks: true },
    { file: 'a very long filter name.cir', by: 'open', stored: 'averylon.cir', shortened: true },
    { file: 'a very long filter twin.CIR', by: 'open', stored: 'averylo1.CIR', shortened: true },
    { file: 'Ação.cir', by: 'open', stored: 'Acao.cir', shortened: true },
    { file: 'notes.txt', by: 'open', stored: null },
    { file: 'dropped filter.cir', by: 'drop', stored: 'droppedf.cir', shortened: true },
  ];
  for (const c of cases) {
    const bytes = c.bytes ?? Buffer.from(`* ${c.file}\r\n`);
    const before = await folderOf(page);
    const questions = asked.log.length;
    asked.answers = [c.answer];
    if (c.by === 'open') {
      const file = path.join(uploads, c.file);
      fs.writeFileSync(file, bytes);
      await (await page.$('#open')).uploadFile(file);
    } else {
      await page.evaluate((name, data) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(data)], name));
        const drop = new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true });
        document.getElementById('screen').dispatchEvent(drop);
      }, c.file, Array.from(bytes));
    }
    await until(async () => (await page.$eval('#status', (e) => e.textContent)).includes(c.file) || (c.asks && !c.answer));
    await sleep(200);
    const after = await folderOf(page);
    const said = await page.$eval('#status', (e) => e.textContent);
    const stored = c.stored && (await page.evaluate((n) => Array.from(FS.readFile('/files/' + n)), c.stored));
    const added = after.filter((n) => !before.includes(n));
    const expectAdded = c.stored && !before.includes(c.stored) ? [c.stored] : [];
    const asks = asked.log.length > questions;
    const ok =
      JSON.stringify(added) === JSON.stringify(expectAdded) &&
      (c.stored === null || Buffer.compare(Buffer.from(stored), c.kept ?? bytes) === 0) &&
      asks === Boolean(c.asks) &&
      (!c.shortened || said.includes(c.stored)) &&
      (c.stored === null ? said.includes(c.file) && said.includes('not') : true) &&
      (c.stored === null || /^[A-Za-z0-9$_-]{1,8}\.cir$/i.test(c.stored));
    check(ok, `${c.by === 'open' ? '"Open file"' : 'a drop'} of "${c.file}" ${c.stored ? `gives ${c.stored}` : 'copies nothing'}` +
      `${c.asks ? (c.answer ? ' after asking, replaced' : ' after asking, kept') : ''} (page says "${said}")`);
  }
}

// Every tab's /files and the browser's store hold the same files after each change.
async function checkTabsAgree(pages, what) {
  const stores = await storedFolder(pages[0]);
  const agree = await until(async () => {
    const folders = await Promise.all(pages.map(folderOf));
    return folders.every((f) => JSON.stringify(f) === JSON.stringify(stores));
  });
  check(agree, `after ${what}, both tabs show the ${stores.length} files the browser keeps`);
  return stores;
}

// The canvas fills the room above the bar, by a whole multiple of the device's pixels
// when that fills nearly all of it; the bar stays in view at any zoom.
async function checkScale(page) {
  const cases = [
    { width: 1300, height: 1040, zoom: 1 },
    { width: 1366, height: 700, zoom: 1 },
    { width: 1920, height: 1000, zoom: 1.25 },
    { width: 650, height: 520, zoom: 2 },
    { width: 433, height: 346, zoom: 3 },
    { width: 500, height: 400, zoom: 1 },
  ];
  for (const c of cases) {
    await page.setViewport({ width: c.width, height: c.height, deviceScaleFactor: c.zoom });
    await sleep(300);
    const m = await page.evaluate(() => {
      const r = (e) => e.getBoundingClientRect();
      const canvas = r(document.getElementById('screen'));
      const stage = r(document.getElementById('stage'));
      const inView = Array.from(document.querySelectorAll('#bar > *')).every((e) => {
        const b = r(e);
        return b.top >= 0 && b.left >= 0 && b.bottom <= innerHeight + 0.5 && b.right <= innerWidth + 0.5;
      });
      return {
        canvas: { x: canvas.x, y: canvas.y, w: canvas.width, h: canvas.height },
        stage: { x: stage.x, y: stage.y, w: stage.width, h: stage.height },
        inView,
        ratio: devicePixelRatio,
        rendering: getComputedStyle(document.getElementById('screen')).imageRendering,
      };
    });
    const room = Math.min(m.stage.w / 640, m.stage.h / 480) * m.ratio; // device pixels per screen pixel
    const scale = (m.canvas.w * m.ratio) / 640;
    const whole = Math.abs(scale - Math.round(scale)) < 1e-6;
    const inside = m.canvas.x >= m.stage.x - 0.5 && m.canvas.y >= m.stage.y - 0.5 &&
      m.canvas.x + m.canvas.w <= m.stage.x + m.stage.w + 0.5 && m.canvas.y + m.canvas.h <= m.stage.y + m.stage.h + 0.5;
    const fills = scale >= 0.9 * room - 1e-6 && (whole || Math.abs(scale - room) < 0.01);
    const ok = inside && fills && m.inView && Math.abs(m.canvas.h / m.canvas.w - 0.75) < 0.01 &&
      m.rendering === 'pixelated';
    check(ok, `at ${c.width} x ${c.height} and zoom ${c.zoom} the screen is shown at ${scale.toFixed(2)}x of ` +
      `${room.toFixed(2)}x room${whole ? ' (whole)' : ''}, sharp, and the bar stays in view`);
  }
  await page.setViewport({ width: 1300, height: 1040 });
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
    const asked = answerDialogs(page);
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
    await checkOpenedFiles(page, asked, work);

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

    // A second tab of the same page, as a user opens one beside the first.
    const other = await browser.newPage();
    const otherAsked = answerDialogs(other);
    await other.goto(Root);
    await pageReady(other);
    const tabs = [page, other];
    await checkTabsAgree(tabs, 'the second tab opened');
    const otherFile = path.join(work, 'TABTWO.CIR');
    fs.writeFileSync(otherFile, '* saved in the other tab\r\n');
    await (await other.$('#open')).uploadFile(otherFile);
    await until(async () => (await folderOf(page)).includes('TABTWO.CIR'));
    await checkTabsAgree(tabs, 'a file copied in by the second tab');

    // A save outside the browser's folder is refused; the dialog comes back on the folder.
    await fileCommand(page, SaveCircuitRow, 'LOST', '/tmp');
    const refused = await settle(page, 400);
    await page.keyboard.press('Enter'); // the message
    await settle(page, 400);
    await pickRow(page, AbortRow);
    const lostAnywhere = await page.evaluate(() => FS.analyzePath('/tmp/LOST.CIR').exists || FS.analyzePath('/files/LOST.CIR').exists);
    check(!lostAnywhere && differences(refused, plotted, WorkArea) > 0 && !fs.existsSync(path.join(downloads, 'LOST.CIR')),
      'a save in /tmp is refused with a message, and nothing is written or downloaded');

    await fileCommand(page, SaveCircuitRow, 'SAVED');
    if (process.env.TIRENKA_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.TIRENKA_WEB_SHOTS, 'saved.png') });
    let saved = null;
    for (let i = 0; i < 50 && !saved; ++i) {
      await sleep(100);
      if (fs.existsSync(path.join(downloads, 'SAVED.CIR'))) saved = fs.readFileSync(path.join(downloads, 'SAVED.CIR'));
    }
    const batchSaved = execFileSync(batchTool, ['save', path.join(examples, Example + '.CIR')]);
    check(saved !== null && Buffer.compare(saved, batchSaved) === 0, '"Save circuit" downloads the bytes tirenka-cli save writes');
    await until(async () => (await folderOf(other)).includes('SAVED.CIR'));
    const afterSave = await checkTabsAgree(tabs, 'a save in the first tab');
    check(afterSave.includes('TABTWO.CIR') && afterSave.includes('SAVED.CIR'), "a save in one tab keeps the other tab's file");

    // The "Files" panel of the second tab: download and delete.
    await other.click('#show-folder');
    const listed = await other.$$eval('#folder-files tr', (rows) => rows.map((r) => r.dataset.name));
    check(JSON.stringify(listed) === JSON.stringify(await folderOf(other)), `the "Files" panel lists the folder's ${listed.length} files`);
    const otherCdp = await other.createCDPSession();
    const otherDownloads = path.join(work, 'panel-downloads');
    fs.mkdirSync(otherDownloads);
    await otherCdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: otherDownloads });
    await other.click(`#folder-files tr[data-name="${Example}.CIR"] a`);
    const fetched = path.join(otherDownloads, `${Example}.CIR`);
    await until(() => fs.existsSync(fetched));
    check(fs.existsSync(fetched) && Buffer.compare(fs.readFileSync(fetched), fs.readFileSync(path.join(examples, Example + '.CIR'))) === 0,
      `the panel's "Download" gives ${Example}.CIR as it is`);
    for (const [answer, name] of [[false, 'TABTWO.CIR'], [true, 'TABTWO.CIR'], [true, 'SAVED.CIR']]) {
      otherAsked.answers = [answer];
      await other.click(`#folder-files tr[data-name="${name}"] button`);
      await sleep(300);
      const there = await until(async () => (await storedFolder(other)).includes(name) === !answer, 3000);
      check(there && (await folderOf(other)).includes(name) === !answer &&
        (await other.$$eval('#folder-files tr', (rows) => rows.map((r) => r.dataset.name))).includes(name) === !answer,
        `the panel's "Delete" of ${name}, ${answer ? 'confirmed, deletes it' : 'not confirmed, keeps it'}`);
      await checkTabsAgree(tabs, `a ${answer ? 'confirmed' : 'refused'} delete in the second tab`);
    }
    await other.close();

    // Nothing changed since the save: a reload asks nothing.
    await fileCommand(page, SaveCircuitRow, 'SAVED');
    await sleep(3000); // the saved folder and the download finish first
    const questionsBefore = asked.log.length;
    await page.reload();
    check(asked.log.length === questionsBefore, 'a reload of a saved circuit asks nothing');
    await page.waitForFunction(() => typeof FS !== 'undefined' && FS.analyzePath('/files/SAVED.CIR').exists, { timeout: 30000 })
      .then(() => check(true, 'the saved file is still in the folder after a reload'))
      .catch(() => check(false, 'the saved file is still in the folder after a reload'));
    // The title screen pulses; the main screen waits for the user.
    await sleep(1500);
    await clickScreen(page, TitleScreenExit);
    await settle(page);

    // A beep ("File not found"), then the idle page: the sound is closed after it.
    const tonesBefore = await page.evaluate(() => Module.tones || 0);
    await fileCommand(page, LoadCircuitRow, 'NOSUCH');
    await page.keyboard.press('Enter');
    await settle(page);
    const [tones, openAudio] = await page.evaluate(() => [Module.tones || 0, Module.openAudio]);
    check(tones > tonesBefore && openAudio === 0, `after a beep no sound stays open (${tones - tonesBefore} beeps, ${openAudio} open)`);
    const counters = () => page.evaluate(() => [Module.yields, Module.waits, Module.pictures]);
    const metrics = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    await cdp.send('Performance.enable');
    const [yields, waits, pictures] = await counters();
    const busy = await metrics();
    const share = await idleProcessorShare(browser, 10);
    const pageShare = ((await metrics()) - busy) / 10;
    const [yields2, waits2, pictures2] = await counters();
    console.log(`     in 10 s the program yielded ${yields2 - yields} times, waited ${waits2 - waits} times, showed ${pictures2 - pictures} pictures`);
    check(pageShare < 0.02, `the idle page's own tasks after a beep use ${(pageShare * 100).toFixed(2)}% of one core (under 2%)`);
    console.log(`     all of Chromium's processes together: ${(share * 100).toFixed(2)}%`);

    // An edit makes a reload ask first; staying keeps the page as it is.
    await clickScreen(page, EmptyGridCell);
    await page.evaluate(() => { window.stayedHere = true; });
    asked.answers = [false];
    await page.reload({ timeout: 3000 }).catch(() => {});
    const leaveAsked = asked.log.slice(questionsBefore).some((q) => q.type === 'beforeunload');
    check(leaveAsked && (await page.evaluate(() => window.stayedHere === true)),
      'after an edit a reload asks before leaving, and staying keeps the page');

    // "End", then leave (the unsaved circuit confirmed): the page says so and starts again.
    await clickScreen(page, EndButton);
    await pickRow(page, LeaveRow);
    await page.keyboard.press('Enter'); // "Circuit changed"
    await settle(page, 400);
    await pickRow(page, YesRow);
    const endedShown = await until(() => page.$eval('#ended', (e) => !e.hidden && e.textContent.includes('ended')), 5000);
    check(endedShown, 'after "End" and leaving, the page says that the program ended');
    const questionsAtEnd = asked.log.length;
    await Promise.all([page.waitForNavigation({ timeout: 10000 }).catch(() => {}), page.click('#restart')]);
    await pageReady(page);
    check(asked.log.length === questionsAtEnd && (await page.$eval('#ended', (e) => e.hidden)) &&
      (await page.evaluate(() => window.stayedHere === undefined)), '"Start again" starts the program anew without a question');

    await checkScale(page);

    const help = await page.$eval('#help', (e) => e.textContent.replace(/\s+/g, ' '));
    check(help.includes('F7/F8 set the pointer') && help.includes('1 pixel / 16 pixels') && !help.includes('node'),
      'the help line says that F7/F8 set the pointer\'s step');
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
