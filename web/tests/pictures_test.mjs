// After ticks of a run set up as a user sets it up, the screen shows the
// field and the diagram exactly as spielfeld-daten draws them for the same
// run, at device pixel ratios 1, 1.5 and 2 and after a zoom; and the CSV
// the page saves is spielfeld-daten's, byte for byte.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { engine, lacks, launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { spawnSync } from 'node:child_process';
import { assertScreenShowsCompanionRun, assertShows, companion, companionPath, coveringControls, loadLayout, pagePath, placeInWindow, startRow } from './harness.mjs';
import { saveCsv, startRun } from './user.mjs';

let layout;
before(async () => {
  // English, so that the page saves the plain CSV spielfeld-daten writes by default.
  layout = await loadLayout('en');
});

// A browser whose screen has that many device pixels per CSS pixel, as a
// scaled desktop or a browser zoom gives it.
async function withPage(scale, query, work, size = {}) {
  const browser = await launchBrowser({ ratio: scale });
  try {
    const page = await openPage(browser, pagePath, { query, languages: 'en-US', ...size });
    try {
      await work(page);
    } finally {
      await page.close();
    }
  } finally {
    await browser.close();
  }
}

const option = (caption) => caption.replace('(t)', '');

const cases = [
  { name: 'y(t) under gravity 5', scale: 1, start: [100, 50, 4, -3], gravity: 5, friction: 0, quantity: 'y(t)', ticks: 300 },
  { name: 'vx(t) with friction 4 in a zone', scale: 2, start: [300, 200, -7, 5], gravity: 3, friction: 4, zone: true, quantity: 'vx(t)', ticks: 420 },
  { name: 'v(t) at the strongest levels, past a sweep', scale: 2, start: [21, 359, 10, -10], gravity: 10, friction: 10, quantity: 'v(t)', ticks: 600 },
  { name: 'x(t) at a fractional ratio', scale: 1.5, start: [400, 30, -10, 10], gravity: 1, friction: 1, quantity: 'x(t)', ticks: 200 },
  { name: 'vy(t) at a fractional ratio with a zone', scale: 1.25, start: [200, 300, 6, -9], gravity: 7, friction: 10, zone: true, quantity: 'vy(t)', ticks: 260 },
];

for (const c of cases) {
  test(`${c.name}, device pixel ratio ${c.scale}`, { skip: !Number.isInteger(c.scale) && lacks('fractionalRatio') }, () => withPage(c.scale, '?seed=7', async (page) => {
    await startRun(page, c);
    await page.passTicks(c.ticks);
    const csv = (await saveCsv(page, layout)).bytes;
    const args = ['--start', c.start.join(','), '--gravitation', String(c.gravity), '--reibung', String(c.friction),
      '--diagramm', option(c.quantity)];
    if (c.zone) {
      const row = startRow(csv);
      args.push('--zone', [row.zone_left, row.zone_top, row.zone_right, row.zone_bottom].join(','));
    }
    const reference = await assertScreenShowsCompanionRun(page, layout, c.scale, args, c.name);
    assert.ok(csv.equals(reference.csv), 'the CSV differs from spielfeld-daten\'s');
  }));
}

test('a seeded page starts the run of spielfeld-daten --zufall --seed N', () => withPage(1, '', async (page) => {
  // The address's text read as the companion reads it: leading zeros beyond
  // twenty digits too.
  for (const [text, seed] of [['0', '0'], ['42', '42'], ['18446744073709551615', '18446744073709551615'], ['000000000000000000001', '1']]) {
    await page.navigate(`?seed=${text}`);
    await page.passTicks(40);
    assert.equal(await page.evaluate("document.querySelector('.status').textContent"), '', `seed ${text} refused`);
    const csv = (await saveCsv(page, layout)).bytes;
    const ticks = await page.tickCount();
    const reference = companion(['--zufall', '--seed', seed, '--ticks', String(ticks)]);
    assert.ok(csv.equals(reference.csv), `seed ${seed}: the CSV differs from spielfeld-daten's`);
    assertShows(await page.screenshot(), reference.field, placeInWindow(layout, 'SpielfeldImage'), 1, `seed ${seed}, field`,
      coveringControls(layout, 'SpielfeldImage'));
  }
}));

test('a seed the companion refuses, the page refuses with its words, shown on the page', () => withPage(1, '?seed=18446744073709551616', async (page) => {
  // The page of these tests speaks English.
  const refused = spawnSync(companionPath, ['--lang', 'en', '--zufall', '--seed', '18446744073709551616', '--ticks', '1']);
  assert.equal(refused.status, 2);
  const words = String(refused.stderr).trim().replace(/^spielfeld-daten: --seed/, '?seed');
  assert.match(words, /18446744073709551616/);
  const status = await page.evaluate(`(() => {
    const status = document.querySelector('.status');
    const box = status.getBoundingClientRect();
    return { text: status.textContent, visible: box.width > 0 && box.height > 0 && getComputedStyle(status).visibility === 'visible' };
  })()`);
  assert.deepEqual(status, { text: words, visible: true });
}));

// Zooming changes the device pixel ratio of a running page.
test('a zoom repaints the pictures at the new ratio', { skip: lacks('ratioChange') }, () => withPage(1, '?seed=5', async (page) => {
  await page.passTicks(100);
  for (const scale of [2, 3, 1]) {
    await page.resize({ width: layout.width, height: 520, ratio: scale });
    await page.passTicks(1);
    await assertScreenShowsCompanionRun(page, layout, scale, ['--zufall', '--seed', '5'], `zoomed to ${scale}`);
  }
}));

// WebKit's page zoom leaves devicePixelRatio as it is: the page measures the
// zoom, and shows its pictures exact at the scale the screen shows the
// window at, the window filling the view's width.
test('WebKit\'s page zoom keeps the pictures exact', {
  skip: engine !== 'webkit' && `only in WebKit, whose page zoom leaves devicePixelRatio as it is (${engine}'s is the ratio change above)`,
}, () => withPage(1, '?seed=5', async (page) => {
  await page.passTicks(100);
  for (const steps of [1, 3, 4, 0]) {
    const zoom = await page.zoom(steps);
    await page.passTicks(1);
    const fit = Number(await page.evaluate("document.documentElement.style.getPropertyValue('--fit')"));
    await assertScreenShowsCompanionRun(page, layout, zoom * fit, ['--zufall', '--seed', '5'], `zoomed to ${zoom}`);
  }
}, { height: 1000 }));
