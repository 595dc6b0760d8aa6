// For an engine without virtual time: a script run in the page before its
// own that gives it a clock of the tests' own. The page's timers
// (setTimeout, setInterval) run on it: it stands still until the tests let
// time pass, by whole milliseconds, each timer due in that time firing in
// order, as the browser's own virtual time does. Also the browser's
// languages as the tests give them (navigator.languages).
export function virtualClockScript(languages) {
  return `(() => {
  const list = ${JSON.stringify(languages.split(','))};
  Object.defineProperty(Navigator.prototype, 'languages', { get: () => list.slice() });
  Object.defineProperty(Navigator.prototype, 'language', { get: () => list[0] });
  const timers = new Map();
  let now = 0;
  let nextId = 1;
  const add = (work, delay, args, repeats) => {
    const wait = Math.max(0, Number(delay) || 0);
    timers.set(nextId, { due: now + wait, every: repeats ? Math.max(1, wait) : 0, work, args });
    return nextId++;
  };
  const remove = (id) => timers.delete(id);
  window.setTimeout = (work, delay, ...args) => add(work, delay, args, false);
  window.setInterval = (work, delay, ...args) => add(work, delay, args, true);
  window.clearTimeout = remove;
  window.clearInterval = remove;
  Object.defineProperty(window, '__testClock', { value: {
    // Promises settle between one timer and the next, as in the browser.
    async advance(ms) {
      const end = now + ms;
      for (;;) {
        let next;
        for (const [id, t] of timers) if (t.due <= end && (!next || t.due < next[1].due)) next = [id, t];
        if (!next) break;
        const [id, t] = next;
        now = t.due;
        if (t.every) t.due += t.every;
        else timers.delete(id);
        try { t.work(...t.args); } catch (e) { queueMicrotask(() => { throw e; }); }
        await null;
      }
      now = end;
    },
  } });
})();`;
}
