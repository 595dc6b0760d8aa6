#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "common/texts.h"

// The quantities the diagram can plot, in the order of the selector's items.
// Count is no quantity: it is how many there are.
enum class Quantity { X, Y, Vx, Vy, V, Count };

inline constexpr int kQuantityCount = static_cast<int>(Quantity::Count);

// Everything that names a quantity, in one row each.
struct QuantityNames {
  Quantity Id = Quantity::Count;
  std::string_view Caption;    // the selector's item: "x(t)"
  std::string_view Option;     // spielfeld-daten --diagramm x
  std::string_view CsvColumn;  // the CSV's column of its value
  std::string_view Unit;       // of its value, as the page and tooltips show it
};

inline constexpr std::array<QuantityNames, kQuantityCount> kQuantities{{
    {Quantity::X, "x(t)", "x", "x_px", texts::kPixels},
    {Quantity::Y, "y(t)", "y", "y_px", texts::kPixels},
    {Quantity::Vx, "vx(t)", "vx", "vx_px_per_tick", texts::kPixelsPerTick},
    {Quantity::Vy, "vy(t)", "vy", "vy_px_per_tick", texts::kPixelsPerTick},
    {Quantity::V, "v(t)", "v", "v_px_per_tick", texts::kPixelsPerTick},
}};

// A quantity added to the enum without its row here leaves a row empty,
// and this does not compile.
constexpr bool EveryQuantityHasItsRow() {
  for (int i = 0; i < kQuantityCount; ++i) {
    const QuantityNames& row = kQuantities[static_cast<std::size_t>(i)];
    if (static_cast<int>(row.Id) != i || row.Caption.empty() || row.Option.empty() || row.CsvColumn.empty() ||
        row.Unit.empty()) {
      return false;
    }
  }
  return true;
}
static_assert(EveryQuantityHasItsRow(), "every Quantity needs its row in kQuantities, in the enum's order");

// The selector's item when the program starts.
inline constexpr Quantity kFirstPlotted = Quantity::Y;

constexpr const QuantityNames& NamesOf(Quantity q) { return kQuantities[static_cast<std::size_t>(q)]; }

// The quantity of a selector item; an index outside the items (-1: nothing
// selected) plots nothing.
constexpr std::optional<Quantity> QuantityAtItem(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= kQuantityCount) return std::nullopt;
  return static_cast<Quantity>(itemIndex);
}

// The quantity whose command-line name is `option`, if any.
constexpr std::optional<Quantity> QuantityNamed(std::string_view option) {
  for (const QuantityNames& row : kQuantities) {
    if (row.Option == option) return row.Id;
  }
  return std::nullopt;
}

constexpr bool HasZeroLine(Quantity q) { return q == Quantity::Vx || q == Quantity::Vy; }
