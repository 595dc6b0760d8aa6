#pragma once

#include <cstdint>

#include "canvas/geometry.h"

// The friction zone in pixels of the field, borders included; Left <= Right
// and Top <= Bottom.
using FrictionZone = InclusiveRect<std::uint32_t>;
