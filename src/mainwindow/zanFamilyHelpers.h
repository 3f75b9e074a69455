#pragma once
// Small routines of the main window that the device editors call: window icons by device area, device-table
// tests by model or type, a decimal-number check, text helpers and the zone dialog's progress.

#include <QString>
#include <QtGlobal>

class QWidget;

// The window icon of a device area's editor from Icon/32By32/ (Panel1.ico for area 2, BUS.ico 3, Timer.ico 4,
// Relay.ico 6, ShowController.ico 7, OnOffSensor.ico 8, LinearitySenosr.ico 15, DALI.ico 23, any other area
// SceneController.ico). A missing file leaves the icon as it is.
void SetFormIcon(QWidget* window, quint8 deviceArea);
// Areas 4 (timer) and 5 (curtain).
bool IsTimerOrCurtainArea(quint8 deviceArea);
// Whether switch 1..24 of the open universal switch window is on (its shape is not grey); false for other
// numbers and while the window is closed.
bool IsUniversalSwitchOn(int switchNo);

// The device area of a model; 0 when the model is unknown or its area is no number.
// Error box "(TfrmMain.GetDeviceAreaFrmModel)".
quint8 GetDeviceAreaFrmModel(const QString& model);
// The remark of a DMX lamp sub-type; empty when there is none. Error box
// "(TfrmMain.GetLampSubTypeNoteFrmLampSubType)".
QString GetLampSubTypeNoteFrmLampSubType(quint8 lampType, quint8 lampSubType);
// "掉电前场景" or "Scene before power off", by the language.
QString GetPowerOffSceneText();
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

// Lets pending window messages run (the wait clock's pass). Kind 1 also advances the zone dialog's progress
// bar probarLoadData by `step` (starting again at 0 once it was full) and shows its position + "%" in
// lblShowProcess. Error box "(TfrmMain.ShowProcess)".
void ShowProcess(int kind, int step);
