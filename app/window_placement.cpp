#include "app/window_placement.h"

#include <algorithm>

namespace {

// The start of an extent of `length` placed as near `wanted` as possible
// within first .. first + room - 1.
int PlaceWithin(int wanted, int length, int first, int room) {
  const int last = first + room - length;
  if (last < first) return first;
  return std::clamp(wanted, first, last);
}

}  // namespace

QPoint WindowPosition(QSize outerSize, QRect available, QPoint wanted) {
  if (available.isEmpty()) return wanted;
  return {PlaceWithin(wanted.x(), outerSize.width(), available.left(), available.width()),
          PlaceWithin(wanted.y(), outerSize.height(), available.top(), available.height())};
}
