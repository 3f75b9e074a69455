#pragma once
// A stored control target (a row of tmpSensorObjectInfo) as the seven cells of a target grid row: number,
// sub-net, device, kind, first and second parameter, run time or a third value. A parameter with a unit reads
// value + "(" + unit + ")" (the cell rules of zanTargetCells). The grids that show such rows differ in a few rules,
// which their style names.

#include <QList>
#include <QString>
#include <QStringList>

struct TTargetRow {
    int ObjectID = 0;          // from 0: the grid shows ObjectID + 1
    int SubNetID = 0;
    int DeviceID = 0;
    int Kind = 0;              // defGroupMemberType
    int FirstParameter = 0;
    int SecondParameter = 0;
    int RunTimeMinute = 0;
    int RunTimeSecond = 0;
    QString KindNote{};        // column 4 as the caller has it in the current language
};

// How a universal switch target (kind 2) names its state.
enum class TSwitchStateNote {
    ByStoredCode,     // the note of the stored code itself (no note for a code outside the table)
    OnUnlessZero,     // 0 reads OFF, any other byte ON
};

struct TTargetCellStyle {
    QString NoThirdValue;                             // column 7 of a kind without run time or third value
    TSwitchStateNote SwitchState = TSwitchStateNote::ByStoredCode;
    bool ShowsControlKinds = false;                   // kinds 10, 12 and 13 with their units (else plain numbers)
    QList<int> OnOffControlTypes;                     // panel-control types whose value reads ON/OFF
};

// The seven cells, column 1 first.
QStringList TargetRowCells(const TTargetRow& target, const TTargetCellStyle& style);

// Column 6 of a panel control (kind 14) by its control type (the ID of the first parameter's note in
// tmpAirControlTypeForPanelControl) and the second parameter; empty for a type the style does not know.
QString PanelControlValueText(int controlType, int second, const TTargetCellStyle& style);
