// One tab of the page in the browser the tests drive (browser.mjs), with
// what a user does to it (clicks, keys, typing, touches, the context menu)
// and what the tests read back (pixels on the screen, downloads). Time in
// the tab is virtual: it stands still between the tests' steps, so a
// screenshot shows the state after a known tick, and it advances by whole
// ticks on request. Every engine's page offers:
//   evaluate(expression), centre(selector), box(selector), mouse(x, y, { button }),
//   click(selector, options), press(key, { shift, ctrl, alt }), type(text), selectAll(),
//   touch(x, y, { holdMs, moveBy }), passTicks(count), settle(), tickCount(),
//   activeElement(), screenshot(), download(start), resize({ width, height, ratio }),
//   navigate(query), close(), url, engine;
// Chromium's also send (the DevTools protocol), runClock(), wheel() and
// more (chromium.mjs), WebKit's zoom(steps) (webkit.mjs).
export const TICK_MS = 50;

let knownWidth;
async function windowWidth() {
  // The harness imports this file: taken when first needed.
  knownWidth ??= (await (await import('./harness.mjs')).loadLayout()).width;
  return knownWidth;
}

// url: where the page is served; its file otherwise.
// before: a script run in the page before its own. languages: the browser's
// languages (navigator.languages, Accept-Language), German unless given.
// width: the viewport's, as wide as the window unless given, where the page
// shows it at 100 %.
export async function openPage(browser, pagePath, { url, query = '', width, height = 520, languages = 'de-DE', ...more } = {}) {
  width ??= await windowWidth();
  return browser.openPage(pagePath, { url, query, width, height, languages, ...more });
}

// The page is ready once its first run is drawn and its timer set.
export async function waitUntilStarted(page) {
  for (let i = 0; i < 400 && !(await page.evaluate('!!window.spielfeld')); ++i) {
    await new Promise((r) => setTimeout(r, 25));
  }
  if (!(await page.evaluate('!!window.spielfeld'))) throw new Error('the page did not start');
}

// What every engine's page does alike through its evaluate and mouse.
export function addCommonMethods(page) {
  Object.assign(page, {
    // The middle of an element, in CSS pixels of the viewport, scrolled
    // into view as a user would.
    async centre(selector) {
      return page.evaluate(`(() => { const e = document.querySelector(${JSON.stringify(selector)});
        e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        const r = e.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
    },
    async box(selector) {
      return page.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height }; })()`);
    },
    async click(selector, options) {
      const { x, y } = await page.centre(selector);
      await page.mouse(x, y, options);
    },
    tickCount: () => page.evaluate('window.spielfeld.tickCount()'),
    activeElement: () => page.evaluate('document.activeElement.id || document.activeElement.closest("[id]")?.id || ""'),
  });
  return page;
}
