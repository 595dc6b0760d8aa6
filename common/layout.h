#pragma once

#include <cstdlib>
#include <string_view>

#include "common/dimensions.h"

// The window's controls: where each lies in its parent's client area (in
// pixels at 96 dpi), its caption, and the ranges of the ones that hold a
// number. The window builds itself from these tables, the layout tests and
// the GUI monkey find the controls through them, and the browser page is
// laid out from them, so a position or a range is written only here.
namespace layout {

// A lookup below reaches this only for a name its table lacks. It is no
// constant expression, so such a name does not compile where the result is
// needed at compile time; at run time it ends the program. (Not a throw:
// the page is built without exceptions.)
[[noreturn]] inline void NotInTheTable(const char* /*what*/) { std::abort(); }

inline constexpr std::string_view kWindow = "SpielfeldForm";
inline constexpr std::string_view kCaption = "Spielfeld";

struct Place {
  std::string_view Name;
  std::string_view Parent;  // kWindow, or another control of this table
  int Left = 0;
  int Top = 0;
  // -1: a label, which sizes itself to its caption in the font in use.
  int Width = -1;
  int Height = -1;
  std::string_view Caption;
};

// Bottom-most first, as the window stacks them: the field lies above the
// diagram where the two share column 432, the panel and the selector above
// both.
inline constexpr Place kControls[] = {
    {"DiagrammImage", kWindow, dimensions::kDiagramLeft, dimensions::kDiagramTop, dimensions::kDiagramWidth,
     dimensions::kDiagramHeight, ""},
    {"SpielfeldImage", kWindow, dimensions::kFieldLeft, dimensions::kFieldTop, dimensions::kFieldWidth,
     dimensions::kFieldHeight, ""},
    {"Panel1", kWindow, 0, 0, dimensions::kClientWidth, dimensions::kPanelHeight, ""},
    {"StartButton", "Panel1", 16, 24, 75, 25, "NeuStart"},
    {"ReibungsrechteckCheckBox", "Panel1", 112, 12, 113, 17, "Reibungsrechteck"},
    {"VorgabeCheckBox", "Panel1", 112, 40, 129, 17, "Startwerte vorgeben"},
    // Four blanks between the words place each heading over its column.
    {"GroupBox1", "Panel1", 256, 2, 161, 68, "Startposition    Geschwindigkeit"},
    {"XposSpinEdit", "GroupBox1", 24, 16, 49, 22, ""},
    {"Label3", "GroupBox1", 8, 21, -1, -1, "X:"},
    {"YposSpinEdit", "GroupBox1", 24, 40, 49, 22, ""},
    {"Label4", "GroupBox1", 8, 44, -1, -1, "Y:"},
    {"VxSpinEdit", "GroupBox1", 104, 16, 49, 22, ""},
    {"Label7", "GroupBox1", 88, 21, -1, -1, "X:"},
    {"VySpinEdit", "GroupBox1", 104, 40, 49, 22, ""},
    {"Label8", "GroupBox1", 88, 44, -1, -1, "Y:"},
    {"GravitationTrackBar", "Panel1", 437, 24, 100, 30, ""},
    {"Label1", "Panel1", 462, 10, -1, -1, "Gravitation"},
    {"ReibungTrackBar", "Panel1", 554, 24, 100, 30, ""},
    {"Label2", "Panel1", 584, 10, -1, -1, "Reibung"},
    {"DiagrammRadioGroup", kWindow, dimensions::kSelectorLeft, dimensions::kSelectorTop, dimensions::kSelectorWidth,
     dimensions::kSelectorHeight, "Diagramm"},
};

// The control of that name; naming one that is not in the table does not
// compile where the result is needed at compile time.
constexpr const Place& Control(std::string_view name) {
  for (const Place& place : kControls) {
    if (place.Name == name) return place;
  }
  NotInTheTable("no control of that name");
}

struct ClientPoint {
  int X = 0;
  int Y = 0;
};

// The top-left corner of a control in the window's client area.
constexpr ClientPoint InClientArea(std::string_view name) {
  ClientPoint at;
  for (std::string_view n = name; n != kWindow;) {
    const Place& place = Control(n);
    at.X += place.Left;
    at.Y += place.Top;
    n = place.Parent;
  }
  return at;
}

// The window's look in the numbers its controls and the page share, in
// window pixels. The window sets the font and the selector's indent itself
// and takes the rest from its style; the page draws all of them.
struct Look {
  int FontPixels = 11;       // the window's font
  int ItemIndent = 4;        // between the selector's frame and its first item
  int LineHeight = 13;       // a caption's line: labels, group headings
  int GroupFrameTop = 13;    // a group box's frame, below its heading
  int SelectorItemTop = 17;  // the selector's frame and items, below its heading
  int SpinArrowsWidth = 14;  // a spin edit's column of arrows
};
inline constexpr Look kLook{};

// A control that holds a whole number: its range and its value at start.
struct NumberRange {
  std::string_view Name;
  int Min = 0;
  int Max = 0;
  int Initial = 0;
};

// A given start centre lies within the walls: up to the field's size less
// the ball's radius and one, as a drawn start does.
inline constexpr NumberRange kNumbers[] = {
    {"XposSpinEdit", 21, dimensions::kFieldWidth - 21, 21},
    {"YposSpinEdit", 21, dimensions::kFieldHeight - 21, 21},
    {"VxSpinEdit", -10, 10, 0},
    {"VySpinEdit", -10, 10, 0},
    {"GravitationTrackBar", 0, 10, 5},
    {"ReibungTrackBar", 0, 10, 0},
};

constexpr const NumberRange& Numbers(std::string_view name) {
  for (const NumberRange& range : kNumbers) {
    if (range.Name == name) return range;
  }
  NotInTheTable("no number control of that name");
}

// A control's number at start, always found while compiling.
consteval int InitialOf(std::string_view name) { return Numbers(name).Initial; }

// What a screen reader is told of a control beyond its caption: the labels
// "X:" and "Y:" alone do not tell the four edits apart, and a picture has
// no caption at all.
struct AccessibleText {
  std::string_view Name;
  std::string_view AccessibleName;
};

inline constexpr AccessibleText kAccessibleTexts[] = {
    {"Panel1", "Einstellungen"},
    // Spoken, the caption's blanks would be a pause between the headings.
    {"GroupBox1", "Startposition und Geschwindigkeit"},
    {"XposSpinEdit", "Startposition X"},
    {"YposSpinEdit", "Startposition Y"},
    {"VxSpinEdit", "Geschwindigkeit X"},
    {"VySpinEdit", "Geschwindigkeit Y"},
    // Their descriptions give the run's numbers of the moment
    // (output/screen_reader_texts.h).
    {"SpielfeldImage", "Spielfeld"},
    {"DiagrammImage", "Diagramm"},
};

constexpr const AccessibleText& Accessible(std::string_view name) {
  for (const AccessibleText& text : kAccessibleTexts) {
    if (text.Name == name) return text;
  }
  NotInTheTable("no accessible text for that control");
}

// The control each label names: a screen reader reads a slider's label as
// its name.
struct LabelFor {
  std::string_view Label;
  std::string_view Control;
};

inline constexpr LabelFor kLabels[] = {
    {"Label1", "GravitationTrackBar"}, {"Label2", "ReibungTrackBar"}, {"Label3", "XposSpinEdit"},
    {"Label4", "YposSpinEdit"},        {"Label7", "VxSpinEdit"},      {"Label8", "VySpinEdit"},
};

// The pictures' context menu, and the file names its saves propose.
inline constexpr std::string_view kCopyPicture = "Bild kopieren";
inline constexpr std::string_view kSavePicture = "Bild speichern…";
inline constexpr std::string_view kSaveMeasurements = "Messwerte speichern…";
inline constexpr std::string_view kMeasurementsFile = "messwerte.csv";

struct PictureFile {
  std::string_view Name;
  std::string_view FileName;
};

inline constexpr PictureFile kPictureFiles[] = {
    {"SpielfeldImage", "spielfeld.png"},
    {"DiagrammImage", "diagramm.png"},
};

constexpr std::string_view PictureFileName(std::string_view name) {
  for (const PictureFile& file : kPictureFiles) {
    if (file.Name == name) return file.FileName;
  }
  NotInTheTable("no picture of that name");
}

// The tab order within the window, the selector entered at its selected
// item; the pictures last, so that the keyboard reaches their numbers and
// their keys.
inline constexpr std::string_view kTabOrder[] = {
    "GravitationTrackBar", "ReibungTrackBar",    "StartButton",    "ReibungsrechteckCheckBox",
    "VorgabeCheckBox",     "XposSpinEdit",       "YposSpinEdit",   "VxSpinEdit",
    "VySpinEdit",          "DiagrammRadioGroup", "SpielfeldImage", "DiagrammImage",
};

// Where the focus is when the window opens: at the top left, where a
// sighted user starts reading.
inline constexpr std::string_view kFirstFocus = "StartButton";

}  // namespace layout
