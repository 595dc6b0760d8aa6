// What a user does, as WebDriver's input actions (the same in its classic
// protocol and in BiDi): one source a sequence, at viewport coordinates.
import { TICK_MS } from './page.mjs';

const KEYS = {
  Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', ' ': ' ', PageUp: '\uE00E', PageDown: '\uE00F',
  End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', F10: '\uE03A', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
};
const keyValue = (key) => KEYS[key] ?? key;

// What the tests cannot do through WebDriver, whichever engine, and why.
export const lackingInWebDriver = {
  keyRepeat: 'WebDriver\'s key actions send no repeated keydown of a held key',
  accessibilityTree: 'the tests read the accessibility tree through Chromium\'s DevTools protocol',
};

// A key with its modifiers held.
export function keyPress(key, { shift = false, ctrl = false, alt = false } = {}) {
  const held = [shift && 'Shift', ctrl && 'Control', alt && 'Alt'].filter(Boolean).map(keyValue);
  const value = keyValue(key);
  return [{
    type: 'key', id: 'keyboard', actions: [
      ...held.map((v) => ({ type: 'keyDown', value: v })), { type: 'keyDown', value }, { type: 'keyUp', value },
      ...held.reverse().map((v) => ({ type: 'keyUp', value: v })),
    ],
  }];
}

export function typing(text) {
  return [{ type: 'key', id: 'keyboard', actions: [...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }];
}

const move = (x, y) => ({ type: 'pointerMove', x, y, origin: 'viewport', duration: 0 });
const BUTTONS = { left: 0, middle: 1, right: 2 };

export function mouseClick(x, y, button = 'left') {
  return [{
    type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
    actions: [move(x, y), { type: 'pointerDown', button: BUTTONS[button] }, { type: 'pointerUp', button: BUTTONS[button] }],
  }];
}

// A finger's steps, each its own sequence so that time can pass between
// them: down at (x, y), moved to (x, y), up.
const finger = (actions) => [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions }];
const fingerDown = (x, y) => finger([move(x, y), { type: 'pointerDown', button: 0 }]);
const fingerMove = (x, y) => finger([move(x, y)]);
const fingerUp = () => finger([{ type: 'pointerUp', button: 0 }]);

// A finger on the screen, held for holdMs or moved sideways by moveBy CSS
// pixels before it is lifted, by `perform` (the engine's actions), time
// passing on the page's clock between the steps as it does in Chromium's.
export async function touchBy(page, perform, x, y, { holdMs = 0, moveBy = 0 } = {}) {
  await perform(fingerDown(x, y));
  await page.passTicks(1);
  if (moveBy) {
    await perform(fingerMove(x + moveBy, y));
    await page.passTicks(1);
  }
  if (holdMs) await page.passTicks(Math.ceil(holdMs / TICK_MS));
  await perform(fingerUp());
  await page.passTicks(1);
}
