// The page speaks the browser's language, or the one its address asks for:
// its accessibility tree (every name, description and text a screen reader
// reads, the menu's entries too) holds that language's texts and none that
// belongs to the other language alone.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { loadLayout, pagePath } from './harness.mjs';
import { openMenu } from './user.mjs';

let browser;
const layouts = {};
before(async () => {
  for (const language of ['de', 'en']) layouts[language] = await loadLayout(language);
  browser = await launchBrowser({ ratio: 1 });
});
after(() => browser.close());

// Every text of a layout: captions, accessible names and descriptions, the
// menu's entries and the page's own texts, without the "{}" templates.
function texts(layout) {
  const all = [layout.caption, ...layout.controls.map((c) => c.caption),
    ...layout.accessible.map((a) => a.accessibleName), layout.paceKeysHint,
    ...Object.values(layout.menu).flatMap((v) => (typeof v === 'string' ? [v] : Object.values(v))),
    ...Object.values(layout.texts)];
  return all.filter((t) => t && !t.includes('{}'));
}

// What a screen reader finds on the page, with the pictures' menu open.
async function spoken(page) {
  await openMenu(page, 'SpielfeldImage');
  await page.send('Accessibility.enable');
  const { nodes } = await page.send('Accessibility.getFullAXTree');
  const said = [await page.evaluate('document.title')];
  for (const n of nodes) {
    for (const v of [n.name, n.description, n.value]) if (typeof v?.value === 'string') said.push(v.value);
  }
  return said.join('\n');
}

// Whether `text` stands in `said` as words of their own: "Diagram" is not
// in "Diagramm".
const wholeWords = (said, text) =>
  new RegExp(`(^|[^\\p{L}])${text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}($|[^\\p{L}])`, 'u').test(said);

const cases = [
  ['a German browser', 'de-DE,de', '', 'de'],
  ['an English browser', 'en-US,en', '', 'en'],
  ['English after a language the program lacks', 'fr-FR,fr,en-GB', '', 'en'],
  ['a language the program lacks alone', 'ja-JP', '', 'de'],
  ['?lang=de in an English browser', 'en-US', '?lang=de', 'de'],
  ['?lang=en in a German browser', 'de-DE', '?lang=en', 'en'],
];

for (const [name, languages, query, language] of cases) {
  test(`${name}: the page is ${language === 'de' ? 'German' : 'English'}`, async () => {
    const page = await openPage(browser, pagePath, { query, languages });
    try {
      assert.equal(await page.evaluate('document.documentElement.lang'), language);
      const said = await spoken(page);
      const other = layouts[language === 'de' ? 'en' : 'de'];
      const own = layouts[language];
      const caption = (name) => own.controls.find((c) => c.name === name).caption;
      const accessibleName = (name) => own.accessible.find((a) => a.name === name).accessibleName;
      for (const text of [caption('StartButton'), caption('ReibungsrechteckCheckBox'), accessibleName('GroupBox1'),
        accessibleName('DiagrammImage'), own.menu.copyPicture, own.menu.help, own.paceKeysHint, own.texts.pointer]) {
        assert.ok(said.includes(text), `${name}: "${text}" is not on the page`);
      }
      const mine = new Set(texts(own));
      for (const text of texts(other)) {
        if (!mine.has(text)) assert.ok(!wholeWords(said, text), `${name}: the other language's "${text}" is on the page`);
      }
      const gravity = language === 'de' ? 'Gravitation 5: +0,15 px/Tick²' : 'Gravity 5: +0.15 px/tick²';
      assert.ok(said.includes(gravity), `${name}: the slider's description "${gravity}"`);
    } finally {
      await page.close();
    }
  });
}

// "Hilfe" opens the user guide in the page's language; its lines wrap, on a
// wide view and on a phone's, so that it never scrolls sideways.
for (const [languages, heading, width] of [['de-DE', 'Umrechnung in Meter.', 720], ['en-US', 'Into metres.', 360]]) {
  test(`the help in ${languages}, ${width} px wide`, async () => {
    const page = await openPage(browser, pagePath, { languages, width });
    try {
      await page.click('#HelpButton');
      const shown = await page.evaluate(`(() => { const help = document.querySelector('dialog.help');
        return { open: help.open, text: help.innerText, sideways: help.scrollWidth > help.clientWidth }; })()`);
      assert.ok(shown.open);
      assert.ok(shown.text.includes(heading), shown.text.slice(0, 200));
      assert.ok(shown.text.includes('LibreOffice Calc') && shown.text.includes('Excel'));
      assert.equal(shown.sideways, false);
      await page.press('Escape');
      assert.equal(await page.evaluate(`document.querySelector('dialog.help').open`), false);
    } finally {
      await page.close();
    }
  });
}
