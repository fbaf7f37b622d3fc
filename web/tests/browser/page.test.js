// The page in a real browser: Debian's Chromium, headless, against web/serve.js. Each picture the
// canvas shows is compared with what the browser build's headless driver shows at the same
// point of the same input, pixel for pixel.
'use strict';
const {test, before, after} = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const {build, temporaryFolder, startServer, startBrowser, runHeadless, runConverter,
  converterRefusal, readZip, readPng} = require('./support');

const kWidth = 640, kHeight = 350;
// The actual-size view, where the active frame is (its pixels are the frame).
const kView = {x: 303, y: 159, width: 48, height: 32};
// A 16 x 16 frame file, as a user might have it on the computer.
const kSixteen = Buffer.from('FD000000008400100010008000C000C0008000' + '00'.repeat(112) +
  '0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000' +
  '00000000000000000000000000000000000001000000000001', 'hex');

let server, browser, page, downloads;
// The page's questions (its confirm dialogs, and the browser's own before the tab is left), as
// {type, message}, and the answers the next ones get: true accepts (replaces, leaves), false or
// none declines (keeps, stays).
const dialogs = [];
let answers = [];

before(async () => {
  server = await startServer();
  browser = await startBrowser(temporaryFolder('profile'));
  page = await browser.newPage();
  await page.setViewport({width: 1024, height: 800});
  downloads = temporaryFolder('downloads');
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior',
    {behavior: 'allow', downloadPath: downloads, eventsEnabled: true});
  page.on('pageerror', (error) => console.error('page error:', error.message));
  page.on('dialog', async (dialog) => {
    dialogs.push({type: dialog.type(), message: dialog.message()});
    if (answers.shift()) await dialog.accept();
    else await dialog.dismiss();
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.process.kill();
});

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// The screen canvas as RGB bytes, row by row.
async function canvasPicture() {
  const encoded = await page.evaluate(() => {
    const rgba = document.getElementById('screen').getContext('2d')
      .getImageData(0, 0, 640, 350).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) {
      text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
    return btoa(text);
  });
  return Buffer.from(encoded, 'base64');
}

function region(rgb, area) {
  const rows = [];
  for (let y = area.y; y < area.y + area.height; ++y) {
    rows.push(rgb.subarray((y * kWidth + area.x) * 3, (y * kWidth + area.x + area.width) * 3));
  }
  return Buffer.concat(rows);
}

function snapOf(folder, name) {
  const picture = readPng(fs.readFileSync(path.join(folder, name)));
  assert.strictEqual(picture.width, kWidth);
  assert.strictEqual(picture.height, kHeight);
  return picture.rgb;
}

async function loadPage() {
  await page.evaluate(() => document.readyState).catch(() => {});
  await page.waitForFunction(() => window.Module && Module.spritewerkPage &&
    Module.spritewerkPage.firstPictureAt !== null, {timeout: 10000});
}

// Each input is given once the editor has taken the one before, and the command it started has
// had a moment to finish, as a headless run hands its input over.
const kSettle = 80;

async function taken() {
  return page.evaluate(() => Module.spritewerkPage.keysTaken + Module.spritewerkPage.pressesTaken);
}

async function untilTaken(before) {
  await page.waitForFunction((count) => Module.spritewerkPage.keysTaken +
    Module.spritewerkPage.pressesTaken > count, {polling: 10, timeout: 5000}, before);
  await pause(kSettle);
}

// Clicks screen pixel (x, y) of the canvas with the left or right button.
async function click(x, y, button = 'left') {
  const box = await (await page.$('#pointer')).boundingBox();
  const before = await taken();
  await page.mouse.click(box.x + (x + 0.5) * box.width / kWidth,
    box.y + (y + 0.5) * box.height / kHeight, {button});
  await untilTaken(before);
}

// Keys as the headless scripts name them: a single character, or a key's name. F12 is the page's
// own key, which the editor never takes.
async function keys(...names) {
  for (const name of names) {
    const before = await taken();
    if (name.length === 1) await page.keyboard.type(name);
    else await page.keyboard.press(name === 'Space' ? ' ' : name);
    if (name === 'F12') await pause(kSettle);
    else await untilTaken(before);
  }
}

async function typeText(text) {
  for (const c of text) await keys(c);
}

async function waitForDownload(name) {
  const file = path.join(downloads, name);
  for (let tries = 0; tries < 100; ++tries) {
    if (fs.existsSync(file) && !fs.existsSync(file + '.crdownload')) return fs.readFileSync(file);
    await pause(50);
  }
  throw new Error(`no download ${name}`);
}

async function statusLine() {
  return page.$eval('#status', (status) => status.textContent);
}

// Opens files of the computer through "Open files..." and waits until the page has told what
// became of them.
async function openFromComputer(...files) {
  await page.evaluate(() => { document.getElementById('status').textContent = ''; });
  await (await page.$('#files')).uploadFile(...files);
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  return statusLine();
}

// A file of drive C as the page holds it.
async function onDriveC(name) {
  return Buffer.from(await page.evaluate((file) => Array.from(FS.readFile('/c/' + file)), name));
}

async function driveWrites() {
  return page.evaluate(() => Module.spritewerkPage.keptDrive);
}

// Whether the canvas shows one of the pictures; it is captured a few times, as the screen moves
// on between captures (the title's border runs, the cursor blinks).
async function showsOneOf(pictures) {
  for (let tries = 0; tries < 5; ++tries) {
    const shown = await canvasPicture();
    if (pictures.some((picture) => picture.equals(shown))) return true;
    await pause(37);
  }
  return false;
}

test('the page loads to the title and then the main screen, as the headless driver shows them',
  async () => {
    // The border of the title runs through 11 pictures a quarter of a second each; the main
    // screen's cursor blinks. Snaps every 0.05 s catch every picture either shows.
    const every = (count, seconds) => Array.from({length: count}, (_, i) =>
      `snap s${String(i).padStart(2, '0')}.png\nwait ${seconds}\n`).join('');
    const title = runHeadless(every(60, 0.05));
    const main = runHeadless('key Space\n' + every(40, 0.02));
    const titles = fs.readdirSync(title).filter((n) => n.endsWith('.png')).map((n) => snapOf(title, n));
    const mains = fs.readdirSync(main).filter((n) => n.endsWith('.png')).map((n) => snapOf(main, n));

    await page.goto(server.address);
    await loadPage();
    await pause(300);
    assert.ok(await showsOneOf(titles), 'the canvas shows the title as the headless driver does');
    await keys('Space');
    await pause(500);
    assert.ok(await showsOneOf(mains), 'the canvas shows the main screen as the headless driver does');
  });

// Leaves the page by a reload from its own script, as a user's reload leaves it, without waiting
// for the reload to happen; gives the questions the browser asked on the way.
async function tryToLeave() {
  const asked = dialogs.length;
  await page.evaluate(() => { setTimeout(() => location.reload(), 0); });
  await pause(500);
  return dialogs.slice(asked);
}

test('with nothing changed since the start, the tab reloads without a question, but not while a ' +
  'command is under way', async () => {
  // A menu open is a command that has not yet told what it changed.
  await keys('D');
  answers = [false];
  assert.deepStrictEqual((await tryToLeave()).map((dialog) => dialog.type), ['beforeunload']);
  await keys('Escape');
  await pause(300);
  const asked = dialogs.length;
  await page.reload();
  await loadPage();
  assert.strictEqual(dialogs.length, asked, 'nothing was asked');
  await pause(300);
  await keys('Space');
  await pause(500);
});

test('keys and clicks draw in the active frame', async () => {
  // Dot mode: a click sets a cell in the current colour; > steps the colour; a right click moves
  // the cursor; a drag paints every cell it passes.
  const inputs = [['click', 4, 12], ['key', '>'], ['click', 10, 12], ['key', '>'], ['key', '>'],
    ['click', 40, 60], ['click', 100, 100, 'right'], ['key', '<'], ['click', 160, 30]];
  const script = 'key Space\n' + inputs.map((input) => input[0] === 'key' ? `key ${input[1]}` :
    `click ${input[1]} ${input[2]} ${input[3] || 'left'}`).join('\n') + '\nsnap drawn.png\n';
  const expected = region(snapOf(runHeadless(script), 'drawn.png'), kView);
  const before = region(await canvasPicture(), kView);
  for (const input of inputs) {
    if (input[0] === 'key') await keys(input[1]);
    else await click(input[1], input[2], input[3]);
  }
  await pause(300);
  const drawn = region(await canvasPicture(), kView);
  assert.ok(!drawn.equals(before), 'the frame changed');
  assert.ok(drawn.equals(expected), 'the frame is drawn as the headless driver draws it');
  // Ctrl+Z takes the four steps back one by one.
  await page.keyboard.down('Control');
  for (let step = 0; step < 4; ++step) await keys('z');
  await page.keyboard.up('Control');
  await pause(300);
  assert.ok(region(await canvasPicture(), kView).equals(before), 'Ctrl+Z undid the drawing');
  // With nothing left to undo the editor beeps, through the page's audio.
  const beeps = await page.evaluate(() => Module.spritewerkPage.beeps);
  await page.keyboard.down('Control');
  await keys('z');
  await page.keyboard.up('Control');
  await pause(300);
  assert.strictEqual(await page.evaluate(() => Module.spritewerkPage.beeps), beeps + 1);
});

test('once the work has changed, leaving the tab asks first, and the page stays when told to',
  async () => {
    // The drawing was undone, yet the work has changed since the start: which of it a save has
    // kept, the editor cannot tell.
    await page.evaluate(() => { window.stillHere = true; });
    const shown = region(await canvasPicture(), kView);
    answers = [false];
    const asked = await tryToLeave();
    assert.deepStrictEqual(asked.map((dialog) => dialog.type), ['beforeunload']);
    assert.strictEqual(await page.evaluate(() => window.stillHere), true, 'the page stayed');
    assert.ok(region(await canvasPicture(), kView).equals(shown), 'the frame is as it was');
    await click(4, 12);
    assert.ok(!region(await canvasPicture(), kView).equals(shown), 'the editor still draws');
    await page.keyboard.down('Control');
    await keys('z');
    await page.keyboard.up('Control');
  });

async function loadFirstFile() {
  await keys('D', '5', 'Y', 'Y', 'Y');
  await pause(300);
  await keys('Enter', 'Y');
  await pause(400);
}

test('the clock is the local time of day, over midnight, a day of 23 hours and a clock moved back',
  async () => {
    // The editor's ticks count from local midnight; the page reads the time of day from a midnight
    // it finds again once a second, so each reading a second or more after a change is exact.
    const session = await page.createCDPSession();
    await session.send('Emulation.setTimezoneOverride', {timezoneId: 'Europe/Berlin'});
    try {
      const readings = await page.evaluate(() => {
        const realNow = Date.now, read = [];
        // Berlin's clocks went from 02:00 to 03:00 on 29 March 2026, a day of 23 hours.
        const moments = [
          [new Date(2026, 2, 29, 1, 59, 59, 500), 7199.5],
          [new Date(2026, 2, 29, 3, 0, 1, 0), 10801],
          [new Date(2026, 2, 29, 23, 59, 59, 800), 86399.8],
          [new Date(2026, 2, 30, 0, 0, 0, 300), 0.3],
          [new Date(2026, 2, 30, 0, 0, 0, 900), 0.9],
          [new Date(2026, 2, 29, 23, 30, 0, 0), 84600],
        ];
        try {
          for (const [moment, expected] of moments) {
            Date.now = () => moment.getTime();
            read.push([Module.spritewerkPage.localSeconds(), expected]);
          }
        } finally {
          Date.now = realNow;
        }
        return read;
      });
      for (const [seconds, expected] of readings) {
        assert.ok(Math.abs(seconds - expected) < 1e-6, `read ${seconds} s, not ${expected} s`);
      }
    } finally {
      await session.send('Emulation.setTimezoneOverride', {timezoneId: ''});
    }
    // Back at today's time, the reading is the time of day again.
    const now = await page.evaluate(() => {
      const local = new Date();
      return [Module.spritewerkPage.localSeconds(), local.getHours() * 3600 +
        local.getMinutes() * 60 + local.getSeconds() + local.getMilliseconds() / 1000];
    });
    assert.ok(Math.abs(now[0] - now[1]) < 0.05, `read ${now[0]} s at ${now[1]} s`);
  });

test('a file opened from the computer lands on drive C and loads', async () => {
  const file = path.join(temporaryFolder('computer'), 'sixteen.sw');
  fs.writeFileSync(file, kSixteen);
  const written = await driveWrites();
  const input = await page.$('#files');
  await input.uploadFile(file);
  await page.waitForFunction((count) => Module.spritewerkPage.keptDrive > count, {}, written);
  assert.deepStrictEqual(await page.evaluate(() => Module.spritewerkPage.driveFiles()),
    ['SIXTEEN.SW']);
  assert.strictEqual(await statusLine(), 'Opened sixteen.sw as SIXTEEN.SW into drive C.');

  const loaded = runHeadless('key Space\nkey D\nkey 5\nkey Y\nkey Y\nkey Y\nkey Enter\nkey Y\n' +
    'snap loaded.png\n', {'SIXTEEN.SW': kSixteen});
  await loadFirstFile();
  assert.ok(region(await canvasPicture(), kView).equals(region(snapOf(loaded, 'loaded.png'), kView)),
    'the frame loaded is the one the headless driver loads from the same file');
});

// Colour 8 is chosen on the palette first, whatever the tests before left current.
const kDrawing = [[510, 165], [4, 12], [459, 165], [10, 12], [635, 170], [286, 198]];
const kSave = ['D', '1', 'N', 'c', ':', 'Enter', 'Y', 'f', 'r', 'a', 'm', 'e', '.', 's', 'w',
  'Enter', 'Y'];

test('a frame saved through the Disk menu is kept, downloads as saved, and loads back after a ' +
  'reload', async () => {
  const script = 'key Space\nkey D\nkey 5\nkey Y\nkey Y\nkey Y\nkey Enter\nkey Y\n' +
    kDrawing.map(([x, y]) => `click ${x} ${y}`).join('\n') + '\n' +
    kSave.map((k) => `key ${k}`).join('\n') + '\nsnap saved.png\n';
  const headless = runHeadless(script, {'SIXTEEN.SW': kSixteen});
  const savedBytes = fs.readFileSync(path.join(headless, 'FRAME.SW'));
  const savedView = region(snapOf(headless, 'saved.png'), kView);

  for (const [x, y] of kDrawing) await click(x, y);
  const written = await driveWrites();
  await keys(...kSave);
  await page.waitForFunction((count) => Module.spritewerkPage.keptDrive > count, {}, written);
  await pause(300);
  assert.ok(region(await canvasPicture(), kView).equals(savedView), 'the frame drawn');
  const kept = Buffer.from(await page.evaluate(() => Array.from(FS.readFile('/c/FRAME.SW'))));
  assert.ok(kept.equals(savedBytes), 'drive C holds the bytes the headless driver saves');

  await page.select('#download-what', 'FRAME.SW');
  await page.click('#download');
  assert.ok((await waitForDownload('FRAME.SW')).equals(savedBytes), 'the download is the file');
  // Converted, it is what the converter gives on the command line.
  const drive = {'FRAME.SW': savedBytes, 'SIXTEEN.SW': kSixteen};
  for (const [how, args, made] of [['png', ['png', 'FRAME.SW', 'FRAME.PNG'], 'FRAME.PNG'],
    ['gif', ['gif', 'FRAME.SW', 'FRAME.GIF'], 'FRAME.GIF'],
    ['basic gwbasic', ['basic', 'FRAME.SW', 'FRAME.BAS', '--dialect', 'gwbasic'], 'FRAME.BAS']]) {
    const expected = fs.readFileSync(path.join(runConverter(args, drive), made));
    await page.select('#download-as', how);
    await page.click('#download');
    assert.ok((await waitForDownload(made)).equals(expected), `the download as ${how}`);
  }
  // A sheet is two files, the picture and its index, which come as one archive.
  const sheet = runConverter(['sheet', 'FRAME.SW', 'FRAME.PNG'], drive);
  await page.select('#download-as', 'sheet');
  await page.click('#download');
  const archived = readZip(await waitForDownload('FRAME-SHEET.ZIP'));
  assert.deepStrictEqual(Object.fromEntries(Object.entries(archived).map(([name, entry]) =>
    [name, entry.bytes])), {
    'FRAME.PNG': fs.readFileSync(path.join(sheet, 'FRAME.PNG')),
    'FRAME.json': fs.readFileSync(path.join(sheet, 'FRAME.json')),
  });
  await page.select('#download-as', '');

  answers = [true];
  const asked = dialogs.length;
  await page.reload();
  await loadPage();
  assert.deepStrictEqual(dialogs.slice(asked).map((dialog) => dialog.type), ['beforeunload'],
    'the reload asked first, and left when told to');
  await pause(300);
  await keys('Space');
  await pause(300);
  assert.deepStrictEqual(await page.evaluate(() => Module.spritewerkPage.driveFiles()),
    ['FRAME.SW', 'SIXTEEN.SW']);
  const reloaded = runHeadless('key Space\nkey D\nkey 5\nkey Y\nkey Y\nkey Y\nkey Enter\nkey Y\n' +
    'snap reloaded.png\n', {'FRAME.SW': savedBytes, 'SIXTEEN.SW': kSixteen});
  const reloadedView = region(snapOf(reloaded, 'reloaded.png'), kView);
  assert.ok(reloadedView.equals(savedView), 'the first file of the list is the frame saved');
  await loadFirstFile();
  assert.ok(region(await canvasPicture(), kView).equals(savedView), 'the frame loads back');
});

test('a converter that could not be loaded is loaded again at the next download', async () => {
  const drive = {'FRAME.SW': await onDriveC('FRAME.SW')};
  const expected = fs.readFileSync(path.join(runConverter(['png', 'FRAME.SW', 'FRAME.PNG'], drive),
    'FRAME.PNG'));
  fs.rmSync(path.join(downloads, 'FRAME.PNG'), {force: true});
  let refused = 0;
  const refuseOnce = (request) => {
    if (refused === 0 && request.url().endsWith('/spritewerk-convert.js')) {
      ++refused;
      request.abort();
    } else {
      request.continue();
    }
  };
  await page.setRequestInterception(true);
  page.on('request', refuseOnce);
  try {
    await page.select('#download-what', 'FRAME.SW');
    await page.select('#download-as', 'png');
    await page.evaluate(() => { document.getElementById('status').textContent = ''; });
    await page.click('#download');
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.strictEqual(await statusLine(), 'FRAME.SW: the converter could not be loaded');
    assert.strictEqual(refused, 1);
    await page.click('#download');
    assert.ok((await waitForDownload('FRAME.PNG')).equals(expected), 'the second try converts');
  } finally {
    page.off('request', refuseOnce);
    await page.setRequestInterception(false);
    await page.select('#download-as', '');
  }
});

test('a file of drive C is replaced only when the user says so, and two chosen files that fold ' +
  'to one DOS name both stay', async () => {
  const computer = temporaryFolder('computer');
  const other = (fill) => Buffer.concat([kSixteen.subarray(0, 7),
    Buffer.alloc(kSixteen.length - 7, fill)]);
  const files = {'frame.sw': other(0x11), 'Sixteen.SW': other(0x22),
    'long-name-one.sw': other(0x33), 'long-name-two.sw': other(0x44)};
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(computer, name), bytes);
  const frame = await onDriveC('FRAME.SW');

  // Keep drive C's FRAME.SW; replace its SIXTEEN.SW.
  answers = [false, true];
  const asked = dialogs.length;
  assert.strictEqual(await openFromComputer(path.join(computer, 'frame.sw'),
    path.join(computer, 'Sixteen.SW')),
  'Opened Sixteen.SW as SIXTEEN.SW into drive C. Kept drive C\'s FRAME.SW.');
  assert.deepStrictEqual(dialogs.slice(asked), [
    {type: 'confirm', message: 'Drive C already holds FRAME.SW. Replace it with frame.sw from ' +
      'your computer?\n\nOK replaces; Cancel keeps drive C\'s.'},
    {type: 'confirm', message: 'Drive C already holds SIXTEEN.SW. Replace it with Sixteen.SW from ' +
      'your computer?\n\nOK replaces; Cancel keeps drive C\'s.'}]);
  assert.ok((await onDriveC('FRAME.SW')).equals(frame), 'the file declined stays');
  assert.ok((await onDriveC('SIXTEEN.SW')).equals(files['Sixteen.SW']), 'the file replaced');
  assert.ok((await keptBytes('SIXTEEN.SW')).equals(files['Sixteen.SW']),
    'the browser keeps the replaced file');

  const before = dialogs.length;
  assert.strictEqual(await openFromComputer(path.join(computer, 'long-name-one.sw'),
    path.join(computer, 'long-name-two.sw')),
  'Opened long-name-one.sw as LONG-NAM.SW and long-name-two.sw as LONG-N~1.SW into drive C.');
  assert.strictEqual(dialogs.length, before, 'nothing of drive C was in the way');
  assert.ok((await onDriveC('LONG-NAM.SW')).equals(files['long-name-one.sw']));
  assert.ok((await onDriveC('LONG-N~1.SW')).equals(files['long-name-two.sw']));
});

// The 16 words of the palette file after its 7-byte header.
function paletteColors(bytes) {
  return Array.from({length: 16}, (_, k) => bytes.readUInt16LE(7 + 2 * k));
}

test('a PNG opened is imported into drive C as the converter imports it on the command line, and ' +
  'a picture it refuses is told in its words', async () => {
  // The frame drawn, in the palette the editor starts with; the title's first frame, in the
  // title's own; and the title's sheet, too wide for a frame.
  const frame = await onDriveC('FRAME.SW');
  const kTitleColors = [0, 54, 52, 36, 5, 25, 43, 16, 2, 18, 32, 20, 38, 56, 7, 63];
  const titlePalette = Buffer.alloc(39);
  titlePalette.set([0xfd, 0, 0, 0, 0, 32, 0]);
  kTitleColors.forEach((color, k) => titlePalette.writeUInt16LE(color, 7 + 2 * k));
  const title = {'SWTITLE1.SW': fs.readFileSync(path.join(build, 'SWTITLE1.SW')),
    'TITLE.PAL': titlePalette};
  const computer = temporaryFolder('computer');
  fs.copyFileSync(path.join(runConverter(['png', 'FRAME.SW', 'drawn.png'], {'FRAME.SW': frame}),
    'drawn.png'), path.join(computer, 'drawn.png'));
  fs.copyFileSync(path.join(runConverter(['png', 'SWTITLE1.SW', 'title.png', '--palette',
    'TITLE.PAL'], title), 'title-01.png'), path.join(computer, 'title-01.png'));
  fs.copyFileSync(path.join(runConverter(['sheet', 'SWTITLE1.SW', 'sheet.png'], title),
    'sheet.png'), path.join(computer, 'sheet.png'));
  const picture = (name) => ({[name]: fs.readFileSync(path.join(computer, name))});
  const drawn = runConverter(['import', 'drawn.png', 'DRAWN.SW', '--save-palette', 'DRAWN.PAL'],
    picture('drawn.png'));
  const first = runConverter(['import', 'title-01.png', 'TITLE-01.SW', '--save-palette',
    'TITLE-01.PAL'], picture('title-01.png'));
  const refused = converterRefusal(['import', 'sheet.png', 'SHEET.SW', '--save-palette',
    'SHEET.PAL'], picture('sheet.png'));
  assert.strictEqual(refused.status, 1);
  assert.match(refused.message, /sheet\.png: .*wider than a frame's 48 pixels/);
  const kDefault = [0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63];
  assert.deepStrictEqual(paletteColors(fs.readFileSync(path.join(drawn, 'DRAWN.PAL'))), kDefault);
  const firstPalette = fs.readFileSync(path.join(first, 'TITLE-01.PAL'));
  assert.ok(paletteColors(firstPalette).some((color) => !kDefault.includes(color)),
    'the title frame shows colours the start palette lacks');

  assert.strictEqual(await openFromComputer(path.join(computer, 'drawn.png'),
    path.join(computer, 'title-01.png'), path.join(computer, 'sheet.png')),
  'Opened drawn.png as DRAWN.SW and title-01.png as TITLE-01.SW (its palette TITLE-01.PAL) ' +
    'into drive C. ' + refused.message);
  assert.ok((await onDriveC('DRAWN.SW')).equals(fs.readFileSync(path.join(drawn, 'DRAWN.SW'))),
    'the frame is what the command line imports');
  assert.ok((await onDriveC('TITLE-01.SW')).equals(
    fs.readFileSync(path.join(first, 'TITLE-01.SW'))));
  assert.ok((await onDriveC('TITLE-01.PAL')).equals(firstPalette),
    'a palette other than the start\'s is kept beside its frame');
  const names = await page.evaluate(() => Module.spritewerkPage.driveFiles());
  for (const absent of ['DRAWN.PAL', 'DRAWN.PNG', 'TITLE-01.PNG', 'SHEET.SW', 'SHEET.PAL',
    'SHEET.PNG']) {
    assert.ok(!names.includes(absent), `drive C holds no ${absent}`);
  }

  // The frame imported again would replace the first import: asked, and kept when declined.
  answers = [false];
  const asked = dialogs.length;
  assert.strictEqual(await openFromComputer(path.join(computer, 'drawn.png')),
    'Kept drive C\'s DRAWN.SW.');
  assert.deepStrictEqual(dialogs.slice(asked).map((dialog) => dialog.message), [
    'Drive C already holds DRAWN.SW. Replace it with the frame imported from drawn.png?\n\n' +
    'OK replaces; Cancel keeps drive C\'s.']);
});

test('all of drive C downloads as SPRITES.ZIP, deflated where that makes an entry smaller, and ' +
  'unpacks to the bytes of drive C', async () => {
  // Random bytes do not deflate smaller, so they are stored.
  const computer = temporaryFolder('computer');
  fs.writeFileSync(path.join(computer, 'noise.bin'), require('crypto').randomBytes(600));
  assert.match(await openFromComputer(path.join(computer, 'noise.bin')), /^Opened noise\.bin/);
  await page.select('#download-what', '');
  await page.select('#download-as', '');
  await page.click('#download');
  const archive = await waitForDownload('SPRITES.ZIP');
  const entries = readZip(archive);
  const names = await page.evaluate(() => Module.spritewerkPage.driveFiles());
  assert.deepStrictEqual(Object.keys(entries).sort(), names);
  let total = 0;
  for (const name of names) {
    const bytes = await onDriveC(name);
    total += bytes.length;
    assert.ok(entries[name].bytes.equals(bytes), `${name} unpacks to drive C's bytes`);
  }
  assert.strictEqual(entries['NOISE.BIN'].method, 0, 'what deflate cannot shrink is stored');
  assert.strictEqual(entries['FRAME.SW'].method, 8, 'a frame file is deflated');
  assert.ok(archive.length < total, `the archive (${archive.length} bytes) is smaller than ` +
    `drive C's files (${total})`);
});

test('F12 downloads the picture as the page shows it, Shift+F12 the screen itself, as PNGs',
  async () => {
    // The save calculations stay on the screen, unmoving, until a key.
    await keys('D', '4');
    await pause(400);
    const shown = await canvasPicture();
    const box = await page.evaluate(() => {
      const stage = document.getElementById('stage').getBoundingClientRect();
      return {width: Math.round(stage.width * devicePixelRatio),
        height: Math.round(stage.height * devicePixelRatio)};
    });
    await keys('F12');
    const stretched = readPng(await waitForDownload('SWSHOT01.PNG'));
    assert.deepStrictEqual([stretched.width, stretched.height], [box.width, box.height],
      'the PNG is as large as the picture on the page');
    assert.notDeepStrictEqual([box.width, box.height], [kWidth, kHeight]);
    let wrong = 0;
    for (let y = 0; y < box.height; ++y) {
      const row = Math.floor(y * kHeight / box.height);
      for (let x = 0; x < box.width; ++x) {
        const column = Math.floor(x * kWidth / box.width);
        const at = (y * box.width + x) * 3, from = (row * kWidth + column) * 3;
        if (!stretched.rgb.subarray(at, at + 3).equals(shown.subarray(from, from + 3))) ++wrong;
      }
    }
    assert.strictEqual(wrong, 0, 'each pixel is the screen pixel it stands for');

    await page.keyboard.down('Shift');
    await page.keyboard.press('F12');
    await page.keyboard.up('Shift');
    const shot = readPng(await waitForDownload('SWSHOT02.PNG'));
    assert.strictEqual(shot.width, kWidth);
    assert.strictEqual(shot.height, kHeight);
    assert.ok(shot.rgb.equals(shown), 'the PNG holds the screen as the canvas shows it');
    await keys('Space');
  });

test('a save the browser does not keep fails as a save into a missing folder does', async () => {
  const box = {x: 200, y: 96, width: 256, height: 104};
  const failed = runHeadless('key Space\nkey D\nkey 1\nkey N\ntype c:\\missing\nkey Enter\nkey Y\n' +
    'type kept.sw\nkey Enter\nkey Y\nsnap failed.png\n');
  await page.evaluate(() => { Module.spritewerkPage.keepDrive = () => Promise.resolve(false); });
  await keys('D', '1', 'N', 'c', ':', 'Enter', 'Y');
  await typeText('kept.sw');
  await keys('Enter', 'Y');
  await pause(400);
  assert.ok(region(await canvasPicture(), box).equals(region(snapOf(failed, 'failed.png'), box)),
    'the editor shows its save failure');
  await keys('Space');
});

test('a second page of the editor in the same browser waits while the first holds drive C',
  async () => {
    const second = await browser.newPage();
    try {
      await second.goto(server.address);
      await second.waitForFunction(() => window.Module && Module.spritewerkPage &&
        Module.spritewerkPage.busy, {timeout: 10000});
      await pause(500);
      assert.strictEqual(await second.evaluate(() => Module.spritewerkPage.firstPictureAt), null);
      assert.match(await second.$eval('#status', (status) => status.textContent),
        /open in another tab/);
    } finally {
      await second.close();
    }
  });

// The palette's colour markers, above the 16 swatches.
const kMarkers = {x: 369, y: 148, width: 17 * 15 + 8, height: 8};

// The help layer over the canvas as RGBA bytes, row by row.
async function helpLayer() {
  const encoded = await page.evaluate(() => {
    const rgba = document.getElementById('help').getContext('2d')
      .getImageData(0, 0, 640, 350).data;
    let text = '';
    for (const value of rgba) text += String.fromCharCode(value);
    return btoa(text);
  });
  return Buffer.from(encoded, 'base64');
}

// The rows of the help layer that are drawn, and whether each of them is drawn whole, and the
// colours it holds ('rrggbb').
function helpRows(layer) {
  const rows = [], colours = new Set();
  let whole = true;
  for (let y = 0; y < kHeight; ++y) {
    let drawn = 0;
    for (let x = 0; x < kWidth; ++x) {
      const at = (y * kWidth + x) * 4;
      if (layer[at + 3] === 0) continue;
      ++drawn;
      colours.add(layer.toString('hex', at, at + 3));
    }
    if (drawn > 0) rows.push(y);
    if (drawn > 0 && drawn < kWidth) whole = false;
  }
  return {rows, whole, colours};
}

test('F1 shows the keys over the screen and keeps every key, notch and click until closed',
  async () => {
    const under = async () => Buffer.concat([region(await canvasPicture(), kView),
      region(await canvasPicture(), kMarkers)]);
    const before = await under();
    const counts = () => page.evaluate(() => [Module.spritewerkPage.keysTaken,
      Module.spritewerkPage.pressesTaken]);
    const takenBefore = await counts();
    const box = await (await page.$('#pointer')).boundingBox();

    await page.keyboard.press('F1');
    await pause(200);
    const layer = await helpLayer();
    const shown = helpRows(layer);
    assert.ok(shown.rows.length > 0 && shown.rows.length % 8 === 0 && shown.whole,
      'the box is whole text rows across the screen');
    assert.strictEqual(shown.rows[shown.rows.length - 1] - shown.rows[0] + 1, shown.rows.length,
      'the box is one band');
    for (const colour of ['0000aa', '55ffff', 'ffff55', 'ffffff']) {
      assert.ok(shown.colours.has(colour), `the box shows ${colour}`);
    }
    // Q and Y would end the editor, > would step the colour, a click would set a cell: the help
    // keeps them all. Esc closes it and goes no further either.
    await page.keyboard.press('Q');
    await page.keyboard.press('Y');
    await page.keyboard.press('>');
    await page.mouse.wheel({deltaY: 100});
    await pause(200);
    assert.ok((await helpLayer()).equals(layer), 'the help stays as it was while keys come');
    await page.keyboard.press('Escape');
    await pause(200);
    assert.strictEqual(helpRows(await helpLayer()).rows.length, 0, 'Esc closes the help');

    await page.keyboard.press('F1');
    await pause(200);
    assert.ok(helpRows(await helpLayer()).rows.length > 0, 'F1 shows it again');
    await page.keyboard.press('F1');
    await pause(200);
    assert.strictEqual(helpRows(await helpLayer()).rows.length, 0, 'F1 closes it');

    await page.keyboard.press('F1');
    await pause(200);
    await page.mouse.click(box.x + 10.5 * box.width / kWidth, box.y + 12.5 * box.height / kHeight);
    await pause(200);
    assert.strictEqual(helpRows(await helpLayer()).rows.length, 0, 'a click closes it');

    await pause(300);
    assert.deepStrictEqual(await counts(), takenBefore, 'the editor was given nothing');
    assert.strictEqual(await page.evaluate(() => Module.spritewerkPage.endedWith), null);
    assert.ok((await under()).equals(before), 'the frame and the colour are as they were');
  });

test('a notch of the wheel steps the colour as > and < do, parts of a notch gathered',
  async () => {
    const box = await (await page.$('#pointer')).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    const markers = async () => region(await canvasPicture(), kMarkers);
    const wheel = async (deltaY) => {
      const before = await taken();
      await page.mouse.wheel({deltaY});
      await untilTaken(before);
    };
    const start = await markers();
    await wheel(100);  // a notch toward the user
    const next = await markers();
    assert.ok(!next.equals(start), 'the notch stepped the colour');
    await keys('<');
    assert.ok((await markers()).equals(start), '< steps it back');
    await keys('>');
    assert.ok((await markers()).equals(next), '> steps it as the notch toward did');
    await wheel(-100);
    assert.ok((await markers()).equals(start), 'a notch away steps back as < does');
    const keysBefore = await page.evaluate(() => Module.spritewerkPage.keysTaken);
    await page.mouse.wheel({deltaY: 50});
    await pause(300);
    assert.strictEqual(await page.evaluate(() => Module.spritewerkPage.keysTaken), keysBefore,
      'half a notch is no key yet');
    await wheel(50);
    assert.ok((await markers()).equals(next), 'two halves are a notch');
    await keys('<');
  });

test('Q and Y end the editor, and the page shows its last screen and says so', async () => {
  const ended = runHeadless('key Space\nkey Q\nkey Y\nsnap ended.png\n');
  await keys('Q', 'Y');
  await page.waitForFunction(() => Module.spritewerkPage.endedWith !== null, {timeout: 5000});
  assert.strictEqual(await page.evaluate(() => Module.spritewerkPage.endedWith), 0);
  assert.ok((await canvasPicture()).equals(snapOf(ended, 'ended.png')), 'the last screen');
  assert.match(await page.$eval('#status', (status) => status.textContent), /has ended/);
});

// The names IndexedDB holds drive C's files under.
async function keptNames() {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opened = indexedDB.open('/c');
    opened.onerror = () => reject(opened.error);
    opened.onsuccess = () => {
      const keys = opened.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onerror = () => reject(keys.error);
      keys.onsuccess = () => { opened.result.close(); resolve(keys.result.sort()); };
    };
  }));
}

// The bytes IndexedDB holds for a file of drive C.
async function keptBytes(name) {
  return Buffer.from(await page.evaluate((file) => new Promise((resolve, reject) => {
    const opened = indexedDB.open('/c');
    opened.onerror = () => reject(opened.error);
    opened.onsuccess = () => {
      const entry = opened.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
      entry.onerror = () => reject(entry.error);
      entry.onsuccess = () => {
        opened.result.close();
        resolve(Array.from(entry.result ? entry.result.contents : []));
      };
    };
  }), '/c/' + name));
}

test('a save that the closing of a tab stopped half way is settled at the start, and kept so',
  async () => {
    // What a save stopped before its new file took the name leaves beside the old file.
    const stopped = '.FRAME.SW.0123abcd.tmp';
    await page.evaluate((name) => new Promise((resolve, reject) => {
      FS.writeFile('/c/' + name, new Uint8Array([0xfd, 0, 0]));
      FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
    }), stopped);
    assert.ok((await keptNames()).includes('/c/' + stopped), 'the browser holds the stopped save');
    // The editor has ended, so leaving asks nothing.
    const asked = dialogs.length;
    await page.reload();
    await loadPage();
    assert.strictEqual(dialogs.length, asked, 'the reload asked nothing');
    assert.strictEqual(await page.evaluate((name) => FS.analyzePath('/c/' + name).exists, stopped),
      false, 'the editor starts on a settled drive C');
    const kept = await keptNames();
    assert.ok(!kept.includes('/c/' + stopped), 'the browser holds the settled drive C');
    assert.ok(kept.includes('/c/FRAME.SW'), 'the old file stays');
  });
