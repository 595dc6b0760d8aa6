// The tick in WebAssembly, under node: the page's core (build/web, built by
// scripts/build-web) runs the run of core_bench's BM_TickRecorded (start
// 100, 100, 7, -3; gravity 5, friction 3; a new run every 1024 ticks) and
// prints the median of --repetitions timings in ns per tick, with and
// without turning the pictures into device pixels as the page does.
//   node bench/web/tick.mjs [--core build/web/web/spielfeld_page_core.js] [--repetitions 9]
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const corePath = resolve(option('--core', 'build/web/web/spielfeld_page_core.js'));
const repetitions = Number(option('--repetitions', '9'));
const ticksPerRepetition = 1024 * 200;

const createSpielfeldCore = createRequire(import.meta.url)(corePath);
const core = await createSpielfeldCore({ wasmBinary: readFileSync(corePath.replace(/\.js$/, '.wasm')) });
core.ccall('sf_seed', 'number', ['string'], ['1']);
// Start values 100, 100, 7, -3 given, friction level 3.
for (const [name, text] of [['XposSpinEdit', '100'], ['YposSpinEdit', '100'], ['VxSpinEdit', '7'], ['VySpinEdit', '-3']]) {
  const at = core._sf_text(text.length) >> 1;
  for (let i = 0; i < text.length; ++i) core.HEAPU16[at + i] = text.charCodeAt(i);
  core.ccall('sf_report_text', 'number', ['string'], [name]);
}
core.ccall('sf_report_switch', 'number', ['string', 'number'], ['VorgabeCheckBox', 1]);
core.ccall('sf_report_level', 'number', ['string', 'number'], ['ReibungTrackBar', 3]);
core._sf_diagramm_radio_group_click(1);
core._sf_form_create();

function time(render) {
  const start = process.hrtime.bigint();
  for (let t = 0; t < ticksPerRepetition; ++t) {
    if (t % 1024 === 0) core._sf_start_button_click();
    core._sf_flug_timer_timer();
    if (render) {
      core._sf_render(0, 1, 0);
      core._sf_render(1, 1, 0);
    }
  }
  return Number(process.hrtime.bigint() - start) / ticksPerRepetition;
}

const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];
for (const [name, render] of [['tick', false], ['tick and device pixels', true]]) {
  time(render); // warm up
  const runs = Array.from({ length: repetitions }, () => time(render));
  console.log(`${name}: median ${median(runs).toFixed(0)} ns (min ${Math.min(...runs).toFixed(0)}, max ${Math.max(...runs).toFixed(0)})`);
}
