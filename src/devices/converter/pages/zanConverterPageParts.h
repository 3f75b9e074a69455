#pragma once
// What the area-24 converter window's pages share: the range checks of their command and object (or string)
// edits, the status text with the gauge of a long read, and small grid and edit steps.

#include <QStringList>
#include <functional>

class IConverterEditorHost;
class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TZanStringGrid;

// The edit focused with its text selected.
void SelectAllOf(QLineEdit* edit);

// Both numbers of a command range in 1..top and To not below From; with `show` the messages say what is wrong
// (the number check's, frmSumSungConvertToZanBus/00028) and the failing edit is selected.
bool CheckConverterCommandRange(QLineEdit* from, QLineEdit* to, int top, bool show, const QString& caption);
// Both numbers of an object or string range in 1..top and To not below From (frmSensorTouchPoint/03340..03342).
bool CheckConverterObjectRange(QLineEdit* from, QLineEdit* to, int top, bool show, const QString& caption);

// The keys of a From/To range: a number typed outside 1..top() is selected at once (nothing is checked while
// top() is 0), Enter in From moves to To and Enter in To presses the read button. The range chooses what the page
// reads: no read fills it (ReadsLeaveAlone).
void WireRangeEdits(QLineEdit* from, QLineEdit* to, QPushButton* read, const std::function<int()>& top);

// A page entered with the device list's entry of the window's converter: the page's own device list chooses
// it (an empty entry chooses nothing). True when the choice changed, so the page reads the converter afresh.
bool ChoosePageConverter(QComboBox* devices, const QString& deviceText);

// Cells 1.. of a grid row.
void PutCells(TZanStringGrid* grid, int row, const QStringList& cells);
// A popup menu item of the grid.
QAction* NewGridMenuItem(const char* name, TZanStringGrid* grid);

// The columns of a bus-object grid (the fixed one included) and their titles and widths (the command page's
// objects, the RS485-to-bus commands' objects).
inline constexpr int ObjectGridColumns = 8;

void LayOutObjectGrid(TZanStringGrid* grid);

// The converter the device list of `page` shows ("sub-net-device-model") becomes the window's: address, model,
// type and string size, and for a converter of another type the window's caption and pages too
// (IConverterEditorHost::KeepsPageForType). False when the entry names no converter (nothing changed) or when the
// page is not the converter's: the page asks it nothing then, and its list chooses none until the page is shown
// again with the window's converter.
bool TakeConverterOfEntry(IConverterEditorHost& host, QWidget* page, QComboBox* list);

// The status text "reading" with the gauge at 0, or neither.
void ShowConverterProgress(IConverterEditorHost& host, bool shown);

// What a command grid's rows stand for, by command number: whether the tables hold the command as read, its
// read (false when the converter did not give it; the request has said why) and its row shown again.
struct TShownCommands {
    TZanStringGrid* Grid = nullptr;
    int LastCommand = 0;
    std::function<bool(int)> IsRead;
    std::function<bool(int)> Read;
    std::function<void(int row, int commandNo)> Show;
};
// Reads again the commands the grid shows that the tables forgot since (entering another page or a refresh
// forgets the window's reads), so that the command dialogs list every command the page shows. False at the first
// read that failed.
bool ReadForgottenCommands(IConverterEditorHost& host, const TShownCommands& commands);
