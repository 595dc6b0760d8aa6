/*
 * Builds the page's layout description as one JSON text, from the program's compile-time tables
 * and the texts of one language. A small writer appends to a string and places the commas itself,
 * so the function below only names keys and values in order. Nothing checks the nesting: each
 * bracket opened has to be closed by hand, with the matching character. The page gets the result
 * through sf_layout.
 */
#include "web/layout_json.h"

#include <string_view>

#include "common/dimensions.h"
#include "common/english.h"
#include "common/layout.h"
#include "diagram/quantity.h"
#include "output/readout.h"
#include "run/run_pace.h"

namespace {

// Appends JSON left to right; each call returns the writer, so calls chain. Key must be followed
// by exactly one value.
class Json {
 public:
  Json& Raw(std::string_view text) {
    out_ += text;
    return *this;
  }
  // Quotes the text and escapes only the quote and the backslash, so control characters such as a
  // newline must not occur in it. Going byte by byte is fine for UTF-8, whose multi-byte
  // characters contain neither of the two.
  Json& String(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
      if (c == '"' || c == '\\') out_ += '\\';
      out_ += c;
    }
    out_ += '"';
    return *this;
  }
  Json& Key(std::string_view key) {
    Separate();
    String(key).Raw(":");
    // The value after the colon must not get a comma: Open would otherwise turn "look": into
    // "look":,{.
    first_ = true;
    return *this;
  }
  Json& Member(std::string_view key, std::string_view text) {
    Key(key).String(text);
    // Raw and String leave the flag alone, so it is reset here for the next member to get its
    // comma.
    first_ = false;
    return *this;
  }
  Json& Member(std::string_view key, int number) {
    Key(key).Raw(std::to_string(number));
    first_ = false;
    return *this;
  }
  Json& Open(char bracket) {
    Separate();
    out_ += bracket;
    first_ = true;
    return *this;
  }
  Json& Close(char bracket) {
    out_ += bracket;
    // The closed object or array was itself an element of what surrounds it, so whatever follows
    // needs a comma, even after an empty "[]".
    first_ = false;
    return *this;
  }
  Json& Item(std::string_view text) {
    Separate();
    String(text);
    return *this;
  }
  std::string Text() const { return out_; }

 private:
  void Separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  std::string out_;
  // True where the next element needs no comma. One flag serves every depth, since Close always
  // returns to a container that already has an element.
  bool first_ = true;
};

// The least a finger can hit, in CSS pixels, as accessibility guidance
// asks of every target on a touch screen.
constexpr int kTouchTargetPixels = 24;

}  // namespace

std::string LayoutJson(Language language) {
  // Tables hold the German text, which is also the key for the translation. Control names bypass
  // this, since the page reports controls back by them.
  const auto say = [language](std::string_view german) { return Localized(german, language); };
  Json j;
  j.Open('{');
  for (const LanguageName& name : kLanguages) {
    // Exactly the entry with this Id writes the member; a language absent from kLanguages would
    // leave "language" out.
    if (name.Id == language) j.Member("language", name.Option);
  }
  j.Member("decimalMark", DecimalMarkOf(language) == ',' ? std::string_view(",") : std::string_view("."));
  j.Member("caption", say(layout::kCaption));
  j.Member("width", dimensions::kClientWidth).Member("height", dimensions::kClientHeight);
  const layout::Look& look = layout::kLook;
  j.Key("look").Open('{').Member("fontPixels", look.FontPixels).Member("itemIndent", look.ItemIndent);
  j.Member("lineHeight", look.LineHeight).Member("groupFrameTop", look.GroupFrameTop);
  j.Member("selectorItemTop", look.SelectorItemTop).Member("spinArrowsWidth", look.SpinArrowsWidth).Close('}');
  j.Key("controls").Open('[');
  for (const layout::Place& p : layout::kControls) {
    j.Open('{').Member("name", p.Name).Member("parent", p.Parent).Member("left", p.Left).Member("top", p.Top);
    j.Member("width", p.Width).Member("height", p.Height).Member("caption", say(p.Caption)).Close('}');
  }
  j.Close(']');
  j.Key("numbers").Open('[');
  for (const layout::NumberRange& n : layout::kNumbers) {
    j.Open('{').Member("name", n.Name).Member("min", n.Min).Member("max", n.Max).Member("initial", n.Initial);
    j.Close('}');
  }
  j.Close(']');
  j.Key("accessible").Open('[');
  for (const layout::AccessibleText& a : layout::kAccessibleTexts) {
    j.Open('{').Member("name", a.Name).Member("accessibleName", say(a.AccessibleName)).Close('}');
  }
  j.Close(']');
  j.Key("labels").Open('[');
  for (const layout::LabelFor& l : layout::kLabels)
    j.Open('{').Member("label", l.Label).Member("control", l.Control).Close('}');
  j.Close(']');
  j.Key("menu").Open('{').Member("copyPicture", say(layout::kCopyPicture)).Member("copyLink", say(texts::kCopyLink));
  j.Member("savePicture", say(layout::kSavePicture)).Member("saveMeasurements", say(layout::kSaveMeasurements));
  j.Member("measurementsFile", say(layout::kMeasurementsFile));
  // Nested inside "menu": after its Close the following members belong to the menu again.
  j.Key("pictureFiles").Open('{');
  for (const layout::PictureFile& f : layout::kPictureFiles) j.Member(f.Name, say(f.FileName));
  j.Close('}');
  j.Member("singleStep", say(RunPace::kStepEntry)).Member("slowMotion", say(RunPace::kSlowMotionEntry));
  j.Member("help", say(texts::kHelp)).Close('}');
  j.Key("texts").Open('{').Member("clipboardUnavailable", say(texts::kClipboardUnavailable));
  j.Member("clipboardRefused", say(texts::kClipboardRefused)).Member("pointer", say(texts::kPointerShowsNumbers));
  j.Member("seedAbout", say(texts::kSeedAbout)).Member("seedHint", say(texts::kSeedHint));
  j.Member("helpTitle", say(texts::kHelpTitle)).Member("cancel", say(texts::kCancel));
  j.Member("close", say(texts::kClose)).Member("fullScreen", say(texts::kFullScreen));
  j.Member("runControls", say(texts::kRunControls)).Member("touch", say(texts::kTouchShowsNumbers)).Close('}');
  j.Member("touchTarget", kTouchTargetPixels);
  // Sent as numbers because the page hands them back to sf_pace_apply, which casts them to
  // PaceCommand.
  j.Key("paceCommands").Open('{').Member("pauseOrResume", static_cast<int>(PaceCommand::PauseOrResume));
  j.Member("singleStep", static_cast<int>(PaceCommand::SingleStep));
  j.Member("slowMotion", static_cast<int>(PaceCommand::SlowMotion)).Close('}');
  // The keys by the DOM's names: Alt's by the key's place (KeyK), so that
  // Option on a Mac, which changes the character, does too.
  j.Key("paceKeys").Open('[');
  for (const PaceKey& key : kPaceKeys) {
    // AltLetter has to be a capital, as in the DOM's codes: 'K' gives "KeyK".
    j.Open('{').Member("command", static_cast<int>(key.Command)).Member("code", "Key" + std::string(1, key.AltLetter));
    j.Close('}');
  }
  j.Close(']');
  j.Key("picturePaceKeys").Open('[');
  for (const PicturePaceKey& key : kPicturePaceKeys) {
    j.Open('{').Member("command", static_cast<int>(key.Command));
    // Any key but Space is written as "ArrowRight", so a further PictureKey needs its own case
    // here.
    j.Member("key", key.Key == PictureKey::Space ? " " : "ArrowRight").Close('}');
  }
  j.Close(']');
  j.Member("paceKeysHint", PaceKeysHint(language));
  j.Key("tabOrder").Open('[');
  for (const std::string_view name : layout::kTabOrder) j.Item(name);
  j.Close(']');
  j.Member("firstFocus", layout::kFirstFocus);
  j.Key("quantities").Open('[');
  for (const QuantityNames& q : kQuantities) j.Item(q.Caption);
  j.Close(']');
  j.Member("firstPlotted", static_cast<int>(kFirstPlotted));
  j.Close('}');
  return j.Text();
}
