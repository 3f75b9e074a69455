#pragma once
// What the logic pages of both area-30 sensor editors share: the block range typed above their block list,
// delays shown as hours, minutes and seconds, a universal switch's status read and text, and the way a block's
// target list reaches the control-target editor (each target read into SensorLogicTargets, shown in the page's
// target grid, which the editor copies; the editor writes changed targets itself).

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class TZanStringGrid;

// The page's device list shows the window's device (ignoring case): the page's requests may go.
bool ShowsSensorsHDevice(const ISensorsHEditorHost& host, const QComboBox* list);
// The block a row of a block grid shows in its column `col` (1..24, the blocks SensorLogics keeps), 0 for none.
int SensorsHBlockOfRow(const TZanStringGrid* grid, int col, int row);

// A spin edit 0..maximum under its layout name (the delay's hours, minutes, seconds).
QSpinBox* NewLogicSpinEdit(const char* name, QWidget* parent, int maximum);
// The list's items again, the chosen one kept (a language change gives new texts, not a new choice).
void SetLogicListItems(QComboBox* list, const QStringList& items);
// The item, or the first when the list lacks it.
int ItemOrFirst(const QComboBox* list, int item);
// The chosen item as a byte, 0 when none is chosen.
quint8 ListByte(const QComboBox* list);
// The target grid strgridobject: its columns (the fixed one, then number, address, kind, parameters), the titles
// of columns 1..7 in the active language, and the columns' widths.
constexpr int SensorsHTargetCols = 8;
void SetSensorsHTargetTitles(TZanStringGrid* grid);
void LayOutSensorsHTargetGrid(TZanStringGrid* grid);

// The range of blocks typed in the two edits, each 1..last: an edit holding anything else becomes "1",
// selected, without a message. None when an edit is empty or `to` is below `from`.
std::optional<std::pair<int, int>> SensorsHBlockRange(QLineEdit* from, QLineEdit* to, int last);

struct TLogicDelay {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};
TLogicDelay SplitLogicDelay(int seconds);
int LogicDelaySeconds(const TLogicDelay& delay);

// A block's valid flag as a block grid shows it (the defValid note), and back: the ID of the note, none for a
// text that is no defValid note. The texts of both flags, invalid first.
QString SensorLogicValidText(quint8 valid);
std::optional<quint8> SensorLogicValidOfText(const QString& text);
QStringList SensorLogicValidTexts();

// The read of a universal switch's state: 0xE018 [switch] -> 0xE019.
inline constexpr quint16 ReadSwitchStatus = 0xE018;
// "Switch 201 ON": the switch's number and its state (any state but 0 is ON).
QString UniversalSwitchStatusText(int number, quint8 status);

// Reads targets 1..slotCount of the list (`op`: [list, target], each reply must echo the list, CurSensorLogicNo),
// stopping at the first that fails; `text` names the request in its messages.
bool ReadSensorsHLogicTargets(ISensorsHEditorHost& host, quint16 op, quint8 list, int slotCount, const QString& text);
// The grid gets slotCount + 1 rows and shows the list's targets numbered from 1.
void ShowSensorsHLogicTargets(TZanStringGrid* grid, quint8 list, int slotCount);
// The control-target editor's entry for the window's device (the device way, its model, address and type).
struct TTargetEditorEntry;
TTargetEditorEntry SensorsHTargetEditorEntry(ISensorsHEditorHost& host);
// The control-target editor on the window's device for the list (the device way), shown modally.
void OpenSensorsHTargetEditor(ISensorsHEditorHost& host, quint8 list);

// A logic page as the control-target editor's caller: its target grid is the rows the editor edits (Objects),
// its target button's caption the editor's title.
class TSensorsHTargetCaller : public ITargetCallerLink, public ITargetCallerTexts {
public:
    TTargetGridRows TargetGridRows(TTargetCallerGrid grid) const override;
    void TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns) override;
    void RefreshTargets(TTargetCallerGrid) override {}
    QString TargetCallerText(TTargetCallerText which) const override;

protected:
    virtual TZanStringGrid* TargetGrid() const = 0;
    virtual QPushButton* TargetButton() const = 0;
};
