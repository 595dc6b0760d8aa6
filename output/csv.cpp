/*
 * Turns a recorded run into CSV text, gathering lines in one string and handing it on in pieces.
 * The callback form of WriteCsv does the work; the FILE and string forms only give it their own
 * sink. Rows formats the lines by the chosen form's rules, walking kQuantities in the same order
 * as the header, so that the columns line up. A change to the columns has to be made in CsvHeader,
 * Start and Tick alike.
 */
#include "output/csv.h"

#include <charconv>

#include "common/tick_length.h"
#include "diagram/quantity.h"
#include "diagram/time_diagram.h"
#include "output/float_text.h"

namespace {

constexpr std::size_t kChunk = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <typename Int>
void AppendInt(std::string& out, Int value) {
  // Room for a 64-bit value, at most 20 characters with its sign; to_chars writes no terminator,
  // hence the append by range.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// The rows of one form.
class Rows {
 public:
  explicit Rows(const CsvFormRules& rules) : rules_(rules) {}

  void Start(std::string& out, const RunStart& start) const {
    out += '0';
    out += rules_.Separator;
    Seconds(out, 0);
    State(out, start.X, start.Y, start.Vx, start.Vy);
    // No settings: the start row is before the first tick.
    for (int i = 0; i < 3; ++i) out += rules_.Separator;
    for (const std::uint32_t c : {start.Zone.Left, start.Zone.Top, start.Zone.Right, start.Zone.Bottom}) {
      out += rules_.Separator;
      AppendInt(out, c);
    }
    out += '\n';
  }

  void Tick(std::string& out, std::uint64_t tick, const TickSample& s) const {
    AppendInt(out, tick);
    out += rules_.Separator;
    Seconds(out, tick);
    State(out, s.X, s.Y, s.Vx, s.Vy);
    for (const int level : {s.Settings.GravityLevel, s.Settings.FrictionLevel}) {
      out += rules_.Separator;
      AppendInt(out, level);
    }
    out += rules_.Separator;
    out += s.Settings.ZoneSwitch ? '1' : '0';
    for (int i = 0; i < 4; ++i) out += rules_.Separator;  // the zone is the start row's
    out += '\n';
  }

 private:
  void State(std::string& out, float x, float y, float vx, float vy) const {
    for (const QuantityNames& q : kQuantities) {
      out += rules_.Separator;
      // Taken after the separator, so that an opening quote lands between the separator and the
      // number. An index, not a pointer, since appending may move the string's buffer.
      const std::size_t begin = out.size();
      AppendFloat(out, QuantityValue(q.Id, x, y, vx, vy), rules_.DecimalMark);
      QuoteFraction(out, begin);
    }
  }

  void Seconds(std::string& out, std::uint64_t tick) const {
    const std::size_t begin = out.size();
    AppendSeconds(out, tick, rules_.DecimalMark);
    QuoteFraction(out, begin);
  }

  // The number from `begin` on, quoted if it has a decimal mark and the form
  // quotes such numbers.
  void QuoteFraction(std::string& out, std::size_t begin) const {
    // The search starts at the number, so marks in earlier fields do not count. In the spreadsheet
    // form 1.5 is written as "1,5" with the quotes, while 12, inf and nan stay bare.
    if (!rules_.QuoteFractions || out.find(rules_.DecimalMark, begin) == std::string::npos) return;
    out.insert(begin, 1, '"');
    out += '"';
  }

  const CsvFormRules& rules_;
};

}  // namespace

std::optional<CsvForm> CsvFormNamed(std::string_view option) {
  for (const CsvFormRules& rules : kCsvForms) {
    if (rules.Option == option) return rules.Form;
  }
  return std::nullopt;
}

void AppendFloat(std::string& out, float value, char decimalMark) {
  char text[kFloatTextMax];
  char* const end = WriteFloatText(text, value);
  for (char* c = text; c != end; ++c) {
    if (*c == '.') *c = decimalMark;
  }
  out.append(text, end);
}

void AppendSeconds(std::string& out, std::uint64_t tick, char decimalMark) {
  const std::uint64_t ms = tick * static_cast<std::uint64_t>(kTickMilliseconds);
  AppendInt(out, ms / 1000);
  unsigned fraction = static_cast<unsigned>(ms % 1000);
  // Whole seconds get no decimal mark. Otherwise digits are taken from the tenths down until
  // nothing is left, which keeps leading zeros and drops trailing ones: 50 ms gives 0.05, 61700 ms
  // gives 61.7.
  if (fraction == 0) return;
  out += decimalMark;
  for (unsigned digit = 100; fraction != 0; digit /= 10) {
    out += static_cast<char>('0' + fraction / digit);
    fraction %= digit;
  }
}

std::string CsvHeader(CsvForm form, CsvNames names) {
  const char separator = RulesOf(form).Separator;
  std::string header = "tick";
  header += separator;
  header += "t_s";
  for (const QuantityNames& q : kQuantities) {
    header += separator;
    header += q.CsvColumn;
  }
  const bool old = names == CsvNames::Release1_0;
  for (const char* column :
       {old ? "gravitation" : "gravity", old ? "reibung" : "friction", old ? "reibungsrechteck" : "friction_zone",
        "zone_left", "zone_top", "zone_right", "zone_bottom"}) {
    header += separator;
    header += column;
  }
  return header;
}

bool WriteCsv(const RunRecording& recording, const std::function<bool(std::string_view)>& write, CsvForm form,
              CsvNames names) {
  const CsvFormRules& rules = RulesOf(form);
  const Rows rows(rules);
  std::string out;
  out.reserve(kChunk + 256);
  if (rules.ByteOrderMark) out += kByteOrderMark;
  out += CsvHeader(form, names);
  out += '\n';
  rows.Start(out, recording.Begin());
  for (std::uint64_t tick = recording.FirstKeptTick(); tick <= recording.TickCount(); ++tick) {
    rows.Tick(out, tick, recording.At(tick));
    // Checked after a whole row, so a piece may run past kChunk by part of a row but never splits
    // one.
    if (out.size() >= kChunk) {
      if (!write(out)) return false;
      out.clear();
    }
  }
  // The remainder, which for a short run is the whole text; it is empty when the last row
  // completed a piece.
  return write(out);
}

// False on a short fwrite; true means that stdio took the bytes, and flushing is left to the
// caller.
bool WriteCsv(const RunRecording& recording, std::FILE* file, CsvForm form, CsvNames names) {
  return WriteCsv(
      recording,
      [file](std::string_view text) { return std::fwrite(text.data(), 1, text.size(), file) == text.size(); }, form,
      names);
}

std::string CsvText(const RunRecording& recording, CsvForm form) {
  std::string text;
  WriteCsv(
      recording,
      [&text](std::string_view piece) {
        text += piece;
        return true;
      },
      form);
  return text;
}
