#pragma once
// frmPedirValor: the small modal prompt for one value, a text (kind 0), a whole
// number (kind 1) or a decimal number (kind 2), with the keys typed into it
// filtered by kind. Cancelling gives the empty text.
#include <QDialog>
#include <QVariant>
#include <memory>

namespace Ui {
class frmPedirValor;
}

constexpr int kValorTexto = 0;
constexpr int kValorEntero = 1;
constexpr int kValorDecimal = 2;

class frmPedirValor : public QDialog {
  Q_OBJECT
 public:
  explicit frmPedirValor(QWidget* parent = nullptr);
  ~frmPedirValor() override;

  // A QString for kind 0 (trimmed), a qint16 for kind 1, a double for kind 2;
  // the empty QString when the user cancels or closes the prompt.
  QVariant PedirValor(const QString& Texto, int TipoValor, const QString& Titulo);

  // The loading steps of one call, without showing.
  void Cargar(const QString& Texto, int TipoValor, const QString& Titulo);
  QVariant Resultado() const { return resultado_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Aceptar();
  void Cancelar();

  std::unique_ptr<Ui::frmPedirValor> ui_;
  int tipoValor_ = kValorTexto;
  QVariant resultado_;
};

namespace modNorvik {
QVariant SolicitarValor(const QString& Texto, int TipoValor, const QString& Titulo);
}
