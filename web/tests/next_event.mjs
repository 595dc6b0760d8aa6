// The next message among a driver's `listeners` that `matches` takes, its
// params; a failure naming `what` when none comes within timeoutMs.
export function nextEvent(listeners, what, matches, timeoutMs = 30000) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      listeners.delete(listener);
      reject(new Error(`no ${what} within ${timeoutMs} ms`));
    }, timeoutMs);
    const listener = (m) => {
      if (matches(m)) {
        clearTimeout(timer);
        listeners.delete(listener);
        resolve(m.params);
      }
    };
    listeners.add(listener);
  });
}
