// Archives of the page's downloads: all of drive C as SPRITES.ZIP, and the several files one
// conversion makes. Each entry is compressed with deflate by the browser's own compression
// stream, and stored as it is where deflate would not make it smaller (or the browser has no
// such stream), so any unzip tool reads the archive. Compiled into spritewerk.js with page.js.

Module.spritewerkArchive = (function () {
  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();
  function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  // The entry's bytes in deflate's raw form, or null where the browser cannot make it.
  async function deflated(bytes) {
    if (typeof CompressionStream === 'undefined') return null;
    try {
      const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw'));
      return new Uint8Array(await new Response(stream).arrayBuffer());
    } catch (error) {
      return null;
    }
  }

  // A time as the archive's directory keeps it: local time, to two seconds, from 1980 on.
  function dosStamp(date) {
    if (!(date instanceof Date) || isNaN(date) || date.getFullYear() < 1980) {
      date = new Date(1980, 0, 1);
    }
    return {
      time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
      day: ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
    };
  }

  const kStored = 0, kDeflated = 8;

  // `files`: each {name, bytes, modified} (modified a Date, or now when missing). Gives a Blob.
  async function zip(files) {
    const parts = [], directory = [];
    let offset = 0;
    for (const file of files) {
      const bytes = file.bytes, nameBytes = new TextEncoder().encode(file.name);
      const crc = crc32(bytes), stamp = dosStamp(file.modified || new Date());
      const packed = await deflated(bytes);
      const method = packed && packed.length < bytes.length ? kDeflated : kStored;
      const body = method === kDeflated ? packed : bytes;
      const needs = method === kDeflated ? 20 : 10;
      const local = new DataView(new ArrayBuffer(30));
      local.setUint32(0, 0x04034b50, true);
      local.setUint16(4, needs, true);
      local.setUint16(8, method, true);
      local.setUint16(10, stamp.time, true);
      local.setUint16(12, stamp.day, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, body.length, true);
      local.setUint32(22, bytes.length, true);
      local.setUint16(26, nameBytes.length, true);
      const central = new DataView(new ArrayBuffer(46));
      central.setUint32(0, 0x02014b50, true);
      central.setUint16(4, 20, true);
      central.setUint16(6, needs, true);
      central.setUint16(10, method, true);
      central.setUint16(12, stamp.time, true);
      central.setUint16(14, stamp.day, true);
      central.setUint32(16, crc, true);
      central.setUint32(20, body.length, true);
      central.setUint32(24, bytes.length, true);
      central.setUint16(28, nameBytes.length, true);
      central.setUint32(42, offset, true);
      parts.push(new Uint8Array(local.buffer), nameBytes, body);
      directory.push(new Uint8Array(central.buffer), nameBytes);
      offset += 30 + nameBytes.length + body.length;
    }
    const size = directory.reduce((sum, part) => sum + part.length, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    return new Blob(parts.concat(directory, [new Uint8Array(end.buffer)]));
  }

  return {zip};
})();
