#include "pipes_steady/calculo_fila.h"

#include <cmath>

QString TextoErrorCalculo(int numero, const QString& descripcion) {
  const QChar cr(13);
  return QStringLiteral("Error durante el cálculo.   ") + cr + QStringLiteral("Número de error: ") +
         QString::number(numero) + cr + QStringLiteral("Descripción: ") + descripcion;
}

void MostrarFalloFila(const ResultadoFila& r) {
  switch (r.Fallo) {
    case FalloFila::Datos:
      modNorvik::MostrarMensaje(r.Mensaje, kBotonAceptar, kTituloDatosNoValidos, r.Icono);
      break;
    case FalloFila::Ejecucion:
      modNorvik::MostrarError(TextoErrorCalculo(r.Numero, r.Descripcion));
      break;
    case FalloFila::SinSolucion:
      modNorvik::MostrarMensaje(kTextoSinSolucion, kBotonAceptar, kTituloSinSolucion,
                                kIconoInformacion);
      break;
    case FalloFila::Ninguno:
    case FalloFila::Motor: break;
  }
}

bool FalloDeBusqueda(const ResultadoBusqueda& b, ResultadoFila& r) {
  switch (b.Estado) {
    case EstadoBusqueda::FalloMotor: r.Fallo = FalloFila::Motor; return true;
    case EstadoBusqueda::SinSolucion: r.Fallo = FalloFila::SinSolucion; return true;
    case EstadoBusqueda::Encontrado:
    case EstadoBusqueda::SinAislamiento: break;
  }
  return false;
}

std::optional<ResistenciaTuberia> ResistenciaEn(CalculosTuberias& clc, double Di, double De) {
  constexpr double kPi = 3.1415926;
  constexpr double kDosPi = 6.2831852;
  clc.De = De;
  const double He = clc.CalcularHe(false);
  if (He == -1) return std::nullopt;
  clc.He = He;
  const double DiM = Di / 1000;
  const double DeM = De / 1000;
  const double U = kDosPi * clc.Lambda;
  ResistenciaTuberia r;
  r.He = He;
  r.R = Comprobado::Dividir(Comprobado::Logaritmo(std::fabs(Comprobado::Dividir(De, Di))), U) +
        Comprobado::Dividir(1, kPi * He * DeM);
  if (clc.Hi != 0) r.R += Comprobado::Dividir(1, kPi * clc.Hi * DiM);
  r.dR = 1 / (U * DeM) - 1 / (kPi * He * DeM * DeM);
  return r;
}

double DiametroEnMilimetros(double valor, const QString& textoUnidad) {
  return textoUnidad == QLatin1String("mm") ? valor : valor * 25.4;
}

ResultadoBusqueda BuscarDiametroExterior(const Balance& balance, double Di, double DeInicial,
                                         double tolerancia) {
  ResultadoBusqueda r;
  auto evaluar = [&](double De) {
    ++r.Pasadas;
    return balance(De);
  };
  auto terminar = [&](EstadoBusqueda e, double De = 0) {
    r.Estado = e;
    r.De = De;
    return r;
  };

  // Newton's method as the calculation has always done it.
  double De = DeInicial;
  double cambio = 100;
  bool primera = true;
  bool porBiseccion = false;
  for (int pasada = 1; cambio > tolerancia; ++pasada) {
    if (pasada > kMaxPasadasNewton) {
      porBiseccion = true;
      break;
    }
    const std::optional<ValorBalance> v = evaluar(De);
    if (!v) return terminar(EstadoBusqueda::FalloMotor);
    const double candidato = De - v->f / v->df;
    if (!std::isfinite(v->f) || !std::isfinite(candidato) || candidato <= Di ||
        candidato > Di + kMaxCrecimientoDiametro) {
      porBiseccion = true;
      break;
    }
    if (!primera) cambio = std::fabs((candidato - De) / candidato) * 100;
    primera = false;
    if (cambio > tolerancia) De = candidato;
  }
  if (!porBiseccion) return terminar(EstadoBusqueda::Encontrado, De);

  // Bisection. Just outside the pipe the balance says whether any insulation
  // is needed at all; then the diameter grows until the balance turns.
  double bajo = Di * (1 + 1e-9);
  std::optional<ValorBalance> v = evaluar(bajo);
  if (!v) return terminar(EstadoBusqueda::FalloMotor);
  if (!std::isfinite(v->f)) return terminar(EstadoBusqueda::SinSolucion);
  if (v->f <= 0) return terminar(EstadoBusqueda::SinAislamiento, Di);

  double alto = 0;
  for (double crecimiento = 1; crecimiento <= kMaxCrecimientoDiametro; crecimiento *= 2) {
    const double x = Di + crecimiento;
    v = evaluar(x);
    if (!v) return terminar(EstadoBusqueda::FalloMotor);
    if (!std::isfinite(v->f)) return terminar(EstadoBusqueda::SinSolucion);
    if (v->f == 0) return terminar(EstadoBusqueda::Encontrado, x);
    if (v->f < 0) {
      alto = x;
      break;
    }
    bajo = x;
  }
  if (alto == 0) return terminar(EstadoBusqueda::SinSolucion);

  for (int pasada = 0; (alto - bajo) / alto * 100 > tolerancia; ++pasada) {
    if (pasada > kMaxPasadasBiseccion) return terminar(EstadoBusqueda::SinSolucion);
    const double medio = (bajo + alto) / 2;
    v = evaluar(medio);
    if (!v) return terminar(EstadoBusqueda::FalloMotor);
    if (!std::isfinite(v->f)) return terminar(EstadoBusqueda::SinSolucion);
    if (v->f > 0) {
      bajo = medio;
    } else {
      alto = medio;
    }
  }
  return terminar(EstadoBusqueda::Encontrado, (bajo + alto) / 2);
}
