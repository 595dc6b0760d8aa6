#pragma once

#include <cstdint>

#include "canvas/color.h"

enum class TPenStyle { psSolid, psDot };
enum class TPenMode { pmCopy, pmNotXor };
enum class TBrushStyle { bsSolid, bsClear };

using enum TPenStyle;
using enum TPenMode;
using enum TBrushStyle;

struct TPen {
  TColor Color = clBlack;
  std::int32_t Width = 1;  // a width below 1 draws as 1
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

// The brush always paints through the pen's mix mode.
struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};
