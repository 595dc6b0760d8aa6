// The page's core under node: a day of ticks and more is recorded, the
// memory grows for it, and the CSV then goes on after the start row at the
// first tick it kept.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCore } from './harness.mjs';

test('a day and five ticks: the recording grows and keeps the last day', async () => {
  const core = await loadCore();
  const memoryAtStart = core.HEAPU8.length;
  core.ccall('sf_seed', 'number', ['string'], ['1']);
  core.ccall('sf_report_level', 'number', ['string', 'number'], ['ReibungTrackBar', 1]);
  core._sf_diagramm_radio_group_click(1);
  core._sf_form_create();
  const day = 24 * 60 * 60 * 20;
  for (let t = 0; t < day + 5; ++t) core._sf_flug_timer_timer();
  assert.equal(core._sf_tick_count(), day + 5);
  assert.ok(core.HEAPU8.length > memoryAtStart, 'the memory grew');

  let lines = 0;
  let head = '';
  let last = '';
  const decoder = new TextDecoder();
  core.takeCsvPiece = (piece) => {
    const text = decoder.decode(piece);
    if (head.length < 400) head += text.slice(0, 400);
    last = text;
    for (let i = piece.indexOf(10); i >= 0; i = piece.indexOf(10, i + 1)) ++lines;
  };
  core._sf_offer_csv_form('.'.codePointAt(0));
  core._sf_csv();
  const [, start, firstKept] = head.split('\n');
  assert.ok(start.startsWith('0,0,'), start);
  assert.ok(firstKept.startsWith('6,'), `after the start row the rows go on at tick 6: ${firstKept}`);
  assert.equal(lines, 2 + day, 'header, start row and a day of rows');
  assert.ok(last.trimEnd().split('\n').at(-1).startsWith(`${day + 5},`));
});
