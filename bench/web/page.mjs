// The page in Debian's Chromium, headless, in real time: the time from the
// start of the page's load to its first frame (the first run drawn and on
// the screen), and the CPU time that Chromium's processes take over
// --seconds while the page runs, beside a blank page and a floor: a page
// with the two canvases that puts a 45 × 45 ball and a diagram column every
// 50 ms and does nothing else. Prints medians of --runs, each in a fresh
// browser.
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
    const firstFrame = url !== page ? 0 : await evaluate(`new Promise((resolve) => {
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

const floor = 'data:text/html,' + encodeURIComponent(`<!DOCTYPE html><body style="margin:0">
<canvas id="f" width="433" height="380" style="position:absolute;top:73px"></canvas>
<canvas id="d" width="256" height="340" style="position:absolute;left:432px;top:113px"></canvas><script>
const f = document.getElementById('f').getContext('2d'), d = document.getElementById('d').getContext('2d');
const ball = new ImageData(45, 45), column = new ImageData(2, 340);
ball.data.fill(255); column.data.fill(255);
let x = 0;
setInterval(() => { x = (x + 1) % 388; f.putImageData(ball, x, 100); d.putImageData(column, x % 255, 0); }, 50);
</script>`);

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const frames = [];
const pageCpu = [];
const floorCpu = [];
const blankCpu = [];
for (let i = 0; i < runs; ++i) {
  const p = await measure(page);
  frames.push(p.firstFrame);
  pageCpu.push(p.cpu);
  floorCpu.push((await measure(floor)).cpu);
  blankCpu.push((await measure('about:blank')).cpu);
}
console.log(`first frame: median ${median(frames).toFixed(1)} ms after the load began (min ${Math.min(...frames).toFixed(1)}, max ${Math.max(...frames).toFixed(1)})`);
const percent = (cpu) => ((median(cpu) / seconds) * 100).toFixed(2);
console.log(`CPU over ${seconds} s, % of one core: page ${percent(pageCpu)}, floor ${percent(floorCpu)}, blank page ${percent(blankCpu)}; page / floor ${(median(pageCpu) / median(floorCpu)).toFixed(2)}`);
