// What every browser test shares: where the page, its core and the
// companion are (environment, set by CTest), the window's tables as the
// core gives them, the companion's run of the same settings, and the
// comparison of what the screen shows with a picture of the companion's.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { readPng } from './png.mjs';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (the CTest tests of label web set it)`);
  return resolve(value);
}
export const pagePath = required('SPIELFELD_PAGE');
export const corePath = required('SPIELFELD_CORE');
export const companionPath = process.env.SPIELFELD_COMPANION ? resolve(process.env.SPIELFELD_COMPANION) : '';

// One browser for a test file, launched with `launch` (browser.mjs);
// returns withPage(work), which runs `work` on a fresh tab of the page
// opened with `options` and its own `more`.
export function browserForTests(launch, options = {}) {
  let browser;
  before(async () => {
    browser = await launchBrowser(launch);
  });
  after(() => browser.close());
  return async (work, more = {}) => {
    const page = await openPage(browser, pagePath, { ...options, ...more });
    try {
      await work(page);
    } finally {
      await page.close();
    }
  };
}

// The page's core under node, its WebAssembly handed over as the page
// hands it (emscripten 3.1.6 would fetch its file, which node 20 refuses).
export async function loadCore() {
  const createSpielfeldCore = createRequire(import.meta.url)(corePath);
  return createSpielfeldCore({ wasmBinary: readFileSync(corePath.replace(/\.js$/, '.wasm')) });
}

// The layout as the page gets it in a language: "de" or "en".
export async function loadLayout(language = 'de') {
  const core = await loadCore();
  core.ccall('sf_choose_language', 'number', ['string', 'string'], [language, '']);
  return JSON.parse(core.UTF8ToString(core._sf_layout()));
}

// spielfeld-daten with these arguments, writing the CSV and both pictures.
export function companion(args) {
  const folder = mkdtempSync(join(tmpdir(), 'spielfeld-companion-'));
  try {
    const files = {
      csv: join(folder, 'run.csv'), field: join(folder, 'field.png'), diagram: join(folder, 'diagram.png'),
      annotated: join(folder, 'annotated.png'),
    };
    const run = spawnSync(companionPath, [...args, '-o', files.csv, '--spielfeld-png', files.field, '--diagramm-png', files.diagram,
      '--diagramm-beschriftet-png', files.annotated]);
    assert.equal(run.status, 0, `spielfeld-daten ${args.join(' ')}: ${run.stderr}`);
    return {
      csv: readFileSync(files.csv),
      field: readPng(readFileSync(files.field)),
      diagram: readPng(readFileSync(files.diagram)),
      annotated: readPng(readFileSync(files.annotated)),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The desktop's rule for a scaled screen: window pixel L covers the device
// pixels Edge(L) .. Edge(L + 1) - 1.
export const edge = (logical, scale) => Math.floor(logical * scale + 0.5);

// Every device pixel of the picture placed at window pixel `origin` must
// show the picture's pixel beneath it, exactly, alpha 255, except where a
// control above it covers it (window rectangles {x, y, width, height}),
// also in part: a control's edge between device pixels, at a zoom that
// puts it there, is smoothed into the device pixel beside it.
export function assertShows(screen, picture, origin, scale, what, covers = []) {
  const from = (v) => (Number.isInteger(v) ? v : Math.floor(v) - 1);
  const to = (v) => (Number.isInteger(v) ? v : Math.ceil(v) + 1);
  const covered = covers.map((c) => ({
    left: from(c.x * scale), top: from(c.y * scale), right: to((c.x + c.width) * scale), bottom: to((c.y + c.height) * scale),
  }));
  const left = edge(origin.x, scale);
  const top = edge(origin.y, scale);
  const right = edge(origin.x + picture.width, scale);
  const bottom = edge(origin.y + picture.height, scale);
  let logicalY = origin.y;
  let wrong = 0;
  let first = '';
  for (let dy = top; dy < bottom; ++dy) {
    while (edge(logicalY + 1, scale) <= dy) ++logicalY;
    let logicalX = origin.x;
    for (let dx = left; dx < right; ++dx) {
      while (edge(logicalX + 1, scale) <= dx) ++logicalX;
      if (covered.some((c) => dx >= c.left && dx < c.right && dy >= c.top && dy < c.bottom)) continue;
      const s = (dy * screen.width + dx) * 4;
      const p = ((logicalY - origin.y) * picture.width + (logicalX - origin.x)) * 4;
      for (let c = 0; c < 4; ++c) {
        if (screen.rgba[s + c] !== picture.rgba[p + c]) {
          if (wrong++ === 0) first = `device (${dx}, ${dy}) shows ${[...screen.rgba.subarray(s, s + 4)]}, picture (${logicalX - origin.x}, ${logicalY - origin.y}) is ${[...picture.rgba.subarray(p, p + 4)]}`;
          break;
        }
      }
    }
  }
  assert.equal(wrong, 0, `${what}: ${wrong} device pixels differ; first: ${first}`);
}

// Where a control lies in the window, in window pixels.
export function placeInWindow(layout, name) {
  const at = { x: 0, y: 0 };
  for (let n = name; n !== layout.caption && n !== 'SpielfeldForm';) {
    const control = layout.controls.find((c) => c.name === n);
    at.x += control.left;
    at.y += control.top;
    n = control.parent;
  }
  return at;
}

// The controls that lie above a picture: those after it in the table that
// share its parent, the window.
export function coveringControls(layout, name) {
  const index = layout.controls.findIndex((c) => c.name === name);
  return layout.controls.slice(index + 1).filter((c) => c.parent === layout.controls[index].parent)
    .map((c) => ({ x: c.left, y: c.top, width: c.width, height: c.height }));
}

// The screen shows spielfeld-daten's pictures of the run of these
// arguments after as many ticks as the page has run; returns the
// companion's run. clockRuns: as page.screenshot takes it.
export async function assertScreenShowsCompanionRun(page, layout, scale, args, what, { clockRuns = false } = {}) {
  const ticks = await page.tickCount();
  const reference = companion([...args, '--ticks', String(ticks)]);
  const screen = await page.screenshot({ clockRuns });
  for (const [name, picture] of [['SpielfeldImage', reference.field], ['DiagrammImage', reference.diagram]]) {
    assertShows(screen, picture, placeInWindow(layout, name), scale, `${what}, ${name} after ${ticks} ticks`,
      coveringControls(layout, name));
  }
  return reference;
}

// The CSV's start row as numbers by column name, from either form.
export function startRow(csv) {
  const [header, row] = csv.toString('utf8').replace(/^\uFEFF/, '').split('\n');
  const separator = header.includes(';') ? ';' : ',';
  const names = header.split(separator);
  const values = row.split(separator).map((v) => v.replace(/^"(.*)"$/, '$1').replace(',', '.'));
  return Object.fromEntries(names.map((n, i) => [n, values[i]]));
}
