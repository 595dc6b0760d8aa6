#pragma once

// Puts /dev/null, open for reading only, on each of descriptors 0, 1 and 2
// that is closed, so that no file a save opens later takes its number and
// receives what was meant for standard output. Writing to a closed standard
// output still fails (EBADF), as it would have. Each program calls this
// first thing.
void OpenClosedStandardDescriptors();
