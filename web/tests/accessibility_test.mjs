// What a screen reader finds: the browser's accessibility tree names every
// control and picture as the desktop window's tables name them.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { loadLayout, pagePath } from './harness.mjs';

let browser;
let page;
let layout;
let nodes;
before(async () => {
  layout = await loadLayout();
  browser = await launchBrowser();
  page = await openPage(browser, pagePath);
  await page.send('Accessibility.enable');
  nodes = (await page.send('Accessibility.getFullAXTree')).nodes.filter((n) => !n.ignored);
});
after(async () => {
  await page.close();
  await browser.close();
});

const caption = (name) => layout.controls.find((c) => c.name === name).caption;
const accessible = (name) => layout.accessible.find((a) => a.name === name);
const labelCaption = (name) => caption(layout.labels.find((l) => l.control === name).label);

function named(role, name) {
  const found = nodes.filter((n) => n.role?.value === role && n.name?.value === name);
  assert.equal(found.length, 1, `one ${role} named "${name}", found ${found.length}`);
  return found[0];
}

// What each kind of control is to a screen reader, and where its name comes from.
function expected(name) {
  if (accessible(name)) {
    const role = name.endsWith('SpinEdit') ? 'spinbutton' : name.endsWith('Image') ? 'image' : 'group';
    return { role, name: accessible(name).accessibleName };
  }
  if (name.endsWith('TrackBar')) return { role: 'slider', name: labelCaption(name) };
  if (name.endsWith('CheckBox')) return { role: 'checkbox', name: caption(name) };
  if (name.endsWith('Button')) return { role: 'button', name: caption(name) };
  if (name.endsWith('RadioGroup')) return { role: 'radiogroup', name: caption(name) };
  throw new Error(`no role for ${name}`);
}

test('every control in the tab order has its role and name', () => {
  for (const name of layout.tabOrder) {
    const e = expected(name);
    named(e.role, e.name);
  }
});

test('the spin edits tell their number, the sliders their level', () => {
  for (const n of layout.numbers) {
    const node = named(expected(n.name).role, expected(n.name).name);
    assert.equal(String(node.value?.value), String(n.initial), `${n.name}'s value`);
  }
});

test('the pictures are images whose descriptions give the numbers of the moment', () => {
  assert.match(named('image', accessible('SpielfeldImage').accessibleName).description?.value,
    /^Ball bei x = \d+ px, y = \d+ px, vx = -?\d+,\d\d px\/Tick, vy = -?\d+,\d\d px\/Tick\. Der Ball fliegt/);
  // No tick yet: no column to read, no zero line said.
  assert.equal(named('image', accessible('DiagrammImage').accessibleName).description?.value,
    'Die oben gewählte Größe über der Zeit, von links nach rechts gezeichnet.');
});

test('the group box is named without its caption\'s blanks, and the focus starts at NeuStart', async () => {
  named('group', 'Startposition und Geschwindigkeit');
  assert.equal(await page.activeElement(), 'StartButton');
});

test('the settings pane and the selector\'s items are named', () => {
  named('group', accessible('Panel1').accessibleName);
  for (const q of layout.quantities) named('radio', q);
});
