#pragma once
// What the inputs page and the analog page of the 12-channel sensor editor do alike: their two grids (a list
// of inputs or channels, and the targets of the chosen one) read-only and picked by single rows, the target range
// edits, the target titles, the device choice that makes a module the editor's current one, and the checks that
// say what must be chosen first.

#include <QString>

#include <functional>

class I12ChannelSensorHost;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
class TZanStringGrid;

// The highest target number of an input or analog channel (type 113 keeps fewer).
inline constexpr int LastTargetNumber = 99;

// Both grids with their columns and rows; the target range starts at 1 to 10 (three digits at most) and, choosing
// what the page reads, is filled by no read (ReadsLeaveAlone).
void Prepare12SensorPageGrids(TZanStringGrid* list, int listCols, int listRows, TZanStringGrid* targets,
                              int targetCols);
void Prepare12SensorTargetRange(QLineEdit* first, QLineEdit* last);

// The controls both pages wire alike, and what each of them does on that page.
struct T12SensorPageControls {
    QComboBox* Device = nullptr;
    TZanStringGrid* List = nullptr;
    QLineEdit* First = nullptr;
    QLineEdit* Last = nullptr;
    QPushButton* Enter = nullptr;
    TZanStringGrid* Targets = nullptr;
    QPushButton* EditTargets = nullptr;
    QMenu* Popup = nullptr;
    QAction* Refresh = nullptr;
};
struct T12SensorPageActions {
    std::function<void()> DeviceChosen;
    std::function<void(int row)> RowChosen;   // grid row number
    std::function<void()> ReadTargets;
    std::function<void()> FirstEdited;
    std::function<void()> LastEdited;
    std::function<void()> EditTargets;
    std::function<void()> Refresh;
};

// A row the user moves to in the list (by click or key; another cell of the same row reads nothing again) is a
// choice, rows set while the page reads are not; Enter in the first number moves on to the last, and there reads
// the targets; a double click edits the targets while the edit button may; the page's pop-up menu opens where it
// is asked for. No button of the page is a default button: call it after every button of the page exists.
void Connect12SensorPageControls(QWidget* page, I12ChannelSensorHost& host, const T12SensorPageControls& controls,
                                 const T12SensorPageActions& actions);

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
