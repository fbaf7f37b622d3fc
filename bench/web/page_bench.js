// Measures the page in Debian's Chromium, headless, as a user would meet it, and prints one line:
//
//   node bench/web/page_bench.js [SECONDS]      (bench/web/measure_page.sh sets it up)
//
// - title_ms: from navigation to the first picture on the canvas (the title screen), and its
//   ratio to the goal of 1 s;
// - site_gzip_bytes: the page's files, each compressed with gzip -9, and the ratio to 3 MB;
// - pass_ms: the main loop's pass, from the blinking of the cursor cell (one white phase a pass);
// - key_median_ms, key_max_ms, key_passes_max: from a key's event in the page until the picture
//   showing its effect (the cursor's new cell white) reaches the canvas, and the longest of them
//   in passes;
// - idle_core: while nobody touches it for SECONDS (default 10), the page's main-thread task time
//   per second as the browser counts it (Performance.getMetrics TaskDuration), and the ratio to
//   the goal of 2% of a core, and the part of it that runs script and the editor
//   (ScriptDuration); idle_renderer_core: the page's renderer process as a whole, all its threads
//   (the compositor's, the raster workers', the IO thread's beside the main one), in CPU seconds
//   per second as the browser's SystemInfo.getProcessInfo counts them, and its ratio to 2%;
//   idle_gpu_process_core: the same for the GPU process, where the browser composes what the page
//   shows (here in software); idle_pictures_per_s and idle_rests_per_s: pictures sent to the
//   canvas and rests of the editor in the browser meanwhile;
// - floor_renderer_core, floor_core: the same figures for bench/web/pacing_floor.html, a page
//   that does nothing but the idle editor's pacing (a timer at every clock tick and the cursor's
//   two pictures a pass), measured afterwards in the same browser: what that pacing alone costs
//   the browser, without the editor.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {build, temporaryFolder, startServer, startBrowser, busiestProcess} =
  require('../../web/tests/browser/support');

const seconds = Number(process.argv[2] || 10);
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

(async () => {
  const site = path.join(build, 'site');
  let gzipped = 0;
  for (const file of fs.readdirSync(site)) {
    gzipped += zlib.gzipSync(fs.readFileSync(path.join(site, file)), {level: 9}).length;
  }

  const server = await startServer();
  const browser = await startBrowser(temporaryFolder('bench-profile'));
  try {
    const page = await browser.newPage();
    await page.setViewport({width: Number(process.env.BENCH_WIDTH || 1024),
      height: Number(process.env.BENCH_HEIGHT || 800)});
    await page.goto(server.address);
    await page.waitForFunction(() => Module.spritewerkPage.firstPictureAt !== null);
    const titleMs = await page.evaluate(() => Module.spritewerkPage.firstPictureAt);
    await pause(500);
    await page.keyboard.press(' ');
    await pause(2500);

    // Every picture the page shows is looked at for the cursor cells (1, 1) and (2, 1).
    await page.evaluate(() => {
      const page = Module.spritewerkPage, show = page.showPicture;
      page.watch = [];
      page.keySent = [];
      page.showPicture = function (rgba, x, y, width, height) {
        show(rgba, x, y, width, height);
        const white = (x, y) => HEAPU8[rgba + (y * 640 + x) * 4] === 255 &&
          HEAPU8[rgba + (y * 640 + x) * 4 + 2] === 255;
        page.watch.push([performance.now(), white(3, 11), white(9, 11)]);
      };
      document.addEventListener('keydown', () => page.keySent.push(performance.now()), true);
    });

    await pause(seconds * 250);
    const blinks = await page.evaluate(() => Module.spritewerkPage.watch.splice(0));
    const starts = blinks.filter((b, i) => b[1] && (i === 0 || !blinks[i - 1][1])).map((b) => b[0]);
    const passMs = (starts[starts.length - 1] - starts[0]) / (starts.length - 1);

    const latencies = [];
    let right = true, gap = 12345;
    for (const end = Date.now() + seconds * 250; Date.now() < end;) {
      await page.evaluate(() => Module.spritewerkPage.watch.splice(0));
      await page.keyboard.press(right ? 'ArrowRight' : 'ArrowLeft');
      await page.waitForFunction((column) => Module.spritewerkPage.watch.some((b) => b[column]),
        {polling: 10, timeout: 2000}, right ? 2 : 1);
      const times = await page.evaluate((column) => {
        const page = Module.spritewerkPage;
        return [page.keySent[page.keySent.length - 1], page.watch.find((b) => b[column])[0]];
      }, right ? 2 : 1);
      latencies.push(times[1] - times[0]);
      right = !right;
      gap = (gap * 1103515245 + 12345) >>> 0;
      await pause(50 + (gap >>> 16) % 200);
    }
    if (!right) await page.keyboard.press('ArrowLeft');
    await pause(500);
    latencies.sort((a, b) => a - b);
    const median = latencies[Math.floor(latencies.length / 2)];
    const longest = latencies[latencies.length - 1];

    // Idle: nobody touches the page, and the bench reads nothing from it until the end.
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    // The browser's own session knows every process and its CPU time in seconds. The page's
    // renderer is the busiest of the renderers over the idle time: the others belong to the
    // blank first tab and to the renderer the browser keeps in reserve, and do nothing.
    const browserSession = await browser.target().createCDPSession();
    const processTimes = async () => (await browserSession.send('SystemInfo.getProcessInfo'))
      .processInfo;
    const metric = async (name) => (await session.send('Performance.getMetrics')).metrics
      .find((m) => m.name === name).value;
    const pictures = await page.evaluate(() => Module.spritewerkPage.pictures);
    const rests = await page.evaluate(() => Module.spritewerkPage.rests);
    const processesStart = await processTimes();
    const taskStart = await metric('TaskDuration'), scriptStart = await metric('ScriptDuration');
    const wallStart = Date.now();
    await pause(seconds * 1000);
    const taskEnd = await metric('TaskDuration'), scriptEnd = await metric('ScriptDuration');
    const wallEnd = Date.now();
    const processesEnd = await processTimes();
    const idleWall = (wallEnd - wallStart) / 1000;
    const renderer = busiestProcess('renderer', processesStart, processesEnd, idleWall);
    const gpuProcess = busiestProcess('GPU', processesStart, processesEnd, idleWall);
    const idlePictures = await page.evaluate(() => Module.spritewerkPage.pictures) - pictures;
    const idleRests = await page.evaluate(() => Module.spritewerkPage.rests) - rests;
    const idle = (taskEnd - taskStart) / ((wallEnd - wallStart) / 1000);
    const idleScript = (scriptEnd - scriptStart) / ((wallEnd - wallStart) / 1000);
    await page.close();

    // The pacing alone, in a page of its own once the editor's page is closed.
    const floorPage = await browser.newPage();
    await floorPage.setViewport(page.viewport());
    await floorPage.setContent(fs.readFileSync(path.join(__dirname, 'pacing_floor.html'), 'utf8'));
    await pause(2000);
    const floorSession = await floorPage.createCDPSession();
    await floorSession.send('Performance.enable');
    const floorTask = async () => (await floorSession.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
    const floorProcessesStart = await processTimes();
    const floorTaskStart = await floorTask();
    const floorWallStart = Date.now();
    await pause(seconds * 1000);
    const floorTaskEnd = await floorTask();
    const floorWallEnd = Date.now();
    const floorProcessesEnd = await processTimes();
    const floorPictures = await floorPage.evaluate(() => window.floor.pictures);
    if (floorPictures === 0) throw new Error('the pacing floor showed no picture');
    const floorRenderer = busiestProcess('renderer', floorProcessesStart, floorProcessesEnd,
      (floorWallEnd - floorWallStart) / 1000);
    const floorCore = (floorTaskEnd - floorTaskStart) / ((floorWallEnd - floorWallStart) / 1000);

    console.log([
      `title_ms ${titleMs.toFixed(0)} title_ratio_to_1s ${(titleMs / 1000).toFixed(2)}`,
      `site_gzip_bytes ${gzipped} site_ratio_to_3MB ${(gzipped / 3e6).toFixed(3)}`,
      `pass_ms ${passMs.toFixed(1)} key_median_ms ${median.toFixed(1)}`,
      `key_max_ms ${longest.toFixed(1)} key_passes_max ${(longest / passMs).toFixed(2)}`,
      `keys ${latencies.length}`,
      `idle_core ${idle.toFixed(4)} idle_ratio_to_2pct ${(idle / 0.02).toFixed(2)}`,
      `idle_script_core ${idleScript.toFixed(4)}`,
      `idle_renderer_core ${renderer.toFixed(4)} idle_renderer_ratio_to_2pct ${(renderer / 0.02).toFixed(2)}`,
      `idle_gpu_process_core ${gpuProcess.toFixed(4)}`,
      `idle_pictures_per_s ${(idlePictures / ((wallEnd - wallStart) / 1000)).toFixed(1)}`,
      `idle_rests_per_s ${(idleRests / ((wallEnd - wallStart) / 1000)).toFixed(1)}`,
      `floor_renderer_core ${floorRenderer.toFixed(4)} floor_core ${floorCore.toFixed(4)}`,
    ].join(' '));
  } finally {
    await browser.close();
    server.process.kill();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
