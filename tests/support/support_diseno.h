#pragma once
// Whether a window shows what it holds, measured with the fonts it is shown
// in: every visible control's text fits the control; every control lies
// inside its container and inside the window, clear of the title bar; no two
// input controls or buttons overlap, and no label's text runs under one or
// under another label's text; the status bar covers no control.
//
// Controls on every page of a tabbed panel are measured as if their page were
// shown; controls hidden otherwise (by themselves or by a hidden frame) are
// not, so a caller shows each state of the window it means to check.
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// One readable line per fault ("A9 lblResultado2: '76.640 mm ' needs 72 px, has 68").
QStringList FallosDiseno(QWidget* ventana, const QString& prefijo = QString());

// The fault of one control's text, or "" when its whole text fits the
// control, in the control's font as it is now.
QString FalloTexto(const QWidget* control);

// Where a control's text is drawn, in the control's own coordinates (labels,
// check boxes and option buttons; the whole control for the others).
QRect AreaTexto(const QWidget* control);
