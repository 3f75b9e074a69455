#pragma once
// The target kinds of the grid that logic controllers and switch sensors share: which editors a kind lays over
// its row, the ranges typing is held to and the unit texts written behind a value. The kind is the
// defGroupMemberType ID.

#include <QString>
#include <QtGlobal>
#include <optional>

// Which behaviour a source device type has: its targets are a logic controller's controlled group, or a switch
// sensor's action block. Any other type is neither and is refused.
bool IsLogicTargetSource(quint16 deviceType);
bool IsSensorTargetSource(quint16 deviceType);
// The logic models whose kind list leaves out kinds 8 to 11.
bool HasShortKindList(quint16 deviceType);

// The in-cell editors of a kind's parameter columns.
enum TMainObjEditor : quint32 {
    MainObjFirst = 1u << 0,
    MainObjSecond = 1u << 1,
    MainObjSwitchStatus = 1u << 2,
    MainObjLevel = 1u << 3,
    MainObjRunTime = 1u << 4,
    MainObjCurtain = 1u << 5,
    MainObjReSent = 1u << 6,
    MainObjGPRS = 1u << 7,
    MainObjPanelControl = 1u << 8,
    MainObjGroupPos = 1u << 9,
    MainObjSecurityMode = 1u << 10,
};

// The editors shown over a chosen row of the kind.
quint32 RowEditorsOfKind(quint8 kind);
// The editors shown when the kind list changes a row to the kind: kind 3 keeps no editor (its parameters are
// sent as 0), a kind without editors of its own keeps the first edit only.
quint32 ChangedKindEditors(quint8 kind);

// The range typing is held to, and the text the edit is reset to when a value falls outside it.
struct TMainObjRange {
    int Min = 0;
    int Max = 0;
    const char* Reset = "0";
};
std::optional<TMainObjRange> FirstParameterRange(quint8 kind);
std::optional<TMainObjRange> SecondParameterRange(quint8 kind);

// The units written in brackets behind a value (the language text each names), and the fixed texts of column 5.
enum class TMainObjText : quint8 {
    None,
    Zone,            // public/99840
    Scene,           // public/99841
    Sequence,        // public/99842
    Number,          // public/99843
    Status,          // public/99844
    Channel,         // public/99912
    AllZones,        // public/99919
    AllChannels,     // public/99920
    Group,           // public/99930
    Level,           // frmQueControl/00647
    RunTime,         // frmQueControl/00646
    Address,         // frmEditMainObj/00008
    ReSentCount,     // frmEditMainObj/00010
    GPRSValue,       // frmEditMainObj/00013
    RemoteNo,        // frmPanel/03350
    KeyNo,           // frmPanel/03351
    SendCount,       // frmPanel/03352
    FanSpeed,        // frmPanel/03355
    HVACMode,        // frmPanel/03356
    Temperature,     // frmPanel/03357
    HighTemperature, // frmPanel/03358
    Parameter,       // frmPanel/03359
    GroupPosition,   // frmPanel/03360
    IRGroup,         // frmRemoteEditGroup/00028
    IRValue,         // frmRemoteEditGroup/00029
};
TMainObjText FirstParameterUnit(quint8 kind);
TMainObjText SecondParameterUnit(quint8 kind);

// The text in the active language; empty for None.
QString MainObjText(TMainObjText text);
// value(unit), or the value alone without a unit.
QString WithUnitText(const QString& value, TMainObjText unit);

// The value editor of a panel-control target (kind 14) by the control type's position in its list.
enum class TPanelValueEditor { None, Dashes, SwitchStatus, Temperature, FanSpeed, Mode, HeatingTemperature, Edit };
TPanelValueEditor PanelValueEditorOf(int controlType);
// The unit of a temperature item: the first 13 items (0C to 12C) and the rest have units of their own.
TMainObjText TemperatureItemUnit(int itemIndex);
