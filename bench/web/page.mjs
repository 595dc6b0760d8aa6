// The page in Debian's Chromium, headless, in real time: the time from the
// start of the page's load to its first frame (the first run drawn and on
// the screen), and the CPU time that Chromium's processes take over
// --seconds while the page runs, less what they take over the same time
// with a blank page. Prints medians of --runs, each in a fresh browser.
//   node bench/web/page.mjs [--page build/web/spielfeld.html] [--runs 5] [--seconds 20]
import { readFileSync, readdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from '../../web/tests/browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const page = pathToFileURL(resolve(option('--page', 'build/web/spielfeld.html'))).href;
const runs = Number(option('--runs', '5'));
const seconds = Number(option('--seconds', '20'));
const ticksPerSecond = 100; // /proc's clock ticks (USER_HZ)

// CPU seconds of the browser's process tree so far.
function treeCpu(root) {
  const children = new Map();
  const cpu = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
      cpu.set(Number(name), (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  const todo = [root];
  while (todo.length) {
    const pid = todo.pop();
    total += cpu.get(pid) ?? 0;
    todo.push(...(children.get(pid) ?? []));
  }
  return total;
}

async function measure(url) {
  const browser = await launchBrowser();
  try {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    await browser.send('Page.enable', {}, sessionId);
    const loaded = browser.waitFor('Page.loadEventFired', sessionId);
    await browser.send('Page.navigate', { url }, sessionId);
    await loaded;
    const evaluate = async (expression) => (await browser.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true }, sessionId)).result.value;
    // The mark is set when the first run is drawn; the frame after it shows it.
    const firstFrame = url === 'about:blank' ? 0 : await evaluate(`new Promise((resolve) => {
      const wait = () => { const m = performance.getEntriesByName('spielfeld-first-frame')[0];
        if (m) requestAnimationFrame((t) => resolve(t)); else setTimeout(wait, 5); };
      wait(); })`);
    // Past the browser's own start-up work.
    await new Promise((r) => setTimeout(r, 3000));
    const before = treeCpu(browser.pid);
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const cpu = treeCpu(browser.pid) - before;
    return { firstFrame, cpu };
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const frames = [];
const pageCpu = [];
const blankCpu = [];
for (let i = 0; i < runs; ++i) {
  const p = await measure(page);
  const b = await measure('about:blank');
  frames.push(p.firstFrame);
  pageCpu.push(p.cpu);
  blankCpu.push(b.cpu);
}
console.log(`first frame: median ${median(frames).toFixed(1)} ms after the load began (min ${Math.min(...frames).toFixed(1)}, max ${Math.max(...frames).toFixed(1)})`);
console.log(`CPU over ${seconds} s: page ${(median(pageCpu) / seconds * 100).toFixed(2)} %, blank page ${(median(blankCpu) / seconds * 100).toFixed(2)} %, page less blank ${((median(pageCpu) - median(blankCpu)) / seconds * 100).toFixed(2)} % of one core`);
