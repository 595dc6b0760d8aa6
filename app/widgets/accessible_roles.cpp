#include "app/widgets/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include "app/widgets/picture_view.h"

namespace {

// A picture's description is asked of the picture each time it is read:
// the numbers in it change at every tick.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return static_cast<const PictureView*>(widget())->Description();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* RoleByClass(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("PictureView")) return new PictureAccessible(static_cast<PictureView*>(widget));
  if (className == QLatin1String("TPanel")) return new QAccessibleWidget(widget, QAccessible::Pane);
  // A plain top-level widget would be a "filler"; screen readers look for
  // the application's frame.
  if (className == QLatin1String("TSpielfeldForm")) return new QAccessibleWidget(widget, QAccessible::Window);
  if (className == QLatin1String("Announcer")) return new QAccessibleWidget(widget, QAccessible::StatusBar);
  if (className == QLatin1String("Announcement")) return new QAccessibleWidget(widget, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(RoleByClass);
    return true;
  }();
  (void)installed;
}
