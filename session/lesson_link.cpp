/*
 * Turns a run into the query of a page address and back into the same run. LinkOf condenses a
 * session's recording into a LessonLink and LinkQuery spells that out as key=value pairs.
 * ParseLink hands the text to a LinkReader, which yields either a complete link or one sentence of
 * refusal. OpenLink then starts the run from the link's values and computes its ticks again, with
 * a diagram restart placed so that the curve ends in the linked column.
 */
#include "session/lesson_link.h"

#include <array>
#include <map>

#include "common/dimensions.h"
#include "common/english.h"
#include "common/printable_text.h"
#include "common/texts.h"
#include "common/whole_text.h"
#include "session/seed.h"
#include "session/session.h"
#include "session/start_ranges.h"
#include "session/tick_limit.h"

namespace {

// LinkQuery writes these names and LinkReader looks them up, so both directions share one
// spelling. A new key must also enter kLinkKeys, or Known refuses the links that carry it.
constexpr std::string_view kStartKey = "start";
constexpr std::string_view kZoneKey = "zone";
constexpr std::string_view kGravityKey = "gravitation";
constexpr std::string_view kFrictionKey = "reibung";
constexpr std::string_view kZoneSwitchKey = "reibungsrechteck";
constexpr std::string_view kGivenStartKey = "vorgabe";
constexpr std::string_view kSelectedKey = "diagramm";
constexpr std::string_view kShownKey = "kurve";
constexpr std::string_view kColumnKey = "spalte";
constexpr std::string_view kTicksKey = "tick";
constexpr std::string_view kHistoryKey = "verlauf";
// The column's word for a restart that waits for the next tick.
constexpr std::string_view kRestartDue = "neu";
// The page reads these itself.
constexpr std::string_view kLanguageKey = "lang";
constexpr std::string_view kSeedKey = "seed";
// Read accepts these beside a link's own keys, and AsksForLink does not count them as asking for a
// run.
constexpr std::array<std::string_view, 2> kPageKeys = {kLanguageKey, kSeedKey};
constexpr std::array<std::string_view, 11> kLinkKeys = {kStartKey,      kZoneKey,       kGravityKey,  kFrictionKey,
                                                        kZoneSwitchKey, kGivenStartKey, kSelectedKey, kShownKey,
                                                        kColumnKey,     kTicksKey,      kHistoryKey};
// The keys LinkQuery writes for every link; zone, kurve and verlauf depend on the run and may be
// absent.
constexpr std::array<std::string_view, 8> kRequiredKeys = {kStartKey,      kGravityKey,  kFrictionKey, kZoneSwitchKey,
                                                           kGivenStartKey, kSelectedKey, kColumnKey,   kTicksKey};

// A link is held to the same level ranges as the window's track bars.
constexpr layout::NumberRange kGravity = layout::Numbers("GravitationTrackBar");
constexpr layout::NumberRange kFriction = layout::Numbers("ReibungTrackBar");

// Both ends are allowed: a switch has the range {0, 1}.
struct Range {
  std::int64_t Min;
  std::int64_t Max;
};
constexpr std::array<Range, 4> Ranges(const std::array<ValueRange, 4>& ranges) {
  std::array<Range, 4> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = {ranges[i].Min, ranges[i].Max};
  return out;
}
constexpr std::array<Range, 4> kStartRanges = Ranges(kStartValueRanges);
constexpr std::array<Range, 4> kZoneRanges = Ranges(kZoneBorderRanges);

// A whole number in decimal digits, with a "-" only where negative values
// can be (no "-0" for a level); nothing else around it.
std::optional<std::int64_t> Whole(std::string_view text, Range range) {
  std::int64_t value = 0;
  if ((range.Min >= 0 && text.starts_with('-')) || !ParseWhole(text, range.Min, range.Max, value)) return std::nullopt;
  return value;
}

// Nothing is escaped, so a value must not contain '&'. A further '=' would stay in the value,
// since Read splits at the first one.
void Append(std::string& out, std::string_view key, std::string_view value) {
  if (!out.empty()) out += '&';
  out.append(key).append("=").append(value);
}

std::string Numbers(std::initializer_list<std::int64_t> values, char between) {
  std::string out;
  for (const std::int64_t v : values) {
    if (!out.empty()) out += between;
    out += std::to_string(v);
  }
  return out;
}

// Serves one query: values_ and refusal_ fill up during Read and are not reset. The helpers that
// return bool leave their sentence in refusal_ when they fail, so Read only has to return
// Failed().
class LinkReader {
 public:
  explicit LinkReader(Language language) : language_(language) {}

  ParsedLink Read(std::string_view query) {
    for (const std::string_view pair : SplitAt(query, '&')) {
      // A pair without '=' is a key with an empty value: substr up to npos takes the whole pair.
      const auto equals = pair.find('=');
      const std::string_view key = pair.substr(0, equals);
      const std::string_view value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
      if (!Known(key)) return Refuse(texts::kLinkUnknownKey, {Printable(key)});
      // emplace keeps the first value and reports the second, so a repeated key is refused even if
      // both values agree.
      if (!values_.emplace(key, value).second) return Refuse(texts::kLinkRepeatedKey, {Printable(key)});
    }
    // From here on values_[key] finds each required key. For an absent one, operator[] would
    // quietly insert an empty value, which is why optional keys are asked for with contains first.
    for (const std::string_view key : kRequiredKeys)
      if (!values_.contains(key)) return Refuse(texts::kLinkMissingKey, {key});

    // The page's own keys are the page's to use, but a link holds none that
    // is wrong.
    if (values_.contains(kLanguageKey) && !LanguageNamed(values_[kLanguageKey]))
      return Refuse(texts::kNoneOf, {kLanguageKey, Printable(values_[kLanguageKey]), LanguageCodes()});
    // SeedRefusal returns a finished sentence, while Refuse expects a text still to be localized
    // and filled, so the outer wording is put around it here.
    if (values_.contains(kSeedKey) && !ParseSeed(values_[kSeedKey])) {
      refusal_ = Fill(Localized(texts::kLinkRefused, language_), {SeedRefusal(kSeedKey, values_[kSeedKey], language_)});
      return Failed();
    }

    LessonLink link;
    std::array<std::int64_t, 4> v{};
    if (!Four(kStartKey, values_[kStartKey], kStartRanges, "X,Y,VX,VY", ',', v)) return Failed();
    link.Start = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
    if (values_.contains(kZoneKey)) {
      if (!Four(kZoneKey, values_[kZoneKey], kZoneRanges, "L,T,R,B", ',', v)) return Failed();
      // Equal borders pass, so a zone may have no width or height; only a left beyond the right or
      // a top beyond the bottom is refused.
      if (v[0] > v[2] || v[1] > v[3]) return Refuse(texts::kZoneOrder, {kZoneKey, Printable(values_[kZoneKey])});
      link.Zone = FrictionZone{static_cast<std::uint32_t>(v[0]), static_cast<std::uint32_t>(v[1]),
                               static_cast<std::uint32_t>(v[2]), static_cast<std::uint32_t>(v[3])};
    }
    std::int64_t n = 0;
    if (!One(kGravityKey, {kGravity.Min, kGravity.Max}, n)) return Failed();
    link.Controls.GravityLevel = static_cast<std::uint8_t>(n);
    if (!One(kFrictionKey, {kFriction.Min, kFriction.Max}, n)) return Failed();
    link.Controls.FrictionLevel = static_cast<std::uint8_t>(n);
    if (!One(kZoneSwitchKey, {0, 1}, n)) return Failed();
    link.Controls.ZoneSwitch = n == 1;
    if (!One(kGivenStartKey, {0, 1}, n)) return Failed();
    link.GivenStart = n == 1;
    if (!QuantityOf(kSelectedKey, link.Selected)) return Failed();
    // LinkQuery leaves kurve out when the curve shows the selected quantity, so its absence means
    // just that.
    link.Shown = link.Selected;
    if (values_.contains(kShownKey) && !QuantityOf(kShownKey, link.Shown)) return Failed();
    if (!One(kTicksKey, {0, static_cast<std::int64_t>(kMaxTicks)}, n)) return Failed();
    link.Ticks = static_cast<std::uint64_t>(n);

    // The diagram clears at a tick of the run, so its column is less than
    // the ticks run and within its width.
    if (values_[kColumnKey] != kRestartDue) {
      // n still holds the tick count read just before, so the ticks must be parsed ahead of the
      // column. With tick=3 the columns 0 to 2 are possible, unless the diagram is narrower; with
      // tick=0 the limit is -1 and only the restart word is left.
      const std::int64_t widest = dimensions::kDiagramWidth < n - 1 ? dimensions::kDiagramWidth : n - 1;
      if (widest < 0) return Refuse(texts::kNoneOf, {kColumnKey, Printable(values_[kColumnKey]), kRestartDue});
      if (!One(kColumnKey, {0, widest}, n)) return Failed();
      link.Column = static_cast<std::uint32_t>(n);
    }
    // Needs link.Ticks, which the spans must add up to.
    if (values_.contains(kHistoryKey) && !History(link)) return Failed();
    return {std::move(link), {}};
  }

 private:
  static bool Known(std::string_view key) {
    for (const std::string_view k : kLinkKeys)
      if (k == key) return true;
    for (const std::string_view k : kPageKeys)
      if (k == key) return true;
    return false;
  }

  // The inner Fill words the reason, the outer one sets it into the general refusal. Callers may
  // pass views of temporary strings, because the values are used up before the call returns and
  // refusal_ owns its text.
  ParsedLink Refuse(std::string_view text, std::initializer_list<std::string_view> values) {
    refusal_ = Fill(Localized(texts::kLinkRefused, language_), {Fill(Localized(text, language_), values)});
    return Failed();
  }
  ParsedLink Failed() const { return {std::nullopt, refusal_}; }

  // Returns false in every case, so that a failing check can report and return in one statement.
  bool NotWhole(std::string_view key, std::string_view text, Range range) {
    Refuse(texts::kNotWhole, {key, Printable(text), std::to_string(range.Min), std::to_string(range.Max)});
    return false;
  }

  bool One(std::string_view key, Range range, std::int64_t& out) {
    const std::optional<std::int64_t> value = Whole(values_[key], range);
    if (!value) return NotWhole(key, values_[key], range);
    out = *value;
    return true;
  }

  // On failure `out` may already hold the leading numbers, so callers must drop it. A wrong count
  // is refused with the whole text and the expected form, a bad number with that part and its own
  // range.
  bool Four(std::string_view key, std::string_view text, const std::array<Range, 4>& ranges, std::string_view form,
            char between, std::array<std::int64_t, 4>& out) {
    const std::vector<std::string_view> parts = SplitAt(text, between);
    if (parts.size() != 4) {
      Refuse(texts::kNotFourNumbers, {key, Printable(text), form});
      return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
      const std::optional<std::int64_t> value = Whole(parts[i], ranges[i]);
      if (!value) return NotWhole(key, parts[i], ranges[i]);
      out[i] = *value;
    }
    return true;
  }

  bool QuantityOf(std::string_view key, Quantity& out) {
    const std::optional<Quantity> q = QuantityNamed(values_[key]);
    if (!q) {
      std::string names;
      for (const QuantityNames& row : kQuantities) names.append(names.empty() ? "" : ", ").append(row.Option);
      Refuse(texts::kNoneOf, {key, Printable(values_[key]), names});
      return false;
    }
    out = *q;
    return true;
  }

  bool History(LessonLink& link) {
    // A span has at least one tick; an empty one is refused rather than skipped.
    constexpr std::array<Range, 4> kSpan = {Range{1, static_cast<std::int64_t>(kMaxTicks)},
                                            Range{kGravity.Min, kGravity.Max}, Range{kFriction.Min, kFriction.Max},
                                            Range{0, 1}};
    std::uint64_t sum = 0;
    for (const std::string_view span : SplitAt(values_[kHistoryKey], ',')) {
      std::array<std::int64_t, 4> v{};
      if (!Four(kHistoryKey, span, kSpan, "N.G.F.Z", '.', v)) return false;
      sum += static_cast<std::uint64_t>(v[0]);
      // Stops a long list early. The sum is then above kMaxTicks and so above link.Ticks, which
      // makes the comparison below refuse it.
      if (sum > kMaxTicks) break;
      link.History.push_back({static_cast<std::uint64_t>(v[0]),
                              {static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]), v[3] == 1}});
    }
    // For tick=10, spans of 4 and 6 ticks pass, while 4 and 5 are refused with the numbers 9 and
    // 10.
    if (sum == link.Ticks) return true;
    Refuse(texts::kLinkHistoryTicks, {std::to_string(sum), std::to_string(link.Ticks)});
    return false;
  }

  Language language_;
  // Keys and values are views into the query given to Read, so that text must outlive the reading.
  // The returned link holds only converted values.
  std::map<std::string_view, std::string_view> values_;
  std::string refusal_;
};

}  // namespace

std::optional<LessonLink> LinkOf(const Session& session) {
  const RunState& run = session.Run;
  const RunRecording& recording = run.Recording;
  const std::optional<Quantity> selected = session.Plotted();
  // A longer run gets no link either, since ParseLink would refuse its tick count.
  if (recording.Dropped() || recording.TickCount() > kMaxTicks || !selected) return std::nullopt;

  LessonLink link;
  const RunStart& start = recording.Begin();
  // Begin made these floats from whole numbers, so the casts lose no fraction.
  link.Start = {static_cast<int>(start.X), static_cast<int>(start.Y), static_cast<int>(start.Vx),
                static_cast<int>(start.Vy)};
  // Without a drawn zone the rectangle is the whole field; linking it would make the replay draw a
  // frame the run never had.
  if (run.ZoneDrawn) link.Zone = run.Reibungsrechteck;
  link.Controls = session.Step();
  link.GivenStart = session.Settings.GivenStart;
  link.Selected = *selected;
  // Empty as long as no tick has cleared the diagram; the selected quantity stands in then.
  link.Shown = run.DiagramShows.value_or(*selected);
  // A column beyond the width marks a requested restart, so Column stays empty and is written as
  // the restart word.
  if (static_cast<std::int64_t>(run.DiagrammX) <= run.Diagramm.Width()) link.Column = run.DiagrammX;
  link.Ticks = recording.TickCount();

  bool allControls = true;
  for (std::uint64_t t = 1; t <= link.Ticks; ++t) {
    const StepSettings& settings = recording.At(t).Settings;
    allControls = allControls && settings == link.Controls;
    // A change of settings opens a span with count 0 and the line below counts the tick in:
    // settings A, A, B give spans of 2 and 1.
    if (link.History.empty() || link.History.back().Settings != settings) link.History.push_back({0, settings});
    ++link.History.back().Count;
  }
  // The comparison is with the controls as they are now. A run with constant settings still keeps
  // its one span if a control was moved after the last tick.
  if (allControls) link.History.clear();
  return link;
}

std::string LinkQuery(const LessonLink& link) {
  std::string out;
  const StartValues& s = link.Start;
  Append(out, kStartKey, Numbers({s.X, s.Y, s.Vx, s.Vy}, ','));
  if (link.Zone)
    Append(out, kZoneKey, Numbers({link.Zone->Left, link.Zone->Top, link.Zone->Right, link.Zone->Bottom}, ','));
  Append(out, kGravityKey, std::to_string(link.Controls.GravityLevel));
  Append(out, kFrictionKey, std::to_string(link.Controls.FrictionLevel));
  Append(out, kZoneSwitchKey, link.Controls.ZoneSwitch ? "1" : "0");
  Append(out, kGivenStartKey, link.GivenStart ? "1" : "0");
  Append(out, kSelectedKey, NamesOf(link.Selected).Option);
  if (link.Shown != link.Selected) Append(out, kShownKey, NamesOf(link.Shown).Option);
  Append(out, kColumnKey, link.Column ? std::to_string(*link.Column) : std::string(kRestartDue));
  Append(out, kTicksKey, std::to_string(link.Ticks));
  if (!link.History.empty()) {
    std::string spans;
    for (const TickSpan& span : link.History) {
      if (!spans.empty()) spans += ',';
      spans += Numbers({static_cast<std::int64_t>(span.Count), span.Settings.GravityLevel, span.Settings.FrictionLevel,
                        span.Settings.ZoneSwitch ? 1 : 0},
                       '.');
    }
    Append(out, kHistoryKey, spans);
  }
  return out;
}

std::string LinkAddress(std::string_view page, const LessonLink& link) {
  return std::string(page) + "?" + LinkQuery(link);
}

// Unlike ParseLink, text without a '?' counts as having no query here. Unknown keys do ask for a
// link, so that ParseLink gets to refuse them by name.
bool AsksForLink(std::string_view address) {
  const auto mark = address.find('?');
  const std::string_view query = mark == std::string_view::npos ? std::string_view() : address.substr(mark + 1);
  if (query.empty()) return false;
  for (const std::string_view pair : SplitAt(query, '&')) {
    const std::string_view key = pair.substr(0, pair.find('='));
    bool pageKey = false;
    for (const std::string_view k : kPageKeys) pageKey = pageKey || k == key;
    if (!pageKey) return true;
  }
  return false;
}

ParsedLink ParseLink(std::string_view address, Language language) {
  const auto mark = address.find('?');
  return LinkReader(language).Read(mark == std::string_view::npos ? address : address.substr(mark + 1));
}

// Expects a link that keeps ParseLink's rules: a Column below Ticks, as the restart point is an
// unsigned difference, and a History that adds up to Ticks.
void OpenLink(Session& session, const LessonLink& link, const std::function<void(std::uint64_t)>& afterTick) {
  SessionSettings& settings = session.Settings;
  settings.GiveStart(link.Start);
  // Follows GiveStart so that the link's own value is the one that remains.
  settings.GivenStart = link.GivenStart;
  // The link's zone goes to this run alone, through start.GivenZone.
  settings.GivenZone.reset();
  settings.PlottedItem = static_cast<int>(link.Selected);

  // Both given, so the run draws nothing from the generator.
  NewRunSettings start;
  start.GivenStart = link.Start;
  start.ZoneSwitch = link.Zone.has_value();
  start.GivenZone = link.Zone;
  start.WindowWidth = settings.WindowWidth;
  RunState& run = session.Run;
  run.NeuStart(start, session.Generator);
  if (link.Ticks == 0) {
    // Until its first tick a run's diagram still shows the run before,
    // which the link does not hold: white, as before any run.
    run.Diagramm = Picture(run.Diagramm.Width(), run.Diagramm.Height());
    run.Diagramm.Canvas();
    run.DiagramShows.reset();
  }

  // The diagram last cleared `Column` ticks before the end, so its restart
  // was asked for the tick before; with none, after the last.
  const std::uint64_t restartAfter = link.Column ? link.Ticks - *link.Column - 1 : link.Ticks;
  // Without a history, all ticks form one span under the final controls.
  const std::vector<TickSpan> spans =
      link.History.empty() ? std::vector<TickSpan>{{link.Ticks, link.Controls}} : link.History;
  std::uint64_t done = 0;
  // For tick=10 and column 3 the restart is due after tick 6: tick 7 clears to column 0, and ticks
  // 8 to 10 move on to 3.
  const auto restartIfDue = [&] {
    if (done == restartAfter) run.RequestDiagramRestart(settings.WindowWidth);
  };
  // Covers a restart due before the first tick, which no block of ticks ends on.
  restartIfDue();
  for (const TickSpan& span : spans) {
    for (std::uint64_t left = span.Count; left > 0;) {
      // Cuts a span where the restart falls, since Ticks cannot be interrupted: ten ticks with the
      // restart after 6 run as 6 and 4. The first test keeps the unsigned difference from wrapping
      // and the count from being 0, which would loop forever.
      const std::uint64_t count = done < restartAfter && restartAfter - done < left ? restartAfter - done : left;
      const std::uint64_t before = done;
      // Ticks numbers its ticks from 1 in each call, so `before` is added to give the run's own
      // count. Without a callback an empty function is passed, because a wrapper would look
      // callable and then call nothing. Plotting Shown makes the last clear note the linked curve.
      run.Ticks(span.Settings, link.Shown, count,
                afterTick ? std::function<void(std::uint64_t)>([&](std::uint64_t n) { afterTick(before + n); })
                          : std::function<void(std::uint64_t)>());
      done += count;
      left -= count;
      restartIfDue();
    }
  }

  // The replay took its settings from the spans, so the controls are set only now, to what they
  // showed when the link was made.
  settings.GravityLevel = link.Controls.GravityLevel;
  settings.FrictionLevel = link.Controls.FrictionLevel;
  settings.ZoneSwitch = link.Controls.ZoneSwitch;
  // The command toggles, so giving it to a session already paused would set it running.
  if (!session.Pace.Paused()) session.Pace.Apply(PaceCommand::PauseOrResume);
}
