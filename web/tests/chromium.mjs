// Debian's Chromium, headless, driven through the DevTools protocol over a
// pipe (--remote-debugging-pipe): no port, no WebSocket, nothing to download.
// Time in its tabs is the browser's virtual time.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { readPng } from './png.mjs';
import { TICK_MS, addCommonMethods, waitUntilStarted } from './page.mjs';
import { nextEvent } from './next_event.mjs';

// ratio: the screen's device pixels per CSS pixel, as a scaled desktop
// gives them; the browser's own unless given.
export async function launchBrowser({ ratio } = {}) {
  const extraArgs = ratio ? [`--force-device-scale-factor=${ratio}`] : [];
  const profile = mkdtempSync(join(tmpdir(), 'spielfeld-chromium-'));
  const args = [
    '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--hide-scrollbars',
    '--force-color-profile=srgb', '--mute-audio', ...extraArgs, 'about:blank',
  ];
  // Chromium refuses to run as root with its sandbox.
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  const child = spawn(process.env.CHROMIUM || 'chromium', args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let log = '';
  child.stderr.on('data', (d) => { log = (log + d).slice(-4000); });
  const toBrowser = child.stdio[3];
  const fromBrowser = child.stdio[4];

  let nextId = 1;
  const pending = new Map();
  const listeners = new Set();
  let buffer = '';
  fromBrowser.on('data', (chunk) => {
    buffer += chunk;
    let end;
    while ((end = buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(buffer.slice(0, end));
      buffer = buffer.slice(end + 1);
      if (message.id !== undefined && pending.has(message.id)) {
        const { resolve, reject, method } = pending.get(message.id);
        pending.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else {
        for (const listener of listeners) listener(message);
      }
    }
  });
  const exited = new Promise((resolve) => child.on('exit', resolve));
  exited.then(() => {
    for (const { reject, method } of pending.values()) reject(new Error(`${method}: Chromium exited\n${log}`));
  });

  function send(method, params = {}, sessionId = undefined) {
    const id = nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      pending.set(id, { resolve, reject, method });
      toBrowser.write(JSON.stringify(message) + '\0');
    });
  }
  // The next event of that name (in that session) that `accept` takes.
  function waitFor(method, sessionId, accept = () => true, timeoutMs = 30000) {
    return nextEvent(listeners, method, (m) => m.method === method && m.sessionId === sessionId && accept(m.params), timeoutMs);
  }
  function on(listener) {
    listeners.add(listener);
    return () => listeners.delete(listener);
  }
  async function close() {
    try {
      await Promise.race([send('Browser.close'), exited]);
    } catch {
      child.kill();
    }
    await exited;
    rmSync(profile, { recursive: true, force: true });
  }
  const browser = { engine: 'chromium', send, waitFor, on, close, pid: child.pid };
  browser.openPage = (pagePath, options) => openPage(browser, pagePath, options);
  return browser;
}

// The options as page.mjs's openPage gives them; log: the Log domain's
// reports (CSP violations and the like) as events.
async function openPage(browser, pagePath, { url, query, width, height, log = false, before, languages }) {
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
  const resize = ({ width, height, ratio = 0 }) => send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile: false });
  await resize({ width, height });
  const downloads = mkdtempSync(join(tmpdir(), 'spielfeld-downloads-'));
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true });

  const loaded = browser.waitFor('Page.loadEventFired', sessionId);
  const address = url ?? pathToFileURL(pagePath).href;
  await send('Page.navigate', { url: address + query });
  await loaded;

  const page = {
    engine: browser.engine,
    send,
    requests,
    async evaluate(expression) {
      const { result, exceptionDetails } = await send('Runtime.evaluate', {
        expression, returnByValue: true, awaitPromise: true,
      });
      if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
      return result.value;
    },
    // No mouseMoved: the browser hands moves to the page with the next
    // frame, and while the clock stands still that may not come for a while.
    async mouse(x, y, { button = 'left' } = {}) {
      await send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button, clickCount: 1 });
      await send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button, clickCount: 1 });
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
      const [code, name] = keyNamed(key);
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
    // The clock runs until the page has shown its next frames.
    async settle() {
      await send('Emulation.setVirtualTimePolicy', { policy: 'advance' });
      await page.evaluate('new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))');
      await send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
    },
    // The clock runs from here on, for what answers in the background.
    runClock: () => send('Emulation.setVirtualTimePolicy', { policy: 'advance' }),
    // A finger on the screen, by the browser's touch emulation, held for
    // holdMs or moved sideways by moveBy CSS pixels before it is lifted.
    // The browser answers each touch event after a frame, which comes only
    // while the clock runs: each is answered within a tick of its own.
    async touch(x, y, { holdMs = 0, moveBy = 0 } = {}) {
      await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
      const within = async (ticks, type, touchPoints) => {
        const answered = send('Input.dispatchTouchEvent', { type, touchPoints });
        await page.passTicks(ticks);
        // A clear failure rather than a test that waits for ever.
        let timer;
        const late = new Promise((resolve, reject) => {
          timer = setTimeout(() => reject(new Error(`Chromium did not answer ${type} within 30 s`)), 30000);
        });
        await Promise.race([answered, late]).finally(() => clearTimeout(timer));
      };
      await within(1, 'touchStart', [{ x, y }]);
      if (moveBy) await within(1, 'touchMove', [{ x: x + moveBy, y }]);
      if (holdMs) await page.passTicks(Math.ceil(holdMs / TICK_MS));
      await within(1, 'touchEnd', []);
    },
    // The view at another size or device pixel ratio (a zoom), the page running on.
    resize,
    // The same page at another query, started anew.
    async navigate(query) {
      await send('Emulation.setVirtualTimePolicy', { policy: 'advance' });
      const loaded = browser.waitFor('Page.loadEventFired', sessionId);
      await send('Page.navigate', { url: address + query });
      await loaded;
      await page.waitUntilStarted();
    },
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
  page.waitUntilStarted = async () => {
    await waitUntilStarted(page);
    await send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  };
  addCommonMethods(page);
  page.url = address;
  await page.waitUntilStarted();
  return page;
}

// A key by its DOM name: "Tab", "Enter", " ", "ArrowUp", "a", ",", ...:
// its Windows key code and its DOM code.
function keyNamed(key) {
  const named = {
    Tab: [9, 'Tab'], Enter: [13, 'Enter'], ' ': [32, 'Space'], Escape: [27, 'Escape'],
    ArrowUp: [38, 'ArrowUp'], ArrowDown: [40, 'ArrowDown'], ArrowLeft: [37, 'ArrowLeft'],
    ArrowRight: [39, 'ArrowRight'], PageUp: [33, 'PageUp'], PageDown: [34, 'PageDown'],
    Home: [36, 'Home'], End: [35, 'End'], ContextMenu: [93, 'ContextMenu'], F10: [121, 'F10'],
    ',': [188, 'Comma'], '.': [190, 'Period'], '-': [189, 'Minus'],
  }[key];
  return named ?? [key.toUpperCase().charCodeAt(0), 'Key' + key.toUpperCase()];
}
