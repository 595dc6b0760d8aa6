#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Writes a file so that it appears whole or not at all: `fill` writes into a
// new file beside the target, which is then renamed over it. On any failure
// nothing is left behind and the target stays as it was. Returns 0, or the
// errno of what failed (EISDIR when the target is a folder).
int WriteFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& fill);
