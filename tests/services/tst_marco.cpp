// The drawn title bar: its layout by the buttons shown, dragging with the top
// kept on the screen, and the edge lines of DibujarBordes.
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QtTest>

#include "services/ui/lista_ventanas.h"
#include "services/ui/marco.h"
#include "services/ui/ventanas.h"

namespace {

// Top-level 400×300 widget with a Marco child; w is declared first, so it exists before marco is
// built on w.get().
struct Ventana {
  std::unique_ptr<QWidget> w{new QWidget};
  Marco* marco = new Marco(w.get());
  Ventana() {
    w->resize(400, 300);
    marco->setObjectName("Marco1");
  }
};

// The local position is derived from the global one; press and release report the left button as
// the acting one, moves report none, and botones is the held-button state.
void Enviar(QWidget* w, QEvent::Type tipo, QPoint global, Qt::MouseButtons botones) {
  QMouseEvent e(tipo, w->mapFromGlobal(global), global,
                tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botones, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Presses on the bar, moves the pointer by each step in turn, releases.
void Arrastrar(Marco* m, const QList<QPoint>& pasos) {
  // Starts mid-bar and 10 px down, inside the 450-twip bar, which at the tests' 15 twips per pixel
  // is 30 px tall.
  QPoint g = m->mapToGlobal(QPoint(m->width() / 2, 10));
  Enviar(m, QEvent::MouseButtonPress, g, Qt::LeftButton);
  for (const QPoint& d : pasos) {
    g += d;
    Enviar(m, QEvent::MouseMove, g, Qt::LeftButton);
  }
  Enviar(m, QEvent::MouseButtonRelease, g, Qt::NoButton);
}

}  // namespace

class TstMarco : public QObject {
  Q_OBJECT

 private slots:
  void DisposicionSegunBotones_data() {
    QTest::addColumn<bool>("cerrar");
    QTest::addColumn<bool>("minimizar");
    QTest::addColumn<int>("reserva");
    // Reserva is twips kept free on the right for buttons: 600 with one or both buttons, 90 with
    // none.
    QTest::newRow("ambos") << true << true << 600;
    QTest::newRow("solo cerrar") << true << false << 600;
    QTest::newRow("ninguno (mensajes)") << false << false << 90;
  }
  void DisposicionSegunBotones() {
    QFETCH(bool, cerrar);
    QFETCH(bool, minimizar);
    QFETCH(int, reserva);
    Ventana v;
    v.marco->setBotonCerrar(cerrar);
    v.marco->setBotonMinimizar(minimizar);
    v.w->show();
    Marco* m = v.marco;
    QCOMPARE(m->geometry(), QRect(0, 0, 400, TwipsAPixeles(450)));
    QCOMPARE(m->ReservaBotones(), reserva);
    // A 400 px window is 6000 twips, so with 600 reserved the caption is 5400 twips, 360 px, wide.
    QCOMPARE(m->lblCaption()->width(), TwipsAPixeles(400 * 15 - reserva));
    QCOMPARE(m->BotonCerrar1()->isVisible(), cerrar);
    QCOMPARE(m->BotonMinimizar1()->isVisible(), minimizar);
    QCOMPARE(m->BotonCerrar1()->size(), QSize(TwipsAPixeles(240), TwipsAPixeles(210)));
    // The close button's right edge is 45 twips from the window's: 6000 - 240 - 45 = 5715;
    // minimise sits 30 twips further left, at 5715 - 270 = 5445; both positions hold even when the
    // buttons are hidden.
    QCOMPARE(m->BotonCerrar1()->x(), TwipsAPixeles(400 * 15 - 240 - 45));
    QCOMPARE(m->BotonMinimizar1()->x(), TwipsAPixeles(400 * 15 - 240 - 45 - 240 - 30));
    QCOMPARE(m->BotonCerrar1()->y(), TwipsAPixeles(60));
    // Right-aligned, Tahoma 9.75 bold.
    QVERIFY(m->lblCaption()->alignment() & Qt::AlignRight);
    QVERIFY(m->lblCaption()->font().bold());
  }

  void SigueElAnchoDeLaVentana() {
    Ventana v;
    v.w->show();
    v.w->resize(520, 300);
    QCOMPARE(v.marco->width(), 520);
    QCOMPARE(v.marco->BotonCerrar1()->x(), TwipsAPixeles(520 * 15 - 285));
    // The window itself shows no native bar.
    QVERIFY(v.w->windowFlags() & Qt::FramelessWindowHint);
  }

  void ValoresPorDefecto() {
    Marco m;
    QCOMPARE(m.Caption(), QString("FORM 1"));
    QCOMPARE(m.Alineamiento(), 1);
    QVERIFY(m.BotonCerrar() && m.BotonMinimizar());
    m.setAlineamiento(Marco::kCentro);
    QVERIFY(m.lblCaption()->alignment() & Qt::AlignHCenter);
  }

  void ArrastreLimitadoArribaYAbajo_data() {
    QTest::addColumn<QList<QPoint>>("pasos");
    QTest::addColumn<QPoint>("esperada");  // from (100, 200); INT_MAX: the lowest top allowed
    // Free moves land one pixel above the raw offset (200 + 50 gives 249); upward moves stop at 0,
    // downward ones at the lowest top INT_MAX stands for, and x has no limit (100 - 500 = -400).
    QTest::newRow("libre") << QList<QPoint>{{30, 50}} << QPoint(130, 250 - 1);
    QTest::newRow("sigue al puntero") << QList<QPoint>{{30, 50}, {5, 5}} << QPoint(135, 255 - 1);
    QTest::newRow("arriba del todo") << QList<QPoint>{{0, -500}} << QPoint(100, 0);
    // After hitting the top, the window still follows the pointer's net travel from the press:
    // -500 + 520 = 20, so 200 + 20 - 1 = 219, not 0 + 520.
    QTest::newRow("vuelve a bajar") << QList<QPoint>{{0, -500}, {0, 520}} << QPoint(100, 220 - 1);
    QTest::newRow("abajo del todo") << QList<QPoint>{{0, 5000}} << QPoint(100, INT_MAX);
    QTest::newRow("izquierda sin limite") << QList<QPoint>{{-500, 0}} << QPoint(-400, 199);
  }
  void ArrastreLimitadoArribaYAbajo() {
    QFETCH(QList<QPoint>, pasos);
    QFETCH(QPoint, esperada);
    // The lowest allowed top is the screen height less 1500 twips, converted back to pixels.
    const int abajo = TwipsAPixeles(PixelesATwips(AreaPantalla().height()) - 1500);
    if (esperada.y() == INT_MAX) esperada.setY(abajo);

    Ventana suelta;
    suelta.w->move(100, 200);
    suelta.w->show();
    Arrastrar(suelta.marco, pasos);
    QCOMPARE(suelta.w->pos(), esperada);

    // A child window moves inside the main window by the same rule.
    QMainWindow principal;
    auto* area = new QMdiArea;
    principal.setCentralWidget(area);
    principal.resize(1000, 900);
    principal.show();
    auto* hija = new Ventana;
    // release hands the widget to the subwindow, which then owns it; marco stays valid, and
    // deleting hija afterwards frees only its empty holder.
    QMdiSubWindow* sub = ComoVentanaHija(area, hija->w.release());
    sub->move(100, 200);
    sub->show();
    Arrastrar(hija->marco, pasos);
    QCOMPARE(sub->pos(), esperada);
    delete hija;
  }

  void MaximizadaNoSeArrastra() {
    Ventana v;
    v.w->showMaximized();
    // QTRY_VERIFY waits for the maximised state to arrive through the event loop before the drag.
    QTRY_VERIFY(v.w->isMaximized());
    const QPoint antes = v.w->pos();
    Arrastrar(v.marco, {{40, 40}});
    QCOMPARE(v.w->pos(), antes);
  }

  void DibujarBordes() {
    QWidget w;
    w.resize(120, 80);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x00));
    p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    w.setPalette(p);
    w.setAutoFillBackground(true);
    auto* etiqueta = new QLabel("x", &w);
    etiqueta->setObjectName("lblX");
    // An opaque control on the edges: the lines lie on the window, under it.
    auto* tapa = new QFrame(&w);
    tapa->setObjectName("Shape1");
    tapa->setGeometry(0, 60, 20, 20);
    tapa->setAutoFillBackground(true);
    QPalette pt = tapa->palette();
    pt.setColor(QPalette::Window, QColor(0xFF, 0x00, 0x00));
    tapa->setPalette(pt);
    modNorvik::DibujarBordes(&w);
    // Expected: white lines on the left edge, the WindowText colour on the top, the Window colour
    // inside, and the opaque red control still visible over the lines it covers.
    modNorvik::DibujarBordes(&w);  // a second call adds nothing
    w.show();
    const QImage imagen = w.grab().toImage();
    QCOMPARE(imagen.pixelColor(0, 40), QColor(Qt::white));
    QCOMPARE(imagen.pixelColor(60, 0), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(imagen.pixelColor(60, 40), QColor(0x80, 0x80, 0x00));
    QCOMPARE(imagen.pixelColor(0, 70), QColor(0xFF, 0x00, 0x00));
    // The lines are no control of the window.
    QCOMPARE(ControlesVentana(&w).size(), 2);
  }
};

QTEST_MAIN(TstMarco)
#include "tst_marco.moc"
