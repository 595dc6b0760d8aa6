// One tab of the page in the browser, with what a user does to it (clicks,
// keys, typing, the context menu) and what the tests read back (pixels on
// the screen, downloads, the accessibility tree). Time in the tab is
// virtual: it stands still between the tests' steps, so a screenshot shows
// the state after a known tick, and it advances by whole ticks on request.
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { readPng } from './png.mjs';

export const TICK_MS = 50;

let knownWidth;
async function windowWidth() {
  // The harness imports this file: taken when first needed.
  knownWidth ??= (await (await import('./harness.mjs')).loadLayout()).width;
  return knownWidth;
}

// scale 0: the browser's own device pixel ratio.
// url: where the page is served; its file otherwise. log: the Log domain's
// reports (CSP violations and the like) as events.
// before: a script run in the page before its own. languages: the browser's
// languages (navigator.languages, Accept-Language), German unless given.
// width: the viewport's, as wide as the window unless given, where the page
// shows it at 100 %.
export async function openPage(browser, pagePath, { url, query = '', scale = 0, width, height = 520, log = false, before, languages = 'de-DE' } = {}) {
  width ??= await windowWidth();
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const send = (method, params) => browser.send(method, params, sessionId);
  const requests = [];
  const stopListening = browser.on((m) => {
    if (m.sessionId === sessionId && m.method === 'Network.requestWillBeSent') requests.push(m.params.request.url);
  });
  await send('Page.enable');
  await send('Runtime.enable');
  await send('Network.enable');
  if (log) await send('Log.enable');
  if (before) await send('Page.addScriptToEvaluateOnNewDocument', { source: before });
  const { userAgent } = await browser.send('Browser.getVersion');
  await send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: languages });
  await send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: false });
  const downloads = mkdtempSync(join(tmpdir(), 'spielfeld-downloads-'));
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true });

  const loaded = browser.waitFor('Page.loadEventFired', sessionId);
  const address = url ?? pathToFileURL(pagePath).href;
  await send('Page.navigate', { url: address + query });
  await loaded;

  const page = {
    send,
    requests,
    async evaluate(expression) {
      const { result, exceptionDetails } = await send('Runtime.evaluate', {
        expression, returnByValue: true, awaitPromise: true,
      });
      if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
      return result.value;
    },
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
    // No mouseMoved: the browser hands moves to the page with the next
    // frame, and while the clock stands still that may not come for a while.
    async mouse(x, y, { button = 'left' } = {}) {
      await send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button, clickCount: 1 });
      await send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button, clickCount: 1 });
    },
    async click(selector, options) {
      const { x, y } = await page.centre(selector);
      await page.mouse(x, y, options);
    },
    async wheel(selector, deltaY) {
      const { x, y } = await page.centre(selector);
      await send('Input.dispatchMouseEvent', { type: 'mouseWheel', x, y, deltaX: 0, deltaY });
    },
    // A key by its DOM name: "Tab", "Enter", " ", "ArrowUp", "a", ",", ...
    // repeat: sent again by a key held down. mac: a letter with Option, as
    // a Mac sends it, its key the character Option makes of it
    // (Option+K: "˚"), its code the letter's.
    async press(key, { shift = false, ctrl = false, alt = false, repeat = false, mac = '' } = {}) {
      const named = {
        Tab: [9, 'Tab'], Enter: [13, 'Enter'], ' ': [32, 'Space'], Escape: [27, 'Escape'],
        ArrowUp: [38, 'ArrowUp'], ArrowDown: [40, 'ArrowDown'], ArrowLeft: [37, 'ArrowLeft'],
        ArrowRight: [39, 'ArrowRight'], PageUp: [33, 'PageUp'], PageDown: [34, 'PageDown'],
        Home: [36, 'Home'], End: [35, 'End'], ContextMenu: [93, 'ContextMenu'], F10: [121, 'F10'],
        ',': [188, 'Comma'], '.': [190, 'Period'], '-': [189, 'Minus'],
      }[key];
      const [code, name] = named ?? [key.toUpperCase().charCodeAt(0), 'Key' + key.toUpperCase()];
      const modifiers = (alt ? 1 : 0) | (ctrl ? 2 : 0) | (shift ? 8 : 0);
      const text = mac || (key === 'Enter' ? '\r' : key.length > 1 || ctrl || alt ? '' : key);
      const common = { key: mac || key, code: name, windowsVirtualKeyCode: code, modifiers };
      await send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', text, autoRepeat: repeat, ...common });
      await send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
    },
    async type(text) {
      await send('Input.insertText', { text });
    },
    async selectAll() {
      await send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'a', code: 'KeyA', windowsVirtualKeyCode: 65, modifiers: 2, commands: ['selectAll'] });
      await send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'a', code: 'KeyA', windowsVirtualKeyCode: 65, modifiers: 2 });
    },
    // Lets `count` ticks' worth of time pass and stops the clock again.
    async passTicks(count) {
      const expired = browser.waitFor('Emulation.virtualTimeBudgetExpired', sessionId);
      await send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: count * TICK_MS });
      await expired;
      await send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
    },
    tickCount: () => page.evaluate('window.spielfeld.tickCount()'),
    activeElement: () => page.evaluate('document.activeElement.id || document.activeElement.closest("[id]")?.id || ""'),
    // What the screen shows, device pixel for device pixel: the whole
    // viewport, since a clip at a fractional device position resamples.
    // clockRuns: the clock runs for the capture, which waits for a frame
    // that may not come while it stands still after input; for a page whose
    // timer is stopped.
    async screenshot({ clockRuns = false } = {}) {
      if (clockRuns) await send('Emulation.setVirtualTimePolicy', { policy: 'advance' });
      const { data } = await send('Page.captureScreenshot', { format: 'png', fromSurface: true });
      if (clockRuns) await send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
      return readPng(Buffer.from(data, 'base64'));
    },
    // The next download the page starts, as bytes.
    async download(start) {
      const done = browser.waitFor('Browser.downloadProgress', undefined, (p) => p.state === 'completed' || p.state === 'canceled');
      const begun = browser.waitFor('Browser.downloadWillBegin', undefined);
      await start();
      const { guid, suggestedFilename } = await begun;
      const progress = await done;
      if (progress.state !== 'completed') throw new Error('download canceled');
      return { name: suggestedFilename, bytes: readFileSync(join(downloads, guid)) };
    },
    downloadedFiles: () => readdirSync(downloads),
    async close() {
      stopListening();
      await browser.send('Target.closeTarget', { targetId });
      rmSync(downloads, { recursive: true, force: true });
    },
  };
  // The page is ready once its first run is drawn and its timer set; from
  // then on its clock stands still until passTicks.
  page.waitUntilStarted = async () => {
    for (let i = 0; i < 400 && !(await page.evaluate('!!window.spielfeld')); ++i) {
      await new Promise((r) => setTimeout(r, 25));
    }
    if (!(await page.evaluate('!!window.spielfeld'))) throw new Error('the page did not start');
    await send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  };
  page.url = address;
  await page.waitUntilStarted();
  return page;
}
