#pragma once

#include <optional>

// The quantities the diagram can plot, in the order of the selector's items.
enum class Quantity { X, Y, Vx, Vy, V };

inline constexpr int kQuantityCount = 5;

// The quantity of a selector item; an index outside 0 .. 4 (-1: nothing
// selected) plots nothing.
constexpr std::optional<Quantity> QuantityAtItem(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= kQuantityCount) return std::nullopt;
  return static_cast<Quantity>(itemIndex);
}

constexpr bool HasZeroLine(Quantity q) { return q == Quantity::Vx || q == Quantity::Vy; }
