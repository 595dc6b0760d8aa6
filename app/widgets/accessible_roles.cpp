/*
 * Registers a factory with Qt that picks an accessibility role by class name, once per process
 * however often the installer is called.
 */
#include "app/widgets/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace {

QAccessibleInterface* RoleByClass(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("PictureView")) return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (className == QLatin1String("TPanel")) return new QAccessibleWidget(widget, QAccessible::Pane);
  // A plain top-level widget would be a "filler"; screen readers look for
  // the application's frame.
  if (className == QLatin1String("TSpielfeldForm")) return new QAccessibleWidget(widget, QAccessible::Window);
  // Null passes the object on: Qt asks its other factories, then retries with the superclass's
  // name, so subclasses of these three match too.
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
