#include "output/csv.h"

#include <charconv>

#include "common/tick_length.h"
#include "diagram/quantity.h"
#include "diagram/time_diagram.h"
#include "simulation/ball.h"

namespace {

constexpr std::size_t kChunk = 1 << 16;

template <typename Int>
void AppendInt(std::string& out, Int value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void AppendState(std::string& out, float x, float y, float vx, float vy) {
  TBall ball;
  ball.Init(x, y, vx, vy, 0, 0);
  for (const QuantityNames& q : kQuantities) {
    out += ',';
    AppendFloat(out, QuantityValue(q.Id, ball));
  }
}

void AppendStartRow(std::string& out, const RunStart& start) {
  out += '0';
  out += ',';
  AppendSeconds(out, 0);
  AppendState(out, start.X, start.Y, start.Vx, start.Vy);
  out += ",,,";  // no settings: the start row is before the first tick
  for (const std::uint32_t c : {start.Zone.Left, start.Zone.Top, start.Zone.Right, start.Zone.Bottom}) {
    out += ',';
    AppendInt(out, c);
  }
  out += '\n';
}

void AppendTickRow(std::string& out, std::uint64_t tick, const TickSample& s) {
  AppendInt(out, tick);
  out += ',';
  AppendSeconds(out, tick);
  AppendState(out, s.X, s.Y, s.Vx, s.Vy);
  out += ',';
  AppendInt(out, s.Settings.GravityLevel);
  out += ',';
  AppendInt(out, s.Settings.FrictionLevel);
  out += s.Settings.ZoneSwitch ? ",1" : ",0";
  out += ",,,,\n";
}

}  // namespace

void AppendFloat(std::string& out, float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

void AppendSeconds(std::string& out, std::uint64_t tick) {
  const std::uint64_t ms = tick * static_cast<std::uint64_t>(kTickMilliseconds);
  AppendInt(out, ms / 1000);
  unsigned fraction = static_cast<unsigned>(ms % 1000);
  if (fraction == 0) return;
  out += '.';
  for (unsigned digit = 100; fraction != 0; digit /= 10) {
    out += static_cast<char>('0' + fraction / digit);
    fraction %= digit;
  }
}

std::string CsvHeader() {
  std::string header = "tick,t_s";
  for (const QuantityNames& q : kQuantities) {
    header += ',';
    header += q.CsvColumn;
  }
  return header + ",gravitation,reibung,reibungsrechteck,zone_left,zone_top,zone_right,zone_bottom";
}

bool WriteCsv(const RunRecording& recording, const std::function<bool(std::string_view)>& write) {
  std::string out;
  out.reserve(kChunk + 256);
  out += CsvHeader();
  out += '\n';
  AppendStartRow(out, recording.Begin());
  if (recording.Dropped()) {
    out += "# ticks 1 to ";
    AppendInt(out, recording.FirstKeptTick() - 1);
    out += " dropped; the rows go on at tick ";
    AppendInt(out, recording.FirstKeptTick());
    out += '\n';
  }
  for (std::uint64_t tick = recording.FirstKeptTick(); tick <= recording.TickCount(); ++tick) {
    AppendTickRow(out, tick, recording.At(tick));
    if (out.size() >= kChunk) {
      if (!write(out)) return false;
      out.clear();
    }
  }
  return write(out);
}

bool WriteCsv(const RunRecording& recording, std::FILE* file) {
  return WriteCsv(recording, [file](std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
  });
}

std::string CsvText(const RunRecording& recording) {
  std::string text;
  WriteCsv(recording, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}
