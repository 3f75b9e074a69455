#pragma once
// What the logic pages of both area-30 sensor editors share: the block range typed above their block list,
// delays shown as hours, minutes and seconds, a universal switch's status text, and the way a block's target
// list reaches the control-target editor (each target read into SensorLogicTargets, shown in the page's target
// grid, which the editor copies; the editor writes changed targets itself).

#include "devices/sensor/unitSensorsHEditorHost.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class QLineEdit;
class TZanStringGrid;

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
