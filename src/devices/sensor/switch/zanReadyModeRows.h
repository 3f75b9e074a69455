#pragma once
// The rules of the ready-mode dialog's target rows that need no window: the device types' countdown and block,
// what each target kind edits in the parameter columns (ranges, units, editors), a row rewritten for a kind given
// to every row at once, and the target record a row is written as.

#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "foundation/database/zanTargetCells.h"

#include <QString>
#include <QStringList>
#include <optional>

// 122, 125-129 and 131-133: the countdown in hours, minutes and seconds, written as 16 bits (up to 64800 s).
bool IsReadyModeTimeSetType(quint16 deviceType);
// The block of sensor type 0 that holds the eight ready targets: 4 for 125-129 and 131-133, else 2.
quint8 ReadyModeBlockOf(quint16 deviceType);

inline constexpr int ReadyModeRows = 8;
inline constexpr int MaxReadyCountdown = 64800;

// What the second parameter column is edited with.
enum class TReadySecondEditor { Edit, SwitchStatus, CurtainStatus, Brightness };

// The parameter columns of a kind: the first parameter's editor (none for the broadcast kinds 5 and 6, whose
// column shows FixedFirst), its range (none when Max < Min) and unit; the second's editor, range and unit;
// whether the kind has a run time (4 and 6).
struct TReadyKindRule {
    bool HasFirstEditor = true;
    QString FixedFirst{};
    int FirstMin = 0, FirstMax = -1;
    QString FirstUnit{};
    TReadySecondEditor Second = TReadySecondEditor::Edit;
    int SecondMin = 0, SecondMax = -1;
    QString SecondUnit{};
    bool HasRunTime = false;
};
TReadyKindRule ReadyKindRule(int kind);

// "value(unit)", or the value alone without a unit.
QString CellWithUnit(const QString& value, const QString& unit);
// The run-time cell of minutes and seconds, with the unit of the run-time kinds.
QString ReadyRunTimeCell(int minutes, int seconds);

// Columns 5, 6 and 7 of a row.
struct TReadyParamCells {
    QString First;
    QString Second;
    QString RunTime;
    bool operator==(const TReadyParamCells&) const = default;
};
// The cells rewritten for the kind: values that do not suit it replaced by its defaults, its units applied, the
// run time "--" except for the run-time kinds (minutes 0-60 and seconds 0-59 kept, else 0).
TReadyParamCells NormaliseReadyRow(int kind, const TReadyParamCells& cells);

// The target record of a row (columns 1 to 7); nullopt when a number does not convert to a byte.
std::optional<TSensorTargetWrite> ReadyTargetOfRow(const QStringList& cells, quint8 block);
