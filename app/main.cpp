#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Spielfeld");
  window.setFixedSize(688, 453);
  window.show();
  return app.exec();
}
