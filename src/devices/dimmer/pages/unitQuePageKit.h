#pragma once
// What every page of the dimmer and relay editor builds its controls with: a tab of the window's page control,
// a string grid choosing whole rows, a grid laid out in its group box with its titles and column widths, and the
// captions and enabled state of its controls.

#include "devices/dimmer/pages/unitQueDataPageHost.h"

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QObject;
class QTableView;
class QGroupBox;
class QTabWidget;
class QWidget;
class TZanStringGrid;

// A column width that hides the column.
inline constexpr double QueHiddenColumn = -1;
// The remark column of the page grids that list numbered items with their remarks (zones, a zone's channels,
// scenes, sequences, steps); column 1 holds the number.
inline constexpr int QueRemarkColumn = 2;

// The whole number of a field (as TextToInt reads it) when it lies in minimum..maximum; nothing otherwise.
std::optional<int> QueNumberIn(const QString& text, int minimum, int maximum);
// The module of a device combo's item "SubNetID-DeviceID-Model" (its type not looked up).
TQueModule ParseQueModule(const QString& comboText);
// The device of a data page's combo item "SubNetID-DeviceID-Model".
IQueDataPageHost::TPageDevice ParsePageDevice(const QString& comboText);
// The user's choice of a row of a string grid (a click, or the keyboard while the grid has the focus) runs
// `choose` with the grid's row number; choices made while the window is busy are ignored (rows that a page
// sets while it loads are not the user's choice). `context` ends the connections.
void ConnectQueRowChoice(QObject* context, const IQueEditorHost& host, TZanStringGrid* grid,
                         const std::function<void(int row)>& choose);
// A data grid's current record, column `col` (from 0); empty without a record.
QString QueRecordText(const QTableView* grid, int col);
// A device (a zone) chosen in a page's combo; otherwise the user is told, under the window's caption.
bool IsQueDeviceChosen(const QComboBox* combo, const QString& caption);
bool IsQueZoneChosen(const QComboBox* combo, const QString& caption);
// The zone combo filled with the stored device's zones (tblZone), none chosen; their count in `count`.
void FillStoredZones(QComboBox* zones, QLabel* count, const QString& storedDIndex);
// Whether a data grid lists any record.
bool HasQueRecords(const QTableView* grid);
// Runs a handler's body; an exception is shown with the handler's tag ("(TfrmQueControl.xClick)").
void RunQueGuarded(const char* tag, const std::function<void()>& body);
// The show-style combo's item of the style (def512ChnsShowStyle).
void SelectQueShowStyle(QComboBox* combo, quint8 style);
// The hotel channel type of channel 1..9 (HotelChns); 0 for other channels.
quint8 QueHotelChannelType(int channel);
// The item of the module (its "SubNetID-DeviceID" part) chosen in a page's device combo, and the page's choice
// handler run as a user's choice runs it (QComboBox::activated).
void ChooseModuleOnPage(QComboBox* combo, const QString& deviceText);
// A zone as a page's zone label shows it: "number-remark", the number alone without a remark, nothing without a
// number.
QString QueZoneLabel(const QString& zone, const QString& remark);
// A zone-remark reply's item ("zone-remark") added to a page's zone list unless the zone is listed.
void AddQueZoneItem(QComboBox* zones, const QString& item);
// The item added at the combo's end; the combo keeps showing what it showed.
void AddComboItemKeepingChoice(QComboBox* combo, const QString& item);
// The controls enabled or disabled together.
void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled);
// A caption's text before its first "(" (all of it when it has none).
QString BeforeBracket(const QString& text);
// The caption of a menu item that opens a dialog: the text followed by "...".
QString WithEllipsis(const QString& text);
// The page added as the next tab of the page control, under its object name.
void AddQuePage(QTabWidget* pages, QWidget* page, const char* name);
// Column widths as fractions of the room right of column 0, each at least as wide as its title; QueHiddenColumn
// hides a column, a column without an entry keeps its width.
void SetGridColumnWidths(TZanStringGrid* grid, const std::vector<std::pair<int, double>>& widths);
TZanStringGrid* NewQueStringGrid(const char* name, QGroupBox* box);
// The grid fills its box (less `heightCut` pixels), has the titles in row 0 and the columns' widths as fractions
// of the grid's width; two rows.
void LayOutQueStringGrid(TZanStringGrid* grid, QGroupBox* box, const QStringList& titles,
                         const std::vector<double>& widths, int heightCut = 30);
