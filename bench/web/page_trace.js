// Where the page's time goes while nobody touches it: a trace of Debian's Chromium, headless,
// through the DevTools protocol (Tracing.start and Tracing.end), over SECONDS of the idle main
// screen, summed per thread and per traced step, and printed as lines of
//
//   THREAD STEP  self_ms_per_s  total_ms_per_s  count
//
// busiest first (self: the step's own thread time, its traced children taken out; total: with
// them). The threads are named by process: "Renderer/CrRendererMain" runs the page's script, the
// editor and the page's frames, "GPU Process/VizCompositorThread" composes what the browser
// shows. Tracing makes every step dearer than it is, so the figures compare steps with each other
// rather than with the idle goal; bench/web/page_bench.js measures that.
//
//   node bench/web/page_trace.js [SECONDS] [ROWS]      (NODE_PATH as for page_bench.js)
'use strict';
const {temporaryFolder, startServer, startBrowser} = require('../../web/tests/browser/support');

const seconds = Number(process.argv[2] || 5);
const rows = Number(process.argv[3] || 40);
const categories = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline',
  'blink', 'cc', 'viz', 'gpu', 'renderer.scheduler'].join(',');
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Complete steps ('X', or 'B' then 'E' on one thread) with their thread times.
function steps(events) {
  const open = new Map(), done = [];
  for (const event of events) {
    const thread = `${event.pid}:${event.tid}`;
    if (event.ph === 'X' && event.dur !== undefined) {
      done.push({thread, name: event.name, ts: event.ts, dur: event.dur, tdur: event.tdur || 0});
    } else if (event.ph === 'B') {
      if (!open.has(thread)) open.set(thread, []);
      open.get(thread).push(event);
    } else if (event.ph === 'E') {
      const begin = (open.get(thread) || []).pop();
      if (begin) {
        done.push({thread, name: begin.name, ts: begin.ts, dur: event.ts - begin.ts,
          tdur: event.tts !== undefined && begin.tts !== undefined ? event.tts - begin.tts : 0});
      }
    }
  }
  return done;
}

function summary(events) {
  const processNames = new Map(), threadNames = new Map();
  for (const event of events) {
    if (event.ph !== 'M') continue;
    if (event.name === 'process_name') processNames.set(event.pid, event.args.name);
    if (event.name === 'thread_name') threadNames.set(`${event.pid}:${event.tid}`, event.args.name);
  }
  const byThread = new Map();
  for (const step of steps(events)) {
    if (!byThread.has(step.thread)) byThread.set(step.thread, []);
    byThread.get(step.thread).push(step);
  }
  const sums = new Map();
  for (const [thread, list] of byThread) {
    const [pid] = thread.split(':');
    const threadName = `${processNames.get(Number(pid)) || pid}/${threadNames.get(thread) || thread}`;
    // Outer steps first where two start together, so that each step's parent is below it.
    list.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const stack = [];
    for (const step of list) {
      while (stack.length && stack[stack.length - 1].ts + stack[stack.length - 1].dur <= step.ts) {
        stack.pop();
      }
      if (stack.length) stack[stack.length - 1].children += step.tdur;
      step.children = 0;
      stack.push(step);
    }
    for (const step of list) {
      const key = `${threadName} ${step.name}`;
      const sum = sums.get(key) || {self: 0, total: 0, count: 0};
      sum.self += step.tdur - step.children;
      sum.total += step.tdur;
      ++sum.count;
      sums.set(key, sum);
    }
  }
  return [...sums].sort((a, b) => b[1].self - a[1].self);
}

(async () => {
  const server = await startServer();
  const browser = await startBrowser(temporaryFolder('trace-profile'));
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1024, height: 800});
    await page.goto(server.address);
    await page.waitForFunction(() => Module.spritewerkPage.firstPictureAt !== null);
    await pause(500);
    await page.keyboard.press(' ');
    await pause(3000);

    const session = await page.createCDPSession();
    const events = [];
    session.on('Tracing.dataCollected', (data) => events.push(...data.value));
    const complete = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
    await session.send('Tracing.start', {categories, transferMode: 'ReportEvents'});
    await pause(seconds * 1000);
    await session.send('Tracing.end');
    await complete;

    for (const [key, sum] of summary(events).slice(0, rows)) {
      console.log(`${key}  ${(sum.self / 1000 / seconds).toFixed(3)}  ` +
        `${(sum.total / 1000 / seconds).toFixed(3)}  ${sum.count}`);
    }
  } finally {
    await browser.close();
    server.process.kill();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
