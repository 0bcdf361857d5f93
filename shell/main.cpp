#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("Kelvane - Cálculos de Aislamiento Térmico Industrial"));
  w.resize(1024, 720);
  w.show();
  return app.exec();
}
