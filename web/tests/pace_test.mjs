// Pause, single step and slow motion in the page: the keys and the menu
// entries, what they leave, that a paused page stands still, and that a run
// paused, stepped and slowed is spielfeld-daten's run of as many ticks.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks } from './browser.mjs';
import { assertScreenShowsCompanionRun, browserForTests, loadLayout, startRow } from './harness.mjs';
import { menuItem, openMenu, saveCsv, startRun } from './user.mjs';

let layout;
before(async () => {
  layout = await loadLayout();
});
const withPage = browserForTests({ ratio: 1 }, { query: '?seed=11' });

function titleFor(paused, slow) {
  if (paused && slow) return 'Spielfeld – angehalten, Zeitlupe';
  if (paused) return 'Spielfeld – angehalten';
  if (slow) return 'Spielfeld – Zeitlupe';
  return 'Spielfeld';
}

// Where a key goes: a picture takes the focus by a click, a control as Tab
// gives it.
const targets = {
  field: '#SpielfeldImage', diagram: '#DiagrammImage', selector: '#DiagrammRadioGroup input:checked',
  XposSpinEdit: '#XposSpinEdit input', VySpinEdit: '#VySpinEdit input', GravitationTrackBar: '#GravitationTrackBar',
  ReibungTrackBar: '#ReibungTrackBar', StartButton: '#StartButton', ReibungsrechteckCheckBox: '#ReibungsrechteckCheckBox input',
};

// One input: "field: Space", "diagram: ArrowRight (held)", "XposSpinEdit: Alt+K",
// "XposSpinEdit: Option+K" (as a Mac sends it), "menu diagram: Einzelschritt".
async function input(page, line) {
  const [where, what] = line.split(': ');
  if (where.startsWith('menu ')) {
    await openMenu(page, where.endsWith('field') ? 'SpielfeldImage' : 'DiagrammImage');
    await menuItem(page, what);
    return;
  }
  const selector = targets[where];
  if (where === 'field' || where === 'diagram') await page.click(selector);
  else await page.evaluate(`document.querySelector(${JSON.stringify(selector)}).focus()`);
  assert.ok(await page.evaluate(`document.activeElement === document.querySelector(${JSON.stringify(selector)})`), line);
  const [keys, held] = what.split(' ');
  const parts = keys.split('+');
  const key = parts.pop();
  const options = { repeat: held === '(held)', ctrl: parts.includes('Ctrl'), alt: parts.includes('Alt') };
  if (parts.includes('Option')) {
    options.alt = true;
    options.mac = { K: '˚', L: '¬', J: '∆' }[key];
  }
  await page.press(key === 'Space' ? ' ' : key.length === 1 ? key.toLowerCase() : key, options);
}

// What the page shows of the pace, and what the controls hold.
const shown = (page) => page.evaluate(`(() => ({
  ticks: spielfeld.tickCount(),
  timer: spielfeld.FlugTimer.running ? spielfeld.FlugTimer.interval : 'stopped',
  title: document.title,
  said: document.querySelector('[aria-live=polite]').textContent.replace(/\u00a0$/, ''),
  entries: [...document.querySelectorAll('.menu button')].slice(0, 3)
    .map((b) => [b.textContent, b.getAttribute('role'), b.getAttribute('aria-checked')]),
  controls: [...document.querySelectorAll('#SpielfeldForm input')].map((i) => i.type === 'checkbox' || i.type === 'radio' ? i.checked : i.value),
}))()`);

const sequences = [
  // name, inputs, ticks they ran, whether a NeuStart began a new run (the
  // ticks then count from it), paused, slow motion, the last news for
  // screen readers
  ['Space on the field pauses', ['field: Space'], 0, false, true, false, 'angehalten'],
  ['Space again resumes', ['field: Space', 'field: Space'], 0, false, false, false, 'weiter'],
  ['Right while running stops one tick on', ['field: ArrowRight'], 1, false, true, false, 'Einzelschritt'],
  ['Right on the diagram while running', ['diagram: ArrowRight', 'diagram: ArrowRight'], 2, false, true, false, 'Einzelschritt'],
  ['three steps on the field', ['field: Space', 'field: ArrowRight', 'field: ArrowRight', 'field: ArrowRight'], 3, false, true, false, 'Einzelschritt'],
  ['a held Right steps on', ['field: Space', 'field: ArrowRight', 'field: ArrowRight (held)', 'field: ArrowRight (held)'], 3, false, true, false, 'Einzelschritt'],
  ['a held Space switches once', ['field: Space', 'field: Space (held)', 'field: Space (held)'], 0, false, true, false, 'angehalten'],
  ['on the diagram as on the field', ['diagram: Space', 'diagram: ArrowRight', 'field: ArrowRight'], 2, false, true, false, 'Einzelschritt'],
  ['Ctrl+Right on the field is no step', ['field: Space', 'field: Ctrl+ArrowRight'], 0, false, true, false, 'angehalten'],
  ['Alt+K and Alt+L from a spin edit', ['XposSpinEdit: Alt+K', 'XposSpinEdit: Alt+L', 'VySpinEdit: Alt+L'], 2, false, true, false, 'Einzelschritt'],
  ['Option+K and Option+L on a Mac, from a spin edit', ['XposSpinEdit: Option+K', 'XposSpinEdit: Option+L'], 1, false, true, false, 'Einzelschritt'],
  ['Option+J on a Mac', ['VySpinEdit: Option+J'], 0, false, false, true, 'Zeitlupe'],
  ['Alt+L from every other kind of control', ['GravitationTrackBar: Alt+K', 'GravitationTrackBar: Alt+L', 'StartButton: Alt+L',
    'ReibungsrechteckCheckBox: Alt+L', 'selector: Alt+L', 'field: Alt+L'], 5, false, true, false, 'Einzelschritt'],
  ['Alt+L while running stops one tick on', ['XposSpinEdit: Alt+L'], 1, false, true, false, 'Einzelschritt'],
  ['a held Alt+L steps on, a held Alt+K switches once', ['XposSpinEdit: Alt+L', 'XposSpinEdit: Alt+L (held)',
    'XposSpinEdit: Alt+K', 'XposSpinEdit: Alt+K (held)'], 2, false, false, false, 'weiter'],
  ['Alt+J slow motion, from the selector', ['selector: Alt+J'], 0, false, false, true, 'Zeitlupe'],
  ['Alt+J twice: normal speed', ['ReibungTrackBar: Alt+J', 'field: Alt+J'], 0, false, false, false, 'normale Geschwindigkeit'],
  ['Space on a focused NeuStart is NeuStart', ['field: Space', 'field: ArrowRight', 'StartButton: Space'], 0, true, true, false, 'neuer Lauf'],
  ['the new run waits for its first step', ['field: Space', 'StartButton: Space', 'field: ArrowRight'], 1, true, true, false, 'Einzelschritt'],
  ['Right in a spin edit is no step', ['field: Space', 'XposSpinEdit: ArrowRight'], 0, false, true, false, 'angehalten'],
  ['menu: pause, step, slow motion', ['menu field: Anhalten', 'menu field: Einzelschritt', 'menu diagram: Einzelschritt',
    'menu diagram: Zeitlupe'], 2, false, true, true, 'Zeitlupe'],
  ['menu: slowed, stepped, resumed', ['menu field: Zeitlupe', 'field: Space', 'field: ArrowRight', 'menu diagram: Weiter'], 1, false, false, true, 'weiter'],
  ['menu: Einzelschritt while running stops one tick on', ['menu field: Einzelschritt'], 1, false, true, false, 'Einzelschritt'],
  ['keys and menu mixed, slow motion kept across pauses', ['selector: Alt+J', 'field: Space', 'menu diagram: Einzelschritt',
    'XposSpinEdit: Alt+L', 'field: Space', 'field: Space', 'diagram: ArrowRight'], 3, false, true, true, 'Einzelschritt'],
];

// The clock stands still: only the steps tick.
for (const [name, inputs, ticks, newRun, paused, slow, said] of sequences) {
  test(`pace: ${name}`, { skip: inputs.some((i) => i.endsWith('(held)')) && lacks('keyRepeat') }, () => withPage(async (page) => {
    const before = await shown(page);
    for (const line of inputs) await input(page, line);
    const after = await shown(page);
    assert.equal(after.ticks, (newRun ? 0 : before.ticks) + ticks, 'ticks');
    assert.equal(after.timer, paused ? 'stopped' : slow ? 200 : 50, 'the timer');
    assert.equal(after.title, titleFor(paused, slow));
    assert.equal(after.said, said, 'the news');
    assert.deepEqual(after.entries, [[paused ? 'Weiter' : 'Anhalten', 'menuitem', null],
      [layout.menu.singleStep, 'menuitem', null], [layout.menu.slowMotion, 'menuitemcheckbox', String(slow)]]);
    // The keys went to the pace, not to the controls.
    assert.deepEqual(after.controls, before.controls);
  }));
}

// Alt with each letter in turn, wherever the focus is.
async function press(page, ...letters) {
  for (const letter of letters) await page.press(letter, { alt: true });
}

test('no tick runs while paused, at either speed; resumed, the ticks come at the chosen pace', () => withPage(async (page) => {
  for (const slow of [false, true]) {
    if (slow) await press(page, 'j');
    await press(page, 'k');
    const ticks = await page.tickCount();
    const screen = await page.screenshot({ clockRuns: true });
    await page.passTicks(20);
    assert.equal(await page.tickCount(), ticks, 'ticks while paused');
    assert.deepEqual(await page.screenshot({ clockRuns: true }), screen, 'the screen while paused');
    assert.equal(await page.tickCount(), ticks, 'ticks while paused');
    await press(page, 'k');
    // A second's time: 20 ticks at the normal speed, 5 in slow motion.
    await page.passTicks(20);
    assert.equal(await page.tickCount(), ticks + (slow ? 5 : 20), 'ticks once resumed');
  }
}));

test('screen readers hear the change: the document\'s name, the news in the live region, the field\'s description',
  { skip: lacks('accessibilityTree') }, () => withPage(async (page) => {
    await page.send('Accessibility.enable');
    const tree = async () => (await page.send('Accessibility.getFullAXTree')).nodes.filter((n) => !n.ignored);
    const field = async () => (await tree()).find((n) => n.role?.value === 'image' && n.name?.value === 'Spielfeld');
    const live = () => page.evaluate('document.querySelector("[aria-live=polite]").textContent');
    assert.equal(await live(), '', 'nothing said at the start');
    await press(page, 'j', 'k');
    assert.equal((await tree()).find((n) => n.role?.value === 'RootWebArea').name.value, titleFor(true, true));
    assert.equal(await live(), 'angehalten');
    // The description is made anew when the field takes the focus.
    await page.click('#SpielfeldImage');
    assert.match((await field()).description.value, /^Angehalten, Zeitlupe\. Ball bei x = \d+ px, y = \d+ px, vx = /);
    // Return on it says where the ball is now; said again, it is news again.
    await page.press('Enter');
    const where = await live();
    assert.match(where, /^Ball bei x = \d+ px, y = \d+ px, vx = -?\d+,\d\d px\/Tick, vy = -?\d+,\d\d px\/Tick$/);
    await page.press('Enter');
    assert.equal(await live(), `${where}\u00a0`);
    await press(page, 'k');
    assert.equal(await live(), 'weiter');
    await page.click('#StartButton');
    assert.equal(await live(), 'neuer Lauf');
  }));

const companionRuns = [
  // Single steps alone, past a sweep of the diagram: every tick is one the user asked for.
  { name: 'stepped', zone: false, withTimer: false },
  // Paused, stepped, slowed and resumed: the timer's ticks between the steps.
  { name: 'paused, stepped, slowed and resumed, in a friction zone', zone: true, withTimer: true },
];

for (const c of companionRuns) {
  test(`a run ${c.name} is spielfeld-daten's run of as many ticks: pictures and CSV`, () => withPage(async (page) => {
    // Paused first: the new run waits for its first step.
    await press(page, 'k');
    const run = { start: [120, 300, 7, -9], gravity: 5, friction: 3, zone: c.zone, quantity: 'vy(t)' };
    await startRun(page, run);
    assert.equal(await page.tickCount(), 0);
    const steps = async (n) => {
      await page.click('#SpielfeldImage');
      for (let i = 0; i < n; ++i) await page.press('ArrowRight');
    };
    await steps(40);
    if (c.withTimer) {
      await input(page, 'menu field: Zeitlupe');
      await input(page, 'menu field: Weiter');
      await page.passTicks(16);
      await press(page, 'k');
      await steps(7);
      await press(page, 'j', 'k');
      await page.passTicks(30);
      await press(page, 'k');
      await steps(3);
      assert.equal(await page.tickCount(), 40 + 4 + 7 + 30 + 3);
    } else {
      await steps(260);
    }
    assert.equal(await page.evaluate('spielfeld.FlugTimer.running'), false);
    const csv = (await saveCsv(page, layout)).bytes;
    const args = ['--start', run.start.join(','), '--gravitation', String(run.gravity), '--reibung', String(run.friction),
      '--diagramm', 'vy', '--csv-form', 'spreadsheet'];  // a German page's form
    if (c.zone) {
      const row = startRow(csv);
      args.push('--zone', [row.zone_left, row.zone_top, row.zone_right, row.zone_bottom].join(','));
    }
    const reference = await assertScreenShowsCompanionRun(page, layout, 1, args, c.name, { clockRuns: true });
    assert.ok(csv.equals(reference.csv), 'the CSV differs from spielfeld-daten\'s');
  }));
}
