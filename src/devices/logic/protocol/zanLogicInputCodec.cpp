/*
 * Translates between the values of the editor's controls and the parameter bytes of one block
 * input, in both directions. EncodeLogicInput and DecodeLogicInput choose a family by the kind,
 * and the family's switch then picks the byte layout for the code. Family B passes the device
 * kinds both lists share to family A, so their layout exists once. Time bytes and panel parameters
 * have their own pairs of helpers, and each pair must change together or stored inputs would show
 * other values than were written. Nothing is kept between calls, but decoding may alter the record
 * it reads.
 */
#include "devices/logic/protocol/zanLogicInputCodec.h"

namespace {

constexpr int LastCelsius = 30;   // the temperature list holds 0-30 in C, then 32-86 in F
constexpr int FirstFahrenheit = 32;
constexpr int LastFahrenheit = 86;

// Keeps the low eight bits, so a value outside 0 to 255 wraps without notice: 256 becomes 0 and -1
// becomes 255.
quint8 Byte(int value) { return quint8(value & 0xFF); }
// Years travel as the distance from LogicYearBase, which leaves room for 256 years before the byte
// wraps.
quint8 YearByte(int year) { return Byte(year - LogicYearBase); }

// The five ends of a time period in defLogicSunNew order (ID 0 to 4).
constexpr TLogicTimeRef SunEnds[] = {TLogicTimeRef::SunriseBefore, TLogicTimeRef::SunriseAfter,
                                     TLogicTimeRef::SunsetBefore, TLogicTimeRef::SunsetAfter, TLogicTimeRef::Clock};

// Turns a list row into a reference by its position in SunEnds, the same order PeriodEndItem
// searches. Row 3 with 2 hours gives 0x60 | 2 = 0x62. A row of -1 gives 0, which reads back as row
// 4, the clock, at hour 0.
quint8 PeriodEndByte(int sunId, int hours)
{
    // An end that is none of the five rows leaves the whole time byte 0.
    if (sunId < 0 || sunId >= int(std::size(SunEnds)))
        return 0;
    return LogicTimeByte(SunEnds[sunId], hours);
}

// Inverse of PeriodEndByte: 0xC5 has the reference bits 0xC0 and so gives row 1. The early return
// also matters because `ref` is set only when the bits are known.
int PeriodEndItem(quint8 byte)
{
    TLogicTimeRef ref;
    if (!LogicTimeRefOf(byte, ref))
        return -1;
    for (int item = 0; item < int(std::size(SunEnds)); ++item)
        if (SunEnds[item] == ref)
            return item;
    return -1;
}

// Kinds 1 and 3 know only sunrise and sunset; the side of the point is the kind itself.
void EncodeSideOfPoint(const TLogicInputValues& v, LogicInput& input)
{
    // Kinds 1 and 3 both write the "before" reference, so the byte alone does not tell them apart.
    // Sunset with 2 hours 30 minutes gives Para2 0x42 and Para3 30. The clock row clears both
    // bytes, whatever hour and minute the values hold.
    switch (v.TimePoint) {
    case TLogicTimePoint::Sunrise:
        input.Para2 = LogicTimeByte(TLogicTimeRef::SunriseBefore, v.Hour);
        input.Para3 = Byte(v.Minute);
        break;
    case TLogicTimePoint::Sunset:
        input.Para2 = LogicTimeByte(TLogicTimeRef::SunsetBefore, v.Hour);
        input.Para3 = Byte(v.Minute);
        break;
    case TLogicTimePoint::Clock:
        input.Para2 = 0;
        input.Para3 = 0;
        break;
    }
}

void EncodeAtPoint(const TLogicInputValues& v, LogicInput& input)
{
    // `After` counts for sunrise and sunset alone; a clock time keeps the zero reference, so Para2
    // is then the plain hour. One hour after sunrise gives 0xC0 | 1 = 0xC1.
    TLogicTimeRef ref = TLogicTimeRef::Clock;
    if (v.TimePoint == TLogicTimePoint::Sunrise)
        ref = v.After ? TLogicTimeRef::SunriseAfter : TLogicTimeRef::SunriseBefore;
    else if (v.TimePoint == TLogicTimePoint::Sunset)
        ref = v.After ? TLogicTimeRef::SunsetAfter : TLogicTimeRef::SunsetBefore;
    input.Para2 = LogicTimeByte(ref, v.Hour);
    input.Para3 = Byte(v.Minute);
}

void EncodeAddress(const TLogicInputValues& v, LogicInput& input)
{
    input.Para2 = Byte(v.SubNetID);
    input.Para3 = Byte(v.DeviceID);
}

void EncodeFamilyA(quint8 code, const TLogicInputValues& v, LogicInput& input)
{
    using namespace LogicKindA;
    switch (code) {
    case BeforeTimePoint:
    case AfterTimePoint:
        EncodeSideOfPoint(v, input);
        return;
    case AtTimePoint:
        EncodeAtPoint(v, input);
        return;
    case TimePeriod:
        // Each end takes two bytes, a time byte and its minutes. From clock 18:30 to one hour
        // after sunset is written as 0x12, 30, 0x61, 0.
        input.Para2 = PeriodEndByte(v.FromSun, v.FromHour);
        input.Para3 = Byte(v.FromMinute);
        input.Para4 = PeriodEndByte(v.ToSun, v.ToHour);
        input.Para5 = Byte(v.ToMinute);
        return;
    // These kinds end at Para5. Para6 is left alone, so it may still hold the byte of a kind
    // chosen earlier.
    case SwitchStatus:
    case DeviceSwitch:
    case ChannelStatus:
    case ValueAbove:
    case ValueBelow:
    case CurtainStatus:
    case Register:
        EncodeAddress(v, input);
        input.Para4 = Byte(v.Number);
        input.Para5 = Byte(v.Value);
        return;
    case ValueRange:
    case Remote:
    case IRGroup:
        EncodeAddress(v, input);
        input.Para4 = Byte(v.Number);
        input.Para5 = Byte(v.Value);
        input.Para6 = Byte(v.Extra);
        return;
    case PanelControl:
        EncodeAddress(v, input);
        input.Para4 = Byte(v.ControlType);
        input.Para5 = v.PanelOn ? 1 : 0;
        return;
    default:   // 0 and the link write nothing
        return;
    }
}

// The end year stands in Para6 in both period modes, which leaves Para4 and Para5 for the month
// and day of the start. A full end date needs one byte more than the parameters offer, so its day
// goes into bytActionTime. Mode 0 writes nothing beyond Para2.
void EncodeYear(const TLogicInputValues& v, LogicInput& input)
{
    input.Para2 = Byte(v.Mode);
    switch (v.Mode) {
    case 1:
        input.Para3 = YearByte(v.Year1);
        break;
    case 2:
        input.Para3 = YearByte(v.Date1.year());
        input.Para4 = Byte(v.Date1.month());
        input.Para5 = Byte(v.Date1.day());
        break;
    case 3:
        input.Para3 = YearByte(v.Year2);
        input.Para6 = YearByte(v.Year3);
        break;
    case 4:
        input.Para3 = YearByte(v.Date2.year());
        input.Para4 = Byte(v.Date2.month());
        input.Para5 = Byte(v.Date2.day());
        input.Para6 = YearByte(v.Date3.year());
        input.Para7 = Byte(v.Date3.month());
        input.bytActionTime = Byte(v.Date3.day());
        break;
    default:
        break;
    }
}

void EncodeDate(const TLogicInputValues& v, LogicInput& input)
{
    // Slot 0 of Months and Days belongs to the single date, slots 1 and 2 to the start and end of
    // a period, so switching the mode does not mix their values.
    input.Para2 = Byte(v.Mode);
    if (v.Mode == 1) {
        input.Para3 = Byte(v.Months[0]);
        input.Para4 = Byte(v.Days[0]);
    } else if (v.Mode == 2 || v.Mode == 3) {
        // Per month keeps the month fields as they are (disabled) and writes them all the same.
        input.Para3 = Byte(v.Months[1]);
        input.Para4 = Byte(v.Days[1]);
        input.Para5 = Byte(v.Months[2]);
        input.Para6 = Byte(v.Days[2]);
    }
}

void EncodeWeekday(const TLogicInputValues& v, LogicInput& input)
{
    input.Para2 = Byte(v.Mode);
    if (v.Mode == 1) {
        input.Para3 = Byte(v.Weeks[0]);
    } else if (v.Mode == 2) {
        input.Para3 = Byte(v.Weeks[1]);
        input.Para4 = Byte(v.Weeks[2]);
    }
}

// Types are stored one higher than their list index, and decoding subtracts the one again. In mode
// 1 Para4 is shared: the position takes the top two bits and the hour the low six, so position 2
// with hour 5 gives 128 + 5 = 133. An hour of 64 or more would spill into the position. Mode 2 has
// no position, and Para4 is the whole hour.
void EncodeTime(const TLogicInputValues& v, LogicInput& input)
{
    input.Para2 = Byte(v.Mode);
    if (v.Mode == 1) {
        input.Para3 = Byte(v.TimeType + 1);
        input.Para4 = Byte((v.ThreeType << 6) | v.TimeH1);
        input.Para5 = Byte(v.TimeS1);
    } else if (v.Mode == 2) {
        // A prayer-time end carries no clock time of its own.
        const bool fromClock = v.TimeType == 0;
        const bool toClock = v.TimeType1 == 0;
        // Each end is judged by itself. From clock 8:30 to type 3 gives Para3 1, Para4 8, Para5
        // 30, Para6 4, and zeros in Para7 and bytActionTime.
        input.Para3 = Byte(v.TimeType + 1);
        input.Para6 = Byte(v.TimeType1 + 1);
        input.Para4 = fromClock ? Byte(v.TimeH1) : 0;
        input.Para5 = fromClock ? Byte(v.TimeS1) : 0;
        input.Para7 = toClock ? Byte(v.TimeH2) : 0;
        input.bytActionTime = toClock ? Byte(v.TimeS2) : 0;
    }
}

void EncodeFamilyB(quint8 code, const TLogicInputValues& v, LogicInput& input)
{
    using namespace LogicKindB;
    // These four kinds write Mode into Para2. Without the test below, the unchosen -1 would be
    // stored as 255.
    const bool radioPanel = code == Year || code == Date || code == Weekday || code == Time;
    if (radioPanel && v.Mode < 0)
        return;   // no radio button checked: nothing is written
    switch (code) {
    case Year:
        EncodeYear(v, input);
        return;
    case Date:
        EncodeDate(v, input);
        return;
    case Weekday:
        EncodeWeekday(v, input);
        return;
    case Time:
        EncodeTime(v, input);
        return;
    case PanelControl:
        EncodeAddress(v, input);
        input.Para4 = Byte(v.ControlType);
        // Unlike family A, which stores just on or off here, the meaning of this byte depends on
        // the control type.
        input.Para5 = LogicPanelParam(v.ControlType, v.PanelOn, v.ParamItem);
        return;
    case Security:
        EncodeAddress(v, input);
        input.Para4 = Byte(v.Number);
        input.Para5 = Byte(v.Value + 1);
        return;
    default:
        // Codes 6 to 12 mean the same in both lists; 13 and 14 do not and were handled above. Code
        // 1, the link, falls outside the range and writes nothing.
        if (code >= LogicKindA::SwitchStatus && code <= LogicKindA::CurtainStatus)
            EncodeFamilyA(code, v, input);
        return;
    }
}

// Splits the time byte into reference and hours: 0xC3 with Para3 15 shows as 3 hours 15 minutes
// after sunrise. Unknown reference bits show as a clock time but keep their hours, so 0xA5 gives
// clock, hour 5.
void DecodeTimePoint(const LogicInput& input, TLogicInputValues& v)
{
    TLogicTimeRef ref = TLogicTimeRef::Clock;
    const bool known = LogicTimeRefOf(input.Para2, ref);
    v.Hour = LogicTimeHours(input.Para2);
    v.Minute = input.Para3;
    v.After = known && (ref == TLogicTimeRef::SunriseAfter || ref == TLogicTimeRef::SunsetAfter);
    if (known && (ref == TLogicTimeRef::SunriseBefore || ref == TLogicTimeRef::SunriseAfter))
        v.TimePoint = TLogicTimePoint::Sunrise;
    else if (known && (ref == TLogicTimeRef::SunsetBefore || ref == TLogicTimeRef::SunsetAfter))
        v.TimePoint = TLogicTimePoint::Sunset;
    else
        v.TimePoint = TLogicTimePoint::Clock;
}

void DecodeAddressed(const LogicInput& input, TLogicInputValues& v)
{
    v.SubNetID = input.Para2;
    v.DeviceID = input.Para3;
    v.Number = input.Para4;
    v.Value = input.Para5;
    v.Extra = input.Para6;
}

void DecodeFamilyA(quint8 code, LogicInput& input, TLogicInputValues& v)
{
    using namespace LogicKindA;
    switch (code) {
    case BeforeTimePoint:
    case AfterTimePoint:
        DecodeTimePoint(input, v);
        // Kinds 1 and 3 know no "after" code: 0xC0 and 0x60 are none of their rows.
        if (v.After) {
            // Just the point and the side are reset; the hour and minute already read stay in the
            // values.
            v.TimePoint = TLogicTimePoint::Clock;
            v.After = false;
        }
        return;
    case AtTimePoint:
        DecodeTimePoint(input, v);
        return;
    case TimePeriod:
        v.FromSun = PeriodEndItem(input.Para2);
        v.FromHour = LogicTimeHours(input.Para2);
        v.FromMinute = input.Para3;
        v.ToSun = PeriodEndItem(input.Para4);
        v.ToHour = LogicTimeHours(input.Para4);
        v.ToMinute = input.Para5;
        return;
    case SwitchStatus:
    case DeviceSwitch:
    case ChannelStatus:
        // The controller takes any non-zero status as "on" (255); the record is brought in line with it.
        if (input.Para5 != 0)
            input.Para5 = 255;
        // Must follow the change above, so that Value shows 255 as the record does: a stored 1
        // becomes 255 in both.
        DecodeAddressed(input, v);
        return;
    case PanelControl:
        DecodeAddressed(input, v);
        v.ControlType = input.Para4;
        // PanelOn and ParamItem are both filled from Para5, though family A writes on or off
        // alone.
        ShowLogicPanelParam(input.Para4, input.Para5, v);
        return;
    default:
        // Takes the addressed kinds without a case of their own: 7 to 9, 12, 13, 15 and 16. Code 0
        // and the link keep the default values.
        if (code >= ValueRange && code <= IRGroup)
            DecodeAddressed(input, v);
        return;
    }
}

// A stored mode beyond the kind's last button falls back to the first button, so Para2 9 for a
// year shows as mode 0, and encoding those values again stores 0.
int RadioMode(quint8 para2, int last) { return para2 <= last ? para2 : 0; }

void DecodeFamilyB(quint8 code, LogicInput& input, TLogicInputValues& v)
{
    using namespace LogicKindB;
    switch (code) {
    case Year:
        v.Mode = RadioMode(input.Para2, 4);
        if (v.Mode == 1) {
            v.Year1 = LogicYearBase + input.Para3;
        } else if (v.Mode == 2) {
            // QDate does not correct impossible parts: month 13 gives an invalid date, not one in
            // the next year.
            v.Date1 = QDate(LogicYearBase + input.Para3, input.Para4, input.Para5);
        } else if (v.Mode == 3) {
            v.Year2 = LogicYearBase + input.Para3;
            v.Year3 = LogicYearBase + input.Para6;
        } else if (v.Mode == 4) {
            v.Date2 = QDate(LogicYearBase + input.Para3, input.Para4, input.Para5);
            v.Date3 = QDate(LogicYearBase + input.Para6, input.Para7, input.bytActionTime);
        }
        return;
    case Date:
        v.Mode = RadioMode(input.Para2, 3);
        if (v.Mode == 1) {
            v.Months[0] = input.Para3;
            v.Days[0] = input.Para4;
        } else if (v.Mode >= 2) {
            v.Months[1] = input.Para3;
            v.Days[1] = input.Para4;
            v.Months[2] = input.Para5;
            v.Days[2] = input.Para6;
        }
        return;
    case Weekday:
        v.Mode = RadioMode(input.Para2, 2);
        if (v.Mode == 1) {
            v.Weeks[0] = input.Para3;
        } else if (v.Mode == 2) {
            v.Weeks[1] = input.Para3;
            v.Weeks[2] = input.Para4;
        }
        return;
    case Time:
        v.Mode = RadioMode(input.Para2, 2);
        if (v.Mode == 1) {
            // Undoes the packing of EncodeTime: 133 gives position 133 >> 6 = 2 and hour 133 &
            // 0x3F = 5. A stored type of 0 becomes -1, no row of the list.
            v.TimeType = input.Para3 - 1;
            v.ThreeType = input.Para4 >> 6;
            v.TimeH1 = input.Para4 & 0x3F;
            v.TimeS1 = input.Para5;
        } else if (v.Mode == 2) {
            v.TimeType = input.Para3 - 1;
            v.TimeType1 = input.Para6 - 1;
            v.TimeH1 = input.Para4;
            v.TimeS1 = input.Para5;
            v.TimeH2 = input.Para7;
            v.TimeS2 = input.bytActionTime;
        }
        return;
    case PanelControl:
        // Family A's own code is passed, not `code`: the panel is 13 in this family, which family
        // A would read as its remote kind.
        DecodeFamilyA(LogicKindA::PanelControl, input, v);
        return;
    case Security:
        DecodeAddressed(input, v);
        // Replaces the raw value DecodeAddressed has just set, as the byte is stored one higher; a
        // stored 0 shows as -1.
        v.Value = input.Para5 - 1;
        return;
    default:
        if (code >= LogicKindA::SwitchStatus && code <= LogicKindA::CurtainStatus)
            DecodeFamilyA(code, input, v);
        return;
    }
}

} // namespace

bool IsLogicFamilyBModel(quint16 deviceType) { return deviceType >= 1105 && deviceType <= 1107; }

bool HasLogicRepeatTrigger(quint16 deviceType) { return deviceType == 1106 || deviceType == 1107; }

TLogicKind ChooseLogicKind(quint16 deviceType, quint8 codeA, quint8 codeB)
{
    // A text missing from the first list has codeA 0 and so also passes the "below 6" test. On the
    // 1105, codeA 14 yields family B with codeB, while codeA 7 stays in family A.
    if (IsLogicFamilyBModel(deviceType) && (codeA < LogicKindA::SwitchStatus || codeA == LogicKindA::PanelControl))
        return {true, codeB};
    return {false, codeA};
}

TLogicKind StoredLogicKind(quint16 deviceType, quint8 inputType)
{
    if (inputType < 1 || inputType > 16)
        return {};
    // The same number can name different kinds: 14 is security on a 1106 but panel control on a
    // 1103. Codes 6 to 12 count as family A on every model.
    const bool familyB = IsLogicFamilyBModel(deviceType)
                         && (inputType < LogicKindA::SwitchStatus || inputType > LogicKindA::CurtainStatus);
    return {familyB, inputType};
}

bool IsLogicLinkInput(quint16 deviceType, quint8 inputType)
{
    return inputType == (IsLogicFamilyBModel(deviceType) ? LogicKindB::Link : LogicKindA::Link);
}

// The mask keeps hours from touching the reference bits, so 33 hours become 1 instead of altering
// the reference.
quint8 LogicTimeByte(TLogicTimeRef ref, int hours) { return quint8(ref) | quint8(hours & 0x1F); }

bool LogicTimeRefOf(quint8 byte, TLogicTimeRef& ref)
{
    // Three bits allow eight patterns, of which five are known. For 0x20, 0xA0 and 0xE0 `ref`
    // stays untouched, so callers must check the result or set it beforehand.
    switch (byte & 0xE0) {
    case 0x80:
    case 0xC0:
    case 0x40:
    case 0x60:
    case 0x00:
        ref = TLogicTimeRef(byte & 0xE0);
        return true;
    default:
        return false;
    }
}

TLogicTimePoint LogicTimePointOfId(int id)
{
    if (id == 170)
        return TLogicTimePoint::Sunrise;
    if (id == 171)
        return TLogicTimePoint::Sunset;
    return TLogicTimePoint::Clock;
}

void EncodeLogicInput(const TLogicKind& kind, const TLogicInputValues& values, LogicInput& input)
{
    if (kind.FamilyB)
        EncodeFamilyB(kind.Code, values, input);
    else
        EncodeFamilyA(kind.Code, values, input);
}

TLogicInputValues DecodeLogicInput(const TLogicKind& kind, LogicInput& input)
{
    TLogicInputValues values;
    if (kind.FamilyB)
        DecodeFamilyB(kind.Code, input, values);
    else
        DecodeFamilyA(kind.Code, input, values);
    return values;
}

bool IsLogicTemperatureType(int controlType) { return controlType == 4 || controlType == 7 || controlType == 8; }

// Positions matter, as the editor holds an item index: items 0 to 30 are Celsius, "32F" is item 31
// and "86F" item 85.
QStringList LogicTemperatureItems()
{
    QStringList items;
    for (int c = 0; c <= LastCelsius; ++c)
        items << QString::number(c) + "C";
    for (int f = FirstFahrenheit; f <= LastFahrenheit; ++f)
        items << QString::number(f) + "F";
    return items;
}

quint8 LogicPanelParam(int controlType, bool on, int paramItem)
{
    switch (controlType) {
    case 1:
    case 2:
    case 3:
        return on ? 1 : 0;
    case 4:
    case 7:
    case 8: {
        // The byte holds the number without its unit: item 25 gives 25 and item 40, "41F", gives
        // 41. The unit can be recovered because the two ranges do not overlap.
        const QStringList items = LogicTemperatureItems();
        if (paramItem < 0 || paramItem >= items.size())
            return 0;
        const QString& item = items[paramItem];
        return Byte(item.left(item.size() - 1).toInt());   // the number in front of the unit
    }
    case 5:
    case 6:
        // For these types the item index itself is the parameter, and no choice is stored as 0.
        return paramItem < 0 ? 0 : Byte(paramItem);
    default:
        return 0;
    }
}

void ShowLogicPanelParam(int controlType, quint8 para5, TLogicInputValues& values)
{
    values.PanelOn = para5 != 0;
    if (IsLogicTemperatureType(controlType)) {
        // The size of the number decides the unit: 30 becomes "30C" and 41 becomes "41F", item 40.
        // A stored 31 becomes "31F", which is not in the list, so indexOf gives -1 and no item is
        // chosen.
        const QString item = QString::number(para5) + (para5 > LastCelsius ? "F" : "C");
        values.ParamItem = int(LogicTemperatureItems().indexOf(item));
    } else if (controlType == 5 || controlType == 6) {
        values.ParamItem = para5;
    } else {
        values.ParamItem = -1;
    }
}
