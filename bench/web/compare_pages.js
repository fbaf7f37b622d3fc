// Compares the idle cost of two builds of the page in one browser, their rounds interleaved, so
// that the machine's drift from minute to minute falls on both alike:
//
//   node bench/web/compare_pages.js BUILD_A BUILD_B [ROUNDS] [SECONDS]   (NODE_PATH as for
//   page_bench.js; a build is a folder with the page in site/, as build-web is)
//
// Each round loads each page, passes its title with a key and then leaves it idle on the main
// screen for SECONDS (default 20), measuring its renderer process as a whole and its main thread
// as bench/web/page_bench.js does. It prints a line a round and page, then for each build the
// medians over ROUNDS (default 4) and the ratio of B's renderer figure to A's.
'use strict';
const {temporaryFolder, startServer, startBrowser, busiestProcess} =
  require('../../web/tests/browser/support');

const builds = process.argv.slice(2, 4);
const rounds = Number(process.argv[4] || 4);
const seconds = Number(process.argv[5] || 20);
if (builds.length !== 2) {
  console.error('usage: node bench/web/compare_pages.js BUILD_A BUILD_B [ROUNDS] [SECONDS]');
  process.exit(2);
}
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  const servers = [];
  for (const build of builds) servers.push(await startServer(build));
  const browser = await startBrowser(temporaryFolder('compare-profile'));
  const browserSession = await browser.target().createCDPSession();
  const processTimes = async () => (await browserSession.send('SystemInfo.getProcessInfo'))
    .processInfo;
  const figures = builds.map(() => []);
  try {
    for (let round = 0; round < rounds; ++round) {
      for (let which = 0; which < builds.length; ++which) {
        const page = await browser.newPage();
        await page.setViewport({width: 1024, height: 800});
        await page.goto(servers[which].address);
        await page.waitForFunction(() => Module.spritewerkPage.firstPictureAt !== null);
        await pause(800);
        await page.keyboard.press(' ');
        await pause(2500);
        const session = await page.createCDPSession();
        await session.send('Performance.enable');
        const task = async () => (await session.send('Performance.getMetrics')).metrics
          .find((m) => m.name === 'TaskDuration').value;
        const processesStart = await processTimes();
        const taskStart = await task();
        const wallStart = Date.now();
        await pause(seconds * 1000);
        const taskEnd = await task();
        const wallEnd = Date.now();
        const processesEnd = await processTimes();
        const wall = (wallEnd - wallStart) / 1000;
        const renderer = busiestProcess('renderer', processesStart, processesEnd, wall);
        const figure = {renderer, main: (taskEnd - taskStart) / wall};
        figures[which].push(figure);
        console.log(`round ${round + 1} ${builds[which]}: idle_renderer_core ` +
          `${figure.renderer.toFixed(4)} idle_core ${figure.main.toFixed(4)}`);
        await page.close();
      }
    }
  } finally {
    await browser.close();
    for (const server of servers) server.process.kill();
  }
  const medians = figures.map((list) => ({renderer: median(list.map((f) => f.renderer)),
    main: median(list.map((f) => f.main))}));
  builds.forEach((build, which) => console.log(`median ${build}: idle_renderer_core ` +
    `${medians[which].renderer.toFixed(4)} idle_core ${medians[which].main.toFixed(4)}`));
  console.log(`renderer_ratio_b_to_a ${(medians[1].renderer / medians[0].renderer).toFixed(2)} ` +
    `main_ratio_b_to_a ${(medians[1].main / medians[0].main).toFixed(2)}`);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
