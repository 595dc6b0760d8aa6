// Debian's WebKitGTK: its MiniBrowser in a screen of its own (Xvfb), driven
// through WebKitWebDriver's classic WebDriver protocol over HTTP. That
// protocol runs no script before the page's own, so the page is served
// from this machine with the tests' clock (virtual_clock.mjs) in front of
// its script. GTK scales a screen by whole numbers only (GDK_SCALE).
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer, request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { TICK_MS, addCommonMethods, waitUntilStarted } from './page.mjs';
import { readPng } from './png.mjs';
import { virtualClockScript } from './virtual_clock.mjs';
import { keyPress, lackingInWebDriver, mouseClick, touchBy, typing } from './webdriver_input.mjs';

const MINIBROWSER = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// MiniBrowser's zoom a step of Ctrl++.
const ZOOM_STEP = 1.2;

// What the tests cannot do here, and why.
export const lacking = {
  ...lackingInWebDriver,
  fractionalRatio: 'WebKitGTK scales a screen by whole numbers only (GDK_SCALE)',
  ratioChange: 'WebKitGTK takes its device pixel ratio from the screen, fixed while it runs',
  zoomedBoxes: 'WebKit gives the boxes of elements inside a CSS zoom unzoomed (getBoundingClientRect), so where a zoomed control lies cannot be read',
  touch: 'WebKitGTK\'s WebDriver hands a touch pointer to the page as a mouse (no touch events, pointerType "mouse")',
};

function started(child, what) {
  let log = '';
  child.stderr?.on('data', (d) => { log = (log + d).slice(-4000); });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve(signal ?? code)));
  return { exited, log: () => `${what}: ${log}` };
}

// Whether a process runs: there, and not a zombie its parent has not
// waited for.
function alive(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat[stat.lastIndexOf(')') + 2] !== 'Z';
  } catch {
    return false;
  }
}

// A port nobody listens on now.
async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

export async function launchBrowser({ ratio = 1 } = {}) {
  if (!Number.isInteger(ratio)) throw new Error(lacking.fractionalRatio);
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2400x2400x24', '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const screen = started(xvfb, 'Xvfb');
  const display = await new Promise((resolve, reject) => {
    xvfb.stdio[3].on('data', (d) => resolve(`:${String(d).trim()}`));
    screen.exited.then(() => reject(new Error(screen.log())));
  });
  const port = await freePort();
  // A home of its own, where MiniBrowser also puts its downloads; and its
  // own bar shrunk to nearly nothing, which would keep the window wider
  // than a phone's view.
  const home = mkdtempSync(join(tmpdir(), 'spielfeld-webkit-'));
  mkdirSync(join(home, '.config', 'gtk-3.0'), { recursive: true });
  writeFileSync(join(home, '.config', 'gtk-3.0', 'gtk.css'),
    '* { font-size: 1px; min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; } image { -gtk-icon-transform: scale(0.1); }\n');
  // Bars shown at once, not slid in while the tests measure the view.
  writeFileSync(join(home, '.config', 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-enable-animations=false\n');
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'pipe'],
    env: { ...process.env, HOME: home, DISPLAY: display, GDK_SCALE: String(ratio), GDK_BACKEND: 'x11' },
  });
  const driverRun = started(driver, 'WebKitWebDriver');
  // A call to a browser that has died may wait for ever (its answer, or
  // the page's promise, never comes): once MiniBrowser, its driver or its
  // screen is gone, every call waiting and every call after fails at once.
  let gone = null;
  const waiting = new Set();
  let miniBrowser = 0; // its process, once the session has started it
  const browserDied = () => fail(`MiniBrowser (process ${miniBrowser}) died`);
  const fail = (why) => {
    gone ??= new Error(`WebKit: ${why}\n${driverRun.log()}\n${screen.log()}`);
    for (const reject of waiting) reject(gone);
    waiting.clear();
  };
  driverRun.exited.then((how) => fail(`WebKitWebDriver exited (${how})`));
  screen.exited.then((how) => fail(`Xvfb exited (${how})`));
  // The tests run node without fetch (the page's core needs that).
  function call(method, path, body) {
    if (gone) return Promise.reject(gone);
    const data = body === undefined ? '' : JSON.stringify(body);
    let rejectCall;
    return new Promise((resolve, reject) => {
      rejectCall = reject;
      waiting.add(reject);
      const sent = request({ host: '127.0.0.1', port, method, path, headers: { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(data) } }, (response) => {
        let text = '';
        response.setEncoding('utf8');
        response.on('data', (d) => { text += d; });
        response.on('end', () => {
          const { value } = JSON.parse(text);
          if (response.statusCode === 200) resolve(value);
          else if (miniBrowser && !alive(miniBrowser)) browserDied();
          else reject(new Error(`${method} ${path}: ${value.error}: ${value.message}${value.error === 'unknown error' ? `\n${driverRun.log()}` : ''}`));
        });
      });
      sent.on('error', reject);
      sent.end(data);
    }).finally(() => waiting.delete(rejectCall));
  }
  let watch;
  const stop = async () => {
    clearInterval(watch);
    driver.kill();
    await driverRun.exited;
    xvfb.kill();
    await screen.exited;
    rmSync(home, { recursive: true, force: true });
  };
  let session;
  for (let i = 0; !session; ++i) {
    try {
      session = await call('POST', '/session', { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } } });
    } catch (error) {
      if (i === 200) {
        await stop();
        throw new Error(`${error.message}\n${driverRun.log()}`);
      }
      await new Promise((r) => setTimeout(r, 25));
    }
  }
  const at = `/session/${session.sessionId}`;
  // MiniBrowser is the driver's child. Watched also between calls: a
  // call waiting on the page's promise may get no answer.
  miniBrowser = Number(readFileSync(`/proc/${driver.pid}/task/${driver.pid}/children`, 'utf8').trim().split(' ')[0]);
  watch = setInterval(() => {
    if (!alive(miniBrowser)) browserDied();
  }, 200);
  const browser = {
    engine: 'webkit',
    display,
    call: (method, path, body) => call(method, at + path, body),
    downloads: home,
    openPage: (pagePath, options) => openPage(browser, pagePath, options),
    async close() {
      await call('DELETE', at).catch(() => {});
      await stop();
    },
  };
  return browser;
}

// The page's file with the tests' clock and `before` ahead of everything,
// and its scroll bars hidden as Chromium's are (--hide-scrollbars), so that
// they take no width from the view.
function serve(pagePath, scripts) {
  const head = ['<style>::-webkit-scrollbar { display: none; }</style>', ...scripts.map((s) => `<script>${s}</script>`)];
  const html = String(readFileSync(pagePath)).replace('<head>', `<head>\n${head.join('\n')}`);
  const server = createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(html);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// One page at a time: WebDriver's classic protocol drives one window.
async function openPage(browser, pagePath, { url, query, width, height, before, languages }) {
  if (url) throw new Error('WebKit: the tests serve the page themselves');
  const { call } = browser;
  const server = await serve(pagePath, [virtualClockScript(languages), before].filter(Boolean));
  const address = `http://127.0.0.1:${server.address().port}/spielfeld.html`;
  const perform = (actions) => call('POST', '/actions', { actions });
  // The window is larger than its view by the browser's own bars.
  let view;
  // A bar that comes or goes changes the difference again: set until the
  // view is the size asked for.
  async function resize({ width, height }) {
    view = { width, height };
    await call('POST', '/window/rect', { width, height });
    for (let i = 0; ; ++i) {
      const got = await page.evaluate('[innerWidth, innerHeight]');
      if (got[0] === width && got[1] === height) return;
      if (i === 10) throw new Error(`WebKit: asked for a view of ${width} × ${height}, got ${got.join(' × ')}`);
      const frame = await call('GET', '/window/rect');
      await call('POST', '/window/rect', { width: frame.width + width - got[0], height: frame.height + height - got[1] });
    }
  }

  const page = {
    engine: browser.engine,
    async evaluate(expression) {
      return JSON.parse(await call('POST', '/execute/sync', {
        script: `return (async () => JSON.stringify(await (${expression}) ?? null))()`, args: [],
      }));
    },
    // WebDriver's classic actions take whole CSS pixels.
    mouse: (x, y, { button = 'left' } = {}) => perform(mouseClick(Math.floor(x), Math.floor(y), button)),
    press: (key, modifiers) => perform(keyPress(key, modifiers)),
    type: (text) => perform(typing(text)),
    selectAll: () => perform(keyPress('a', { ctrl: true })),
    touch: (x, y, options) => touchBy(page, perform, x, y, options),
    // WebKitWebDriver times a script by a timer of the page's, which runs
    // on the tests' clock too: at most 5 s of the clock a script, well
    // within its 30 s.
    async passTicks(count) {
      for (let left = count; left > 0; left -= 100) await page.evaluate(`window.__testClock.advance(${Math.min(left, 100) * TICK_MS})`);
    },
    settle: () => page.evaluate('new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))'),
    resize,
    // The browser's own zoom, by its keys (Ctrl++ a step, Ctrl+0 back),
    // typed on the screen as a user does (XTEST: GTK ignores keys sent to a
    // window); returns the zoom once the view has taken it.
    async zoom(steps) {
      const x = (...args) => {
        const run = spawnSync('xdotool', args, { env: { ...process.env, DISPLAY: browser.display }, encoding: 'utf8' });
        if (run.status !== 0) throw new Error(`xdotool ${args.join(' ')}: ${run.stderr}`);
        return run.stdout.trim();
      };
      x('windowfocus', '--sync', x('search', '--onlyvisible', '--class', 'MiniBrowser').split('\n')[0]);
      x('key', 'ctrl+0', ...Array(steps).fill('ctrl+plus'));
      const zoom = ZOOM_STEP ** steps;
      for (let i = 0; i < 200; ++i) {
        if (Math.abs(await page.evaluate('outerWidth / visualViewport.width') - zoom) < 1e-4) {
          // The page hears of the zoom with the next frame's resize event.
          await page.settle();
          return zoom;
        }
        await new Promise((r) => setTimeout(r, 25));
      }
      throw new Error(`WebKit: no zoom ${zoom}`);
    },
    async navigate(query) {
      await call('POST', '/url', { url: address + query });
      await waitUntilStarted(page);
    },
    async screenshot() {
      await page.settle();
      return readPng(Buffer.from(await call('GET', '/screenshot'), 'base64'));
    },
    // The next download the page starts, as bytes: the new file in the
    // browser's home once its size holds still, taken away for the next.
    async download(start) {
      const before = new Set(readdirSync(browser.downloads));
      await start();
      let size = -1;
      for (let i = 0; i < 400; ++i) {
        await new Promise((r) => setTimeout(r, 25));
        const name = readdirSync(browser.downloads).find((n) => !before.has(n) && !n.startsWith('.') && !n.endsWith('.wkdownload'));
        if (!name) continue;
        const file = join(browser.downloads, name);
        if (statSync(file).size !== size) {
          size = statSync(file).size;
          continue;
        }
        const bytes = readFileSync(file);
        rmSync(file);
        // MiniBrowser shows its downloads in a bar that takes height from
        // the view, soon or a little later: once the view has held its size
        // for a while, it is set back.
        for (let last = -1, still = 0; still < 4; await new Promise((r) => setTimeout(r, 25))) {
          const now = await page.evaluate('innerHeight');
          still = now === last ? still + 1 : 0;
          last = now;
        }
        await resize(view);
        return { name, bytes };
      }
      throw new Error(`no download; in the folder: ${readdirSync(browser.downloads).join(', ')}`);
    },
    // MiniBrowser keeps connections open, and opens some ahead that it
    // never uses: the server would wait for those until its timeout for a
    // request's headers (a minute), and longer for a stuck one.
    async close() {
      const closed = new Promise((resolve) => server.close(resolve));
      server.closeAllConnections();
      await closed;
    },
  };
  addCommonMethods(page);
  // A left click on an element by WebDriver's own element click, which
  // finds the element's place as it clicks: a download's bar may still
  // move the view.
  const clickAt = page.click;
  page.click = async (selector, options = {}) => {
    if (options.button && options.button !== 'left') return clickAt(selector, options);
    const found = await call('POST', '/element', { using: 'css selector', value: selector });
    await call('POST', `/element/${Object.values(found)[0]}/click`, {});
  };
  page.url = address;
  // A page that did not open closes its server, which would keep node
  // waiting after the last test (a browser that crashed while loading).
  try {
    await call('POST', '/url', { url: 'about:blank' });
    await resize({ width, height });
    await page.navigate(query);
  } catch (error) {
    await page.close();
    throw error;
  }
  return page;
}
