#pragma once
// The bytes of one input condition of a block and the values the block editor's controls hold for them. Pure
// functions: the editor reads its controls into TLogicInputValues (list choices as IDs or item indexes, numbers
// already checked) and writes them with EncodeLogicInput; it fills its controls from DecodeLogicInput. Within an
// input only the bytes of the chosen kind are written; every other byte keeps its value.
//
// Two code lists name the kinds: defLogicType (family A, every model) and defLogicType1105 (family B, the 1105 to
// 1107). The editor finds a kind by its text in defLogicType first; on the 1105-1107 a text that is not one of
// family A's device kinds (A < 6 or A = 14) is taken from defLogicType1105.

#include "devices/logic/protocol/zanLogicRecords.h"

#include <QDate>
#include <QStringList>
#include <array>

// A kind: its family and its code in that family's list.
struct TLogicKind {
    bool FamilyB = false;
    quint8 Code = 0;
    bool operator==(const TLogicKind&) const = default;
};

// Family-A kind codes that name their bytes.
namespace LogicKindA {
inline constexpr quint8 BeforeTimePoint = 1, AtTimePoint = 2, AfterTimePoint = 3, TimePeriod = 4, Link = 5,
                        SwitchStatus = 6, ValueRange = 7, ValueAbove = 8, ValueBelow = 9, DeviceSwitch = 10,
                        ChannelStatus = 11, CurtainStatus = 12, Remote = 13, PanelControl = 14, Register = 15,
                        IRGroup = 16;
}
namespace LogicKindB {
inline constexpr quint8 Link = 1, Year = 2, Date = 3, Weekday = 4, Time = 5, PanelControl = 13, Security = 14;
}

// True for the models with family-B kinds.
bool IsLogicFamilyBModel(quint16 deviceType);
// True for the models with the repeat trigger (1106, 1107).
bool HasLogicRepeatTrigger(quint16 deviceType);
// The kind of a kind text: `codeA` its ID in defLogicType (0 when absent), `codeB` its ID in defLogicType1105.
TLogicKind ChooseLogicKind(quint16 deviceType, quint8 codeA, quint8 codeB);
// The kind a stored InputType shows as; Code 0 for 0 and 17-255 (no kind: item 0, no panel).
TLogicKind StoredLogicKind(quint16 deviceType, quint8 inputType);
// True when the stored input is fed by another block's output (5, on the 1105-1107 1).
bool IsLogicLinkInput(quint16 deviceType, quint8 inputType);

// The time reference of a time byte: bits 7-5; the hours are bits 4-0.
enum class TLogicTimeRef : quint8 {
    SunriseBefore = 0x80,
    SunriseAfter = 0xC0,
    SunsetBefore = 0x40,
    SunsetAfter = 0x60,
    Clock = 0x00,
};
quint8 LogicTimeByte(TLogicTimeRef ref, int hours);
// The reference of a byte, or false when bits 7-5 hold no known code.
bool LogicTimeRefOf(quint8 byte, TLogicTimeRef& ref);
inline int LogicTimeHours(quint8 byte) { return byte & 0x1F; }

// The time points of kinds 1 to 3 as their lists show them (item index).
enum class TLogicTimePoint { Sunrise = 0, Sunset = 1, Clock = 2 };
// The time point of a row of defLogicTimeType / defLogicTimeTypeNew: 170 sunrise, 171 sunset, others clock.
TLogicTimePoint LogicTimePointOfId(int id);

// The values of the controls, grouped by the panel that shows them. A choice that no radio button makes is -1.
struct TLogicInputValues {
    // Kinds 1 to 3.
    TLogicTimePoint TimePoint = TLogicTimePoint::Clock;
    bool After = false;   // kind 2: rdobtnAfter
    int Hour = 0;
    int Minute = 0;
    // Kind 4: the ID (= item) of each end in defLogicSunNew; -1 on decode leaves that end as it is.
    int FromSun = 4, FromHour = 0, FromMinute = 0;
    int ToSun = 4, ToHour = 0, ToMinute = 0;
    // Addressed kinds (6-16, family B 13 and 14): sub-net, device, number, value, and the sixth byte (kind 7's high
    // value, kind 13's repeat ID, kind 16's position).
    int SubNetID = 0, DeviceID = 0, Number = 0, Value = 0, Extra = 0;
    // Panel control: the control type (item = ID of tmpAirControlTypeForPanelControl), the on/off pair and the
    // item of the parameter list.
    int ControlType = 0;
    bool PanelOn = false;
    int ParamItem = -1;
    // Family B 2 to 5: the radio button checked (0 = the first, no condition).
    int Mode = -1;
    int Year1 = 2000, Year2 = 2000, Year3 = 2000;                 // years of the point and the period
    QDate Date1, Date2, Date3;                                    // dates of the date point and date period
    std::array<int, 3> Months{1, 1, 1}, Days{1, 1, 1};            // date kind: point, period from, period to
    std::array<int, 3> Weeks{0, 0, 0};                            // weekday kind: indexes 0-6 in defWeek order
    int TimeType = 0, ThreeType = 0, TimeH1 = 0, TimeS1 = 0;      // time kind: type 0-8, position 0-2
    int TimeType1 = 0, TimeH2 = 0, TimeS2 = 0;
    bool operator==(const TLogicInputValues&) const = default;
};

// Writes the bytes of `kind` from `values` into `input`; other bytes keep their values.
void EncodeLogicInput(const TLogicKind& kind, const TLogicInputValues& values, LogicInput& input);
// The values to show for the stored bytes of `kind`. Kinds 6, 10 and 11 first turn a non-zero status into 255
// (the device's "on") in the record. An error (a stored date that is no date) leaves the rest at its default.
TLogicInputValues DecodeLogicInput(const TLogicKind& kind, LogicInput& input);

// The panel-control parameter: what `Para5` holds for a control type and the controls' choice, and back.
// Family A's panel control writes only the on/off value, whatever the type.
quint8 LogicPanelParam(int controlType, bool on, int paramItem);
void ShowLogicPanelParam(int controlType, quint8 para5, TLogicInputValues& values);
// The temperature list of types 4, 7 and 8: "0C" to "30C", then "32F" to "86F".
QStringList LogicTemperatureItems();
bool IsLogicTemperatureType(int controlType);
