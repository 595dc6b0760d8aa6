// Debian's Firefox ESR, headless, driven through WebDriver BiDi over node's
// own WebSocket (node 20: --experimental-websocket): no geckodriver, no npm.
// Firefox has no virtual time: the page's timers run on the tests' clock
// (virtual_clock.mjs).
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { TICK_MS, addCommonMethods, waitUntilStarted } from './page.mjs';
import { readPng } from './png.mjs';
import { virtualClockScript } from './virtual_clock.mjs';
import { keyPress, lackingInWebDriver, mouseClick, touchBy, typing } from './webdriver_input.mjs';
import { nextEvent } from './next_event.mjs';

// What the tests cannot do here, and why.
export const lacking = lackingInWebDriver;

export async function launchBrowser({ ratio } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'spielfeld-firefox-'));
  const downloads = join(profile, 'downloads');
  const prefs = {
    'browser.download.dir': downloads, 'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
    'browser.download.always_ask_before_handling_new_types': false, 'browser.download.start_downloads_in_tmp_dir': false,
    // The downloads panel would take the focus from the page.
    'browser.download.alwaysOpenPanel': false,
    // Scroll bars above the page, as Chromium's are hidden, so that they
    // take no width from the view.
    'ui.useOverlayScrollbars': 1,
    // Alt alone would take the focus to the menu bar, not the page.
    'ui.key.menuAccessKeyFocuses': false,
    'full-screen-api.transition-duration.enter': '0 0', 'full-screen-api.transition-duration.leave': '0 0',
    'full-screen-api.warning.timeout': 0,
  };
  if (ratio) prefs['layout.css.devPixelsPerPx'] = String(ratio);
  writeFileSync(join(profile, 'user.js'), Object.entries(prefs).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});\n`).join(''));
  const child = spawn(process.env.FIREFOX || 'firefox-esr', ['--headless', '--no-remote', '--profile', profile, '--remote-debugging-port', '0', 'about:blank'], {
    stdio: ['ignore', 'ignore', 'pipe'],
    // The headless screen: room for the largest view the tests ask for.
    env: { ...process.env, MOZ_HEADLESS_WIDTH: '1920', MOZ_HEADLESS_HEIGHT: '1200' },
  });
  let log = '';
  const exited = new Promise((resolve) => child.on('exit', resolve));
  const address = await new Promise((resolve, reject) => {
    child.stderr.on('data', (d) => {
      log = (log + d).slice(-4000);
      const found = /WebDriver BiDi listening on (ws:\/\/\S+)/.exec(log);
      if (found) resolve(found[1]);
    });
    exited.then(() => reject(new Error(`Firefox exited\n${log}`)));
  });
  const socket = new WebSocket(`${address}/session`);
  await new Promise((resolve, reject) => {
    socket.onopen = resolve;
    socket.onerror = () => reject(new Error(`no WebDriver BiDi at ${address}`));
  });
  let nextId = 1;
  const pending = new Map();
  const listeners = new Set();
  socket.onmessage = (event) => {
    const message = JSON.parse(event.data);
    if (message.type === 'event') for (const listener of listeners) listener(message);
    const waiting = pending.get(message.id);
    if (!waiting) return;
    pending.delete(message.id);
    if (message.type === 'error') waiting.reject(new Error(`${waiting.method}: ${message.error}: ${message.message}`));
    else waiting.resolve(message.result);
  };
  function send(method, params = {}) {
    const id = nextId++;
    return new Promise((resolve, reject) => {
      pending.set(id, { resolve, reject, method });
      socket.send(JSON.stringify({ id, method, params }));
    });
  }
  // The next event of that name that `accept` takes.
  function waitFor(method, accept = () => true, timeoutMs = 30000) {
    return nextEvent(listeners, method, (m) => m.method === method && accept(m.params), timeoutMs);
  }
  await send('session.new', { capabilities: {} });
  await send('session.subscribe', { events: ['browsingContext.downloadEnd'] });
  const browser = {
    engine: 'firefox',
    send,
    waitFor,
    openPage: (pagePath, options) => openPage(browser, downloads, pagePath, options),
    async close() {
      await Promise.race([send('browser.close').catch(() => {}), exited]);
      await exited;
      rmSync(profile, { recursive: true, force: true });
    },
  };
  return browser;
}

async function openPage(browser, downloads, pagePath, { url, query, width, height, before, languages }) {
  const send = browser.send;
  const { context } = await send('browsingContext.create', { type: 'tab' });
  const resize = ({ width, height, ratio }) => send('browsingContext.setViewport', {
    context, viewport: { width, height }, ...(ratio ? { devicePixelRatio: ratio } : {}),
  });
  await resize({ width, height });
  for (const source of [virtualClockScript(languages), before].filter(Boolean)) {
    await send('script.addPreloadScript', { functionDeclaration: `() => { ${source} }`, contexts: [context] });
  }
  const address = url ?? pathToFileURL(pagePath).href;
  const perform = (actions) => send('input.performActions', { context, actions });

  const page = {
    engine: browser.engine,
    // Values come back through JSON, as the DevTools protocol's returnByValue gives them.
    async evaluate(expression) {
      const answer = await send('script.evaluate', {
        expression: `(async () => JSON.stringify(await (${expression})))()`, target: { context }, awaitPromise: true,
      });
      if (answer.type === 'exception') throw new Error(`${expression}: ${answer.exceptionDetails.text}`);
      return answer.result.type === 'string' ? JSON.parse(answer.result.value) : undefined;
    },
    mouse: (x, y, { button = 'left' } = {}) => perform(mouseClick(x, y, button)),
    press: (key, modifiers) => perform(keyPress(key, modifiers)),
    type: (text) => perform(typing(text)),
    selectAll: () => perform(keyPress('a', { ctrl: true })),
    // Firefox finds what a finger touches on the frame last painted: a
    // touch just after a change (a dialog closed) could land on what was
    // there before. A finger touches what the screen shows.
    async touch(x, y, options) {
      await page.settle();
      await touchBy(page, perform, x, y, options);
    },
    passTicks: (count) => page.evaluate(`window.__testClock.advance(${count * TICK_MS})`),
    settle: () => page.evaluate('new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))'),
    resize,
    async navigate(query) {
      await send('browsingContext.navigate', { context, url: address + query, wait: 'complete' });
      await waitUntilStarted(page);
    },
    // The viewport, device pixel for device pixel.
    async screenshot() {
      const { data } = await send('browsingContext.captureScreenshot', { context, origin: 'viewport' });
      return readPng(Buffer.from(data, 'base64'));
    },
    // The next download the page starts, as bytes.
    async download(start) {
      const ended = browser.waitFor('browsingContext.downloadEnd', (p) => p.context === context);
      await start();
      const { status, filepath } = await ended;
      if (status !== 'complete') throw new Error(`download ${status}`);
      const bytes = readFileSync(filepath);
      // The next of that name gets that name too.
      rmSync(filepath);
      return { name: basename(filepath), bytes };
    },
    async close() {
      await send('browsingContext.close', { context });
    },
  };
  addCommonMethods(page);
  page.url = address;
  await page.navigate(query);
  return page;
}
