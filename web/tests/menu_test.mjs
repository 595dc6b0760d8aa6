// The pictures' context menu: opened by the right button or from the
// keyboard, "Bild speichern…" and "Bild kopieren" give the picture as it was
// when the menu opened, "Messwerte speichern…" the run's CSV.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { companion, loadLayout, pagePath } from './harness.mjs';
import { readPng } from './png.mjs';
import { menuItem, openMenu } from './user.mjs';

let browser;
let layout;
before(async () => {
  layout = await loadLayout();
  browser = await launchBrowser({ ratio: 1 });
  await browser.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
});
after(() => browser.close());

async function withPage(work) {
  const page = await openPage(browser, pagePath, { query: '?seed=3' });
  try {
    await work(page);
  } finally {
    await page.close();
  }
}

const menuShown = (page) => page.evaluate('!document.querySelector(".menu").hidden');
const menuTexts = (page) => page.evaluate('[...document.querySelectorAll(".menu button")].map((b) => b.textContent)');

test('the right button opens the menu; Escape closes it and the picture keeps the focus', () => withPage(async (page) => {
  await openMenu(page, 'SpielfeldImage');
  assert.ok(await menuShown(page));
  assert.deepEqual(await menuTexts(page), ['Anhalten', layout.menu.singleStep, layout.menu.slowMotion,
    layout.menu.copyPicture, layout.menu.savePicture, layout.menu.saveMeasurements, layout.menu.copyLink]);
  assert.equal(await page.evaluate('document.activeElement.textContent'), 'Anhalten');
  await page.press('Escape');
  assert.ok(!(await menuShown(page)));
  assert.equal(await page.activeElement(), 'SpielfeldImage');
}));

test('Shift+F10 on a clicked picture opens its menu; the arrows move through it', () => withPage(async (page) => {
  await page.click('#DiagrammImage');
  await page.press('F10', { shift: true });
  assert.ok(await menuShown(page));
  await page.press('ArrowDown');
  assert.equal(await page.evaluate('document.activeElement.textContent'), layout.menu.singleStep);
  await page.press('ArrowUp');
  await page.press('ArrowUp');
  assert.equal(await page.evaluate('document.activeElement.textContent'), layout.menu.copyLink);
}));

const choiceTexts = (page) => page.evaluate('[...document.querySelectorAll(".choices button")].map((b) => b.textContent)');
const chooseButton = async (page, text) => page.click(`.choices > :nth-child(${await page.evaluate(
  `[...document.querySelector('.choices').children].findIndex((b) => b.textContent === ${JSON.stringify(text)}) + 1`)})`);
const sizes = ['PNG-Bild', 'PNG-Bild, 2-fach vergrößert', 'PNG-Bild, 4-fach vergrößert'];
const annotated = ['PNG-Bild mit Achsen und Maßstab', 'PNG-Bild mit Achsen und Maßstab, 2-fach vergrößert',
  'PNG-Bild mit Achsen und Maßstab, 4-fach vergrößert'];

// The ball flies on while the menu and the choice are open; what is saved
// is the moment the menu opened, at the size chosen, and for the diagram
// also annotated, as the companion writes it.
for (const [picture, reference, choice, scale, offered] of [
  ['SpielfeldImage', 'field', sizes[0], '1', sizes],
  ['SpielfeldImage', 'field', sizes[2], '4', sizes],
  ['DiagrammImage', 'diagram', sizes[1], '2', [...sizes, ...annotated]],
  ['DiagrammImage', 'annotated', annotated[1], '2', [...sizes, ...annotated]],
]) {
  test(`"Bild speichern…" as "${choice}" saves the ${picture} as it was when the menu opened`, () => withPage(async (page) => {
    await page.passTicks(60);
    await openMenu(page, picture);
    const ticks = await page.tickCount();
    await menuItem(page, layout.menu.savePicture);
    assert.deepEqual(await choiceTexts(page), [...offered, 'Abbrechen']);
    await page.passTicks(25);
    const saved = await page.download(() => chooseButton(page, choice));
    assert.equal(saved.name, layout.menu.pictureFiles[picture]);
    const expected = companion(['--zufall', '--seed', '3', '--ticks', String(ticks), '--png-massstab', scale])[reference];
    assert.deepEqual(readPng(saved.bytes), expected);
  }));
}

test('"Abbrechen" and Escape close the choice, and the picture has the focus again', () => withPage(async (page) => {
  for (const close of [() => chooseButton(page, 'Abbrechen'), () => page.press('Escape')]) {
    await openMenu(page, 'DiagrammImage');
    await menuItem(page, layout.menu.savePicture);
    assert.ok(await page.evaluate('document.querySelector(".choices").open'));
    await close();
    assert.ok(!(await page.evaluate('document.querySelector(".choices").open')));
    assert.equal(await page.activeElement(), 'DiagrammImage');
  }
}));

// The form follows the page's language, as the window's does: a German page
// saves the spreadsheet form, an English one the plain form.
for (const [languages, language, form] of [['de-DE', 'de', 'spreadsheet'], ['en-US,en', 'en', 'plain']]) {
  test(`"Messwerte speichern…" saves the CSV of the run so far, in a ${language} browser the ${form} form`, async () => {
    const shown = await loadLayout(language);
    const page = await openPage(browser, pagePath, { query: '?seed=3', languages });
    try {
      await page.passTicks(30);
      await openMenu(page, 'DiagrammImage');
      const saved = await page.download(() => menuItem(page, shown.menu.saveMeasurements));
      assert.equal(saved.name, shown.menu.measurementsFile);
      const ticks = String(await page.tickCount());
      const expected = companion(['--zufall', '--seed', '3', '--ticks', ticks, '--csv-form', form]).csv;
      assert.ok(saved.bytes.equals(expected));
    } finally {
      await page.close();
    }
  });
}

test('"Bild kopieren" puts the picture on the clipboard as a PNG', () => withPage(async (page) => {
  await page.passTicks(40);
  await openMenu(page, 'SpielfeldImage');
  const ticks = await page.tickCount();
  await menuItem(page, layout.menu.copyPicture);
  // The clipboard answers in the background: the clock runs from here on.
  await page.runClock();
  const base64 = await page.evaluate(`(async () => {
    let item;
    for (let i = 0; i < 100; ++i) {
      [item] = await navigator.clipboard.read();
      if (item && item.types.includes('image/png')) break;
      await new Promise((r) => setTimeout(r, 50));
    }
    if (!item.types.includes('image/png')) return 'no PNG: ' + document.querySelector('.status').textContent;
    const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text);
  })()`);
  assert.ok(!base64.startsWith('no PNG'), base64);
  const expected = companion(['--zufall', '--seed', '3', '--ticks', String(ticks)]).field;
  assert.deepEqual(readPng(Buffer.from(base64, 'base64')), expected);
}));
