#pragma once
// What the inputs page and the analog page of the 12-channel sensor editor do alike: their two grids (a list
// of inputs or channels, and the targets of the chosen one) read-only and picked by single rows, the target range
// edits, the target titles, the device choice that makes a module the editor's current one, and the checks that
// say what must be chosen first.

#include <QString>

class I12ChannelSensorHost;
class QComboBox;
class QLineEdit;
class TZanStringGrid;

// Both grids with their columns and rows; the target range starts at 1 to 10 (three digits at most).
void Prepare12SensorPageGrids(TZanStringGrid* list, int listCols, int listRows, TZanStringGrid* targets,
                              int targetCols);
void Prepare12SensorTargetRange(QLineEdit* first, QLineEdit* last);

// Columns 1 to 7 of the target grid: number, sub-net, device, kind, first and second parameter, run time.
void Set12SensorTargetTitles(TZanStringGrid* targets);

// The device item chosen on a page becomes the editor's current module (its DIndex, type and entry), the window
// takes the type's caption and pages. Empty (nothing changed) when the item names no module of the working tables.
QString Take12SensorPageDevice(I12ChannelSensorHost& host, const QString& text, quint16& deviceType);

// True when the page's list shows a device the page has read; otherwise "choose a device" under the caption.
bool Is12SensorDeviceChosen(const QComboBox* list, const QString& dIndex, const QString& caption);

// True when an input is current and a target row holding a target is chosen; otherwise says which is missing.
bool Is12SensorTargetChosen(const QString& currentInput, const TZanStringGrid* targets, const QString& caption);

// True when the list's current row holds an input (its column `col` not empty); otherwise "choose one first".
bool Is12SensorListRowChosen(const TZanStringGrid* list, int col, const QString& caption);
