#include "output/readout.h"

#include <cmath>
#include <cstdio>

#include "diagram/time_diagram.h"
#include "output/csv.h"
#include "simulation/ball.h"

namespace {

// A whole number of thousandths, with a decimal comma and no trailing zeros.
std::string Thousandths(int value) {
  std::string text = std::to_string(value / 1000);
  int fraction = value % 1000;
  if (fraction == 0) return text;
  text += ',';
  for (int digit = 100; fraction != 0; digit /= 10) {
    text += static_cast<char>('0' + fraction / digit);
    fraction %= digit;
  }
  return text;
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
  TBall ball;
  ball.Init(sample.X, sample.Y, sample.Vx, sample.Vy, 0, 0);
  return DiagramReading{static_cast<std::uint64_t>(tick), *plotted, QuantityValue(*plotted, ball)};
}

std::string DiagramReadingText(const DiagramReading& reading) {
  std::string text = "Tick " + std::to_string(reading.Tick) + " · t = ";
  AppendSeconds(text, reading.Tick, ',');
  const QuantityNames& names = NamesOf(reading.Plotted);
  text += " s\n";
  text += names.Caption;
  text += " = " + GermanDecimal(reading.Value) + " ";
  text += names.Unit;
  return text;
}

std::string FieldPointText(int x, int y) {
  return "x = " + std::to_string(x) + " px, y = " + std::to_string(y) + " px";
}

std::string GravityLevelText(int level) {
  // 0.03 px/tick² a level, downwards.
  return "Gravitation " + std::to_string(level) + ": +" + Thousandths(30 * level) + " px/Tick²";
}

std::string FrictionLevelText(int level) {
  // Both components times 1 - 0.002 a level, where friction acts.
  return "Reibung " + std::to_string(level) + ": v × " + Thousandths(1000 - 2 * level) + " je Tick";
}

std::string GermanDecimal(float value) {
  const double hundredths = std::round(static_cast<double>(value) * 100.0);
  if (!std::isfinite(hundredths)) return std::isnan(hundredths) ? "–" : (hundredths > 0 ? "∞" : "−∞");
  // No "-0,00" for a value that rounds to zero.
  const double rounded = hundredths == 0 ? 0.0 : hundredths / 100.0;
  // printf's %.2f, which std::to_chars with a precision stands for (not every
  // standard library has it); the decimal point of the locale in force,
  // whatever it is, is the text between the whole digits and the last two.
  char text[400];
  const int length = std::snprintf(text, sizeof text, "%.2f", rounded);
  const std::string printed(text, static_cast<std::size_t>(length));
  std::size_t whole = printed[0] == '-' ? 1 : 0;
  while (whole < printed.size() && printed[whole] >= '0' && printed[whole] <= '9') ++whole;
  return printed.substr(0, whole) + ',' + printed.substr(printed.size() - 2);
}
