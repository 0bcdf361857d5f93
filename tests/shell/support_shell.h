#pragma once
// Fixtures shared by the shell's tests: a message recorder that needs no test
// framework, a catalogue written into a temporary folder, a document opener
// that records, and a small PDF written with QPdfWriter.
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include "services/core/configuracion.h"
#include "services/core/mensajes.h"
#include "services/core/tablas.h"
#include "shell/documentos.h"

// Installed for its lifetime; a message nobody queued an answer for lands in
// `inesperados` (the test checks it is empty).
class MensajesRegistrados : public MensajesGrabados {
 public:
  MensajesRegistrados() : anterior_(InstalarServicioMensajes(this)) {
    AlInesperado = [this](const MensajeGrabado& m) { inesperados << m.Texto; };
  }
  ~MensajesRegistrados() override { InstalarServicioMensajes(anterior_); }
  QStringList Textos() const {
    QStringList t;
    for (const MensajeGrabado& m : Grabados()) t << m.Texto;
    return t;
  }
  QStringList inesperados;

 private:
  ServicioMensajes* anterior_;
};

class AbridorRegistrado : public AbridorDocumentos {
 public:
  AbridorRegistrado() : anterior_(InstalarAbridorDocumentos(this)) {}
  ~AbridorRegistrado() override { InstalarAbridorDocumentos(anterior_); }
  bool Abrir(const QUrl& url) override {
    abiertos << url;
    return true;
  }
  QList<QUrl> abiertos;

 private:
  AbridorDocumentos* anterior_;
};

// A PDF of `paginas` pages, each with one line of text.
inline bool EscribirPdfPrueba(const QString& ruta, int paginas, const QString& texto) {
  QPdfWriter pdf(ruta);
  pdf.setPageSize(QPageSize(QPageSize::A5));
  QPainter g;
  if (!g.begin(&pdf)) return false;
  for (int i = 0; i < paginas; ++i) {
    if (i > 0) pdf.newPage();
    g.drawText(200, 400, texto + QStringLiteral(" %1").arg(i + 1));
  }
  return g.end();
}

// A program folder with Tablas/, Fichas/ and a settings folder, all temporary;
// the program's folders point there while it lives.
class EntornoPrograma {
 public:
  EntornoPrograma() {
    QDir(dir_.path()).mkpath(QStringLiteral("Tablas"));
    QDir(dir_.path()).mkpath(QStringLiteral("Fichas"));
    QDir(dir_.path()).mkpath(QStringLiteral("Config"));
    EstablecerCarpetaPrograma(dir_.path());
    EstablecerCarpetaTablas(Ruta(QStringLiteral("Tablas")));
    configAnterior_ =
        ConfiguracionUsuario::EstablecerCarpetaConfiguracion(Ruta(QStringLiteral("Config")));
  }
  ~EntornoPrograma() {
    EstablecerCarpetaPrograma(QString());
    EstablecerCarpetaTablas(QString());
    ConfiguracionUsuario::EstablecerCarpetaConfiguracion(configAnterior_);
  }

  QString Ruta(const QString& relativa) const { return QDir(dir_.path()).filePath(relativa); }

  // Product records as the table holds them: Nombre,EspesorMinimo,A,B,PDF,Reglas.
  bool EscribirProductos(const QStringList& registros) {
    return EscribirTabla(Ruta(QStringLiteral("Tablas/Aislamientos.tbl")), registros);
  }

 private:
  QTemporaryDir dir_;
  QString configAnterior_;
};
