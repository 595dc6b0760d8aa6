// The numbers the page's style shares with the window come from the
// window's layout: a number typed into the style instead shows here as soon
// as the layout's differs.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './browser.mjs';
import { openPage } from './page.mjs';
import { loadLayout, pagePath } from './harness.mjs';

let browser;
let layout;
before(async () => {
  layout = await loadLayout();
  browser = await launchBrowser(['--force-device-scale-factor=1']);
});
after(() => browser.close());

test('the style takes the window\'s font, indent, line, frames and arrows from the layout', async () => {
  const page = await openPage(browser, pagePath);
  try {
    const shown = await page.evaluate(`(() => {
      const style = (selector, pseudo) => getComputedStyle(document.querySelector(selector), pseudo);
      const group = document.querySelector('#DiagrammRadioGroup');
      const items = group.querySelector('.items');
      return {
        fontPixels: style('#Label1').fontSize,
        lineHeight: style('#Label1').lineHeight,
        headingLineHeight: style('#GroupBox1 > .heading').lineHeight,
        groupFrameTop: style('#GroupBox1', '::before').top,
        selectorFrameTop: style('#DiagrammRadioGroup', '::before').top,
        itemIndent: items.offsetLeft + 'px',
        selectorItemTop: items.offsetTop + 'px',
        spinArrowsWidth: style('#XposSpinEdit .arrows').width,
      };
    })()`);
    const look = Object.fromEntries(Object.entries(layout.look).map(([name, pixels]) => [name, pixels + 'px']));
    assert.deepEqual(shown, {
      fontPixels: look.fontPixels,
      lineHeight: look.lineHeight,
      headingLineHeight: look.lineHeight,
      groupFrameTop: look.groupFrameTop,
      selectorFrameTop: look.selectorItemTop,
      itemIndent: look.itemIndent,
      selectorItemTop: look.selectorItemTop,
      spinArrowsWidth: look.spinArrowsWidth,
    });
  } finally {
    await page.close();
  }
});
