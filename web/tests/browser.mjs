// The browser the page's tests drive: Debian's Chromium, or the engine that
// SPIELFELD_BROWSER names (chromium, firefox, webkit). Each engine's module
// launches its browser and opens pages that offer the same calls
// (page.mjs); a test that needs what only one engine has says so by
// `engine`.
export const engine = process.env.SPIELFELD_BROWSER || 'chromium';
const modules = { chromium: './chromium.mjs', firefox: './firefox.mjs', webkit: './webkit.mjs' };
if (!modules[engine]) throw new Error(`SPIELFELD_BROWSER=${engine}: not one of ${Object.keys(modules).join(', ')}`);
const driver = await import(modules[engine]);

// ratio: the screen's device pixels per CSS pixel, as a scaled desktop
// gives them; the engine's own unless given.
export const launchBrowser = (options = {}) => driver.launchBrowser(options);

// Why this engine cannot run a test that needs `what` (fractionalRatio,
// ratioChange, touch, zoomedBoxes, keyRepeat, accessibilityTree), as
// node:test's skip takes it: false where it can.
export const lacks = (what) => (driver.lacking?.[what] ? `not in ${engine}: ${driver.lacking[what]}` : false);
