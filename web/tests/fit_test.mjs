// The page on a phone and a tablet: the window zoomed to the view's width,
// whole on the screen with the row of controls under it, and its pictures
// still exactly spielfeld-daten's at the scale the screen shows them at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertScreenShowsCompanionRun, browserForTests, loadLayout, placeInWindow } from './harness.mjs';

const layout = await loadLayout();
// A browser for each ratio: the protocol's emulated ratio puts a page's
// boxes on whole CSS pixels, a real screen on whole device pixels.
const withPageAt = {};
for (const ratio of [1, 2, 3]) withPageAt[ratio] = browserForTests({ ratio }, { query: '?seed=9' });

const screens = [
  { name: 'a phone', width: 390, height: 844, ratio: 3 },
  { name: 'a phone at ratio 1', width: 390, height: 844, ratio: 1 },
  { name: 'a tablet', width: 768, height: 1024, ratio: 2 },
  { name: 'a tablet at ratio 1', width: 768, height: 1024, ratio: 1 },
  { name: 'the narrowest phone', width: 360, height: 640, ratio: 2 },
];

for (const s of screens) {
  test(`${s.name}, ${s.width} × ${s.height} at ratio ${s.ratio}: the whole window, its pictures exact`, () => withPageAt[s.ratio](async (page) => {
    const fit = s.width / layout.width;
    const shown = await page.evaluate(`(() => {
      const box = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
      return { window: box(document.getElementById('SpielfeldForm')), row: box(document.querySelector('.touch-row')),
        sideways: document.documentElement.scrollWidth > innerWidth };
    })()`);
    assert.equal(shown.window.left, 0);
    assert.equal(shown.window.top, 0);
    assert.ok(Math.abs(shown.window.right - s.width) < 0.02, `the window ends at ${shown.window.right}`);
    assert.ok(Math.abs(shown.window.bottom - layout.height * fit) < 0.02, `the window's bottom at ${shown.window.bottom}`);
    assert.ok(shown.row.bottom <= s.height, `the row of controls ends at ${shown.row.bottom}, below the screen`);
    assert.equal(shown.sideways, false, 'the page scrolls sideways');
    await page.passTicks(150);
    await assertScreenShowsCompanionRun(page, layout, s.ratio * fit, ['--zufall', '--seed', '9'], s.name);
  }, { width: s.width, height: s.height }));
}

// A hint placed from a control's box lies under the control as the fitted
// window shows it (WebKit gives boxes inside a zoom unzoomed).
test('on a phone the hint of a refused key lies under its edit', () => withPageAt[1](async (page) => {
  const fit = 390 / layout.width;
  await page.evaluate('document.querySelector("#XposSpinEdit input").focus()');
  await page.type('a');
  const tip = await page.box('.tooltip');
  const edit = layout.controls.find((c) => c.name === 'XposSpinEdit');
  const origin = placeInWindow(layout, 'XposSpinEdit');
  const [left, right, bottom] = [origin.x * fit, (origin.x + edit.width) * fit, (origin.y + edit.height) * fit];
  assert.ok(tip.x >= left && tip.x < right && tip.y >= bottom && tip.y <= bottom + 3,
    `the hint at ${tip.x}, ${tip.y}; the edit from ${left} to ${right}, down to ${bottom}`);
}, { width: 390, height: 844 }));
