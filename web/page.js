// The page's side of the editor in a browser tab: the canvas and its pointer, the queue of the
// page's key and mouse events that the editor polls, the beep, drive C in IndexedDB, and the
// "Open files..." and "Download" commands. Compiled into spritewerk.js, ahead of the editor.

Module.spritewerkPage = (function () {
  const kWidth = 640, kHeight = 350, kDrive = '/c';
  const events = [];
  const page = {
    loadedAt: performance.now(),
    firstPictureAt: null,   // when the first picture reached the canvas, for measurements
    pictures: 0,
    endedWith: null,        // the editor's exit status once it has ended
    keptDrive: 0,           // writes of drive C to the browser's storage, finished
    writingDrive: 0,        // writes of drive C to the browser's storage, under way
    rests: 0,               // times the editor has let the browser run
    busy: false,            // another page of the editor holds drive C
    beeps: 0,
    keysTaken: 0,           // keys the editor has read
    pressesTaken: 0,        // queries of a button that told the editor of presses
  };
  let screen = null, help = null, pointer = null, pointerShape = '', audio = null;
  // Ends the editor's rest early: set while it rests, called by every event it is given.
  let wake = null;
  // Where the editor reads how many events wait, so that its polls need not call the page.
  let waitingAt = 0;
  function countWaiting() {
    if (waitingAt) HEAP32[waitingAt >> 2] = events.length;
  }
  function queue(event) {
    events.push(event);
    countWaiting();
    if (wake) wake();
  }

  function element(id) { return document.getElementById(id); }

  // The picture keeps 4:3 at the largest size that fits below the bar; the pixels stay sharp
  // (the style sheet's image-rendering).
  function fit() {
    const stage = element('stage'), bar = element('bar');
    const width = window.innerWidth, height = window.innerHeight - bar.offsetHeight;
    const w = Math.max(320, Math.min(width, Math.floor(height * 4 / 3)));
    stage.style.width = w + 'px';
    stage.style.height = Math.floor(w * 3 / 4) + 'px';
  }

  function screenPixel(event) {
    const box = element('pointer').getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * kWidth / box.width);
    const y = Math.floor((event.clientY - box.top) * kHeight / box.height);
    return {x: Math.min(kWidth - 1, Math.max(0, x)), y: Math.min(kHeight - 1, Math.max(0, y))};
  }

  // Keys the browser keeps for itself when Ctrl or Meta is held (reload, copy, new tab...),
  // except those the editor has a meaning for.
  const kEditorCtrlKeys = ['z', 'Z', 'y', 'Y', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown'];

  function listen() {
    // A desynchronized canvas hands each picture to the display as it is put, without a frame of
    // the whole page: the page's style, layout, paint and commit would otherwise run for every
    // blink of the cursor, and cost more than the editor itself while it waits.
    screen = element('screen').getContext('2d', {desynchronized: true});
    help = element('help').getContext('2d');
    pointer = element('pointer').getContext('2d');
    fit();
    window.addEventListener('resize', fit);
    document.addEventListener('keydown', (event) => {
      if (event.target instanceof HTMLSelectElement) return;
      if ((event.ctrlKey || event.metaKey) && !kEditorCtrlKeys.includes(event.key)) return;
      event.preventDefault();
      queue({kind: 1, key: event.key, flags: (event.ctrlKey ? 1 : 0) |
        (event.shiftKey ? 2 : 0) | (event.altKey || event.metaKey ? 4 : 0) |
        (event.repeat ? 8 : 0)});
    });
    const area = element('pointer');
    area.addEventListener('contextmenu', (event) => event.preventDefault());
    area.addEventListener('mousedown', (event) => {
      if (event.button !== 0 && event.button !== 2) return;
      event.preventDefault();
      document.activeElement && document.activeElement.blur && document.activeElement.blur();
      const at = screenPixel(event);
      queue({kind: 2, button: event.button === 0 ? 0 : 1, x: at.x, y: at.y});
    });
    window.addEventListener('mouseup', (event) => {
      if (event.button !== 0 && event.button !== 2) return;
      const at = screenPixel(event);
      queue({kind: 3, button: event.button === 0 ? 0 : 1, x: at.x, y: at.y});
    });
    window.addEventListener('mousemove', (event) => {
      const at = screenPixel(event);
      const last = events[events.length - 1];
      if (last && last.kind === 4) events.pop();
      queue({kind: 4, button: 0, x: at.x, y: at.y});
    });
    // A notch of the wheel scrolls a page by about 100 pixels, or 3 lines; the editor is told of
    // notches, positive away from the user, in thousandths.
    area.addEventListener('wheel', (event) => {
      event.preventDefault();
      const notch = [100, 3, 1][event.deltaMode] || 100;
      const notches = -event.deltaY / notch;
      if (notches !== 0) queue({kind: 5, notches: Math.round(notches * 1000)});
    }, {passive: false});
    element('open').addEventListener('click', () => element('files').click());
    element('files').addEventListener('change', openFiles);
    element('download').addEventListener('click', downloadChosen);
    element('download-what').addEventListener('focus', listDriveC);
    element('download-what').addEventListener('mousedown', listDriveC);
    for (const button of document.querySelectorAll('#bar button'))
      button.addEventListener('click', () => button.blur());
  }

  // The editor's names are DOS names: files from the computer keep theirs in upper case, cut to
  // 8 + 3 characters, as the editor's own name fields would make them.
  const kNotDos = /[^A-Z0-9_$~!#%&'(){}^@`-]/g;
  function dosName(name) {
    const clean = name.toUpperCase().replace(kNotDos, '');
    const dot = name.lastIndexOf('.');
    const base = (dot > 0 ? name.slice(0, dot) : name).toUpperCase().replace(kNotDos, '').slice(0, 8);
    const extension = dot > 0 ? name.slice(dot + 1).toUpperCase().replace(kNotDos, '').slice(0, 3)
      : '';
    return (base || clean.slice(0, 8) || 'FILE') + (extension ? '.' + extension : '');
  }

  function onDriveC(name) { return FS.analyzePath(kDrive + '/' + name).exists; }

  // Names for the files one chosen file becomes, none of them given to another file chosen with
  // it: two long names that fold to one DOS name both stay, the later one numbered as DOS numbers
  // such names (FRAME~1.SW), on a name drive C does not hold either.
  function namesFor(names, claimed) {
    if (!names.some((name) => claimed.has(name))) return names;
    for (let number = 1; ; ++number) {
      const tail = '~' + number;
      const numbered = names.map((name) => {
        const dot = name.lastIndexOf('.');
        const base = dot > 0 ? name.slice(0, dot) : name, extension = dot > 0 ? name.slice(dot) : '';
        return base.slice(0, 8 - tail.length) + tail + extension;
      });
      if (!numbered.some((name) => claimed.has(name) || onDriveC(name))) return numbered;
    }
  }

  function listed(names) {
    return names.length < 2 ? names.join('') :
      names.slice(0, -1).join(', ') + ' and ' + names[names.length - 1];
  }

  // What a file from the computer puts on drive C: a PNG picture imported as a frame file of its
  // name (the picture itself is not kept, as the editor cannot read it and the computer still has
  // it), anything else as it is. Gives {files, what} or {refusal}.
  async function arrivals(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const name = dosName(file.name);
    if (!/\.png$/i.test(file.name)) {
      return {files: [{name, bytes}], what: file.name + ' from your computer'};
    }
    return importPicture(file.name, bytes, name.replace(/\.[^.]*$/, ''));
  }

  // The palette the editor starts with, which a frame file is shown in when no palette is loaded.
  const kDefaultColors = [0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63];
  function defaultColors(palette) {
    const words = new DataView(palette.buffer, palette.byteOffset, palette.byteLength);
    return kDefaultColors.every((color, k) => palette.length >= 39 &&
      words.getUint16(7 + 2 * k, true) === color);
  }

  // A PNG picture as the converter imports it on the command line (`import IN.png BASE.SW
  // --save-palette BASE.PAL`); the palette found is kept beside the frame only when it is not the
  // one the editor starts with, for the frame's colours would be wrong in that one.
  async function importPicture(fileName, bytes, base) {
    const frame = base + '.SW', palette = base + '.PAL';
    const run = await runConverter(['import', fileName, 'out/' + frame, '--save-palette',
      'out/' + palette], [{name: fileName, bytes}]);
    if (run.code !== 0) return {refusal: run.messages.join(' ') || fileName + ' was not imported'};
    const byName = (name) => run.made.find((made) => made.name === name);
    const files = [byName(frame)];
    if (byName(palette) && !defaultColors(byName(palette).bytes)) files.push(byName(palette));
    const what = (files.length > 1 ? 'the frame and its palette' : 'the frame') +
      ' imported from ' + fileName;
    return {files, what};
  }

  // Writes the files chosen in "Open files..." into drive C. A file of drive C is replaced only when
  // the user says so; declined, drive C keeps its own and the chosen file is left out. The status
  // line tells what was opened, what was kept and what the converter refused.
  async function openFiles() {
    const input = element('files');
    const chosen = Array.from(input.files);
    input.value = '';
    if (!FS.analyzePath(kDrive).exists || chosen.length === 0) return;
    const claimed = new Set(), opened = [], kept = [], refused = [];
    for (const file of chosen) {
      // A file the computer no longer gives, or a converter that could not be loaded, is told
      // like a refusal, and the other files still open.
      const arrived = await arrivals(file).catch((error) =>
        ({refusal: file.name + ': ' + error.message}));
      if (arrived.refusal) {
        refused.push(arrived.refusal);
        continue;
      }
      const names = namesFor(arrived.files.map((made) => made.name), claimed);
      const held = names.filter(onDriveC);
      if (held.length > 0 && !window.confirm('Drive C already holds ' + listed(held) + '. ' +
          'Replace ' + (held.length > 1 ? 'them' : 'it') + ' with ' + arrived.what + '?\n\n' +
          'OK replaces; Cancel keeps drive C\'s.')) {
        kept.push(...held);
        continue;
      }
      try {
        arrived.files.forEach((made, k) => FS.writeFile(kDrive + '/' + names[k], made.bytes));
      } catch (error) {
        refused.push(file.name + ' could not be written to drive C');
        continue;
      }
      names.forEach((name) => claimed.add(name));
      const as = names[0] + (names.length > 1 ? ' (its palette ' + names[1] + ')' : '');
      opened.push(file.name === as ? as : file.name + ' as ' + as);
    }
    const told = [];
    if (opened.length > 0) {
      const keptInBrowser = await keepDrive();
      told.push('Opened ' + listed(opened) + ' into drive C' +
        (keptInBrowser ? '.' : ', which this browser did not keep.'));
    }
    if (kept.length > 0) told.push('Kept drive C\'s ' + listed(kept) + '.');
    if (refused.length > 0) told.push(refused.join(' '));
    status(told.join(' '));
  }

  function driveFiles() {
    if (!FS.analyzePath(kDrive).exists) return [];
    return FS.readdir(kDrive).filter((name) => {
      if (name === '.' || name === '..') return false;
      return FS.isFile(FS.stat(kDrive + '/' + name).mode);
    }).sort();
  }

  function listDriveC() {
    const select = element('download-what');
    const chosen = select.value;
    select.textContent = '';
    const all = document.createElement('option');
    all.value = '';
    all.textContent = 'All of drive C (SPRITES.ZIP)';
    select.appendChild(all);
    for (const name of driveFiles()) {
      const option = document.createElement('option');
      option.value = option.textContent = name;
      select.appendChild(option);
    }
    if (Array.from(select.options).some((option) => option.value === chosen)) select.value = chosen;
  }

  // The converter's page build, loaded the first time it is needed.
  let converterLoaded = null;
  function converter() {
    if (!converterLoaded) {
      converterLoaded = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = 'spritewerk-convert.js';
        script.onload = () => resolve(window.SpritewerkConvert);
        // A load that failed is not kept: the next download tries again, as a network that
        // dropped the file once may give it the next time.
        script.onerror = () => {
          script.remove();
          converterLoaded = null;
          reject(new Error('the converter could not be loaded'));
        };
        document.head.appendChild(script);
      });
    }
    return converterLoaded;
  }

  // Runs the converter as `spritewerk-convert ARGS` runs on the command line, in a folder of its
  // own that holds `inputs` ({name, bytes}) and an empty out/, and gives its status, its messages
  // and the files it wrote into out/, by name.
  async function runConverter(args, inputs) {
    const messages = [];
    const instance = await (await converter())({
      print: (text) => messages.push(text), printErr: (text) => messages.push(text)});
    instance.FS.mkdir('/work');
    instance.FS.mkdir('/work/out');
    for (const input of inputs) instance.FS.writeFile('/work/' + input.name, input.bytes);
    instance.FS.chdir('/work');
    const code = instance.callMain(args);
    const made = instance.FS.readdir('/work/out').filter((file) => file !== '.' && file !== '..')
      .sort().map((file) => ({name: file, bytes: instance.FS.readFile('/work/out/' + file)}));
    return {code, messages, made};
  }

  // Runs the converter on a file of drive C with every file of drive C beside it (a set's .SET,
  // a palette), as `spritewerk-convert VERB NAME OUTPUT [--dialect D]` does on the command line,
  // and gives what it wrote: one file, or an archive of several.
  async function convert(name, how) {
    const words = how.split(' '), verb = words[0], dialect = words[1];
    const base = name.replace(/\.[^.]*$/, '');
    const output = base + {png: '.PNG', sheet: '.PNG', gif: '.GIF', basic: '.BAS'}[verb];
    const args = [verb, name, 'out/' + output].concat(dialect ? ['--dialect', dialect] : []);
    const run = await runConverter(args, driveFiles().map((file) =>
      ({name: file, bytes: FS.readFile(kDrive + '/' + file)})));
    if (run.code !== 0 || run.made.length === 0) {
      throw new Error(run.messages.join(' ') || 'nothing was made');
    }
    if (run.made.length === 1) return run.made[0];
    return {name: base + '-' + verb.toUpperCase() + '.ZIP',
      bytes: await Module.spritewerkArchive.zip(run.made)};
  }

  async function downloadChosen() {
    const name = element('download-what').value;
    const how = element('download-as').value;
    if (name && how) {
      try {
        const made = await convert(name, how);
        download(made.name, made.bytes);
      } catch (error) {
        status(name + ': ' + error.message);
      }
    } else if (name) {
      download(name, FS.readFile(kDrive + '/' + name));
    } else {
      download('SPRITES.ZIP', await Module.spritewerkArchive.zip(driveFiles().map((file) => ({
        name: file, bytes: FS.readFile(kDrive + '/' + file),
        modified: FS.stat(kDrive + '/' + file).mtime}))));
    }
  }

  function download(name, bytes) {
    const blob = bytes instanceof Blob ? bytes : new Blob([bytes]);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  function status(text) { element('status').textContent = text; }

  // Resolves true once drive C is in the browser's storage, false when the browser refused it.
  function keepDrive() {
    ++page.writingDrive;
    return new Promise((resolve) => FS.syncfs(false, (error) => {
      --page.writingDrive;
      if (error) status('Drive C could not be kept in this browser: ' + error);
      else ++page.keptDrive;
      listDriveC();
      resolve(!error);
    }));
  }

  page.watchEvents = function (address) {
    waitingAt = address;
    countWaiting();
  };
  page.nextEvent = function (numbers, text, size) {
    const event = events.shift();
    countWaiting();
    if (!event) return 0;
    if (event.kind === 1) {
      HEAP32[numbers >> 2] = event.flags;
      stringToUTF8(event.key, text, size);
    } else if (event.kind === 5) {
      HEAP32[(numbers >> 2) + 4] = event.notches;
    } else {
      HEAP32[(numbers >> 2) + 1] = event.button;
      HEAP32[(numbers >> 2) + 2] = event.x;
      HEAP32[(numbers >> 2) + 3] = event.y;
    }
    return event.kind;
  };
  // The rectangle goes to the canvas in an image of its own size, kept for the next picture of
  // that size (the cursor's blink is many pictures of one small size).
  const pictures = new Map();
  page.showPicture = function (rgba, x, y, width, height) {
    const size = width * 1000 + height;
    let picture = pictures.get(size);
    if (!picture) {
      if (pictures.size >= 8) pictures.delete(pictures.keys().next().value);
      picture = screen.createImageData(width, height);
      pictures.set(size, picture);
    }
    for (let row = 0; row < height; ++row) {
      const from = rgba + ((y + row) * kWidth + x) * 4;
      picture.data.set(HEAPU8.subarray(from, from + width * 4), row * width * 4);
    }
    screen.putImageData(picture, x, y);
    if (page.firstPictureAt === null) page.firstPictureAt = performance.now();
    ++page.pictures;
  };
  page.helpShown = false;
  page.showLayer = function (rgba) {
    help.clearRect(0, 0, kWidth, kHeight);
    page.helpShown = rgba !== 0;
    if (!rgba) return;
    const layer = help.createImageData(kWidth, kHeight);
    layer.data.set(HEAPU8.subarray(rgba, rgba + kWidth * kHeight * 4));
    help.putImageData(layer, 0, 0);
  };
  page.showPointer = function (visible, x, y, shape) {
    pointerShape = shape;
    pointer.clearRect(0, 0, kWidth, kHeight);
    if (!visible) return;
    for (let row = 0; row < 16; ++row) {
      for (let column = 0; column < 10; ++column) {
        const mark = pointerShape[row * 10 + column];
        if (mark === '.') continue;
        pointer.fillStyle = mark === 'X' ? '#000' : '#fff';
        pointer.fillRect(x + column, y + row, 1, 1);
      }
    }
  };
  // Lets the browser run for up to `milliseconds`, then calls `done`; an event of the page ends
  // the rest sooner, once its handler has returned. The timer calls `done` itself: a promise
  // would add steps to every one of the 18 wakes a second of an idle editor.
  page.rest = function (milliseconds, done) {
    ++page.rests;
    const timer = setTimeout(() => { wake = null; done(); }, milliseconds);
    wake = () => { clearTimeout(timer); wake = null; queueMicrotask(done); };
  };
  // Seconds since local midnight. The date and time zone of each reading would cost more than the
  // rest of the editor's work at a tick, so the last midnight is found again only once a second,
  // at the next midnight and when the clock goes back: a clock moved forward, or the time zone's
  // change of hour, shows within a second.
  let midnight = 0, midnightUntil = 0;
  page.localSeconds = function () {
    const now = Date.now();
    if (now >= midnightUntil || now < midnight) {
      const local = new Date(now);
      midnight = now - (((local.getHours() * 60 + local.getMinutes()) * 60 + local.getSeconds()) *
        1000 + local.getMilliseconds());
      local.setHours(24, 0, 0, 0);
      midnightUntil = Math.min(now + 1000, local.getTime());
    }
    return (now - midnight) / 1000;
  };
  // The picture's size on the display, in the display's own pixels.
  page.shownSize = function () {
    const box = element('stage').getBoundingClientRect(), scale = window.devicePixelRatio || 1;
    return {width: Math.round(box.width * scale), height: Math.round(box.height * scale)};
  };
  page.download = download;
  page.keepDrive = keepDrive;
  page.beep = function () {
    ++page.beeps;
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator(), gain = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 800;
      gain.gain.value = 0.1;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.15);
    } catch (error) {
      // A browser without audio stays silent, as the window does without an audio device.
    }
  };
  page.ended = function (code) {
    page.endedWith = code;
    status('The editor has ended. Reload the page to start it again.');
  };
  page.listen = listen;
  page.listDriveC = listDriveC;
  page.driveFiles = driveFiles;
  return page;
})();

// Drive C is read from the browser's storage before the editor starts. Each write of it replaces
// what the storage holds with what this page holds, so two pages of the editor at once would
// undo each other's saves: the editor starts only in the page that holds the drive's lock, for as
// long as that page is open (where the browser has no locks, the page starts regardless).
Module.preRun = (Module.preRun || []).concat([function () {
  Module.spritewerkPage.listen();
  addRunDependency('drive-c');
  const start = () => {
    FS.mkdir('/c');
    FS.mount(IDBFS, {}, '/c');
    FS.syncfs(true, (error) => {
      if (error) console.error('spritewerk: drive C could not be read from this browser: ' + error);
      Module.spritewerkPage.listDriveC();
      removeRunDependency('drive-c');
    });
  };
  if (!navigator.locks) {
    start();
    return;
  }
  navigator.locks.request('spritewerk drive C', {ifAvailable: true}, (lock) => {
    if (!lock) {
      Module.spritewerkPage.busy = true;
      document.getElementById('status').textContent =
        'Spritewerk is open in another tab of this browser; close it and reload this one.';
      return undefined;
    }
    start();
    return new Promise(() => {});
  });
}]);
