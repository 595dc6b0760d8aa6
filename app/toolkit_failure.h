#pragma once

// Where the toolkit cannot go on, the program says so in one line on
// standard error and ends with exit status 1, never with the toolkit's abort
// (134, a core dump) or a wait that never ends:
// - a fatal message (a platform plugin that finds no screen, no DRM device,
//   no EGL display);
// - a thread that cannot be started (an address-space limit, ulimit -v):
//   the toolkit would wait for it for ever.
// The toolkit's other messages during start-up are held back, and shown
// once the window is up; after that they pass as they come.
void EndOnToolkitFailure();
void ToolkitStarted();
