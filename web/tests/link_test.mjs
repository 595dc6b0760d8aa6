// Lesson links on the page: an address with a link opens that run paused at
// its tick, its pictures and CSV those of spielfeld-daten --link; "Link
// kopieren" copies the page's own address of the run, which opens the same
// run; a wrong link is refused whole and said why.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { assertShows, companion, coveringControls, loadLayout, pagePath, placeInWindow } from './harness.mjs';
import { menuItem, openMenu, saveCsv, setLevel } from './user.mjs';

let browser;
let layout;
before(async () => {
  // English, so that the page saves the plain CSV spielfeld-daten writes by default.
  layout = await loadLayout('en');
  browser = await launchBrowser({ ratio: 1 });
  await browser.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
});
after(() => browser.close());

async function withPage(query, work) {
  const page = await openPage(browser, pagePath, { query, languages: 'en-US' });
  try {
    await work(page);
  } finally {
    await page.close();
  }
}

async function assertShowsLinkRun(page, link, what) {
  const reference = companion(['--link', link]);
  const screen = await page.screenshot({ clockRuns: true });
  for (const [name, picture] of [['SpielfeldImage', reference.field], ['DiagrammImage', reference.diagram]]) {
    assertShows(screen, picture, placeInWindow(layout, name), 1, `${what}, ${name}`, coveringControls(layout, name));
  }
  assert.ok((await saveCsv(page, layout)).bytes.equals(reference.csv), `${what}: the CSV differs from spielfeld-daten's`);
}

// Sliders and the switch changed on the way, the diagram restarted by the
// selector 40 ticks before the end.
const kLink = '?start=100,50,4,-3&zone=50,60,300,200&gravitation=7&reibung=3&reibungsrechteck=1&vorgabe=1'
  + '&diagramm=vy&spalte=40&tick=350&verlauf=200.5.0.0,150.7.3.1';

test('an address with a link shows its run paused at its tick, as spielfeld-daten --link does', () => withPage(kLink, async (page) => {
  assert.equal(await page.tickCount(), 350);
  await page.passTicks(20);
  assert.equal(await page.tickCount(), 350, 'the run goes on');
  assert.match(await page.evaluate('document.title'), /paused/);
  assert.deepEqual(await page.evaluate(`[
    document.getElementById('GravitationTrackBar').value, document.getElementById('ReibungTrackBar').value,
    document.querySelector('#ReibungsrechteckCheckBox input').checked, document.querySelector('#VorgabeCheckBox input').checked,
    ...['XposSpinEdit', 'YposSpinEdit', 'VxSpinEdit', 'VySpinEdit'].map((e) => document.querySelector('#' + e + ' input').value),
    [...document.querySelectorAll('#DiagrammRadioGroup input')].findIndex((r) => r.checked)]`),
  ['7', '3', true, true, '100', '50', '4', '-3', 3]);
  await assertShowsLinkRun(page, kLink, 'the given link');
}));

test('"Link kopieren" copies the page\'s own address of the run, which opens the same run', async () => {
  let copied = '';
  await withPage('?seed=7', async (page) => {
    await page.passTicks(120);
    await setLevel(page, 'ReibungTrackBar', 4);
    await page.passTicks(60);
    await openMenu(page, 'DiagrammImage');
    await menuItem(page, layout.menu.copyLink);
    await page.runClock();
    copied = await page.evaluate(`(async () => {
      for (let i = 0; i < 100; ++i) {
        const text = await navigator.clipboard.readText();
        if (text) return text;
        await new Promise((r) => setTimeout(r, 50));
      }
      return 'nothing copied: ' + document.querySelector('.status').textContent;
    })()`);
  });
  assert.ok(copied.startsWith(pathToFileURL(pagePath).href + '?start='), copied);
  assert.match(copied, /&verlauf=\d+\.5\.0\.0,\d+\.5\.4\.0$/);
  await withPage(copied.slice(copied.indexOf('?')), (page) => assertShowsLinkRun(page, copied, 'the copied link'));
});

test('a wrong link is refused whole: the page says why and runs as without it', () => withPage(
  kLink.replace('tick=350', 'tick=350x'), async (page) => {
    assert.equal(await page.evaluate('document.querySelector(".status").textContent'),
      'The link is not valid: tick: \'350x\' is not a whole number from 0 to 1000000000');
    const ticks = await page.tickCount();
    await page.passTicks(10);
    assert.ok(await page.tickCount() > ticks, 'the page does not run');
  }));
