/*
 * Turns the companion's argument list into CompanionOptions or a single error line, and builds the
 * text of --help. ParseOptions runs a Parser once over the arguments: Option splits a name from
 * its inline value and handles the flags, Valued converts the value of the other options, and
 * CheckWhole judges the combination after the last argument. The first failure stops the loop and
 * becomes the answer. Ranges and option names come from the tables that the rest of the program
 * uses, so the help, the checks and the messages agree.
 */
#include "cli/options.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "canvas/enlarged.h"
#include "common/command_line_english.h"
#include "common/dimensions.h"
#include "common/layout.h"
#include "common/printable_text.h"
#include "common/tick_length.h"
#include "common/whole_text.h"
#include "output/csv.h"
#include "run/recording.h"
#include "session/seed.h"
#include "session/start_ranges.h"

namespace {

// The command-line names of a table's rows, joined by `separator`.
template <typename Rows>
std::string OptionNames(const Rows& rows, const char* separator) {
  std::string names;
  // The separator goes before each name but the first, told by the still empty result: rows a, b,
  // c with ", " give "a, b, c".
  for (const auto& row : rows) names += (names.empty() ? "" : separator) + std::string(row.Option);
  return names;
}

std::string PictureScaleNames(const char* separator) {
  std::string names;
  for (const int scale : kPictureScales) names += (names.empty() ? "" : separator) + std::to_string(scale);
  return names;
}

// "0..10" of a control of the layout's table.
std::string RangeOf(std::string_view control) {
  const layout::NumberRange& range = layout::Numbers(control);
  return std::to_string(range.Min) + ".." + std::to_string(range.Max);
}

}  // namespace

// The values fill the text's {} by position, so their order here must be that of the placeholders,
// in the German text and in its English row alike. A placeholder added to one text needs its value
// here and its counterpart in the other language.
std::string CompanionUsage(Language language) {
  using namespace dimensions;
  const auto n = [](auto value) { return std::to_string(value); };
  const auto range = [&n](int min, int max) { return n(min) + ".." + n(max); };
  const auto initial = [&n](std::string_view control) { return n(layout::Numbers(control).Initial); };
  return Fill(CommandLineLocalized(command_line_texts::kCompanionUsage, language),
              {range(kDrawnStartMin, DrawnStartMax(kFieldWidth)), range(kDrawnStartMin, DrawnStartMax(kFieldHeight)),
               RangeOf("VxSpinEdit"), n(std::numeric_limits<std::uint64_t>::max()), n(kFieldWidth - 1),
               n(kFieldHeight - 1), RangeOf("GravitationTrackBar"), initial("GravitationTrackBar"),
               RangeOf("ReibungTrackBar"), initial("ReibungTrackBar"), n(kMaxTicks), n(1000 / kTickMilliseconds),
               n(RunRecording::kOneDayOfTicks), OptionNames(kQuantities, ", "), NamesOf(kFirstPlotted).Option,
               OptionNames(kCsvForms, " | "), PictureScaleNames(" | "), n(kProgressFromTicks)});
}

namespace {

// Holds the state of one parse. The string views point into argv, which must outlive the parser;
// what goes into the options as text, such as a path, is copied.
class Parser {
 public:
  // Skips the program's name. With argc 0 both ends of the range are argv + 1, which gives an
  // empty list instead of a reversed range.
  Parser(int argc, const char* const* argv, Language language)
      : args_(argv + 1, argv + (argc > 0 ? argc : 1)), language_(language) {}

  // next_ moves on before Option runs, so Value finds the option's value there. Help and version
  // excuse an incomplete command line but not a bad argument: --help --foo still ends in the error
  // for --foo.
  ParsedOptions Run() {
    while (error_.empty() && next_ < args_.size()) Option(args_[next_++]);
    if (error_.empty() && !o_.Help && !o_.Version) CheckWhole();
    // After an error the options are only partly filled, so a caller must look at Error first.
    return {o_, error_};
  }

 private:
  void Fail(std::string message) {
    // The first message stays; a later one never replaces it.
    if (error_.empty()) error_ = std::move(message);
  }
  void Fail(std::string_view text, std::initializer_list<std::string_view> values) {
    Fail(Fill(CommandLineLocalized(text, language_), values));
  }

  // The value of an option: "--name VALUE" or "--name=VALUE".
  bool Value(std::string_view name, std::string_view inlineValue, bool hasInline, std::string_view& value) {
    if (hasInline) {
      value = inlineValue;
      return true;
    }
    if (next_ >= args_.size()) {
      Fail(command_line_texts::kNeedsValue, {name});
      return false;
    }
    // Takes the next argument whatever it looks like, so a value may begin with a minus sign;
    // --ticks --help therefore fails on "--help" as a number.
    value = args_[next_++];
    return true;
  }

  template <typename Int>
  void Whole(std::string_view name, std::string_view text, Int min, Int max, Int& into) {
    if (!ParseWhole(text, min, max, into)) NotWhole(name, text, min, max);
  }

  // A slider's level, in the slider's range.
  void Level(std::string_view name, std::string_view text, std::string_view slider, std::uint8_t& into) {
    const layout::NumberRange& range = layout::Numbers(slider);
    // The type is named because the layout's range has its own number type; the casts need a
    // slider range within 0..255.
    Whole<std::uint8_t>(name, text, static_cast<std::uint8_t>(range.Min), static_cast<std::uint8_t>(range.Max), into);
  }

  // Four whole numbers separated by commas, each in its own range.
  bool Four(std::string_view name, std::string_view text, const std::array<ValueRange, 4>& ranges, int (&into)[4],
            const char* what) {
    const auto parts = SplitAt(text, ',');
    if (parts.size() != 4) {
      Fail(texts::kNotFourNumbers, {name, Printable(text), what});
      return false;
    }
    for (int i = 0; i < 4; ++i) {
      const ValueRange& range = ranges[static_cast<std::size_t>(i)];
      // Stops at the first bad part and names that part, not the whole text. The numbers before it
      // are already in `into`, so callers use `into` only after true.
      if (!ParseWhole(parts[static_cast<std::size_t>(i)], range.Min, range.Max, into[i])) {
        NotWhole(name, parts[static_cast<std::size_t>(i)], range.Min, range.Max);
        return false;
      }
    }
    return true;
  }

  // Handles one argument, and through Value the one after it when that is its value. A new option
  // with a value needs its name in the list here and a branch in Valued.
  void Option(std::string_view arg) {
    std::string_view name = arg;
    std::string_view inlineValue;
    // Only long options take an inline value: --seed=7 splits into --seed and 7, at the first '=',
    // while -o=run.csv stays whole and is refused as unknown.
    const bool hasInline = arg.starts_with("--") && arg.find('=') != std::string_view::npos;
    if (hasInline) {
      name = arg.substr(0, arg.find('='));
      inlineValue = arg.substr(arg.find('=') + 1);
    }
    const bool flag =
        name == "--help" || name == "-h" || name == "--version" || name == "--zufall" || name == "--reibungsrechteck";
    if (flag && hasInline) return Fail(command_line_texts::kTakesNoValue, {name});

    if (name == "--help" || name == "-h") {
      o_.Help = true;
    } else if (name == "--version") {
      o_.Version = true;
    } else if (name == "--zufall") {
      randomStart_ = true;
      // The flags never reach Valued, so they note themselves here as options that a link rules
      // out.
      if (runOption_.empty()) runOption_ = name;
    } else if (name == "--reibungsrechteck") {
      o_.RandomZone = true;
      if (runOption_.empty()) runOption_ = name;
    } else if (name == "--start" || name == "--zone" || name == "--seed" || name == "--gravitation" ||
               name == "--reibung" || name == "--ticks" || name == "--diagramm" || name == "--csv-form" ||
               name == "-o" || name == "--spielfeld-png" || name == "--diagramm-png" ||
               name == "--diagramm-beschriftet-png" || name == "--png-massstab" || name == kLanguageOption ||
               name == "--csv-names" || name == "--link") {
      std::string_view value;
      if (Value(name, inlineValue, hasInline, value)) Valued(name, value);
    } else if (arg.starts_with("-")) {
      Fail(command_line_texts::kUnknownOption, {Printable(arg)});
    } else {
      Fail(command_line_texts::kUnexpectedArgument, {Printable(arg)});
    }
  }

  void Valued(std::string_view name, std::string_view value) {
    if (name == "--link") {
      ParsedLink parsed = ParseLink(value, language_);
      o_.Link = std::move(parsed.Link);
      if (!o_.Link) Fail(parsed.Refusal);
      return;
    }
    // Noted without judging, since --link may still follow; CheckWhole decides once all arguments
    // are read.
    if (runOption_.empty() && IsRunOption(name)) runOption_ = name;
    if (name == "--start") {
      int v[4];
      // Every run of the window can be given, and no ball starts outside
      // the field.
      if (Four(name, value, kStartValueRanges, v, "X,Y,VX,VY")) {
        o_.GivenStart = StartValues{v[0], v[1], v[2], v[3]};
      }
    } else if (name == "--zone") {
      int v[4];
      if (Four(name, value, kZoneBorderRanges, v, "L,T,R,B")) {
        // Equal borders pass: 5,5,5,5 is a zone, while 10,5,3,20 is refused because its left
        // border 10 lies right of 3.
        if (v[0] > v[2] || v[1] > v[3]) return Fail(texts::kZoneOrder, {name, Printable(value)});
        o_.GivenZone = FrictionZone{static_cast<std::uint32_t>(v[0]), static_cast<std::uint32_t>(v[1]),
                                    static_cast<std::uint32_t>(v[2]), static_cast<std::uint32_t>(v[3])};
      }
    } else if (name == "--seed") {
      o_.Seed = ParseSeed(value);
      if (!o_.Seed) Fail(SeedRefusal(name, value, language_));
    } else if (name == "--gravitation") {
      Level(name, value, "GravitationTrackBar", o_.Step.GravityLevel);
    } else if (name == "--reibung") {
      Level(name, value, "ReibungTrackBar", o_.Step.FrictionLevel);
    } else if (name == "--ticks") {
      // The type is named because the 0 is an int and would contradict the type deduced from
      // o_.Ticks.
      Whole<std::uint64_t>(name, value, 0, kMaxTicks, o_.Ticks);
      // Needed because --ticks 0 is valid and leaves the same 0 as no --ticks at all.
      ticksGiven_ = true;
    } else if (name == "--diagramm") {
      if (const auto q = QuantityNamed(value)) {
        o_.Plotted = *q;
        return;
      }
      Fail(texts::kNoneOf, {name, Printable(value), OptionNames(kQuantities, ", ")});
    } else if (name == "--csv-form") {
      if (const auto form = CsvFormNamed(value)) {
        o_.Form = *form;
        return;
      }
      Fail(texts::kNoneOf, {name, Printable(value), OptionNames(kCsvForms, ", ")});
    } else if (name == "--png-massstab") {
      // The last scale serves as the upper bound, so the table must end with its largest; the
      // second test refuses numbers between the scales.
      if (!ParseWhole(value, 1, kPictureScales.back(), o_.PngScale) || !IsPictureScale(o_.PngScale)) {
        Fail(texts::kNoneOf, {name, Printable(value), PictureScaleNames(", ")});
      }
    } else if (name == "--csv-names") {
      if (value == "1.0") {
        o_.Names = CsvNames::Release1_0;
      } else if (value != "current") {
        Fail(texts::kNoneOf, {name, Printable(value), "current, 1.0"});
      }
    } else if (name == kLanguageOption) {
      // Chosen before the parse, so that its messages are in it already.
      if (!LanguageNamed(value)) Fail(texts::kNoneOf, {name, Printable(value), LanguageCodes()});
    } else {
      // All names without a branch above end up here as file names. An empty one must be refused,
      // because an empty path means that the output is not asked for, or for -o that the CSV goes
      // to standard output.
      if (value.empty()) return Fail(command_line_texts::kEmptyFileName, {name});
      // The last case takes every remaining name, so a valued option that lacks its own branch
      // would overwrite the path of --diagramm-png.
      std::string& path = name == "-o"                           ? o_.CsvPath
                          : name == "--spielfeld-png"            ? o_.FieldPngPath
                          : name == "--diagramm-beschriftet-png" ? o_.AnnotatedDiagramPngPath
                                                                 : o_.DiagramPngPath;
      path = std::string(value);
    }
  }

  template <typename Int>
  void NotWhole(std::string_view name, std::string_view text, Int min, Int max) {
    Fail(texts::kNotWhole, {name, Printable(text), std::to_string(min), std::to_string(max)});
  }

  // The options that a link gives in its place.
  static bool IsRunOption(std::string_view name) {
    return name == "--start" || name == "--zone" || name == "--seed" || name == "--gravitation" ||
           name == "--reibung" || name == "--ticks" || name == "--diagramm";
  }

  // Runs only without an error and without --help or --version, as these rules depend on all the
  // arguments together and not on their order.
  void CheckWhole() {
    if (o_.Link) {
      if (!runOption_.empty()) return Fail(command_line_texts::kLinkGivesTheRun, {runOption_});
      // Copied out of the link because the progress line takes its total from Ticks and the
      // annotated diagram its labels from Plotted.
      o_.Ticks = o_.Link->Ticks;
      o_.Plotted = o_.Link->Shown;
      return;
    }
    // Equal means both or neither: exactly one of --start and --zufall must be given.
    if (o_.GivenStart.has_value() == randomStart_) return Fail(command_line_texts::kStartOrRandom, {});
    if (o_.GivenZone && o_.RandomZone) return Fail(command_line_texts::kZoneOrRandomZone, {});
    if (!ticksGiven_) return Fail(command_line_texts::kTicksMissing, {});
    // There is no option for the switch itself; either kind of zone turns it on for the whole run.
    o_.Step.ZoneSwitch = o_.GivenZone || o_.RandomZone;
  }

  std::vector<std::string_view> args_;
  std::size_t next_ = 0;
  CompanionOptions o_;
  std::string error_;
  Language language_;
  bool randomStart_ = false;
  bool ticksGiven_ = false;
  std::string_view runOption_;  // the first given, for a link's message
};

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv, Language language) {
  return Parser(argc, argv, language).Run();
}
