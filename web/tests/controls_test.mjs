// The controls as a user drives them: typed, pasted and hostile texts in the
// spin edits, stepping by keys, wheel and arrows, the sliders by keyboard,
// NeuStart by click, Return and Space, the selector, and the desktop's tab
// order. Expected numbers at a range's ends are written 'min' and 'max', so
// the table holds whatever ranges the layout gives.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { loadLayout, pagePath } from './harness.mjs';
import { choose, saveCsv, typeInto } from './user.mjs';

let browser;
let layout;
before(async () => {
  // English, so that the page saves the plain CSV these tests read.
  layout = await loadLayout('en');
  browser = await launchBrowser({ ratio: 1 });
});
after(() => browser.close());

async function withPage(work) {
  const page = await openPage(browser, pagePath, { languages: 'en-US' });
  try {
    await work(page);
  } finally {
    await page.close();
  }
}

const range = (edit) => layout.numbers.find((n) => n.name === edit);
const resolve = (edit, text) => (text === 'min' ? String(range(edit).min) : text === 'max' ? String(range(edit).max) : text);
const thousandDigits = '9'.repeat(1000);
const text = (page, edit) => page.evaluate(`document.querySelector('#${edit} input').value`);
const valueNow = (page, edit) => page.evaluate(`Number(document.querySelector('#${edit} input').getAttribute('aria-valuenow'))`);

// Typed key by key, or pasted (inserted at once, as a paste or an input
// method does).
async function enter(page, edit, entered, paste) {
  if (paste) {
    await typeInto(page, edit, entered);
    return;
  }
  await typeInto(page, edit, '');
  for (const c of entered) await page.press(c);
}

const badInput = [
  // name, edit, text, pasted, value while typed in, text once the focus left
  // Not a whole number: the minimum, read and then shown.
  ['empty', 'XposSpinEdit', '', false, 'min', 'min'],
  ['minus alone', 'VxSpinEdit', '-', false, 'min', 'min'],
  ['plus alone', 'VySpinEdit', '+', false, 'min', 'min'],
  ['above range', 'XposSpinEdit', '99999', false, '99999', 'max'],
  ['at the upper bound', 'XposSpinEdit', 'max', false, 'max', 'max'],
  ['below range', 'XposSpinEdit', '-50', false, '-50', 'min'],
  ['below range, velocity', 'VySpinEdit', '-50', false, '-50', 'min'],
  ['in range with blanks', 'YposSpinEdit', ' 300 ', false, '300', ' 300 '],
  ['plus sign', 'VxSpinEdit', '+7', false, '7', '+7'],
  ['leading zero at the upper bound', 'VySpinEdit', '010', false, '10', '010'],
  ['largest int', 'YposSpinEdit', '2147483647', false, '2147483647', 'max'],
  ['just beyond int', 'YposSpinEdit', '2147483648', false, 'min', 'max'],
  ['smallest int', 'VxSpinEdit', '-2147483648', false, '-2147483648', 'min'],
  ['a digit more than the smallest int', 'VxSpinEdit', '-21474836480', false, 'min', 'min'],
  ['1000 digits pasted', 'XposSpinEdit', thousandDigits, true, 'min', 'max'],
  ['1000 digits pasted, negative', 'VySpinEdit', '-' + thousandDigits, true, 'min', 'min'],
  ['no-break and ideographic spaces are blanks', 'VxSpinEdit', '\u00a0-3\u3000', true, '-3', '\u00a0-3\u3000'],
  ['beyond the range with blanks', 'VySpinEdit', ' +99 ', true, '99', 'max'],
];

for (const [name, edit, typed, paste, value, afterLeaving] of badInput) {
  test(`spin edit: ${name}`, () => withPage(async (page) => {
    const entered = resolve(edit, typed);
    await enter(page, edit, entered, paste);
    assert.equal(await text(page, edit), entered);
    assert.equal(await valueNow(page, edit), Number(resolve(edit, value)), 'the value a screen reader is told');
    await page.press('Tab');
    assert.notEqual(await page.activeElement(), `${edit}Input`);
    assert.equal(await text(page, edit), resolve(edit, afterLeaving));
  }));
}

// A key or a paste that would leave no whole number in the making is
// refused, with the desktop's hint under the edit; the text stays as it was.
const refused = [
  // name, edit, text, pasted, text shown afterwards ('initial': the edit's own), hint shown
  ['decimal comma typed', 'VxSpinEdit', '3,', false, '3', true],
  ['typing goes on after the refused key', 'VxSpinEdit', '3,5', false, '35', false],
  ['decimal point typed', 'XposSpinEdit', '300.', false, '300', true],
  ['letters typed', 'YposSpinEdit', 'abc', false, '', true],
  ['digits then a letter', 'XposSpinEdit', '12a', false, '12', true],
  ['sign, digits and blanks typed', 'YposSpinEdit', ' +300 ', false, ' +300 ', false],
  ['decimal comma pasted', 'VxSpinEdit', '3,5', true, 'initial', true],
  ['a number and a word pasted', 'YposSpinEdit', '300 px', true, 'initial', true],
  ['Arabic-Indic digit is no digit', 'VxSpinEdit', '\u0665', true, 'initial', true],
  ['a character beyond the Basic Multilingual Plane', 'YposSpinEdit', '1\u{1F600}', true, 'initial', true],
];

const hintShown = (page) => page.evaluate(`(() => {
  const tip = document.querySelector('.tooltip');
  return tip.hidden ? null : tip.textContent;
})()`);

for (const [name, edit, entered, paste, shown, hint] of refused) {
  test(`spin edit refuses: ${name}`, () => withPage(async (page) => {
    await enter(page, edit, entered, paste);
    assert.equal(await text(page, edit), shown === 'initial' ? String(range(edit).initial) : shown);
    assert.equal(await hintShown(page), hint ? 'Start values are whole numbers.' : null);
  }));
}

const stepping = [
  // name, edit, text, what the user does, result
  ['up', 'XposSpinEdit', '21', 'ArrowUp', '22'],
  ['down at the minimum', 'XposSpinEdit', 'min', 'ArrowDown', 'min'],
  ['up at the maximum', 'YposSpinEdit', 'max', 'ArrowUp', 'max'],
  ['down through zero', 'VxSpinEdit', '0', 'ArrowDown', '-1'],
  ['up from a lone sign', 'VxSpinEdit', '-', 'ArrowUp', '-9'],
  ['up from beyond the range', 'XposSpinEdit', '99999', 'ArrowUp', 'max'],
  ['down from beyond the range', 'XposSpinEdit', '99999', 'ArrowDown', 'max'],
  ['beyond int, wheel down', 'VxSpinEdit', '2147483648', 'wheel down', 'max'],
  ['below int, up', 'VxSpinEdit', '-2147483649', 'ArrowUp', 'min'],
  ['40 digits, down', 'YposSpinEdit', '1234567890123456789012345678901234567890', 'ArrowDown', 'max'],
  ['beyond int, page up', 'XposSpinEdit', '99999999999', 'PageUp', 'max'],
  ['in range, wheel up', 'VxSpinEdit', '3', 'wheel up', '4'],
  ['in range, page down', 'VySpinEdit', '3', 'PageDown', '-7'],
  ['no number, wheel up', 'VxSpinEdit', '+', 'wheel up', '-9'],
  ['no number at the minimum, down', 'XposSpinEdit', ' + ', 'ArrowDown', ' + '],
];

for (const [name, edit, entered, action, result] of stepping) {
  test(`spin edit stepping: ${name}`, () => withPage(async (page) => {
    await enter(page, edit, resolve(edit, entered), true);
    if (action.startsWith('wheel')) await page.wheel(`#${edit} input`, action === 'wheel up' ? -120 : 120);
    else await page.press(action);
    assert.equal(await text(page, edit), resolve(edit, result));
  }));
}

test('spin edit arrows step and stop at the range', () => withPage(async (page) => {
  const edit = 'VxSpinEdit';
  await page.click(`#${edit} .arrows button:first-child`);
  assert.equal(await text(page, edit), '1');
  for (let i = 0; i < 12; ++i) await page.click(`#${edit} .arrows button:last-child`);
  assert.equal(await text(page, edit), resolve(edit, 'min'));
  assert.equal(await page.evaluate(`document.querySelector('#${edit} .arrows button:last-child').disabled`), true);
}));

test('typed start values go into range when NeuStart is clicked', () => withPage(async (page) => {
  await page.click('#VorgabeCheckBox');
  await typeInto(page, 'XposSpinEdit', '99999');
  await typeInto(page, 'VySpinEdit', '');
  await page.click('#StartButton');
  assert.equal(await text(page, 'XposSpinEdit'), resolve('XposSpinEdit', 'max'));
  assert.equal(await text(page, 'VySpinEdit'), resolve('VySpinEdit', 'min'));
  const [, row] = (await saveCsv(page, layout)).bytes.toString().split('\n');
  const [, , x, y, vx, vy] = row.split(',');
  assert.deepEqual([x, y, vx, vy], [resolve('XposSpinEdit', 'max'), String(range('YposSpinEdit').initial), '0',
    resolve('VySpinEdit', 'min')]);
}));

// As the desktop's slider table: from the start level 5.
for (const [key, level] of [['ArrowRight', 6], ['ArrowLeft', 4], ['PageUp', 6], ['PageDown', 4], ['Home', 0], ['End', 10]]) {
  test(`slider by keyboard: ${key}`, () => withPage(async (page) => {
    await page.click('label[for="GravitationTrackBar"]');
    assert.equal(await page.activeElement(), 'GravitationTrackBar');
    await page.press(key);
    assert.equal(await page.evaluate('document.getElementById("GravitationTrackBar").value'), String(level));
    await page.passTicks(1);
    const rows = (await saveCsv(page, layout)).bytes.toString().trim().split('\n');
    assert.equal(rows.at(-1).split(',')[7], String(level), 'the next tick uses the new level');
  }));
}

for (const [how, act] of [
  ['a click', (page) => page.click('#StartButton')],
  ['Return', async (page) => { await page.click('#StartButton'); await page.passTicks(3); await page.press('Enter'); }],
  ['Space', async (page) => { await page.click('#StartButton'); await page.passTicks(3); await page.press(' '); }],
]) {
  test(`NeuStart by ${how} starts a new run`, () => withPage(async (page) => {
    await page.passTicks(5);
    assert.ok((await page.tickCount()) > 0);
    await act(page);
    assert.equal(await page.tickCount(), 0);
    await page.passTicks(2);
    assert.equal(await page.tickCount(), 2);
  }));
}

// The diagram's pixels right of its first columns: all white right after a
// restart.
const inkRightOfStart = (page) => page.evaluate(`(() => {
  const c = document.getElementById('DiagrammImage');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let ink = 0;
  for (let y = 0; y < c.height; ++y) for (let x = 3; x < c.width; ++x) if (d[(y * c.width + x) * 4] !== 255) ++ink;
  return ink;
})()`);

test('the selector: a click on another item restarts the diagram, one on the selected item does not', () => withPage(async (page) => {
  await page.passTicks(30);
  await choose(page, layout.quantities[layout.firstPlotted]);
  await page.passTicks(1);
  assert.ok((await inkRightOfStart(page)) > 0, 'the selected item again: the diagram goes on');
  await choose(page, layout.quantities[0]);
  await page.passTicks(1);
  assert.equal(await inkRightOfStart(page), 0, 'another item: the diagram starts again');
  assert.equal(await page.evaluate('document.querySelector("#DiagrammRadioGroup input:checked").value'), '0');
}));

test('the selector by keyboard: the arrows choose another item', () => withPage(async (page) => {
  await page.passTicks(30);
  await page.click(`#DiagrammRadioGroup label:nth-child(${layout.firstPlotted + 1})`);
  await page.press('ArrowLeft'); // to x(t), which has no zero line
  assert.equal(await page.evaluate('document.querySelector("#DiagrammRadioGroup input:checked").value'), String(layout.firstPlotted - 1));
  await page.passTicks(1);
  assert.equal(await inkRightOfStart(page), 0);
}));

const focusedControl = (page) => page.evaluate(`(() => {
  const e = document.activeElement;
  return e.name || (e.id || e.closest('[id]').id).replace(/Input$/, '');
})()`);

test('Tab goes through the controls in the desktop\'s order, Shift+Tab back', () => withPage(async (page) => {
  // The page starts with the focus at "NeuStart"; the order starts at the
  // slider before it.
  await page.evaluate(`document.getElementById(${JSON.stringify(layout.tabOrder[0])}).focus()`);
  const forward = [await focusedControl(page)];
  for (let i = 1; i < layout.tabOrder.length; ++i) {
    await page.press('Tab');
    forward.push(await focusedControl(page));
  }
  assert.deepEqual(forward, layout.tabOrder);
  const back = [];
  for (let i = 1; i < layout.tabOrder.length; ++i) {
    await page.press('Tab', { shift: true });
    back.push(await focusedControl(page));
  }
  assert.deepEqual(back, layout.tabOrder.slice(0, -1).reverse());
}));

// The numbers the page's style shares with the window come from the
// window's layout: a number typed into the style instead shows here as soon
// as the layout's differs.
test('the style takes the window\'s font, indent, line, frames and arrows from the layout', () => withPage(async (page) => {
  const shown = await page.evaluate(`(() => {
    const style = (selector, pseudo) => getComputedStyle(document.querySelector(selector), pseudo);
    const group = document.querySelector('#DiagrammRadioGroup');
    const items = group.querySelector('.items');
    return {
      fontPixels: style('#Label1').fontSize,
      lineHeight: style('#Label1').lineHeight,
      headingLineHeight: style('#GroupBox1 > .heading').lineHeight,
      groupFrameTop: style('#GroupBox1', '::before').top,
      selectorFrameTop: style('#DiagrammRadioGroup', '::before').top,
      itemIndent: items.offsetLeft + 'px',
      selectorItemTop: items.offsetTop + 'px',
      spinArrowsWidth: style('#XposSpinEdit .arrows').width,
    };
  })()`);
  const look = Object.fromEntries(Object.entries(layout.look).map(([name, pixels]) => [name, pixels + 'px']));
  assert.deepEqual(shown, {
    fontPixels: look.fontPixels,
    lineHeight: look.lineHeight,
    headingLineHeight: look.lineHeight,
    groupFrameTop: look.groupFrameTop,
    selectorFrameTop: look.selectorItemTop,
    itemIndent: look.itemIndent,
    selectorItemTop: look.selectorItemTop,
    spinArrowsWidth: look.spinArrowsWidth,
  });
}));
