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
  browser = await launchBrowser(['--force-device-scale-factor=1']);
});
after(() => browser.close());

// Every text of a layout: captions, accessible names and descriptions, the
// menu's entries and the page's own texts, without the "{}" templates.
function texts(layout) {
  const all = [layout.caption, ...layout.controls.map((c) => c.caption),
    ...layout.accessible.flatMap((a) => [a.accessibleName, a.description]),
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
      const own = new Set(texts(layouts[language]));
      for (const text of texts(layouts[language])) {
        if (text === layouts[language].texts.notASeed || text === layouts[language].menu.measurementsFile) continue;
        if (text.length > 3 && !Object.values(layouts[language].menu.pictureFiles).includes(text)) {
          assert.ok(said.includes(text) || !/[a-z]{4}/i.test(text), `${name}: "${text}" is not on the page`);
        }
      }
      for (const text of texts(other)) {
        if (!own.has(text)) assert.ok(!said.includes(text), `${name}: the other language's "${text}" is on the page`);
      }
      const gravity = language === 'de' ? 'Gravitation 5: +0,15 px/Tick²' : 'Gravity 5: +0.15 px/tick²';
      assert.ok(said.includes(gravity), `${name}: the slider's description "${gravity}"`);
    } finally {
      await page.close();
    }
  });
}
