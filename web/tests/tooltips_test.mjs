// The numbers behind what the page shows, as the desktop's tooltips give
// them: over the field the point under the pointer, over the diagram the
// column's tick, time and value, over each slider its level and what it
// does; and the sliders' descriptions for screen readers.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { edge, loadLayout, pagePath, placeInWindow } from './harness.mjs';
import { choose, setLevel, startRun } from './user.mjs';

let layout;
const browsers = {};
before(async () => {
  layout = await loadLayout();
  for (const scale of [1, 1.5]) browsers[scale] = await launchBrowser({ ratio: scale });
});
after(async () => {
  for (const browser of Object.values(browsers)) await browser.close();
});

// A page whose run stands still, so that nothing but the pointer changes a
// tooltip, and whose clock runs: the pointer's moves reach the page with a
// frame, and frames come only while the clock runs.
async function withPausedPage(scale, work) {
  const page = await openPage(browsers[scale], pagePath, { query: '?seed=2' });
  try {
    await page.press('k', { alt: true });
    await page.runClock();
    await work(page);
  } finally {
    await page.close();
  }
}

// The tooltip after `ms` of the page's time, read in the page at once.
const tooltipAfter = (page, ms) => page.evaluate(`new Promise((resolve) => setTimeout(() => {
  const tip = document.querySelector('[role=tooltip]');
  const r = tip.getBoundingClientRect();
  resolve({ shown: !tip.hidden, text: tip.textContent, left: r.left, top: r.top, right: r.right, bottom: r.bottom,
    width: innerWidth, height: innerHeight });
}, ${ms}))`);
// Once the browser has answered, the page has handled the move.
const moveTo = (page, x, y) => page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });

// The pointer comes to rest there, long enough for the tooltip to wake up
// (700 ms, as the desktop's).
async function restAt(page, x, y) {
  await moveTo(page, x, y);
  return tooltipAfter(page, 800);
}

// A point in the first or the last device pixel of a picture's pixel, in
// CSS pixels of the viewport; at a quarter of it, since the window's edge
// at 453 CSS pixels cuts its last row of device pixels at 1.5 in half.
function at(name, x, y, scale, end) {
  const origin = placeInWindow(layout, name);
  const device = (logical) => (end ? edge(logical + 1, scale) - 1 : edge(logical, scale)) + 0.25;
  return [device(origin.x + x) / scale, device(origin.y + y) / scale];
}

const fieldPoints = [
  // scale, x, y, on the picture pixel's first or last device pixel
  [1, 0, 0, false], [1, 432, 379, false], [1, 120, 45, false],
  [1.5, 0, 0, false], [1.5, 0, 0, true], [1.5, 1, 1, false], [1.5, 1, 1, true], [1.5, 217, 101, true],
  [1.5, 432, 379, false], [1.5, 432, 379, true],
];

for (const [scale, x, y, end] of fieldPoints) {
  test(`over the field's pixel (${x}, ${y}) at ratio ${scale}, ${end ? 'last' : 'first'} device pixel: its x and y`,
    () => withPausedPage(scale, async (page) => {
      const tip = await restAt(page, ...at('SpielfeldImage', x, y, scale, end));
      assert.ok(tip.shown);
      assert.equal(tip.text, `x = ${x} px, y = ${y} px`);
      assert.ok(tip.right <= tip.width && tip.bottom <= tip.height, 'within the viewport');
    }));
}

test('over the diagram: the tick, time and value of the column; nothing where it has not drawn or restarts',
  () => withPausedPage(1, async (page) => {
    // 30 steps of a run from typed start values.
    await startRun(page, { start: [100, 50, 4, -3], gravity: 5, friction: 0, quantity: 'y(t)' });
    await page.click('#SpielfeldImage');
    for (let i = 0; i < 30; ++i) await page.press('ArrowRight');
    // Column 0 lies under the field's last column.
    const columns = [
      [1, 'Tick 2 · t = 0,1 s\ny(t) = 44,45 px'],
      [29, 'Tick 30 · t = 1,5 s\ny(t) = 29,75 px'],
      [30, null],
      [255, null],
    ];
    for (const [column, text] of columns) {
      const tip = await restAt(page, ...at('DiagrammImage', column, 170, 1, false));
      assert.equal(tip.shown ? tip.text : null, text, `column ${column}`);
      if (tip.shown) assert.ok(tip.right <= tip.width && tip.bottom <= tip.height, 'within the viewport');
    }
    // Another quantity: the diagram restarts at the next tick, and shows it from column 0.
    await choose(page, 'v(t)');
    assert.equal((await restAt(page, ...at('DiagrammImage', 1, 170, 1, false))).shown, false, 'restart pending');
    await page.click('#DiagrammImage');
    await page.press('ArrowRight');
    await page.press('ArrowRight');
    const tip = await restAt(page, ...at('DiagrammImage', 1, 20, 1, false));
    assert.equal(tip.text, 'Tick 32 · t = 1,6 s\nv(t) = 4,39 px/Tick');
  }));

test('a tooltip wakes up once the pointer rests, follows it, and goes on leaving and on a press',
  () => withPausedPage(1, async (page) => {
    // When, by the page's clock, the pointer moved and the tooltip showed.
    await page.evaluate(`window.seen = {};
      document.getElementById('SpielfeldImage').addEventListener('pointermove', () => { seen.moved = Date.now(); }, { once: true });
      new MutationObserver((_, observer) => {
        seen.shown = Date.now();
        observer.disconnect();
      }).observe(document.querySelector('[role=tooltip]'), { attributeFilter: ['hidden'] });`);
    assert.equal((await restAt(page, ...at('SpielfeldImage', 10, 20, 1, false))).text, 'x = 10 px, y = 20 px');
    const seen = await page.evaluate('seen');
    assert.ok(seen.shown - seen.moved >= 700, `shown ${seen.shown - seen.moved} ms after the move`);
    // Once shown, it follows without waiting.
    const [x, y] = at('SpielfeldImage', 300, 200, 1, false);
    await moveTo(page, x, y);
    const moved = await tooltipAfter(page, 0);
    assert.equal(moved.text, 'x = 300 px, y = 200 px');
    assert.ok(moved.left > x && moved.top > y, 'below and right of the pointer');
    await page.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 });
    await page.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 });
    assert.equal((await tooltipAfter(page, 0)).shown, false, 'after a press');
    assert.equal((await restAt(page, x, y + 1)).text, 'x = 300 px, y = 201 px', 'after resting again');
    const outside = await page.centre('#about');
    assert.equal((await restAt(page, outside.x, outside.y)).shown, false, 'after leaving');
  }));

test('each slider tells its level and what it does, as tooltip and description, as it moves',
  () => withPausedPage(1, async (page) => {
    await page.send('Accessibility.enable');
    const levels = [
      [5, 0, 'Gravitation 5: +0,15 px/Tick²', 'Reibung 0: v × 1 je Tick'],
      [10, 3, 'Gravitation 10: +0,3 px/Tick²', 'Reibung 3: v × 0,994 je Tick'],
      [0, 10, 'Gravitation 0: +0 px/Tick²', 'Reibung 10: v × 0,98 je Tick'],
    ];
    for (const [gravity, friction, ...texts] of levels) {
      if (gravity !== 5 || friction !== 0) {
        await setLevel(page, 'GravitationTrackBar', gravity);
        await setLevel(page, 'ReibungTrackBar', friction);
      }
      const { nodes } = await page.send('Accessibility.getFullAXTree');
      const sliders = nodes.filter((n) => n.role?.value === 'slider');
      for (const [i, slider] of ['GravitationTrackBar', 'ReibungTrackBar'].entries()) {
        const { x, y } = await page.centre(`#${slider}`);
        assert.equal((await restAt(page, x, y)).text, texts[i], `${slider}'s tooltip`);
        assert.equal(sliders[i].description?.value, texts[i], `${slider}'s description`);
      }
      // Each move is news as well.
      if (friction !== 0) {
        const news = await page.evaluate('document.querySelector("[aria-live=polite]").textContent');
        assert.equal(news, texts[1], 'the news of the last move');
      }
    }
  }));
