// The one file runs by itself: opened from the disk and from a plain web
// server it starts, asks for nothing but itself, and reports no error.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { pagePath } from './harness.mjs';

let browser;
let server;
let serverUrl;
before(async () => {
  browser = await launchBrowser();
  const html = readFileSync(pagePath);
  server = createServer((request, response) => {
    if (new URL(request.url, 'http://localhost').pathname !== '/spielfeld.html') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(html);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  serverUrl = `http://127.0.0.1:${server.address().port}/spielfeld.html`;
});
after(async () => {
  await browser.close();
  await new Promise((resolve) => server.close(resolve));
});

const cases = [
  ['from the disk', () => undefined],
  ['from a web server', () => serverUrl],
  // Safari before 16.4 and Firefox before 113 unpack the core with the page's own inflater.
  ['in a browser without DecompressionStream', () => undefined, 'delete window.DecompressionStream;'],
];
for (const [where, url, before] of cases) {
  test(`${where}: the page starts, asks for nothing else and reports no error`, async () => {
    const problems = [];
    const stop = browser.on((m) => {
      if (m.method === 'Runtime.exceptionThrown') problems.push(m.params.exceptionDetails.text);
      if (m.method === 'Runtime.consoleAPICalled' && ['error', 'warning'].includes(m.params.type)) {
        problems.push(m.params.args.map((a) => a.value).join(' '));
      }
      if (m.method === 'Log.entryAdded' && ['error', 'warning'].includes(m.params.entry.level)) problems.push(m.params.entry.text);
    });
    const page = await openPage(browser, pagePath, { url: url(), query: '?seed=11', log: true, before });
    try {
      await page.passTicks(20);
      assert.equal(await page.tickCount(), 20);
      const own = url() ?? page.url;
      assert.deepEqual(page.requests.filter((r) => !r.startsWith('data:')), [own + '?seed=11']);
      assert.deepEqual(problems, []);
    } finally {
      stop();
      await page.close();
    }
  });
}
