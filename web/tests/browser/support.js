// What the browser test stands on: the page's server, Debian's Chromium, the browser build's
// headless driver for the pictures to compare with, and a reader of the PNG files it writes.
'use strict';
const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..', '..');
const build = process.env.SPRITEWERK_WEB_BUILD || path.join(root, 'build-web');

function temporaryFolder(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `spritewerk-${name}-`));
}

// Starts web/serve.js on a free port of this machine and gives its address and the process.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(root, 'web', 'serve.js'),
      path.join(build, 'site'), '0'], {stdio: ['ignore', 'pipe', 'inherit']});
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = output.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve({address: found[0], process: server});
    });
    server.on('exit', (code) => reject(new Error(`the server ended with ${code}`)));
  });
}

// Debian's Chromium, headless, with a profile of its own and nothing but the page's traffic.
async function startBrowser(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args,
    headless: true, ignoreDefaultArgs: true});
}

// Runs a script with the browser build's headless driver under node in a fresh folder (with
// `files`, name to bytes, in it first) and gives the folder.
function runHeadless(script, files = {}) {
  const folder = temporaryFolder('headless');
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  // The script stays out of drive C, so the file list shows what the page's drive C holds.
  const scriptFile = path.join(temporaryFolder('script'), 'script.sws');
  fs.writeFileSync(scriptFile, script);
  execFileSync(process.execPath, [path.join(build, 'spritewerk.js'), '--headless', '--script',
    scriptFile, '--data-dir', build], {cwd: folder, stdio: ['ignore', 'inherit', 'inherit']});
  return folder;
}

// Runs the converter as on the command line (the browser build's, under node) in a fresh folder
// with `files` in it, and gives the folder.
function runConverter(args, files) {
  const folder = temporaryFolder('convert');
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  execFileSync(process.execPath, [path.join(build, 'spritewerk-convert.js'), ...args],
    {cwd: folder, stdio: ['ignore', 'inherit', 'inherit']});
  return folder;
}

// The pixels of an 8-bit RGB or RGBA PNG file, as RGB bytes row by row.
function readPng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) {
        throw new Error('only 8-bit RGB or RGBA PNG files without interlacing are read here');
      }
      channels = body[9] === 2 ? 3 : 4;
    }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      if (filter === 2) predicted = b;
      if (filter === 3) predicted = (a + b) >> 1;
      if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + x] = (value + predicted) & 255;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) rows.copy(rgb, i * 3, i * channels, i * channels + 3);
  return {width, height, rgb};
}

module.exports = {build, temporaryFolder, startServer, startBrowser, runHeadless, runConverter,
  readPng};
