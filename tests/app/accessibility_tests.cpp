// The window as a screen reader sees it through Qt's accessibility: every
// control with a role and a name, the numbers as values, the labels linked
// to what they label.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QtTest>
#include <vector>

#include "window_fixture.h"

namespace window_test {
namespace {

// Checks the form that the fixture builds through Qt's accessibility interfaces instead of through
// the widgets' own getters. One table-driven test looks up a control by path and compares its
// role, name, value and whether it has a description, while a walk over the whole tree catches
// nodes that the table leaves out. The remaining tests cover the link from a slider to its label
// and how a spin edit's announced value follows its text. Qt Test pairs a slot with the one named
// like it plus _data and runs it once for each row.
QString RoleName(QAccessible::Role role) { return QString::number(int(role), 16); }

}  // namespace

class AccessibilityTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void controls_data();
  void controls();
  void everyControlHasRoleAndName();
  void labelledOnlyWhereTheLabelIsTheName();
  void focusStartsAtNeuStart();
  void announcementsAreNotificationsInAStatusBar();
  void spinEditValue_data();
  void spinEditValue();

 private:
  // A control by object name, or "DiagrammRadioGroup/2" for an item.
  QObject* Control(const QString& path) const;
};

// Yields null for an unknown name, which controls() checks before going on. A path with one slash
// goes to the radio group whatever stands before the slash. The form needs its own case because
// findChild searches only descendants.
QObject* AccessibilityTests::Control(const QString& path) const {
  const QStringList parts = path.split(u'/');
  if (parts.size() == 2) return form_->DiagrammRadioGroup->Item(parts[1].toInt());
  if (path == form_->objectName()) return form_.get();
  return form_->findChild<QObject*>(path);
}

void AccessibilityTests::controls_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QVariant>("value");  // invalid: no value
  QTest::addColumn<bool>("described");

  const auto row = [](const char* control, QAccessible::Role role, const char* name, QVariant value = {},
                      bool described = false) {
    QTest::newRow(control) << QString::fromLatin1(control) << int(role) << QString::fromUtf8(name) << value
                           << described;
  };
  row("SpielfeldForm", QAccessible::Window, "Spielfeld");
  row("Panel1", QAccessible::Pane, "Einstellungen");
  row("StartButton", QAccessible::Button, "NeuStart");
  row("ReibungsrechteckCheckBox", QAccessible::CheckBox, "Reibungsrechteck");
  row("VorgabeCheckBox", QAccessible::CheckBox, "Startwerte vorgeben");
  row("GroupBox1", QAccessible::Grouping, "Startposition und Geschwindigkeit");
  row("XposSpinEdit", QAccessible::SpinBox, "Startposition X", 21);
  row("YposSpinEdit", QAccessible::SpinBox, "Startposition Y", 21);
  row("VxSpinEdit", QAccessible::SpinBox, "Geschwindigkeit X", 0);
  row("VySpinEdit", QAccessible::SpinBox, "Geschwindigkeit Y", 0);
  row("Label3", QAccessible::StaticText, "X:");
  row("Label1", QAccessible::StaticText, "Gravitation");
  row("GravitationTrackBar", QAccessible::Slider, "Gravitation", 5, true);
  row("ReibungTrackBar", QAccessible::Slider, "Reibung", 0, true);
  row("DiagrammRadioGroup", QAccessible::Grouping, "Diagramm");
  row("DiagrammRadioGroup/0", QAccessible::RadioButton, "x(t)");
  row("DiagrammRadioGroup/4", QAccessible::RadioButton, "v(t)");
  row("SpielfeldImage", QAccessible::Graphic, "Spielfeld", {}, true);
  row("DiagrammImage", QAccessible::Graphic, "Diagramm", {}, true);
  row("Announcer", QAccessible::StatusBar, "Meldungen");
}

void AccessibilityTests::controls() {
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(QVariant, value);
  QFETCH(bool, described);
  QObject* object = Control(control);
  QVERIFY(object != nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  QVERIFY(accessible != nullptr);
  // Compared as hexadecimal text, so that a mismatch prints role numbers as Qt's enum lists them,
  // a slider as 33 for example.
  QCOMPARE(RoleName(accessible->role()), RoleName(QAccessible::Role(role)));
  QCOMPARE(accessible->text(QAccessible::Name), name);
  QCOMPARE(!accessible->text(QAccessible::Description).isEmpty(), described);
  QAccessibleValueInterface* number = accessible->valueInterface();
  // A missing value interface and one whose current value is invalid both count as no value. Once
  // this passes, a valid expected value guarantees that number is not null below.
  QCOMPARE(number != nullptr && number->currentValue().isValid(), value.isValid());
  if (value.isValid()) QCOMPARE(number->currentValue().toInt(), value.toInt());
}

void AccessibilityTests::everyControlHasRoleAndName() {
  // The whole tree, as a screen reader walks it.
  std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(form_.get())};
  int visited = 0;
  while (!open.empty()) {
    QAccessibleInterface* node = open.back();
    open.pop_back();
    ++visited;
    const QString where = node->object() != nullptr ? node->object()->objectName() : QStringLiteral("?");
    QVERIFY2(node->role() != QAccessible::NoRole && node->role() != QAccessible::Client &&
                 node->role() != QAccessible::Border,
             qPrintable(QStringLiteral("%1 has no role of its own (%2)").arg(where, RoleName(node->role()))));
    QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where + QStringLiteral(" has no name")));
    for (int i = 0; i < node->childCount(); ++i) open.push_back(node->child(i));
  }
  // The window, its 20 controls (all but the timer), the five items and the
  // announcer, which holds no notification before its first text.
  QCOMPARE(visited, 27);
}

void AccessibilityTests::labelledOnlyWhereTheLabelIsTheName() {
  // A spin edit labelled "X:" as well as named "Startposition X" is read
  // "X: Startposition X"; its group box labels it, as Qt links every
  // control in a group box to it.
  const std::pair<QObject*, QObject*> pairs[] = {{form_->GravitationTrackBar, form_->Label1},
                                                 {form_->ReibungTrackBar, form_->Label2},
                                                 {form_->XposSpinEdit, form_->GroupBox1},
                                                 {form_->VySpinEdit, form_->GroupBox1}};
  for (const auto& [control, label] : pairs) {
    const auto labels = QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), label);
  }
}

void AccessibilityTests::focusStartsAtNeuStart() {
  // At the top left, where a sighted user starts reading; not at the first
  // control of the tab order, the slider.
  QCOMPARE(QApplication::focusWidget(), form_->StartButton);
}

void AccessibilityTests::announcementsAreNotificationsInAStatusBar() {
  // Shown anew with each text, the notification is what a screen reader
  // speaks; in a status bar without its role's name.
  form_->Announcements->Say(QStringLiteral("angehalten"));
  form_->Announcements->Say(QStringLiteral("weiter"));
  auto* notice = form_->Announcements->findChild<QWidget*>(QStringLiteral("Announcement"));
  QVERIFY(notice != nullptr && notice->isVisible());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
  QCOMPARE(RoleName(accessible->role()), RoleName(QAccessible::Notification));
  QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("weiter"));
  QCOMPARE(RoleName(accessible->parent()->role()), RoleName(QAccessible::StatusBar));
  // Nothing of it shows.
  QVERIFY(form_->Announcements->size().isEmpty() && notice->size().isEmpty());
}

void AccessibilityTests::spinEditValue_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("value");
  QTest::newRow("a number") << "300" << 300;
  // 900 exceeds the maximum of 412 but is expected unchanged, since setting the text alone does
  // not clamp it.
  QTest::newRow("beyond the range, before the focus leaves") << "900" << 900;
  QTest::newRow("not a number: the minimum") << "abc" << 21;
  QTest::newRow("empty: the minimum") << "" << 21;
}

void AccessibilityTests::spinEditValue() {
  QFETCH(QString, text);
  QFETCH(int, value);
  // The value announced is the one the next new run reads.
  TSpinEdit* edit = form_->XposSpinEdit;
  // Fetched before the text changes, so the later reads also show that the interface follows the
  // edit.
  QAccessibleValueInterface* number = QAccessible::queryAccessibleInterface(edit)->valueInterface();
  QVERIFY(number != nullptr);
  QCOMPARE(number->minimumValue().toInt(), 21);
  QCOMPARE(number->maximumValue().toInt(), 412);
  edit->SetText(text);
  QCOMPARE(number->currentValue().toInt(), value);
  QCOMPARE(edit->Value(), value);
  // Set through assistive technology, a number is pulled into the range.
  number->setCurrentValue(9999);
  // 9999 ends as the maximum, 412. The text is compared because it is what the field shows.
  QCOMPARE(edit->Text(), QStringLiteral("412"));
}

}  // namespace window_test

QTEST_MAIN(window_test::AccessibilityTests)
#include "accessibility_tests.moc"
