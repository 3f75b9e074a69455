#pragma once
// Small routines of the main window that the device editors call: window icons by device area, device-table
// tests by model or type, a decimal-number check, text helpers and a one-field read that reports its failure.

#include "foundation/database/zanDBAccess.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The window icon of a device area's editor from Icon/32By32/ (Panel1.ico for area 2, BUS.ico 3, Timer.ico 4,
// Relay.ico 6, ShowController.ico 7, OnOffSensor.ico 8, LinearitySenosr.ico 15, DALI.ico 23, any other area
// SceneController.ico). A missing file leaves the icon as it is.
void SetFormIcon(QWidget* window, quint8 deviceArea);
// Areas 4 (timer) and 5 (curtain).
bool IsTimerOrCurtainArea(quint8 deviceArea);

// The device area of a model; 0 when the model is unknown or its area is no number.
// Error box "(TfrmMain.GetDeviceAreaFrmModel)".
quint8 GetDeviceAreaFrmModel(const QString& model);
// Whether a model or device type has an IP port (IsHasIP). Errors give false.
bool IsHasIPByModel(const QString& model);
bool IsHasIPByDeviceType(quint16 deviceType);

// A decimal number (C locale) other than -1; with `checkRange` also minimum <= value <= maximum (compared as
// 32-bit floats). Messages under the main window's title: public/99904 (not a number), public/99905 followed by
// "minimum-maximum" (out of range).
bool IsFloat(const QString& text, bool checkRange, double minimum, double maximum, bool showMessage);
// All three texts in lower case; the first occurrence of oldText in source replaced by newText. The result,
// in lower case, is returned and left in `source`.
QString ReplaceTextOnce(QString& source, const QString& oldText, const QString& newText);

// The first row's field of a select on PublicQuery4 into `out` (emptied first; nothing while the program
// closes); a failed statement shows the error box with the tag and leaves `out` empty.
void ReadFieldOrReport(const QString& sql, const QString& field, const TSqlParams& params, const QString& tag,
                       QString& out);
