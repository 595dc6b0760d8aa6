// The page by finger: the row of controls under the window does what the
// keys and the menu do and shows the same state; a long press on a picture
// opens its menu, a tap shows its numbers; what a finger hits is at least
// the least target size at the fitted scale; Tab follows the window's order
// from wherever the focus is.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks } from './browser.mjs';
import { browserForTests, edge, loadLayout, placeInWindow } from './harness.mjs';
import { menuItem, openMenu } from './user.mjs';

const layout = await loadLayout();
const withPage = browserForTests({ ratio: 1 }, { query: '?seed=4' });

const rowButton = (page, index) => page.click(`.touch-row > :nth-child(${index + 1})`);
const PAUSE = 0;
const STEP = 1;
const SLOW = 2;
const SAVE_PICTURE = 3;
const SAVE_MEASUREMENTS = 4;
const FULL_SCREEN = 5;

// What the page shows of the pace, in the row, the menu and the title.
const paceShown = (page) => page.evaluate(`(() => {
  const row = [...document.querySelectorAll('.touch-row button')];
  const menu = [...document.querySelectorAll('.menu button')];
  return { ticks: spielfeld.tickCount(), timer: spielfeld.FlugTimer.interval, title: document.title,
    pause: row[0].textContent, menuPause: menu[0].textContent,
    slow: row[2].getAttribute('aria-pressed'), menuSlow: menu[2].getAttribute('aria-checked') };
})()`);

const keyOf = (command) => layout.paceKeys.find((k) => k.command === layout.paceCommands[command]).code.slice(3).toLowerCase();
const buttonOf = { pauseOrResume: PAUSE, singleStep: STEP, slowMotion: SLOW };

for (const commands of [['pauseOrResume'], ['pauseOrResume', 'singleStep', 'singleStep'], ['slowMotion'],
  ['pauseOrResume', 'slowMotion', 'pauseOrResume'], ['singleStep']]) {
  test(`the row's ${commands.join(', ')} does what the Alt keys do, shown alike`, async () => {
    const states = [];
    for (const byRow of [true, false]) {
      await withPage(async (page) => {
        // Counted from here: a loaded machine may let the page tick before
        // its clock is stopped.
        const start = await page.tickCount();
        await page.passTicks(5);
        for (const command of commands) {
          if (byRow) await rowButton(page, buttonOf[command]);
          else await page.press(keyOf(command), { alt: true });
          await page.passTicks(3);
        }
        const shown = await paceShown(page);
        states.push({ ...shown, ticks: shown.ticks - start });
      });
    }
    const [row, keys] = states;
    assert.deepEqual(row, keys);
    assert.equal(row.pause, row.menuPause);
    assert.equal(row.slow, row.menuSlow);
  });
}

const choiceTexts = (page) => page.evaluate('[...document.querySelectorAll(".choices button")].map((b) => b.textContent)');

test('the row saves the measurements and the pictures as the menu does', () => withPage(async (page) => {
  await rowButton(page, PAUSE);
  const fromRow = await page.download(() => rowButton(page, SAVE_MEASUREMENTS));
  const fromMenu = await page.download(async () => {
    await openMenu(page, 'SpielfeldImage');
    await menuItem(page, layout.menu.saveMeasurements);
  });
  assert.equal(fromRow.name, fromMenu.name);
  assert.ok(fromRow.bytes.equals(fromMenu.bytes));

  // The picture last focused or touched, the field before any.
  for (const picture of ['SpielfeldImage', 'DiagrammImage']) {
    await openMenu(page, picture);
    await menuItem(page, layout.menu.savePicture);
    const menuChoices = await choiceTexts(page);
    const menuPng = await page.download(() => page.click('.choices > :first-child'));
    await rowButton(page, SAVE_PICTURE);
    assert.deepEqual(await choiceTexts(page), menuChoices, picture);
    const rowPng = await page.download(() => page.click('.choices > :first-child'));
    assert.equal(rowPng.name, menuPng.name);
    assert.ok(rowPng.bytes.equals(menuPng.bytes), `${picture}: the row's PNG differs from the menu's`);
  }
}));

test('"Vollbild" shows the whole page full screen, the window fitted to the screen, and leaves it', () => withPage(async (page) => {
  const state = () => page.evaluate(`(() => { const r = document.getElementById('SpielfeldForm').getBoundingClientRect();
    const row = document.querySelector('.touch-row').getBoundingClientRect();
    return { full: Boolean(document.fullscreenElement), pressed: document.querySelector('.touch-row > :nth-child(6)').getAttribute('aria-pressed'),
      left: r.left, right: r.right, bottom: row.bottom, width: innerWidth, height: innerHeight }; })()`);
  assert.equal(await page.evaluate('document.querySelector(".touch-row > :nth-child(6)").textContent'), layout.texts.fullScreen);
  // The change comes with a frame.
  await rowButton(page, FULL_SCREEN);
  await page.settle();
  const full = await state();
  assert.equal(full.full, true);
  assert.equal(full.pressed, 'true');
  assert.ok(full.bottom <= full.height + 0.01 && full.right <= full.width + 0.01, JSON.stringify(full));
  // Centred, to a device pixel.
  assert.ok(Math.abs(full.left - (full.width - (full.right - full.left)) / 2) < 1, JSON.stringify(full));
  await rowButton(page, FULL_SCREEN);
  await page.settle();
  assert.deepEqual([(await state()).full, (await state()).pressed], [false, 'false']);
}));

const menuShown = (page) => page.evaluate('!document.querySelector(".menu").hidden');
const tipShown = (page) => page.evaluate(`(() => { const tip = document.querySelector('[role=tooltip]'); return tip.hidden ? '' : tip.textContent; })()`);

// A point in a picture's pixel, in whole CSS pixels of the view at `fit`
// (WebDriver's engines take no fractions).
function pointOn(name, x, y, fit = 1) {
  const origin = placeInWindow(layout, name);
  return [Math.floor((origin.x + x + 0.5) * fit), Math.floor((origin.y + y + 0.5) * fit)];
}

test('a long press opens the picture\'s menu; a short one, or one that moves, does not', { skip: lacks('touch') }, () => withPage(async (page) => {
  const [x, y] = pointOn('DiagrammImage', 40, 60);
  await page.touch(x, y, { holdMs: 300 });
  assert.equal(await menuShown(page), false, 'opened by a short press');
  await page.touch(x, y, { holdMs: 700, moveBy: 30 });
  assert.equal(await menuShown(page), false, 'opened by a press that moved');
  await page.touch(x, y, { holdMs: 700 });
  assert.equal(await menuShown(page), true);
  const menu = await page.evaluate(`(() => { const r = document.querySelector('.menu').getBoundingClientRect();
    return { left: r.left, top: r.top, focused: document.activeElement.textContent }; })()`);
  assert.deepEqual(menu, { left: x, top: y, focused: 'Anhalten' });
  // Its entries work as they do from the mouse: the picture's pace.
  await menuItem(page, 'Anhalten');
  assert.equal(await page.evaluate('document.title'), 'Spielfeld – angehalten');
}));

// The window pixel whose device pixels hold device pixel `device`.
function windowPixelAt(device, scale) {
  let logical = Math.floor(device / scale);
  while (edge(logical + 1, scale) <= device) ++logical;
  while (edge(logical, scale) > device) --logical;
  return logical;
}

for (const [what, width] of [['at 100 %', undefined], ['on a phone', 390]]) {
  test(`a tap on a picture shows the numbers a mouse shows there, ${what}`, { skip: lacks('touch') }, () => withPage(async (page) => {
    await page.press('k', { alt: true });
    const fit = (width ?? layout.width) / layout.width;
    const [x, y] = pointOn('SpielfeldImage', 120, 45, fit);
    await page.touch(x, y);
    // Below 100 % a device pixel holds more than one window pixel: the one
    // the rule shows there.
    const origin = placeInWindow(layout, 'SpielfeldImage');
    const shown = (v, o) => windowPixelAt(Math.floor(v), fit) - o;
    assert.equal(await tipShown(page), `x = ${shown(x, origin.x)} px, y = ${shown(y, origin.y)} px`);
    assert.equal(await menuShown(page), false);
    // The next touch elsewhere takes it away.
    await page.touch(...pointOn('SpielfeldImage', 0, 0, fit), { moveBy: 40 });
    assert.equal(await tipShown(page), '');
  }, width ? { width, height: 844 } : {}));
}

for (const [width, height] of [[390, 844], [768, 1024], [360, 640]]) {
  test(`at ${width} × ${height} each button under the window is at least a touch target each way`, () => withPage(async (page) => {
    const small = await page.evaluate(`[...document.querySelectorAll('.touch-row button, #HelpButton')].filter((b) => !b.hidden)
      .map((b) => ({ text: b.textContent, ...b.getBoundingClientRect().toJSON() }))
      .filter((b) => b.width < ${layout.touchTarget} || b.height < ${layout.touchTarget})`);
    assert.deepEqual(small, []);
  }, { width, height }));
}

// Where the window is shown at 100 % or more, its controls lie far enough
// apart for a finger's target each: a touch within half the least target
// size of a control's middle, each way, reaches it. At 100 % the spin edits
// are 22 pixels high, their middles a target's size apart, which suffices.
for (const width of [688, 768, 1024]) {
  test(`at ${width} px wide a finger hits each control of the window within the least target size`, { skip: width !== layout.width && lacks('zoomedBoxes') }, () => withPage(async (page) => {
    const missed = await page.evaluate(`(() => {
      const half = ${layout.touchTarget} / 2 - 0.5;
      const targets = [...document.querySelectorAll('.controls button.control, .controls label.checkbox, .controls .radio-group label, .controls input[type=range]${width > layout.width ? ", .controls .spin" : ""}')];
      return targets.flatMap((target) => {
        const r = target.getBoundingClientRect();
        const x = r.left + r.width / 2;
        const y = r.top + r.height / 2;
        return [[x - half, y], [x + half, y], [x, y - half], [x, y + half]]
          .filter(([px, py]) => !target.contains(document.elementFromPoint(px, py)))
          .map(([px, py]) => (target.closest('.control').id || target.textContent) + ' at ' + px.toFixed(1) + ', ' + py.toFixed(1) + ': ' + document.elementFromPoint(px, py)?.closest('[id]')?.id);
      });
    })()`);
    assert.deepEqual(missed, []);
  }, { width, height: 1024 }));
}

test('Tab goes through the window in its order from wherever the focus is, and no tabindex is positive', () => withPage(async (page) => {
  assert.deepEqual(await page.evaluate('[...document.querySelectorAll("[tabindex]")].filter((e) => e.tabIndex > 0).map((e) => e.id)'), []);
  const order = layout.tabOrder;
  await page.evaluate(`document.getElementById(${JSON.stringify(order[0])}).focus()`);
  const focused = () => page.evaluate('document.activeElement.closest(".control").id');
  const seen = [await focused()];
  for (let i = 1; i < order.length; ++i) {
    await page.press('Tab');
    seen.push(await focused());
  }
  assert.deepEqual(seen, order);
  // After the last picture: the row under the window.
  await page.press('Tab');
  assert.equal(await page.evaluate('document.activeElement.parentElement.className'), 'touch-row');
  // From a picture clicked, on to the next picture; back to the selector.
  await page.click('#SpielfeldImage');
  await page.press('Tab');
  assert.equal(await page.activeElement(), 'DiagrammImage');
  await page.click('#SpielfeldImage');
  await page.press('Tab', { shift: true });
  assert.equal(await page.activeElement(), 'DiagrammRadioGroup');
  // The spin edits ask for a number keyboard.
  assert.deepEqual(await page.evaluate('[...document.querySelectorAll(".spin input")].map((i) => i.inputMode)'), Array(4).fill('numeric'));
}));

// Below 100 % the window's controls lie closer than a finger's target: a
// touch on them opens the part touched enlarged, where every target is at
// least the least target size and the place touched is in view; a finger
// acts there on the real controls, which go back in their place on closing.
const enlargedShown = (page) => page.evaluate(`(() => {
  const dialog = document.querySelector('.enlarged');
  if (!dialog.open) return null;
  const lens = dialog.querySelector('.lens').getBoundingClientRect();
  const targets = [...dialog.querySelectorAll('button, label, input:not(label input)')].map((t) => {
    const r = t.getBoundingClientRect();
    return { name: t.closest('[id]').id + ' ' + t.textContent, width: r.width, height: r.height };
  });
  const part = dialog.querySelector('.stage > .control');
  return { part: part.id, lens: lens.toJSON(), targets };
})()`);
const boxOf = (page, name) => page.evaluate(`document.getElementById(${JSON.stringify(name)}).getBoundingClientRect().toJSON()`);
const middleOf = async (page, name) => {
  const box = await boxOf(page, name);
  return [box.x + box.width / 2, box.y + box.height / 2];
};
const documentOrder = (page) => page.evaluate('[...document.querySelectorAll("[id]")].map((e) => e.id)');
const checked = (page, name) => page.evaluate(`document.querySelector('#${name} input').checked`);

for (const [width, height] of [[360, 640], [390, 844]]) {
  test(`at ${width} × ${height} a touch on the window's controls enlarges the part touched, each target a finger's`, { skip: lacks('touch') }, () => withPage(async (page) => {
    const fit = width / layout.width;
    const order = await documentOrder(page);
    const before = await boxOf(page, 'Panel1');
    for (const [control, part] of [['StartButton', 'Panel1'], ['VorgabeCheckBox', 'Panel1'], ['XposSpinEdit', 'Panel1'],
      ['VySpinEdit', 'Panel1'], ['ReibungTrackBar', 'Panel1'], ['DiagrammRadioGroup', 'DiagrammRadioGroup']]) {
      const place = layout.controls.find((c) => c.name === control);
      const [x, y] = pointOn(control, place.width / 2, place.height / 2, fit);
      await page.touch(x, y);
      const shown = await enlargedShown(page);
      assert.equal(shown?.part, part, `a touch on ${control}`);
      assert.deepEqual(shown.targets.filter((t) => t.width < layout.touchTarget || t.height < layout.touchTarget), [], control);
      // The control touched is in view.
      const [mx, my] = await middleOf(page, control);
      assert.ok(mx > shown.lens.left && mx < shown.lens.right && my > shown.lens.top && my < shown.lens.bottom,
        `${control} at ${mx}, ${my}, out of ${JSON.stringify(shown.lens)}`);
      await page.click('.enlarged .close');
      assert.equal(await enlargedShown(page), null);
    }
    // The touches themselves acted on nothing.
    assert.equal(await checked(page, 'VorgabeCheckBox'), false);
    const level = () => page.evaluate('Number(document.getElementById("GravitationTrackBar").value)');
    const firstLevel = await level();
    assert.equal(firstLevel, layout.numbers.find((n) => n.name === 'GravitationTrackBar').initial);
    // In the enlarged part a finger works the real controls, a slider
    // dragged and a check box tapped; closed by a touch beside it, the part
    // is back as it was, in the same order.
    await page.touch(...pointOn('GravitationTrackBar', 50, 15, fit));
    await page.touch(...(await middleOf(page, 'GravitationTrackBar')), { moveBy: 100 });
    assert.ok(await level() > firstLevel, 'the slider was not moved');
    await page.touch(width / 2, height - 5);
    assert.equal(await enlargedShown(page), null);
    await page.touch(...pointOn('VorgabeCheckBox', 10, 8, fit));
    const box = await boxOf(page, 'VorgabeCheckBox');
    await page.touch(box.x + box.height / 2, box.y + box.height / 2);
    assert.equal(await checked(page, 'VorgabeCheckBox'), true);
    await page.touch(width / 2, height - 5);
    assert.equal(await enlargedShown(page), null);
    assert.deepEqual(await boxOf(page, 'Panel1'), before);
    assert.deepEqual(await documentOrder(page), order);
    // A mouse acts at once.
    await page.click('#ReibungsrechteckCheckBox');
    assert.equal(await checked(page, 'ReibungsrechteckCheckBox'), true);
    assert.equal(await enlargedShown(page), null);
  }, { width, height }));
}

for (const width of [688, 768]) {
  test(`at ${width} px wide a touch acts on the window's control at once`, { skip: lacks('touch') }, () => withPage(async (page) => {
    const place = layout.controls.find((c) => c.name === 'VorgabeCheckBox');
    await page.touch(...pointOn('VorgabeCheckBox', 6, place.height / 2, width / layout.width));
    assert.equal(await checked(page, 'VorgabeCheckBox'), true);
    assert.equal(await enlargedShown(page), null);
  }, { width, height: 1024 }));
}
