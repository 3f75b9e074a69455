#pragma once
// What every page of the dimmer and relay editor builds its controls with: a tab of the window's page control,
// a string grid choosing whole rows, and a grid laid out in its group box with its titles and column widths.

#include "devices/dimmer/unitQueEditorHost.h"

#include <QStringList>
#include <utility>
#include <vector>

class QComboBox;
class QGroupBox;
class QTabWidget;
class QWidget;
class TZanStringGrid;

// A column width that hides the column.
inline constexpr double QueHiddenColumn = -1;

// The module of a device combo's item "SubNetID-DeviceID-Model" (its type not looked up).
TQueModule ParseQueModule(const QString& comboText);
// The item of the module (its "SubNetID-DeviceID" part) chosen in a page's device combo, and the page's choice
// handler run as a user's choice runs it (QComboBox::activated).
void ChooseModuleOnPage(QComboBox* combo, const QString& deviceText);
// The item added at the combo's end; the combo keeps showing what it showed.
void AddComboItemKeepingChoice(QComboBox* combo, const QString& item);
// The page added as the next tab of the page control, under its object name.
void AddQuePage(QTabWidget* pages, QWidget* page, const char* name);
// Column widths as fractions of the room right of column 0; QueHiddenColumn hides a column, a column without an
// entry keeps its width.
void SetGridColumnWidths(TZanStringGrid* grid, const std::vector<std::pair<int, double>>& widths);
TZanStringGrid* NewQueStringGrid(const char* name, QGroupBox* box);
// The grid fills its box (less `heightCut` pixels), has the titles in row 0 and the columns' widths as fractions
// of the grid's width; two rows.
void LayOutQueStringGrid(TZanStringGrid* grid, QGroupBox* box, const QStringList& titles,
                         const std::vector<double>& widths, int heightCut = 30);
