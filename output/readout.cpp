#include "output/readout.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/english.h"
#include "common/wide_int.h"
#include "diagram/time_diagram.h"
#include "output/csv.h"

namespace {

// A whole number of thousandths, with the decimal mark and no trailing zeros.
std::string Thousandths(int value, char decimalMark) {
  std::string text = std::to_string(value / 1000);
  int fraction = value % 1000;
  if (fraction == 0) return text;
  text += decimalMark;
  for (int digit = 100; fraction != 0; digit /= 10) {
    text += static_cast<char>('0' + fraction / digit);
    fraction %= digit;
  }
  return text;
}

// The decimal digits of `n`, with leading zeros to `atLeast` digits.
std::string Digits(UInt128 n, std::size_t atLeast) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0 || digits.size() < atLeast);
  return digits;
}

}  // namespace

std::optional<DiagramReading> ReadDiagramColumn(const RunState& run, int column, std::optional<Quantity> plotted) {
  const std::int64_t shown = run.DiagrammX;  // the column the last tick drew
  const std::int64_t width = run.Diagramm.Width();
  if (!plotted || column < 0 || column >= width || shown > width || column > shown) return std::nullopt;
  const RunRecording& recording = run.Recording;
  const std::int64_t tick = static_cast<std::int64_t>(recording.TickCount()) - (shown - column);
  if (tick < static_cast<std::int64_t>(recording.FirstKeptTick()) || tick < 1) return std::nullopt;
  const TickSample& sample = recording.At(static_cast<std::uint64_t>(tick));
  return DiagramReading{static_cast<std::uint64_t>(tick), *plotted,
                        QuantityValue(*plotted, sample.X, sample.Y, sample.Vx, sample.Vy)};
}

std::string DiagramReadingText(const DiagramReading& reading, Language language) {
  std::string seconds;
  AppendSeconds(seconds, reading.Tick, DecimalMarkOf(language));
  const QuantityNames& names = NamesOf(reading.Plotted);
  return Fill(Localized(texts::kDiagramReading, language),
              {std::to_string(reading.Tick), seconds, names.Caption, LocalDecimal(reading.Value, language),
               Localized(names.Unit, language)});
}

std::string FieldPointText(int x, int y, Language language) {
  return Fill(Localized(texts::kFieldPoint, language), {std::to_string(x), std::to_string(y)});
}

std::string SpokenDiagramReadingText(const DiagramReading& reading, Language language) {
  // The tooltip's words on one line, its separators spoken as pauses.
  std::string text = DiagramReadingText(reading, language);
  for (const std::string_view separator : {std::string_view(" · "), std::string_view("\n")}) {
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, at))
      text.replace(at, separator.size(), ", ");
  }
  return text;
}

std::string GravityLevelText(int level, Language language) {
  // 0.03 px/tick² a level, downwards.
  return Fill(Localized(texts::kGravityLevel, language),
              {std::to_string(level), Thousandths(30 * level, DecimalMarkOf(language))});
}

std::string FrictionLevelText(int level, Language language) {
  // Both components times 1 - 0.002 a level, where friction acts.
  return Fill(Localized(texts::kFrictionLevel, language),
              {std::to_string(level), Thousandths(1000 - 2 * level, DecimalMarkOf(language))});
}

std::string LocalDecimal(float value, Language language) {
  std::string text = GermanDecimal(value);
  if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = DecimalMarkOf(language);
  return text;
}

std::string GermanDecimal(float value) {
  if (std::isnan(value)) return "–";
  if (std::isinf(value)) return value > 0 ? "∞" : "−∞";
  // Hundredths, rounded half away from zero: exact in a double below 2^23,
  // where a float can have a fraction; from there on a float is a whole
  // number. No printf: the page carries none of its code.
  const float magnitude = std::fabs(value);
  std::string text;
  if (magnitude < 0x1p23f) {
    text = Digits(static_cast<std::uint64_t>(std::round(static_cast<double>(magnitude) * 100.0)), 3);
    text.insert(text.size() - 2, 1, ',');
  } else {
    // Its 24 significant bits, shifted to their place: no float converts
    // to the portable 128-bit type directly.
    int exponent = 0;
    const float significand = std::frexp(magnitude, &exponent);
    text = Digits(UInt128{static_cast<std::uint32_t>(std::ldexp(significand, 24))} << (exponent - 24), 1) + ",00";
  }
  // No "-0,00" for a value that rounds to zero.
  if (value < 0 && text != "0,00") text.insert(0, 1, '-');
  return text;
}
