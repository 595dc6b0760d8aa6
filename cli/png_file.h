#pragma once

#include <cstdio>

#include "canvas/bitmap.h"

// Writes the bitmap as an 8-bit RGB PNG; false when libpng or the file fails.
bool WritePng(const Bitmap& bitmap, std::FILE* file);
