#include "services/ui/archivo_calculo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QSaveFile>
#include <QStatusBar>
#include <algorithm>
#include <functional>
#include <vector>

#include "services/core/configuracion.h"
#include "services/core/encriptador.h"
#include "services/core/mensajes.h"
#include "services/core/numeros.h"
#include "services/core/recomendacion.h"
#include "services/ui/lista_combo.h"
#include "services/ui/ventana_calculo.h"
#include "services/ui/ventanas.h"

namespace ArchivoCalculo {

namespace {

// Check-box states as stored in the file: 0 clear, 1 ticked, 2 greyed.
int EstadoGuardado(Qt::CheckState s) {
  switch (s) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}
Qt::CheckState EstadoQt(int v) {
  return v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

int Avisar(const QString& texto, const QString& titulo, int icono = kIconoInformacion) {
  return modNorvik::MostrarMensaje(texto, kBotonAceptar, titulo, icono);
}

// Line 1: only shown, never parsed. Spelled with characters the file can hold
// (some locales put a narrow no-break space in their times).
QString FechaHora() {
  const QLocale l;
  const QDateTime ahora = QDateTime::currentDateTime();
  QString s = l.toString(ahora.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
              ahora.time().toString(QStringLiteral("HH:mm:ss"));
  for (QChar& c : s) {
    bool ok = false;
    CodificarWindows1252(QString(c), &ok);
    if (!ok || c.isSpace()) c = QLatin1Char(' ');
  }
  return s;
}

void MarcarArchivo(QWidget* ventana, const QString& ruta, const QString& fecha) {
  if (!ventana) return;
  EscribirBarraEstado(ventana, ruta + QStringLiteral(" - ") + fecha);
  ventana->setProperty("sArchivo", ruta);
}

EscritorDatos& EscritorEnUso() {
  static EscritorDatos escritor;
  return escritor;
}

qint64 EscribirDatos(QIODevice& destino, const QByteArray& datos) {
  const EscritorDatos& escritor = EscritorEnUso();
  return escritor ? escritor(destino, datos) : destino.write(datos);
}

double NumeroDe(QWidget* ventana, const QString& nombre) {
  QWidget* c = BuscarControl(ventana, nombre);
  return c ? modFunciones::ValorDoble(TextoControl(c)) : 0.0;
}

}  // namespace

void RecogerControles(QWidget* ventana, QStringList& nombres, QStringList& valores) {
  for (const ControlVentana& c : ControlesVentana(ventana)) {
    if (!c.Guardar()) continue;
    QString valor;
    switch (c.Tipo) {
      case TipoControl::CajaTexto:
      case TipoControl::Etiqueta: {
        // A blank box comes back blank: as 0 it would pass the checks that
        // ask for a value, and fail those that want more than 0, that the
        // user never met. The reader puts an empty value back as it is.
        const QString texto = TextoControl(c.Control);
        valor = texto.trimmed().isEmpty() ? QString()
                                          : modNorvik::ValorTexto(modFunciones::ValorDoble(texto));
        break;
      }
      case TipoControl::Casilla:
        valor = QString::number(EstadoGuardado(static_cast<QCheckBox*>(c.Control)->checkState()));
        break;
      case TipoControl::Opcion:
        if (!static_cast<QAbstractButton*>(c.Control)->isChecked()) continue;
        valor = QString::number(c.Indice < 0 ? 0 : c.Indice);
        break;
      case TipoControl::Combo: {
        auto* cb = static_cast<QComboBox*>(c.Control);
        valor = cb->currentIndex() < 0 ? QString() : cb->itemText(cb->currentIndex());
        break;
      }
      default: continue;
    }
    nombres << c.Nombre;
    valores << valor;
  }
}

void RecogerPerdidas(const PerdidasCalculo& perdidas, QStringList& nombres, QStringList& valores) {
  AgregarPerdidas(nombres, valores, perdidas.Bloque, perdidas.Completo);
}

ResultadoGrabar GrabarCalculo(QWidget* ventana, const QString& carpeta, const QString& nombre,
                              const QString& codigo, const QStringList& nombres,
                              const QStringList& valores) {
  GuardarCarpeta(carpeta);
  if (const auto mensaje = ComprobarNombre(nombre)) {
    Avisar(*mensaje, kTituloGrabar);
    return ResultadoGrabar::Seguir;
  }
  const QString ruta = QDir(carpeta).absoluteFilePath(NombreArchivo(codigo, nombre));
  if (QFileInfo::exists(ruta) &&
      modNorvik::MostrarMensaje(
          QStringLiteral("El fichero que intenta grabar ya existe. ¿Desea sobreescribirlo?"),
          kBotonesSiNo, QStringLiteral("Guardar cálculo"), kIconoPregunta) != kRespuestaSi)
    return ResultadoGrabar::Seguir;

  const QString fecha = FechaHora();
  QString error;
  const auto datos = Componer({fecha, codigo, nombres, valores}, EncriptadorGlobal(), &error);
  if (!datos) {
    Avisar(error + QStringLiteral("\nEl cálculo no se ha grabado."), kTituloGrabar, kIconoError);
    return ResultadoGrabar::Seguir;
  }
  // Written beside the old file and renamed over it only when complete.
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly) || EscribirDatos(archivo, *datos) != datos->size() ||
      !archivo.commit()) {
    Avisar(QStringLiteral("No se pudo grabar el cálculo en\n") + ruta + QStringLiteral("\n") +
               archivo.errorString() +
               QStringLiteral("\nEl archivo que hubiera con ese nombre no se ha modificado."),
           kTituloGrabar, kIconoError);
    return ResultadoGrabar::Seguir;
  }
  Avisar(QStringLiteral("Cálculo grabado."), kTituloGrabar);
  MarcarArchivo(ventana, ruta, fecha);
  return ResultadoGrabar::Grabado;
}

void InstalarEscritorDatos(EscritorDatos escritor) {
  EscritorEnUso() = std::move(escritor);
}

bool AbrirCalculo(QWidget* ventana, const QString& codigo, const QString& ruta,
                  PerdidasCalculo* perdidas) {
  if (!ventana) return false;
  if (!QFileInfo(ruta).isReadable()) {
    Avisar(QStringLiteral("No se puede leer el archivo indicado:\n") + ruta, kTituloAbrir);
    return false;
  }
  // Beyond the size of any calculation file it is refused unread, as not one.
  const std::optional<QByteArray> datos = LeerArchivoCifrado(ruta);
  const auto leido = datos ? Leer(*datos, EncriptadorGlobal(), codigo)
                           : std::variant<Contenido, FalloLectura>(FalloLectura::Danado);
  if (!std::holds_alternative<Contenido>(leido)) {
    Avisar(kNoValido, kTituloAbrir);
    return false;
  }
  const Contenido& c = std::get<Contenido>(leido);

  // Everything is resolved and checked before the window changes, so a
  // damaged file leaves it as it was.
  const QList<ControlVentana> controles = ControlesVentana(ventana);
  const QChar decimal = Regional().Decimal;
  std::vector<std::function<void()>> pasos;
  std::vector<std::pair<QWidget*, QString>> cajas;
  std::vector<std::pair<QComboBox*, QString>> aislamientos;

  BloquePerdidas bloque = perdidas ? perdidas->Bloque : BloquePerdidas{};
  bool enPerdidas = false;
  bool valido = true;

  for (int k = 0; k < c.Nombres.size() && valido; ++k) {
    const QString& nombre = c.Nombres[k];
    const QString& valor = c.Valores[k];
    if (nombre == kMarcaPerdidas) {
      enPerdidas = true;
      continue;
    }
    if (enPerdidas) {
      if (perdidas) valido = AplicarPerdida(bloque, nombre, valor, perdidas->Completo);
      continue;
    }
    // Only what the window saves is restored: a file cannot write into a
    // result label or any other control it never held.
    const auto it = std::find_if(controles.begin(), controles.end(), [&](const ControlVentana& x) {
      return x.Nombre == nombre && x.Guardar();
    });
    if (it == controles.end()) continue;
    const QString numero = AjustarSeparadorNumero(valor, decimal);
    QWidget* w = it->Control;
    switch (it->Tipo) {
      case TipoControl::CajaTexto:
        cajas.emplace_back(w, numero);
        pasos.push_back([w, numero] { FijarTextoControl(w, numero); });
        break;
      case TipoControl::Etiqueta:
        pasos.push_back([w, numero] { FijarTextoControl(w, numero); });
        break;
      case TipoControl::Casilla: {
        // Checked before it becomes an int: a stored 1e300 has no int value.
        const std::optional<double> v = LeerNumero(valor);
        if (!v || (*v != 0 && *v != 1 && *v != 2)) {
          valido = false;
          break;
        }
        const Qt::CheckState s = EstadoQt(static_cast<int>(*v));
        auto* casilla = static_cast<QCheckBox*>(w);
        pasos.push_back([casilla, s] { casilla->setCheckState(s); });
        break;
      }
      case TipoControl::Opcion: {
        // An array of options: the element whose index is the value.
        QAbstractButton* elegido = nullptr;
        if (const std::optional<double> v = LeerNumero(valor)) {
          for (const ControlVentana& x : controles)
            // A lone option (no array) is written as element 0.
            if (x.Nombre == nombre && x.Tipo == TipoControl::Opcion && x.Guardar() &&
                static_cast<double>(std::max(x.Indice, 0)) == *v) {
              elegido = static_cast<QAbstractButton*>(x.Control);
              break;
            }
        }
        if (!elegido) valido = false;
        pasos.push_back([elegido] { elegido->setChecked(true); });
        break;
      }
      case TipoControl::Combo: {
        auto* cb = static_cast<QComboBox*>(w);
        if (nombre.startsWith(QLatin1String("cboAislamiento")))
          aislamientos.emplace_back(cb, valor);
        else
          pasos.push_back([cb, valor] {
            ListaDeCombo lista(cb);
            modFunciones::SeleccionarPorTexto(lista, valor);
          });
        break;
      }
      default: break;
    }
  }
  if (!valido) {
    Avisar(kNoValido, kTituloAbrir);
    return false;
  }

  for (const auto& paso : pasos) paso();
  // Restoring an option may run a handler that writes into a box restored
  // before it ("Suponer hi =" writes 2000 into txtHi): the file's value wins.
  for (const auto& [caja, texto] : cajas)
    if (TextoControl(caja) != texto) FijarTextoControl(caja, texto);

  if (perdidas) perdidas->Bloque = bloque;

  for (const auto& [combo, producto] : aislamientos) {
    const double temperatura = NumeroDe(ventana, QStringLiteral("txtTemperaturaI"));
    if (codigo.startsWith(QLatin1Char('A'))) {
      auto* unidad = qobject_cast<QComboBox*>(BuscarControl(ventana, QStringLiteral("cboUnidad")));
      modNorvik::BuscarRecomendados(QStringLiteral("T"), temperatura,
                                    unidad ? unidad->currentText() : QString(),
                                    NumeroDe(ventana, QStringLiteral("txtCalibre")));
    } else {
      modNorvik::BuscarRecomendados(QStringLiteral("E"), temperatura, QString(), 0);
    }
    ListaDeCombo lista(combo);
    modNorvik::LlenarComboRecomendados(lista);
    modFunciones::SeleccionarPorTexto(lista, producto);
  }

  MarcarArchivo(ventana, ruta, c.Fecha);
  return true;
}

// The dialog spells the application "Norvik"; the store ignores letter case.
QString CarpetaGuardada() {
  return LeerConfiguracion(QStringLiteral("Norvik"), kSeccionConfig, kClaveDirDlg);
}
void GuardarCarpeta(const QString& carpeta) {
  GuardarConfiguracion(QStringLiteral("Norvik"), kSeccionConfig, kClaveDirDlg, carpeta);
}

void EscribirBarraEstado(QWidget* ventana, const QString& texto) {
  auto* barra = ventana->findChild<QStatusBar*>(QStringLiteral("stBar"));
  if (!barra) return;
  // Panel 1 is the bar's first label when the window gave it panels.
  if (auto* panel = barra->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    panel->setText(texto);
  else
    barra->showMessage(texto);
}

}  // namespace ArchivoCalculo

namespace modNorvik {

bool GuardarCalculo(QWidget* ventana, const QString& codigo,
                    const std::optional<ArchivoCalculo::PerdidasCalculo>& perdidas) {
  QStringList nombres, valores;
  ArchivoCalculo::RecogerControles(ventana, nombres, valores);
  if (perdidas) ArchivoCalculo::RecogerPerdidas(*perdidas, nombres, valores);
  PeticionDialogoArchivo p;
  p.pFormulario = ventana;
  p.pAccion = QStringLiteral("G");
  p.pTipo = codigo;
  p.pCampos = &nombres;
  p.pValores = &valores;
  // A cancelled save keeps Cambios: the close question and printing rely on it.
  const bool grabado = AbrirDialogoArchivo(p);
  if (grabado) ventana->setProperty("Cambios", false);
  return grabado;
}

void AbrirCalculoInicial() {
  QStringList args = QCoreApplication::arguments();
  if (args.size() < 2) return;
  args.removeFirst();
  // An unquoted path with blanks arrives split in several arguments.
  AbrirCalculoInicial(args.join(QLatin1Char(' ')));
}

void AbrirCalculoInicial(const QString& argumento) {
  using ArchivoCalculo::OrdenInicial;
  const OrdenInicial orden = ArchivoCalculo::InterpretarLineaOrdenes(argumento);
  switch (orden.accion) {
    case OrdenInicial::Accion::Nada: return;
    case OrdenInicial::Accion::Avisar:
      MostrarMensaje(orden.mensaje, kBotonAceptar, ArchivoCalculo::kTituloAbrir, kIconoInformacion);
      return;
    case OrdenInicial::Accion::Abrir:
      if (VentanaCalculo* v = VentanaDeCalculo(orden.codigo))
        v->Inicia(orden.ruta);
      else
        MostrarMensaje(ArchivoCalculo::kNoValido, kBotonAceptar, ArchivoCalculo::kTituloAbrir,
                       kIconoInformacion);
      return;
  }
}

bool EliminarCalculoDeVentana(QWidget* ventana) {
  const QString ruta = ventana->property("sArchivo").toString();
  if (ruta.isEmpty()) return false;
  const QString titulo = QStringLiteral("Eliminar cálculo");
  if (MostrarMensaje(QStringLiteral("¿Desea eliminar definitivamente el cálculo ") + ruta +
                         QStringLiteral("?"),
                     kBotonesSiNo, titulo, kIconoPregunta) != kRespuestaSi)
    return false;
  QFile archivo(ruta);
  // A file someone else already removed is as good as deleted.
  if (archivo.exists() && !archivo.remove()) {
    MostrarMensaje(QStringLiteral("No se pudo eliminar el cálculo ") + ruta + QStringLiteral("\n") +
                       archivo.errorString(),
                   kBotonAceptar, titulo, kIconoError);
    return false;
  }
  return true;
}

}  // namespace modNorvik
