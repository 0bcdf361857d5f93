/*
 * Shows the sales-offices movie. It is a fixed-size window with a drawn title bar, no minimize
 * button, and a movie player filling the rest, laid out in twips. Mostrar hands the guarded
 * pointer to MostrarInstanciaUnica along with a callback that loads movie 0 from the path built on
 * the program folder.
 */
#include "shell/frm_delegaciones.h"

#include <QPointer>

#include "services/ui/marco.h"
#include "services/ui/ventanas.h"
#include "shell/documentos.h"
#include "shell/reproductor_pelicula.h"
#include "shell/ventanas_hijas.h"

namespace {
// Reads null again once the window, which deletes itself on close, is gone.
QPointer<frmDelegaciones> g_instancia;
}  // namespace

frmDelegaciones::frmDelegaciones(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmDelegaciones"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(TwipsAPixeles(10230), TwipsAPixeles(7860));

  marco1_ = new Marco(this);
  marco1_->setObjectName(QStringLiteral("Marco1"));
  marco1_->setCaption(QStringLiteral("Delegaciones comerciales"));
  marco1_->setBotonMinimizar(false);

  swF_ = CrearReproductor(this);
  swF_->setObjectName(QStringLiteral("swF"));
  swF_->setGeometry(RectTwips(45, 525, 10140, 7245));
  setFixedSize(size());
  FijarOrdenDiseno(this);
}

frmDelegaciones* frmDelegaciones::Instancia() {
  return g_instancia;
}

frmDelegaciones* frmDelegaciones::Mostrar() {
  return MostrarInstanciaUnica(g_instancia, [](frmDelegaciones* d) {
    d->swF_->CargarPelicula(0, RutaPeliculaDelegaciones(CarpetaPrograma()));
  });
}
