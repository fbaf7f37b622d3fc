// What the browser test stands on: the page's server, Debian's Chromium, the browser build's
// headless driver for the pictures to compare with, its converter for the files, and readers of the
// PNG files they write and of the page's archives; the benches in bench/web share it, and its
// reading of a process's CPU time.
'use strict';
const assert = require('node:assert');
const {spawn, spawnSync, execFileSync} = require('child_process');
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

// Starts web/serve.js on a free port of this machine for the page of a build (by default the one
// under test) and gives its address and the process.
function startServer(buildFolder = build) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(root, 'web', 'serve.js'),
      path.join(buildFolder, 'site'), '0'], {stdio: ['ignore', 'pipe', 'inherit']});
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

// What the converter says when it refuses `args` on the command line (the browser build's, under
// node, in a fresh folder with `files` in it): its exit status and its message.
function converterRefusal(args, files) {
  const folder = temporaryFolder('refused');
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  const run = spawnSync(process.execPath, [path.join(build, 'spritewerk-convert.js'), ...args],
    {cwd: folder, encoding: 'utf8'});
  return {status: run.status, message: run.stderr.trim()};
}

function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (const byte of bytes) {
    c ^= byte;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  }
  return (c ^ 0xFFFFFFFF) >>> 0;
}

// The entries of a zip archive, read as an unzip tool reads it: from the central directory that
// the end record points to, each entry's local header checked against it, its data inflated when
// deflated (method 8) or taken as it is when stored (method 0), and its size and CRC checked.
// Gives name to {bytes, method}.
function readZip(bytes) {
  const end = bytes.length - 22;
  assert.strictEqual(bytes.readUInt32LE(end), 0x06054b50, 'the archive ends with its end record');
  const count = bytes.readUInt16LE(end + 10);
  let at = bytes.readUInt32LE(end + 16);
  assert.strictEqual(at + bytes.readUInt32LE(end + 12), end, 'the directory runs up to the end');
  const entries = {};
  for (let k = 0; k < count; ++k) {
    assert.strictEqual(bytes.readUInt32LE(at), 0x02014b50, 'a directory entry');
    const method = bytes.readUInt16LE(at + 10), crc = bytes.readUInt32LE(at + 16);
    const packedSize = bytes.readUInt32LE(at + 20), size = bytes.readUInt32LE(at + 24);
    const nameLength = bytes.readUInt16LE(at + 28);
    const name = bytes.toString('utf8', at + 46, at + 46 + nameLength);
    const local = bytes.readUInt32LE(at + 42);
    at += 46 + nameLength + bytes.readUInt16LE(at + 30) + bytes.readUInt16LE(at + 32);
    assert.strictEqual(bytes.readUInt32LE(local), 0x04034b50, `${name}: its local header`);
    assert.deepStrictEqual([bytes.readUInt16LE(local + 8), bytes.readUInt32LE(local + 14),
      bytes.readUInt32LE(local + 18), bytes.readUInt32LE(local + 22)],
    [method, crc, packedSize, size], `${name}: the local header agrees with the directory`);
    const localName = bytes.readUInt16LE(local + 26);
    assert.strictEqual(bytes.toString('utf8', local + 30, local + 30 + localName), name);
    const start = local + 30 + localName + bytes.readUInt16LE(local + 28);
    const packed = bytes.subarray(start, start + packedSize);
    assert.ok(method === 0 || method === 8, `${name}: stored or deflated, not method ${method}`);
    const data = method === 8 ? zlib.inflateRawSync(packed) : packed;
    assert.strictEqual(data.length, size, `${name}: its size`);
    assert.strictEqual(crc32(data), crc, `${name}: its CRC`);
    entries[name] = {bytes: Buffer.from(data), method};
  }
  return entries;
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

// CPU seconds per second of the busiest process of a type (as the browser's
// SystemInfo.getProcessInfo names them: 'renderer', 'GPU') between two of its readings taken
// `seconds` apart, for the benches.
function busiestProcess(type, starts, ends, seconds) {
  let most = 0;
  for (const end of ends.filter((process) => process.type === type)) {
    const start = starts.find((process) => process.id === end.id);
    if (start) most = Math.max(most, end.cpuTime - start.cpuTime);
  }
  return most / seconds;
}

module.exports = {build, temporaryFolder, startServer, startBrowser, runHeadless, runConverter,
  converterRefusal, readZip, readPng, busiestProcess};
