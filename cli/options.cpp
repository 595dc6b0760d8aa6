#include "cli/options.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "canvas/enlarged.h"
#include "common/dimensions.h"
#include "common/layout.h"
#include "common/printable_text.h"
#include "common/tick_length.h"
#include "output/csv.h"
#include "run/recording.h"
#include "session/seed.h"

namespace {

// The command-line names of a table's rows, joined by `separator`.
template <typename Rows>
std::string OptionNames(const Rows& rows, const char* separator) {
  std::string names;
  for (const auto& row : rows) names += (names.empty() ? "" : separator) + std::string(row.Option);
  return names;
}

std::string PictureScaleNames(const char* separator) {
  std::string names;
  for (const int scale : kPictureScales) names += (names.empty() ? "" : separator) + std::to_string(scale);
  return names;
}

// The names of all quantities: "x, y, vx, vy or v".
std::string QuantityOptions() {
  std::string names;
  for (std::size_t i = 0; i < kQuantities.size(); ++i) {
    names += i == 0 ? "" : i + 1 == kQuantities.size() ? " or " : ", ";
    names += kQuantities[i].Option;
  }
  return names;
}

// "0..10" of a control of the layout's table.
std::string RangeOf(std::string_view control) {
  const layout::NumberRange& range = layout::Numbers(control);
  return std::to_string(range.Min) + ".." + std::to_string(range.Max);
}

}  // namespace

std::string CompanionUsage() {
  using namespace dimensions;
  const auto n = [](auto value) { return std::to_string(value); };
  const auto initial = [](std::string_view control) { return std::to_string(layout::Numbers(control).Initial); };
  const std::string forms = OptionNames(kCsvForms, " or ");
  return "Usage: spielfeld-daten (--start X,Y,VX,VY | --zufall) [OPTION]... --ticks N\n"
         "Computes a run of Spielfeld without its window and writes its CSV.\n"
         "\n"
         "  --start X,Y,VX,VY    given start values: X " +
         n(kDrawnStartMin) + ".." + n(DrawnStartMax(kFieldWidth)) + ", Y " + n(kDrawnStartMin) + ".." +
         n(DrawnStartMax(kFieldHeight)) + ", VX and VY " + RangeOf("VxSpinEdit") +
         "\n"
         "  --zufall             start values drawn at random, as the window draws them\n"
         "  --seed N             seeds the random generator (0.." +
         n(std::numeric_limits<std::uint64_t>::max()) +
         ");\n"
         "                       without it the generator is seeded from the clock\n"
         "  --zone L,T,R,B       friction acts only inside this zone, borders included:\n"
         "                       0 <= L <= R <= " +
         n(kFieldWidth - 1) + ", 0 <= T <= B <= " + n(kFieldHeight - 1) +
         "\n"
         "  --reibungsrechteck   a friction zone drawn at random, as the window draws it\n"
         "  --gravitation G      gravity level " +
         RangeOf("GravitationTrackBar") + " (default " + initial("GravitationTrackBar") +
         ")\n"
         "  --reibung R          friction level " +
         RangeOf("ReibungTrackBar") + " (default " + initial("ReibungTrackBar") +
         ")\n"
         "  --ticks N            number of ticks, 0.." +
         n(kMaxTicks) + " (" + n(1000 / kTickMilliseconds) +
         " ticks are one second); the CSV holds\n"
         "                       the start row and the last " +
         n(RunRecording::kOneDayOfTicks) +
         " ticks (one day)\n"
         "  --diagramm Q         what the diagram plots: " +
         QuantityOptions() + " (default " + std::string(NamesOf(kFirstPlotted).Option) +
         ")\n"
         "  --csv-form F         " +
         forms +
         " (default plain): plain is comma-separated\n"
         "                       with a decimal point; spreadsheet is semicolon-separated\n"
         "                       with a decimal comma, for a spreadsheet set to German\n"
         "  -o FILE              writes the CSV to FILE instead of standard output\n"
         "  --spielfeld-png FILE writes the field after the last tick as a PNG\n"
         "  --diagramm-png FILE  writes the diagram after the last tick as a PNG\n"
         "  --diagramm-beschriftet-png FILE\n"
         "                       writes the diagram with its axes, scale and labels\n"
         "  --png-massstab N     every picture pixel a block of N x N pixels: " +
         PictureScaleNames(" or ") +
         "\n"
         "                       (default 1)\n"
         "  --help               shows this text\n"
         "  --version            shows the version\n"
         "\n"
         "On a terminal, a run of " +
         n(kProgressFromTicks) +
         " ticks or more shows its progress on standard error.\n"
         "Exit status: 0 on success; 1 when the CSV cannot be written to standard output;\n"
         "2 for a bad argument or a file that cannot be written.\n";
}

namespace {

// Digits with an optional leading minus, nothing else, within min .. max.
template <typename Int>
bool ParseWhole(std::string_view text, Int min, Int max, Int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && value >= min && value <= max;
}

std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto comma = text.find(',');
    parts.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

template <typename Int>
std::string Range(Int min, Int max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

class Parser {
 public:
  Parser(int argc, const char* const* argv) : args_(argv + 1, argv + (argc > 0 ? argc : 1)) {}

  ParsedOptions Run() {
    while (error_.empty() && next_ < args_.size()) Option(args_[next_++]);
    if (error_.empty() && !o_.Help && !o_.Version) CheckWhole();
    return {o_, error_};
  }

 private:
  void Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }

  // The value of an option: "--name VALUE" or "--name=VALUE".
  bool Value(std::string_view name, std::string_view inlineValue, bool hasInline, std::string_view& value) {
    if (hasInline) {
      value = inlineValue;
      return true;
    }
    if (next_ >= args_.size()) {
      Fail(std::string(name) + " needs a value");
      return false;
    }
    value = args_[next_++];
    return true;
  }

  template <typename Int>
  void Whole(std::string_view name, std::string_view text, Int min, Int max, Int& into) {
    if (!ParseWhole(text, min, max, into)) {
      Fail(std::string(name) + ": '" + Printable(text) + "' is not " + Range(min, max));
    }
  }

  // A slider's level, in the slider's range.
  void Level(std::string_view name, std::string_view text, std::string_view slider, std::uint8_t& into) {
    const layout::NumberRange& range = layout::Numbers(slider);
    Whole<std::uint8_t>(name, text, static_cast<std::uint8_t>(range.Min), static_cast<std::uint8_t>(range.Max), into);
  }

  // Four whole numbers separated by commas, each in its own range.
  bool Four(std::string_view name, std::string_view text, const int (&min)[4], const int (&max)[4], int (&into)[4],
            const char* what) {
    const auto parts = SplitCommas(text);
    if (parts.size() != 4) {
      Fail(std::string(name) + ": '" + Printable(text) + "' is not four numbers " + what);
      return false;
    }
    for (int i = 0; i < 4; ++i) {
      if (!ParseWhole(parts[static_cast<std::size_t>(i)], min[i], max[i], into[i])) {
        Fail(std::string(name) + ": '" + Printable(parts[static_cast<std::size_t>(i)]) + "' is not " +
             Range(min[i], max[i]));
        return false;
      }
    }
    return true;
  }

  void Option(std::string_view arg) {
    std::string_view name = arg;
    std::string_view inlineValue;
    const bool hasInline = arg.starts_with("--") && arg.find('=') != std::string_view::npos;
    if (hasInline) {
      name = arg.substr(0, arg.find('='));
      inlineValue = arg.substr(arg.find('=') + 1);
    }
    const bool flag = name == "--help" || name == "--version" || name == "--zufall" || name == "--reibungsrechteck";
    if (flag && hasInline) return Fail(std::string(name) + " takes no value");

    if (name == "--help") {
      o_.Help = true;
    } else if (name == "--version") {
      o_.Version = true;
    } else if (name == "--zufall") {
      randomStart_ = true;
    } else if (name == "--reibungsrechteck") {
      o_.RandomZone = true;
    } else if (name == "--start" || name == "--zone" || name == "--seed" || name == "--gravitation" ||
               name == "--reibung" || name == "--ticks" || name == "--diagramm" || name == "--csv-form" ||
               name == "-o" || name == "--spielfeld-png" || name == "--diagramm-png" ||
               name == "--diagramm-beschriftet-png" || name == "--png-massstab") {
      std::string_view value;
      if (Value(name, inlineValue, hasInline, value)) Valued(name, value);
    } else {
      Fail("unknown option '" + Printable(arg) + "' (see --help)");
    }
  }

  void Valued(std::string_view name, std::string_view value) {
    using namespace dimensions;
    if (name == "--start") {
      int v[4];
      // The range of a drawn start, so that every run of the window can be
      // given, and no ball starts outside the field.
      const layout::NumberRange& vx = layout::Numbers("VxSpinEdit");
      const layout::NumberRange& vy = layout::Numbers("VySpinEdit");
      if (Four(name, value, {kDrawnStartMin, kDrawnStartMin, vx.Min, vy.Min},
               {DrawnStartMax(kFieldWidth), DrawnStartMax(kFieldHeight), vx.Max, vy.Max}, v, "X,Y,VX,VY")) {
        o_.GivenStart = StartValues{v[0], v[1], v[2], v[3]};
      }
    } else if (name == "--zone") {
      int v[4];
      if (Four(name, value, {0, 0, 0, 0}, {kFieldWidth - 1, kFieldHeight - 1, kFieldWidth - 1, kFieldHeight - 1}, v,
               "L,T,R,B")) {
        if (v[0] > v[2] || v[1] > v[3]) return Fail("--zone: '" + Printable(value) + "' needs L <= R and T <= B");
        o_.GivenZone = FrictionZone{static_cast<std::uint32_t>(v[0]), static_cast<std::uint32_t>(v[1]),
                                    static_cast<std::uint32_t>(v[2]), static_cast<std::uint32_t>(v[3])};
      }
    } else if (name == "--seed") {
      o_.Seed = ParseSeed(value);
      if (!o_.Seed) Fail(std::string(name) + ": " + SeedRefusal(value));
    } else if (name == "--gravitation") {
      Level(name, value, "GravitationTrackBar", o_.Step.GravityLevel);
    } else if (name == "--reibung") {
      Level(name, value, "ReibungTrackBar", o_.Step.FrictionLevel);
    } else if (name == "--ticks") {
      Whole<std::uint64_t>(name, value, 0, kMaxTicks, o_.Ticks);
      ticksGiven_ = true;
    } else if (name == "--diagramm") {
      if (const auto q = QuantityNamed(value)) {
        o_.Plotted = *q;
        return;
      }
      Fail("--diagramm: '" + Printable(value) + "' is none of " + OptionNames(kQuantities, ", "));
    } else if (name == "--csv-form") {
      if (const auto form = CsvFormNamed(value)) {
        o_.Form = *form;
        return;
      }
      Fail("--csv-form: '" + Printable(value) + "' is none of " + OptionNames(kCsvForms, ", "));
    } else if (name == "--png-massstab") {
      if (!ParseWhole(value, 1, kPictureScales.back(), o_.PngScale) || !IsPictureScale(o_.PngScale)) {
        Fail("--png-massstab: '" + Printable(value) + "' is none of " + PictureScaleNames(", "));
      }
    } else {
      if (value.empty()) return Fail(std::string(name) + ": the file name is empty");
      std::string& path = name == "-o"                           ? o_.CsvPath
                          : name == "--spielfeld-png"            ? o_.FieldPngPath
                          : name == "--diagramm-beschriftet-png" ? o_.AnnotatedDiagramPngPath
                                                                 : o_.DiagramPngPath;
      path = std::string(value);
    }
  }

  void CheckWhole() {
    if (o_.GivenStart.has_value() == randomStart_)
      return Fail("give either --start X,Y,VX,VY or --zufall (see --help)");
    if (o_.GivenZone && o_.RandomZone) return Fail("give either --zone or --reibungsrechteck, not both");
    if (!ticksGiven_) return Fail("--ticks N is missing (see --help)");
    o_.Step.ZoneSwitch = o_.GivenZone || o_.RandomZone;
  }

  std::vector<std::string_view> args_;
  std::size_t next_ = 0;
  CompanionOptions o_;
  std::string error_;
  bool randomStart_ = false;
  bool ticksGiven_ = false;
};

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) { return Parser(argc, argv).Run(); }
