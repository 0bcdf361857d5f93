// A control the code reads by name but its window lacks reads as nothing
// (a blank text, 0, no choice) without any error. Every name the calculation
// windows' code reads must therefore be one their .ui files design.
//
// The names read are found in the sources as the literals that follow the
// controls' naming convention: a kind in lower case and a capital or a digit
// ("txtCalibre", "optHi_0"), or a designer's default ("Marco1"). Where a
// literal stands decides what it must match:
//   - in a window's own files (frm_calculo_a1.*, calculo_a1.*): that window's .ui;
//   - in code shared by several windows: the .ui of at least one window whose
//     sources include it (the frames treat every control as optional); code
//     no window includes (the report, the file reader) serves them all;
//   - followed by ", <n>)", as an option array is read: the element "<name>_<n>";
//   - joined to a number ("lblResultado" + n) or tested with startsWith: the
//     start of some name.
// The names the windows hand the frame at run time (their settings and check
// tables) must each be in the window's own .ui.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/ventanas_programa.h"
#include "services/ui/ventana_calculo.h"
#include "shell/frm_calculo.h"

namespace {

const QDir kRaiz(QStringLiteral(KELVANE_FUENTES));

const QStringList kCarpetasVentanas{
    QStringLiteral("pipes_steady"), QStringLiteral("pipes_transient"),
    QStringLiteral("equipment_steady"), QStringLiteral("equipment_transient")};

// The frame's code, and the code that reads any calculation window by name.
const QStringList kCodigoComun{QStringLiteral("shell/frm_calculo.h"),
                               QStringLiteral("shell/frm_calculo.cpp"),
                               QStringLiteral("shell/comprobaciones.h"),
                               QStringLiteral("shell/comprobaciones.cpp"),
                               QStringLiteral("shell/resultado_fila.cpp"),
                               QStringLiteral("shell/plantilla.h"),
                               QStringLiteral("shell/plantilla.cpp"),
                               QStringLiteral("shell/boton_info.h"),
                               QStringLiteral("shell/boton_info.cpp"),
                               QStringLiteral("services/ui/formularios.h"),
                               QStringLiteral("services/ui/formularios.cpp"),
                               QStringLiteral("services/ui/archivo_calculo.cpp")};

// Controls made in code rather than designed: the frame's status bar and the
// information button's own button.
const QSet<QString> kHechosEnCodigo{QStringLiteral("stBar"), QStringLiteral("cmdVerTabla")};

// A name literal, the startsWith( before it, and what follows it: " + " or ", <n>)".
const QRegularExpression kLiteral(
    QStringLiteral(R"((startsWith\(\s*(?:QLatin1String|QStringLiteral)?\(?)?)"
                   R"re("((?:txt|lbl|opt|chk|cbo|cmd|fra|fr|tab|ss|st)[A-Z0-9]\w*|)re"
                   R"re((?:Marco|BotonInfo|Label|Shape)\d+)")re"
                   R"((?:\)?\s*(\+)|\)?\s*,\s*(\d+)\s*\))?)"));
const QRegularExpression kInclude(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                  QRegularExpression::MultilineOption);

QString Leer(const QString& relativa) {
  QFile f(kRaiz.filePath(relativa));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

struct Diseno {
  QSet<QString> nombres;  // every control, an array element ("optHi_0") also by its array's name
  QSet<QString> arrays;   // the arrays' names ("optHi")
  QStringList cabeceras;  // of the widgets it promotes, which its window includes
};

// The controls of a .ui file. An element carries its index in the property "indice".
Diseno LeerDiseno(const QString& relativa) {
  Diseno d;
  QXmlStreamReader xml(Leer(relativa));
  QStringList abiertos;   // the elements open, innermost last
  QStringList controles;  // the widgets open, innermost last
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QString elemento = xml.name().toString();
      const QString nombre = xml.attributes().value(QStringLiteral("name")).toString();
      if (elemento == QStringLiteral("widget")) {
        d.nombres.insert(nombre);
        controles.push_back(nombre);
      } else if (elemento == QStringLiteral("header")) {
        d.cabeceras << xml.readElementText();
        continue;
      } else if (elemento == QStringLiteral("property") && nombre == QStringLiteral("indice") &&
                 abiertos.last() == QStringLiteral("widget")) {
        abiertos.push_back(elemento);
        xml.readNextStartElement();  // <number>, read to its end
        const QString sufijo = QLatin1Char('_') + xml.readElementText();
        if (controles.last().endsWith(sufijo)) {
          d.arrays.insert(controles.last().chopped(sufijo.size()));
          d.nombres.insert(controles.last().chopped(sufijo.size()));
        }
        continue;
      }
      abiertos.push_back(elemento);
    } else if (xml.isEndElement()) {
      if (abiertos.isEmpty()) continue;
      if (abiertos.last() == QStringLiteral("widget")) controles.pop_back();
      abiertos.pop_back();
    }
  }
  EXPECT_FALSE(xml.hasError()) << relativa.toStdString() << ": " << xml.errorString().toStdString();
  return d;
}

// The project's files a file includes, directly or through the files they include.
class Inclusiones {
 public:
  QSet<QString> Alcanzados(const QStringList& desde) {
    QSet<QString> vistos;
    QStringList pendientes = desde;
    while (!pendientes.isEmpty()) {
      const QString archivo = pendientes.takeLast();
      if (vistos.contains(archivo) || !kRaiz.exists(archivo)) continue;
      vistos.insert(archivo);
      pendientes += Directos(archivo);
    }
    return vistos;
  }

 private:
  const QStringList& Directos(const QString& archivo) {
    auto it = directos_.find(archivo);
    if (it == directos_.end()) {
      QStringList incluidos;
      for (const auto& m : kInclude.globalMatch(Leer(archivo))) incluidos << m.captured(1);
      it = directos_.insert(archivo, incluidos);
    }
    return *it;
  }
  QHash<QString, QStringList> directos_;
};

struct Ventana {
  QString codigo;  // "A1"
  QString carpeta;
  Diseno diseno;
  QSet<QString> alcance;  // the files its own files include
};

std::vector<Ventana> VentanasRegistradas() {
  RegistrarVentanasDelPrograma();
  Inclusiones inclusiones;
  std::vector<Ventana> ventanas;
  for (const QString& codigo : TiposVentanaRegistrados()) {
    const QString base = QStringLiteral("frm_calculo_") + codigo.toLower();
    for (const QString& carpeta : kCarpetasVentanas) {
      const QString ui = carpeta + QLatin1Char('/') + base + QStringLiteral(".ui");
      if (!kRaiz.exists(ui)) continue;
      const QString propio = carpeta + QLatin1Char('/') + base;
      Diseno diseno = LeerDiseno(ui);
      const QSet<QString> alcance =
          inclusiones.Alcanzados(diseno.cabeceras + QStringList{propio + QStringLiteral(".h"),
                                                                propio + QStringLiteral(".cpp")});
      ventanas.push_back({codigo, carpeta, std::move(diseno), alcance});
    }
  }
  return ventanas;
}

// The windows a file's names must be found in: its own window, or those that
// include it (or its header), or else every window.
std::vector<const Ventana*> Servidas(const QString& archivo, const std::vector<Ventana>& ventanas) {
  const QFileInfo info(archivo);
  const QString base = info.completeBaseName();
  std::vector<const Ventana*> servidas;
  for (const Ventana& v : ventanas) {
    const QString codigo = v.codigo.toLower();
    if (info.path() == v.carpeta && (base == QStringLiteral("frm_calculo_") + codigo ||
                                     base == QStringLiteral("calculo_") + codigo)) {
      return {&v};
    }
  }
  const QString cabecera = info.path() + QLatin1Char('/') + base + QStringLiteral(".h");
  for (const Ventana& v : ventanas) {
    if (v.alcance.contains(archivo) || v.alcance.contains(cabecera)) servidas.push_back(&v);
  }
  if (servidas.empty()) {
    for (const Ventana& v : ventanas) servidas.push_back(&v);
  }
  return servidas;
}

QStringList ArchivosLeidos() {
  QStringList archivos = kCodigoComun;
  for (const QString& carpeta : kCarpetasVentanas) {
    QDirIterator it(kRaiz.filePath(carpeta), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files);
    while (it.hasNext()) archivos << kRaiz.relativeFilePath(it.next());
  }
  return archivos;
}

QString Codigos(const std::vector<const Ventana*>& ventanas) {
  QStringList codigos;
  for (const Ventana* v : ventanas) codigos << v->codigo;
  return codigos.join(QLatin1Char(' '));
}

TEST(NombresControles, EveryNameTheCodeReadsIsDesignedInAWindowItServes) {
  const std::vector<Ventana> ventanas = VentanasRegistradas();
  ASSERT_EQ(ventanas.size(), static_cast<std::size_t>(TiposVentanaRegistrados().size()))
      << "every registered window has its .ui";
  const QStringList archivos = ArchivosLeidos();
  for (const QString& archivo : kCodigoComun)
    ASSERT_TRUE(kRaiz.exists(archivo)) << archivo.toStdString();

  QStringList faltan;
  int leidos = 0;
  for (const QString& archivo : archivos) {
    const QString texto = Leer(archivo);
    const std::vector<const Ventana*> servidas = Servidas(archivo, ventanas);
    for (const auto& m : kLiteral.globalMatch(texto)) {
      ++leidos;
      const QString nombre = m.captured(2);
      const bool comienzo = m.hasCaptured(1) || m.hasCaptured(3);
      const QString elemento =
          m.hasCaptured(4) ? nombre + QLatin1Char('_') + m.captured(4) : QString();
      const bool hallado =
          kHechosEnCodigo.contains(nombre) ||
          std::any_of(servidas.begin(), servidas.end(), [&](const Ventana* v) {
            const QSet<QString>& designados = v->diseno.nombres;
            if (comienzo) {
              return std::any_of(designados.begin(), designados.end(),
                                 [&](const QString& n) { return n.startsWith(nombre); });
            }
            // A number after a name that is no array is some other argument.
            if (!elemento.isEmpty() && v->diseno.arrays.contains(nombre)) {
              return designados.contains(elemento);
            }
            return designados.contains(nombre);
          });
      if (!hallado) {
        const auto linea = texto.left(m.capturedStart(2)).count(QLatin1Char('\n')) + 1;
        faltan << QStringLiteral("%1:%2 %3 (in %4)")
                      .arg(archivo)
                      .arg(linea)
                      .arg(elemento.isEmpty() ? nombre : elemento, Codigos(servidas));
      }
    }
  }
  EXPECT_GT(leidos, 0) << "the sources were not found under " << KELVANE_FUENTES;
  EXPECT_TRUE(faltan.isEmpty()) << "names no .ui designs:\n" << faltan.join('\n').toStdString();
}

// A window's check table, a member the frame keeps to itself.
struct TablaDeVentana : FrmCalculo {
  static const TablaComprobaciones& De(const FrmCalculo& v) {
    return (v.*&TablaDeVentana::Comprobaciones)();
  }
};

TEST(NombresControles, TheSettingsAndChecksOfEveryWindowNameItsOwnControls) {
  const std::vector<Ventana> ventanas = VentanasRegistradas();
  QStringList faltan;
  for (const Ventana& v : ventanas) {
    std::unique_ptr<VentanaCalculo> hecha(VentanaDeCalculo(v.codigo));
    const auto* frame = dynamic_cast<const FrmCalculo*>(hecha.get());
    ASSERT_NE(frame, nullptr) << v.codigo.toStdString();
    const ConfiguracionVentana& c = frame->Configuracion();
    QStringList nombres =
        c.Resultados + c.ListasAislamiento + c.RefrescarVistaAlSalir + c.EstrecharAlSalir;
    for (const QStringList& fila : c.ResultadosFila) nombres += fila;
    for (const auto& [etiqueta, texto] : c.TextosAntesDeFilas) nombres << etiqueta;
    for (const Comprobacion& k : TablaDeVentana::De(*frame)) nombres << k.Control;
    for (const QString& n : nombres) {
      if (!v.diseno.nombres.contains(n)) faltan << v.codigo + QStringLiteral(": ") + n;
    }
  }
  faltan.removeDuplicates();
  EXPECT_TRUE(faltan.isEmpty()) << "names no .ui of the window designs:\n"
                                << faltan.join('\n').toStdString();
}

}  // namespace
