#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/language.h"

// A seed of the random generator as a teacher types it, on the command line
// or in the page's address: decimal digits only, any number of leading
// zeros, 0 .. 2^64 - 1. Anything else is no seed, whole: no sign, no
// blanks, no digits after a letter, nothing wrapped.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

// Why `text` is no seed, the one sentence every front end shows, with the
// name the seed was given by (the companion's "--seed", the page's
// "?seed").
std::string SeedRefusal(std::string_view name, std::string_view text, Language language);
