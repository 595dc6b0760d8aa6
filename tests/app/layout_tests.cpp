// The window's layout: its properties, the controls' defaults, geometry,
// tab order, stacking and labels.

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include <QSet>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <string_view>

#include "common/layout.h"
#include "window_fixture.h"

namespace window_test {

// Compares the open window with literal values and with the tables in layout: places and parents
// from kControls, label targets from kLabels. The geometry check takes its rows from the same
// table, so a control added there is tested without a change here, while defaults, tab order and
// stacking are written out by hand. One check leaves the window aside and tests the table against
// itself, for controls that stick out of their parent or cover each other. Controls are found by
// object name, which therefore has to match the name in the table.
class LayoutTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void windowProperties();
  void controlDefaults();
  void geometry_data();
  void geometry();
  void tableFits();
  void tabOrder();
  void stacking_data();
  void stacking();
  void labels();
};

void LayoutTests::windowProperties() {
  QCOMPARE(form_->windowTitle(), QStringLiteral("Spielfeld"));
  QCOMPARE(form_->size(), QSize(688, 453));
  QCOMPARE(form_->minimumSize(), QSize(688, 453));
  QCOMPARE(form_->maximumSize(), QSize(688, 453));
  QCOMPARE(form_->frameGeometry().topLeft(), QPoint(250, 107));
  QVERIFY(form_->OuterWidth() >= 688);

  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

  QCOMPARE(form_->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));

  // The selector's first item stands the layout's indent inside its frame,
  // as the page's does.
  TRadioGroup* selector = form_->DiagrammRadioGroup;
  QStyleOptionGroupBox option;
  option.initFrom(selector);
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.text = selector->title();
  const QRect inside =
      selector->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, selector);
  QCOMPARE(selector->Item(0)->x(), inside.left() + layout::kLook.ItemIndent);

  // One font for every control, 8 points at 96 dpi, whichever family stands
  // in; the page's style takes the same size from the layout.
  static_assert(layout::kLook.FontPixels == 11);
  const auto controls = form_->findChildren<QWidget*>();
  QVERIFY(!controls.isEmpty());
  for (const QWidget* control : controls) {
    QCOMPARE(control->font().pixelSize(), layout::kLook.FontPixels);
    QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(!control->font().bold());
  }
}

void LayoutTests::controlDefaults() {
  QVERIFY(timerActiveAtStart_);
  // 50 ms between ticks makes 20 ticks a second at normal speed.
  QCOMPARE(form_->FlugTimer->interval(), 50);

  QCOMPARE(form_->StartButton->text(), QStringLiteral("NeuStart"));
  QCOMPARE(form_->ReibungsrechteckCheckBox->text(), QStringLiteral("Reibungsrechteck"));
  QVERIFY(!form_->ReibungsrechteckCheckBox->isChecked());
  QCOMPARE(form_->VorgabeCheckBox->text(), QStringLiteral("Startwerte vorgeben"));
  QVERIFY(!form_->VorgabeCheckBox->isChecked());
  QCOMPARE(form_->GroupBox1->title(), QStringLiteral("Startposition    Geschwindigkeit"));
  QCOMPARE(form_->Label1->text(), QStringLiteral("Gravitation"));
  QCOMPARE(form_->Label2->text(), QStringLiteral("Reibung"));
  QCOMPARE(form_->Label3->text(), QStringLiteral("X:"));
  QCOMPARE(form_->Label4->text(), QStringLiteral("Y:"));
  QCOMPARE(form_->Label7->text(), QStringLiteral("X:"));
  QCOMPARE(form_->Label8->text(), QStringLiteral("Y:"));
  QCOMPARE(form_->Panel1->frameShadow(), QFrame::Raised);
  QCOMPARE(form_->Panel1->lineWidth(), 1);

  struct Spin {
    TSpinEdit* edit;
    int min, max;
    QString text;
  };
  // The position fields start at their lower limit, 21, and the speed fields in the middle of -10
  // to 10. The text is compared as well as the limits, since it is what the user sees.
  for (const Spin& spin :
       {Spin{form_->XposSpinEdit, 21, 412, QStringLiteral("21")},
        Spin{form_->YposSpinEdit, 21, 359, QStringLiteral("21")}, Spin{form_->VxSpinEdit, -10, 10, QStringLiteral("0")},
        Spin{form_->VySpinEdit, -10, 10, QStringLiteral("0")}}) {
    QCOMPARE(spin.edit->MinValue(), spin.min);
    QCOMPARE(spin.edit->MaxValue(), spin.max);
    QCOMPARE(spin.edit->Text(), spin.text);
  }

  for (TTrackBar* slider : {form_->GravitationTrackBar, form_->ReibungTrackBar}) {
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 10);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(slider->tickInterval(), 1);
    QCOMPARE(slider->singleStep(), 1);
    // With a page step of 1 the page keys move as far as the arrow keys, one of the eleven
    // positions at a time.
    QCOMPARE(slider->pageStep(), 1);
  }
  QCOMPARE(form_->GravitationTrackBar->Position(), 5);
  QCOMPARE(form_->ReibungTrackBar->Position(), 0);

  QCOMPARE(form_->DiagrammRadioGroup->title(), QStringLiteral("Diagramm"));
  const QStringList items{"x(t)", "y(t)", "vx(t)", "vy(t)", "v(t)"};
  // A wrong count ends the test here, before the loop asks for an item that does not exist.
  QCOMPARE(form_->DiagrammRadioGroup->ItemCount(), items.size());
  for (int i = 0; i < items.size(); ++i) {
    QCOMPARE(form_->DiagrammRadioGroup->Item(i)->text(), items[i]);
    // One row.
    QCOMPARE(form_->DiagrammRadioGroup->Item(i)->y(), form_->DiagrammRadioGroup->Item(0)->y());
    // Equal y and growing x together mean one row in the order of the list.
    if (i > 0) {
      QVERIFY(form_->DiagrammRadioGroup->Item(i)->x() > form_->DiagrammRadioGroup->Item(i - 1)->x());
    }
  }
  QCOMPARE(form_->DiagrammRadioGroup->ItemIndex(), 1);
}

void LayoutTests::geometry_data() {
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("rect");
  for (const layout::Place& place : layout::kControls) {
    // A string_view need not end in a null character, so the length is passed along with the data.
    const QString name = QString::fromLatin1(place.Name.data(), static_cast<qsizetype>(place.Name.size()));
    // The row's tag is more than a title: geometry() reads it back to find the control.
    QTest::newRow(name.toLatin1().constData())
        << QString::fromLatin1(place.Parent.data(), static_cast<qsizetype>(place.Parent.size()))
        << QRect(place.Left, place.Top, place.Width, place.Height);
  }
}

// Every control where the layout table puts it, in its parent.
void LayoutTests::geometry() {
  QFETCH(QString, parent);
  QFETCH(QRect, rect);
  const QWidget* control = form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(control != nullptr);
  // For a control placed directly in the window, the parent in the table is the window's own
  // object name.
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->pos(), rect.topLeft());
  // A negative width in the table marks a label that sizes itself. QRect keeps it: built with
  // width -1, it returns -1 from width().
  if (rect.width() >= 0) {
    QCOMPARE(control->size(), rect.size());
  } else {
    // The labels' sizes follow their captions in the font in use.
    const auto* label = qobject_cast<const QLabel*>(control);
    QVERIFY(label != nullptr);
    // A lower bound is enough here: the caption must not be cut off, whatever margin the label
    // adds.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    QVERIFY(label->height() >= label->fontMetrics().height());
  }
}

// The table itself: each control inside its parent's client area, and no two
// controls of one parent on top of each other, but where the window stacks
// them on purpose (the field's last column over the diagram, the selector
// over the field's top corner). The selector, 257 wide from column 432,
// reaches one column past the window's edge, which clips it.
void LayoutTests::tableFits() {
  // A size left open in the table counts as 1, so such a label is tested by the pixel at its top
  // left corner.
  const auto box = [](const layout::Place& p) {
    return QRect(p.Left, p.Top, p.Width >= 0 ? p.Width : 1, p.Height >= 0 ? p.Height : 1);
  };
  // Places are relative to the parent, so the parent's own box starts at 0,0 wherever it lies in
  // the window.
  const auto parentBox = [](std::string_view parent) {
    if (parent == layout::kWindow) return QRect(0, 0, dimensions::kClientWidth, dimensions::kClientHeight);
    const layout::Place& p = layout::Control(parent);
    return QRect(0, 0, p.Width, p.Height);
  };
  // Pairs that may overlap, each written once as "upper+lower".
  const QSet<QString> stackedOnPurpose{QStringLiteral("SpielfeldImage+DiagrammImage"),
                                       QStringLiteral("DiagrammRadioGroup+SpielfeldImage")};
  for (const layout::Place& a : layout::kControls) {
    const QString aName = QString::fromLatin1(a.Name.data(), static_cast<qsizetype>(a.Name.size()));
    // 432 + 257 = 689 is one more than the client width of 688, so the selector's box loses its
    // last column for this test alone; the overlap test below uses the full box.
    const QRect inParent = aName == QStringLiteral("DiagrammRadioGroup") ? box(a).adjusted(0, 0, -1, 0) : box(a);
    QVERIFY2(parentBox(a.Parent).contains(inParent), qPrintable(aName));
    for (const layout::Place& b : layout::kControls) {
      // Boxes with different parents have different origins and cannot be compared. The addresses
      // tell a control from itself.
      if (&a == &b || a.Parent != b.Parent || !box(a).intersects(box(b))) continue;
      const QString bName = QString::fromLatin1(b.Name.data(), static_cast<qsizetype>(b.Name.size()));
      // The two loops meet a pair in both orders while the set holds it in one, so both spellings
      // are looked up.
      QVERIFY2(stackedOnPurpose.contains(aName + u'+' + bName) || stackedOnPurpose.contains(bName + u'+' + aName),
               qPrintable(aName + QStringLiteral(" overlaps ") + bName));
    }
  }
}

void LayoutTests::tabOrder() {
  // The pictures after the selector, so that the keyboard reaches their
  // numbers and keys, then round again.
  const QStringList expected{"ReibungTrackBar", "StartButton",   "ReibungsrechteckCheckBox",
                             "VorgabeCheckBox", "XposSpinEdit",  "YposSpinEdit",
                             "VxSpinEdit",      "VySpinEdit",    "DiagrammRadioGroup",
                             "SpielfeldImage",  "DiagrammImage", "GravitationTrackBar"};
  const QStringList names = expected;
  // The named control that holds, or contains, the focus.
  const auto focusedControl = [&]() -> QString {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
      if (names.contains(w->objectName())) return w->objectName();
    }
    return QStringLiteral("(none)");
  };

  form_->GravitationTrackBar->setFocus(Qt::TabFocusReason);
  QCOMPARE(focusedControl(), QStringLiteral("GravitationTrackBar"));
  for (const QString& next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedControl(), next);
  }
}

void LayoutTests::stacking_data() {
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<QString>("control");
  // Client coordinates.
  QTest::newRow("shared column, diagram rows") << QPoint(432, 200) << "SpielfeldImage";
  // The client area is 453 high, so 452 is its last row.
  QTest::newRow("shared column, bottom row") << QPoint(432, 452) << "SpielfeldImage";
  // Column 432 belongs to both pictures and the field wins there; one column further right the
  // diagram must show.
  QTest::newRow("diagram's second column") << QPoint(433, 200) << "DiagrammImage";
  // The same shared column higher up, where the selector lies over the field.
  QTest::newRow("selector over the field") << QPoint(432, 90) << "DiagrammRadioGroup";
  QTest::newRow("selector over the gap") << QPoint(600, 80) << "DiagrammRadioGroup";
  QTest::newRow("panel") << QPoint(3, 3) << "Panel1";
  QTest::newRow("field's first row") << QPoint(10, 73) << "SpielfeldImage";
}

void LayoutTests::stacking() {
  QFETCH(QPoint, point);
  QFETCH(QString, control);
  // childAt returns the innermost child, perhaps a radio button, so the loop climbs to the control
  // that sits directly in the window.
  QWidget* hit = form_->childAt(point);
  while (hit != nullptr && hit->parentWidget() != form_.get()) hit = hit->parentWidget();
  QVERIFY(hit != nullptr);
  QCOMPARE(hit->objectName(), control);
}

// Each label names the control of the layout's table, as the page's do,
// unless the control has a name of its own: the spin edits' "X:" and "Y:"
// would be read before "Startposition X".
void LayoutTests::labels() {
  for (const layout::LabelFor& row : layout::kLabels) {
    const auto* label =
        form_->findChild<QLabel*>(QString::fromUtf8(row.Label.data(), static_cast<qsizetype>(row.Label.size())));
    QVERIFY(label != nullptr);
    const QString control = QString::fromUtf8(row.Control.data(), static_cast<qsizetype>(row.Control.size()));
    const bool ownName = control.endsWith(QLatin1String("SpinEdit"));
    QCOMPARE(label->buddy() != nullptr ? label->buddy()->objectName() : QString(), ownName ? QString() : control);
  }
}

}  // namespace window_test

QTEST_MAIN(window_test::LayoutTests)
#include "layout_tests.moc"
