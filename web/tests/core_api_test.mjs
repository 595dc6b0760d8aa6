// The page's C API under node: each argument out of its range is refused
// and changes nothing, so a script's mistake cannot reach the run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore } from './harness.mjs';

const text = (core, pointer) => core.UTF8ToString(pointer);
const report = (core, fn, control, value) => core.ccall(fn, 'number', ['string', 'number'], [control, value]);

test('arguments out of range are refused', async () => {
  const core = await loadCore();
  core.ccall('sf_seed', 'number', ['string'], ['1']);
  core._sf_form_create();
  const refused = [
    ['a third picture', () => core._sf_render(2, 1, 1)],
    ['a negative picture', () => core._sf_menu_open(-1)],
    ['scale 0', () => core._sf_render(0, 0, 1)],
    ['a negative scale', () => core._sf_device_width(0, -1)],
    ['scale beyond 64', () => core._sf_render(1, 64.5, 1)],
    ['scale NaN', () => core._sf_device_height(0, NaN)],
    ['scale infinite', () => core._sf_render(0, Infinity, 1)],
    ['gravity above 10', () => report(core, 'sf_report_level', 'GravitationTrackBar', 11)],
    ['friction below 0', () => report(core, 'sf_report_level', 'ReibungTrackBar', -1)],
    ['a level of no slider', () => report(core, 'sf_report_level', 'XposSpinEdit', 3)],
    ['a switch of no check box', () => report(core, 'sf_report_switch', 'StartButton', 1)],
    ['a text of no start edit', () => core.ccall('sf_report_text', 'number', ['string'], ['Label3'])],
    ['an item beyond the selector', () => core._sf_diagramm_radio_group_click(5)],
    ['an item below -1', () => core._sf_diagramm_radio_group_click(-2)],
    ['a pace command beyond the last', () => core._sf_pace_apply(3, 0)],
    ['a negative pace command', () => core._sf_pace_apply(-1, 0)],
    ['a spin range upside down', () => core._sf_spin_can_step(1, 5, 4)],
    ['a spin step beyond ten', () => core._sf_spin_can_step(11, 0, 100)],
  ];
  for (const [name, call] of refused) {
    const result = call();
    assert.ok(result === 0 || result === -1, `${name}: ${result}`);
  }
  assert.equal(text(core, core._sf_picture_text(0, 0, 10, 10)), '', 'a pointer at scale 0');
  assert.equal(text(core, core._sf_gravity_level_text(11)), '');
  assert.equal(core._sf_tick_count(), 0, 'no refused call ticked');
  assert.equal(core._sf_timer_interval(), 50, 'the pace is as it was');

  // What was refused changed nothing: the run is the one of the defaults.
  for (let t = 0; t < 20; ++t) core._sf_flug_timer_timer();
  const fresh = await loadCore();
  fresh.ccall('sf_seed', 'number', ['string'], ['1']);
  fresh._sf_form_create();
  for (let t = 0; t < 20; ++t) fresh._sf_flug_timer_timer();
  const csv = (c) => {
    let all = '';
    c.takeCsvPiece = (piece) => { all += new TextDecoder().decode(piece); };
    c._sf_csv();
    return all;
  };
  assert.equal(csv(core), csv(fresh));
});

test('a seed is taken whole or refused with the companion\'s words', async () => {
  const core = await loadCore();
  const seed = (value) => text(core, core.ccall('sf_seed', 'number', ['string'], [value]));
  assert.equal(seed('000000000000000000001'), '');
  assert.equal(seed('18446744073709551615'), '');
  assert.equal(seed('18446744073709551616'), "?seed: '18446744073709551616' ist keine ganze Zahl von 0 bis 18446744073709551615");
  assert.equal(seed(''), "?seed: '' ist keine ganze Zahl von 0 bis 18446744073709551615");
  assert.equal(seed(null), '', 'no seed asked for: the clock, without a word');
});
