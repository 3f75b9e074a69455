/*
 * Turns the stored bytes of a logic block into readable text, either a many-line description or
 * one short line per input. Both descriptions run through DescribeBlock, which fixes the order of
 * the parts and takes its labels and the wording of an input's condition from a TDescriptionWords
 * filled by the caller. The short lines take a separate path, chosen per input by device type and
 * kind. The meaning of the Para bytes depends on the kind, so each kind has its own branch that
 * picks the bytes it reads. Nothing is kept between calls: labels come from GetLanguageText and
 * code names from the lookup passed in.
 */
#include "devices/logic/pages/zanLogicBlockText.h"

#include "foundation/text/zanLanguage.h"

#include <array>
#include <functional>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString separator = QString(47, QLatin1Char('='));
const QString indent = QStringLiteral("    ");

QString N(int value)
{
    // The int parameter makes a quint8 field print as decimal digits: 65 gives "65", not a
    // character.
    return QString::number(value);
}

// The word of a switched state: "On" for any value but 0.
QString OnOffWord(quint8 value)
{
    return value != 0 ? GetLanguageText("frmLogicDevice", "00082") : GetLanguageText("frmLogicDevice", "00083");
}

// A time part of kinds 1 to 4: the hour sits in the low five bits, the form of the time in the top three.
QString TimePart(const QString& label, quint8 hourByte, quint8 minute)
{
    // Para2 0x8E with minute 30 gives hour 14, since 0x8E is 0x80 + 14, and reads "14 H 30 M ".
    // Minutes above 60 show as 60. The hour has no such cap, so its five bits can show up to 31.
    return indent + label + ":" + N(hourByte & 0x1F) + " H " + N(qMin<int>(minute, 60)) + " M ";
}

// Kind 4 names each end of a period by its own form.
QString PeriodEnd(quint8 hourByte, quint8 minute)
{
    // The mask leaves only the form, so 0x07 is form 0x00 with hour 7. Forms 0x20, 0xA0 and 0xE0
    // give no text, and the other end of the period is still shown.
    switch (hourByte & 0xE0) {
    case 0x80: return TimePart(GetLanguageText("frmLogicDevice", "00024"), hourByte, minute);
    case 0xC0: return TimePart(GetLanguageText("frmLogicDevice", "00029"), hourByte, minute);
    case 0x60: return TimePart(GetLanguageText("frmLogicDevice", "00037"), hourByte, minute);
    case 0x40: return TimePart(GetLanguageText("frmLogicDevice", "00030"), hourByte, minute);
    case 0x00: return TimePart(GetLanguageText("frmModifyLogicDrawing", "00050"), hourByte, minute);
    default: return {};
    }
}

// Common start of kinds 6 to 12, built from Para2 and Para3. It ends with an indent so that the
// caller can append its next label directly.
QString TargetHead(const LogicInput& in)
{
    return indent + GetLanguageText("frmLogicDevice", "00039") + N(in.Para2) + indent +
           GetLanguageText("frmLogicDevice", "00040") + N(in.Para3) + indent;
}

// Plays the part of TargetHead for kinds 13 to 16, with other labels for the same two bytes.
QString PanelHead(const LogicInput& in)
{
    return indent + GetLanguageText("frmLogicDevice", "00079") + N(in.Para2) + indent +
           GetLanguageText("frmLogicDevice", "00080") + N(in.Para3) + indent;
}

// The kind is a parameter of its own because KnownKind may have replaced the stored InputType by
// 0; switching on in.InputType here would bring back details for a kind shown as kind 0. The
// result holds no line break, since DescribeBlock appends the action time on the same line.
QString DetailPart(int kind, const LogicInput& in, const TLogicNoteLookup& note)
{
    // Only kinds 1 to 3 use this form. Kind 4 has two hour bytes, and PeriodEnd masks each of them
    // itself.
    const quint8 code = in.Para2 & 0xE0;
    // Fallback of kinds 1 and 3 for a form they do not list; it names no hour or minute.
    const QString otherTime = indent + GetLanguageText("frmModifyLogicDrawing", "00049");
    switch (kind) {
    case 1:
        if (code == 0x80) return TimePart(GetLanguageText("frmLogicDevice", "00024"), in.Para2, in.Para3);
        if (code == 0x40) return TimePart(GetLanguageText("frmLogicDevice", "00025"), in.Para2, in.Para3);
        return otherTime;
    case 2:
        // Five of the eight possible forms have a label. The other three give an empty condition
        // here, not the otherTime text.
        switch (code) {
        case 0x80: return TimePart(GetLanguageText("frmLogicDevice", "00027"), in.Para2, in.Para3);
        case 0x40: return TimePart(GetLanguageText("frmLogicDevice", "00030"), in.Para2, in.Para3);
        case 0xC0: return TimePart(GetLanguageText("frmLogicDevice", "00029"), in.Para2, in.Para3);
        case 0x60: return TimePart(GetLanguageText("frmLogicDevice", "00032"), in.Para2, in.Para3);
        case 0x00: return TimePart(GetLanguageText("frmLogicDevice", "00033"), in.Para2, in.Para3);
        default: return {};
        }
    case 3:
        // Only the start of the span is stored; its end is fixed text. Para2 0x88 and Para3 15
        // read "8 H 15 M  ~ 23:59:59" after the label.
        if (code == 0x80)
            return TimePart(GetLanguageText("frmLogicDevice", "00035"), in.Para2, in.Para3) + " ~ 23:59:59";
        if (code == 0x40)
            return TimePart(GetLanguageText("frmLogicDevice", "00037"), in.Para2, in.Para3) + " ~ 23:59:59";
        return otherTime;
    // Para2 and Para3 hold one end, Para4 and Para5 the other. Each end picks its label from its
    // own hour byte, so the two may have different forms.
    case 4: return PeriodEnd(in.Para2, in.Para3) + PeriodEnd(in.Para4, in.Para5);
    case 5: return indent + GetLanguageText("frmLogicDevice", "00038") + N(in.Para2);
    case 6:
        // Para5 is a code here and is shown by its name from the table. If the lookup has no text
        // for it, the label stands with nothing after it.
        return TargetHead(in) + GetLanguageText("frmLogicDevice", "00041") + N(in.Para4) + indent +
               GetLanguageText("frmLogicDevice", "00042") + note("defLogicStatus", in.Para5);
    case 7:
        // Para5 and Para6 are shown as one value: 2 and 5 read "2-5".
        return TargetHead(in) + GetLanguageText("frmLogicDevice", "00043") + N(in.Para4) + indent +
               GetLanguageText("frmLogicDevice", "00044") + N(in.Para5) + "-" + N(in.Para6);
    case 8:
        return TargetHead(in) + GetLanguageText("frmLogicDevice", "00045") + N(in.Para4) + indent +
               GetLanguageText("frmLogicDevice", "00046") + N(in.Para5);
    case 9:
        return TargetHead(in) + GetLanguageText("frmLogicDevice", "00045") + N(in.Para4) + indent +
               GetLanguageText("frmLogicDevice", "00047") + N(in.Para5);
    case 10:
        return TargetHead(in) + GetLanguageText("frmLogicDevice", "00048") + N(in.Para4) + indent +
               GetLanguageText("frmLogicDevice", "00049") + note("defUniversalSwitchStatus", in.Para5);
    case 11:
        return TargetHead(in) + GetLanguageText("frmLogicDevice", "00050") + N(in.Para4) + indent +
               GetLanguageText("frmLogicDevice", "00051") + note("defLogicStatus", in.Para5);
    case 12:
        return TargetHead(in) + GetLanguageText("frmLogicDevice", "00052") + N(in.Para4) + indent +
               GetLanguageText("frmLogicDevice", "00053") + note("defCurtainStatus", in.Para5);
    case 13:
        return PanelHead(in) + GetLanguageText("frmLogicDevice", "00096") + N(in.Para4) + indent + indent +
               GetLanguageText("frmLogicDevice", "00097") + N(in.Para5) + indent +
               GetLanguageText("frmLogicDevice", "00098") + note("tmpSentCount", in.Para6);
    case 14:
        // Para5 is not shown here. The text ends with a label, and EditorCondition relies on that
        // when it appends the on or off word.
        return PanelHead(in) + GetLanguageText("frmLogicDevice", "00085") + N(in.Para4) + indent + indent +
               GetLanguageText("frmLogicDevice", "00088");
    case 15:
        return PanelHead(in) + GetLanguageText("frmLogicDevice", "00089") + N(in.Para4) + indent + indent +
               GetLanguageText("frmLogicDevice", "00099") + N(in.Para5);
    case 16:
        return PanelHead(in) + GetLanguageText("frmLogicDevice", "00091") + N(in.Para4) + indent +
               GetLanguageText("frmLogicDevice", "00092") + N(in.Para5) + indent +
               GetLanguageText("frmLogicDevice", "00093") + N(in.Para6);
    // Kind 0 and kinds above 16 have no condition text; their input line still gets the kind's
    // name and the action time.
    default: return {};
    }
}

// A kind the definition table does not know is described as kind 0.
int KnownKind(const LogicInput& in, const TLogicNoteLookup& note, QString& kindText)
{
    // Sets the kind's name in kindText and returns the kind whose condition is to be worded, so
    // that the two agree. If the table has no text for kind 40, the name is that of kind 0 and the
    // result is 0, which has no condition in DetailPart. When the lookup has no text for 0 either,
    // the name stays empty.
    kindText = note("defLogicType", in.InputType);
    if (!kindText.isEmpty())
        return in.InputType;
    kindText = note("defLogicType", 0);
    return 0;
}

// Reads InputType as stored, without KnownKind, because a short line does not name the kind. Kinds
// 0 to 4 and those above 16 give an empty line.
QString ShortLine(const LogicInput& in, const QString& uvSwitchRemark, const TLogicNoteLookup& note)
{
    // Para2 1 and Para3 20 read "1-20". Kinds 5 and 6 leave this pair out.
    const QString target = N(in.Para2) + "-" + N(in.Para3);
    switch (in.InputType) {
    case 5: return GetLanguageText("frmLogicDevice", "00108") + N(in.Para2);
    case 6:
        // The switch's remark closes the line. With an empty remark only the space before it
        // remains.
        return GetLanguageText("frmLogicDevice", "00180") + N(in.Para4) + " " + note("defLogicStatus", in.Para5) +
               " " + uvSwitchRemark;
    case 7:
        return target + GetLanguageText("frmLogicDevice", "00110") + N(in.Para4) + " " + N(in.Para5) + "-" +
               N(in.Para6);
    case 8:
        return target + " " + GetLanguageText("frmLogicDevice", "00111") + N(in.Para4) + " " +
               GetLanguageText("frmLogicDevice", "00046") + N(in.Para5);
    case 9:
        return target + " " + GetLanguageText("frmLogicDevice", "00112") + N(in.Para4) + " " +
               GetLanguageText("frmLogicDevice", "00047") + N(in.Para5);
    case 10:
        return target + " " + GetLanguageText("frmLogicDevice", "00113") + N(in.Para4) + " " +
               note("defUniversalSwitchStatus", in.Para5);
    case 11:
        return target + " " + GetLanguageText("frmLogicDevice", "00050") + N(in.Para4) + " " +
               note("defLogicStatus", in.Para5);
    case 12:
        return target + " " + GetLanguageText("frmLogicDevice", "00115") + N(in.Para4) + " " +
               note("defCurtainStatus", in.Para5);
    case 13:
        return target + " " + GetLanguageText("frmLogicDevice", "00116") + N(in.Para4) + " " + N(in.Para5) + " " +
               note("tmpSentCount", in.Para6);
    case 14:
        return target + " " + GetLanguageText("frmLogicDevice", "00117") + N(in.Para4) + " " +
               OnOffWord(in.Para5);
    case 15: return target + " " + GetLanguageText("frmLogicDevice", "00089") + N(in.Para4) + "Value:" + N(in.Para5);
    case 16:
        return target + " " + GetLanguageText("frmLogicDevice", "00091") + N(in.Para4) + "Value:" + N(in.Para5) +
               "-" + N(in.Para6);
    default: return {};
    }
}

// A named point of a range (frmSetLogicFor1105): 1 a clock time, 2-9 the sun and prayer times.
QString RangePointName(int point)
{
    switch (point) {
    case 1: return GetLanguageText("frmSetLogicFor1105", "00001");
    case 2: return GetLanguageText("frmSetLogicFor1105", "00002");
    case 3: return GetLanguageText("frmSetLogicFor1105", "00003");
    case 4: return GetLanguageText("frmSetLogicFor1105", "00004");
    case 5: return GetLanguageText("frmSetLogicFor1105", "00005");
    case 6: return GetLanguageText("frmSetLogicFor1105", "00006");
    case 7: return GetLanguageText("frmSetLogicFor1105", "00007");
    case 8: return GetLanguageText("frmSetLogicFor1105", "00008");
    case 9: return GetLanguageText("frmSetLogicFor1105", "00009");
    // A point outside 1 to 9 has no name, so a range keeps its hyphen with nothing on that side.
    default: return {};
    }
}

// The labels of a sun or prayer time (2-9): exactly at it, before it, after it.
std::array<QString, 3> SunOrPrayerLabels(int event)
{
    // SunOrPrayerTime picks from this array by index, so the order within each row matters. An
    // event outside 2 to 9 gives three empty labels.
    switch (event) {
    case 2: return {GetLanguageText("frmLogicDevice", "00127"), GetLanguageText("frmLogicDevice", "00129"),
                    GetLanguageText("frmLogicDevice", "00130")};
    case 3: return {GetLanguageText("frmLogicDevice", "00128"), GetLanguageText("frmLogicDevice", "00131"),
                    GetLanguageText("frmLogicDevice", "00132")};
    case 4: return {GetLanguageText("frmLogicDevice", "00149"), GetLanguageText("frmLogicDevice", "00150"),
                    GetLanguageText("frmLogicDevice", "00151")};
    case 5: return {GetLanguageText("frmLogicDevice", "00152"), GetLanguageText("frmLogicDevice", "00153"),
                    GetLanguageText("frmLogicDevice", "00154")};
    case 6: return {GetLanguageText("frmLogicDevice", "00155"), GetLanguageText("frmLogicDevice", "00156"),
                    GetLanguageText("frmLogicDevice", "00157")};
    case 7: return {GetLanguageText("frmLogicDevice", "00158"), GetLanguageText("frmLogicDevice", "00159"),
                    GetLanguageText("frmLogicDevice", "00160")};
    case 8: return {GetLanguageText("frmLogicDevice", "00161"), GetLanguageText("frmLogicDevice", "00162"),
                    GetLanguageText("frmLogicDevice", "00163")};
    case 9: return {GetLanguageText("frmLogicDevice", "00164"), GetLanguageText("frmLogicDevice", "00165"),
                    GetLanguageText("frmLogicDevice", "00166")};
    default: return {};
    }
}

// A point of the day relative to a sun or prayer time: the two top bits of `form` say exactly at (0), before (1)
// or after (2) it, the rest the hours; a fourth form has no line.
QString SunOrPrayerTime(int event, quint8 form, quint8 minute)
{
    // Form 66 with minute 5 is below 128, so it takes the "before" label and 66 - 64 = 2 hours,
    // written "2:5"; minutes get no leading zero. Form 130 gives 2 hours after. Forms 0 to 63 all
    // read as exactly at the time, and their low bits and the minute are ignored.
    const std::array<QString, 3> labels = SunOrPrayerLabels(event);
    if (form < 64)
        return indent + labels[0];
    if (form < 128)
        return indent + labels[1] + N(form - 64) + ":" + N(minute);
    if (form < 192)
        return indent + labels[2] + N(form - 128) + ":" + N(minute);
    return {};
}

// Kind 5 on the 1105-1107: a point of the day (p1 = 1) or a range between two points (p1 = 2). The ends of a
// range are a clock time (1) or one of the named points of frmSetLogicFor1105.
QString DayPointLine(const LogicInput& in)
{
    // For a single point, Para3 says which point it is. With a clock time, Para4 and Para5 are
    // hour and minute; with a named time, they are the form and minute that SunOrPrayerTime reads.
    // Any other Para3 gives an empty line.
    if (in.Para2 == 1) {
        if (in.Para3 == 1)
            return indent + GetLanguageText("frmLogicDevice", "00126") + N(in.Para4) + ":" + N(in.Para5);
        if (in.Para3 >= 2 && in.Para3 <= 9)
            return SunOrPrayerTime(in.Para3, in.Para4, in.Para5);
        return {};
    }
    // A mode other than 1 or 2, including 0, gets a fixed text instead of an empty line.
    if (in.Para2 != 2)
        return GetLanguageText("frmLogicDevice", "00102");
    // The start takes Para3 to Para5 and the end takes Para6, Para7 and bytActionTime, which holds
    // the end's minute here although DescribeBlock shows it as seconds. Bytes 1, 8, 30, 1, 17, 45
    // read "8:30-17:45". When an end is a named point, its hour and minute bytes are ignored.
    const bool clockStart = in.Para3 == 1;
    const bool clockEnd = in.Para6 == 1;
    const QString start = clockStart ? N(in.Para4) + ":" + N(in.Para5) : RangePointName(in.Para3);
    const QString end = clockEnd ? N(in.Para7) + ":" + N(in.bytActionTime) : RangePointName(in.Para6);
    // A range starting at a clock time is labelled as a time whatever its end is (not as "at sunrise").
    if (clockStart)
        return indent + GetLanguageText("frmLogicDevice", "00133") + start + "-" + end;
    return indent + start + "-" + end;
}

// Kind 3 on the 1105-1107: a date, a date range, or the months of a range.
QString DateLine(const LogicInput& in)
{
    // Form 2 with 3, 15, 4, 2 reads "3/15-4/2". Form 3 shows only Para4 and Para6, the second
    // number of each end in form 2, so 10 and 20 read "10-20". An unknown form gives an empty
    // line, unlike kinds 2 and 4, which show a fixed text.
    switch (in.Para2) {
    case 1: return indent + GetLanguageText("frmLogicDevice", "00118") + N(in.Para3) + "/" + N(in.Para4);
    case 2:
        return indent + GetLanguageText("frmLogicDevice", "00119") + N(in.Para3) + "/" + N(in.Para4) + "-" +
               N(in.Para5) + "/" + N(in.Para6);
    case 3: return indent + GetLanguageText("frmLogicDevice", "00189") + " " + N(in.Para4) + "-" + N(in.Para6);
    default: return {};
    }
}

// Kind 13 on the 1105-1107: a panel's air-conditioning control and its value by control.
QString PanelAirLine(const LogicInput& in, const TLogicNoteLookup& note)
{
    QString line = N(in.Para2) + "-" + N(in.Para3) + note("tmpAirControlTypeForPanelControl", in.Para4);
    // The control in Para4 decides whether Para5 is a switch state, a temperature or a mode code.
    // A control not listed here is shown without its value.
    switch (in.Para4) {
    case 1:
    case 2:
    case 3:
    case 11:
        return line + " " + OnOffWord(in.Para5);
    case 4:
    case 7:
    // The unit is not stored but taken from the size of the value: 30 reads "30C" and 31 reads
    // "31F".
    case 8: return line + " " + N(in.Para5) + (in.Para5 < 31 ? "C" : "F");
    // Controls 5 and 6 number their modes in different tables, so the same Para5 can have a
    // different name under each.
    case 5: return line + " " + note("tmpAirControlMode2", in.Para5);
    case 6: return line + " " + note("tmpAirControlMode1", in.Para5);
    default: return line;
    }
}

// The lines of the 1105-1107 for their own kinds; years are kept as the year - 2000.
QString ShortLineOf1105(const LogicInput& in, const TLogicNoteLookup& note)
{
    // The sum is made in int, so it cannot wrap in the byte: 24 gives 2024 and 255 gives 2255.
    const auto year = [](quint8 value) { return N(value + 2000); };
    switch (in.InputType) {
    // Kind 1 here gives the same line that ShortLine gives for kind 5.
    case 1: return GetLanguageText("frmLogicDevice", "00108") + N(in.Para2);
    case 2:
        // Para2 picks a year, a date, a range of years or a range of dates. The end year sits in
        // Para6 for both ranges, and a range of dates needs bytActionTime for its last number: 24,
        // 1, 5, 25, 2, 28 reads "2024/1/5-2025/2/28".
        switch (in.Para2) {
        case 1: return indent + GetLanguageText("frmLogicDevice", "00122") + year(in.Para3);
        case 2:
            return indent + GetLanguageText("frmLogicDevice", "00123") + year(in.Para3) + "/" + N(in.Para4) + "/" +
                   N(in.Para5);
        case 3: return indent + GetLanguageText("frmLogicDevice", "00124") + year(in.Para3) + "-" + year(in.Para6);
        case 4:
            return indent + GetLanguageText("frmLogicDevice", "00125") + year(in.Para3) + "/" + N(in.Para4) + "/" +
                   N(in.Para5) + "-" + year(in.Para6) + "/" + N(in.Para7) + "/" + N(in.bytActionTime);
        default: return GetLanguageText("frmLogicDevice", "00102");
        }
    case 3: return DateLine(in);
    case 4:
        if (in.Para2 == 1)
            return indent + note("defWeek", in.Para3);
        if (in.Para2 == 2)
            return indent + note("defWeek", in.Para3) + "-" + note("defWeek", in.Para4);
        return GetLanguageText("frmLogicDevice", "00102");
    case 5: return DayPointLine(in);
    case 13: return PanelAirLine(in, note);
    case 14:
        // The table's ids run one below the stored byte, so Para5 1 asks for id 0. A stored 0 asks
        // for id -1, not 255.
        return N(in.Para2) + "-" + N(in.Para3) + " " + GetLanguageText("frmLogicDevice", "00181") + N(in.Para4) +
               " " + note("defModeForSecurityModule", int(in.Para5) - 1);
    // Reached only by a kind that HasOwnLineOn1105 accepts but this switch lacks. The two lists
    // must change together, or that kind's line turns out empty.
    default: return {};
    }
}

// Kinds 1-5, 13 and 14 mean other things on the 1105-1107 than on the older models, so they never take the older
// models' line there.
bool HasOwnLineOn1105(quint8 kind)
{
    // Kinds 6 to 12, 15 and 16 are left out and share the lines of ShortLine on every model.
    return (kind >= 1 && kind <= 5) || kind == 13 || kind == 14;
}

} // namespace

namespace {

// The words of a block's description. The drawing's hint and the graphical editor's hint say the same things in
// words of their own windows; each words the condition of an input itself (the time kinds and kind 14 differ).
struct TDescriptionWords {
    // OutputTo is followed by a block number, while OutputNone stands alone.
    QString Block, Relation, Input, Kind, Output, OutputTo, OutputNone;
    // Called with the kind that KnownKind settled on; its result is appended directly after the
    // kind's name.
    std::function<QString(int kind, const LogicInput& in)> Condition;
};

// Builds the text from top to bottom. Up to the output, each part starts with its own line break,
// while the group lines end with one, so the order of the appends also decides where lines break.
QString DescribeBlock(const TDescriptionWords& words, const TLogicImageFor1102& block, int position,
                      const TLogicRemarks& groupRemarks, const TLogicNoteLookup& note)
{
    // Positions count from 0 but are shown from 1: position 0 reads as block 1 and 23 as block 24.
    QString text = words.Block + N(position + 1) + crlf + separator;
    text += crlf + words.Relation + note("defLogicRelation", block.Relation) + crlf + separator;
    text += crlf + GetLanguageText("frmModifyLogicDrawing", "00052") + ":" + N(block.DelayTime) + " S" + crlf +
            separator;
    // The inputs are numbered 1 to 4 in the record as in the text; element 0 is not read.
    for (std::size_t k = 1; k <= 4; ++k) {
        const LogicInput& in = block.Inputs[k];
        QString kindText;
        // Must come before the next line, because this call also fills kindText.
        const int kind = KnownKind(in, note, kindText);
        text += crlf + words.Input + N(int(k)) + " " + words.Kind + kindText;
        text += words.Condition(kind, in);
        // An action time of 0 is shown as a word rather than "0 S".
        text += indent + GetLanguageText("frmSetLogicPart", "00038") + ":" +
                (in.bytActionTime != 0 ? N(in.bytActionTime) + " S" : GetLanguageText("frmLogicDevice", "00094"));
    }
    // Any number outside 1 to LogicBlockCount counts as no output. That covers 0 and the 255 that
    // TLogicCanvas::ClearDrawing stores.
    text += crlf + words.Output + " " +
            (block.OutputNo >= 1 && block.OutputNo <= LogicBlockCount ? words.OutputTo + N(block.OutputNo)
                                                                      : words.OutputNone);
    text += crlf + separator + crlf;
    // Pairs each label with its group number so that one loop writes all four lines in this order.
    const std::pair<QString, quint16> groups[] = {
        {GetLanguageText("frmLogicDevice", "00012"), block.Group1},
        {GetLanguageText("frmLogicDevice", "00013"), block.Group2},
        {GetLanguageText("frmLogicDevice", "00014"), block.Group3},
        {GetLanguageText("frmLogicDevice", "00015"), block.Group4},
    };
    for (const auto& [label, group] : groups)
        text += label + N(group) + " " + GetLanguageText("frmLogicDevice", "00009") +
                LogicRemarkOf(groupRemarks, group) + crlf;
    text += GetLanguageText("frmModifyLogicMode", "00035") + ":" + note("tmpLogicRool", block.GroupLoopNumber) + crlf +
            GetLanguageText("frmModifyLogicMode", "00041") + ":" + note("tmpGroupStartRool", block.GroupNowRunNumber);
    return text;
}

// A time of the graphical editor's words: the hour in the low five bits of its byte, minutes as given.
QString EditorTime(const QString& label, quint8 hourByte, int minute, const char* tail)
{
    // Unlike TimePart, it does not cap the minutes; the caller decides. Hour byte 0x4A with minute
    // 75 reads "10 H 75", since 0x4A is 0x40 + 10. The tail carries the minute mark and, for kind
    // 3, the fixed end of the day.
    return indent + label + ":" + N(hourByte & 0x1F) + " H " + N(minute) + QLatin1String(tail);
}

// Kind 4's two points in the graphical editor's words, each by its own form; an unknown form says nothing.
QString EditorPeriodEnd(quint8 hourByte, quint8 minute)
{
    QString label;
    switch (hourByte & 0xE0) {
    case 0x80: label = GetLanguageText("frmModifyLogicDrawing", "00011"); break;
    case 0x40: label = GetLanguageText("frmModifyLogicDrawing", "00012"); break;
    case 0xC0: label = GetLanguageText("frmModifyLogicDrawing", "00015"); break;
    case 0x60: label = GetLanguageText("frmModifyLogicDrawing", "00023"); break;
    case 0x00: label = GetLanguageText("frmModifyLogicDrawing", "00050"); break;
    default: return {};
    }
    // The minute goes in as stored, so 90 reads 90 here, where PeriodEnd would show 60.
    return EditorTime(label, hourByte, minute, " M ");
}

QString EditorTimeKinds(int kind, const LogicInput& in)
{
    const quint8 form = in.Para2 & 0xE0;
    // Used by kinds 2 and 3 only. Kind 1 passes Para3 itself, so a stored 90 shows as 90 there and
    // as 60 in the other two.
    const int minutes = qMin<int>(in.Para3, 60);
    const QString otherTime = indent + GetLanguageText("frmModifyLogicDrawing", "00049");
    switch (kind) {
    case 1:
        if (form == 0x80) return EditorTime(GetLanguageText("frmModifyLogicDrawing", "00011"), in.Para2, in.Para3, " M ");
        if (form == 0x40) return EditorTime(GetLanguageText("frmModifyLogicDrawing", "00012"), in.Para2, in.Para3, " M ");
        return otherTime;
    case 2:
        switch (form) {
        // The tails differ only by a closing space. DescribeBlock puts an indent next, so this
        // changes just the width of the gap.
        case 0x80: return EditorTime(GetLanguageText("frmModifyLogicDrawing", "00013"), in.Para2, minutes, " M");
        case 0x40: return EditorTime(GetLanguageText("frmModifyLogicDrawing", "00016"), in.Para2, minutes, " M ");
        case 0xC0: return EditorTime(GetLanguageText("frmModifyLogicDrawing", "00015"), in.Para2, minutes, " M");
        case 0x60: return EditorTime(GetLanguageText("frmModifyLogicDrawing", "00018"), in.Para2, minutes, " M");
        case 0x00: return EditorTime(GetLanguageText("frmModifyLogicDrawing", "00019"), in.Para2, minutes, " M ");
        default: return {};
        }
    case 3:
        // Kind 3 takes its two labels from the same entries as DetailPart, not from the editor's
        // own window.
        if (form == 0x80)
            return EditorTime(GetLanguageText("frmLogicDevice", "00035"), in.Para2, minutes, " M  ~ 23:59:59");
        if (form == 0x40)
            return EditorTime(GetLanguageText("frmLogicDevice", "00037"), in.Para2, minutes, " M ~ 23:59:59");
        return otherTime;
    case 4: return EditorPeriodEnd(in.Para2, in.Para3) + EditorPeriodEnd(in.Para4, in.Para5);
    case 5: return indent + GetLanguageText("frmModifyLogicDrawing", "00024") + N(in.Para2);
    default: return {};
    }
}

// The editor's condition of an input: its own time words, and for a panel button (kind 14) whether it is
// pressed on or off; the other kinds read as on the drawing.
QString EditorCondition(int kind, const LogicInput& in, const TLogicNoteLookup& note)
{
    // Tested first, since DetailPart would also word kinds 1 to 5, but in the drawing's labels. A
    // kind replaced by 0 passes both tests and comes back empty from DetailPart.
    if (kind >= 1 && kind <= 5)
        return EditorTimeKinds(kind, in);
    if (kind == 14)
        return DetailPart(kind, in, note) + OnOffWord(in.Para5);
    return DetailPart(kind, in, note);
}

} // namespace

QString DescribeLogicPart(const TLogicImageFor1102& block, int position, const TLogicRemarks& groupRemarks,
                          const TLogicNoteLookup& note)
{
    // The designated initializers must follow the order in which the struct declares its fields.
    const TDescriptionWords words{.Block = GetLanguageText("frmLogicDevice", "00021"),
                                  .Relation = GetLanguageText("frmLogicDevice", "00022"),
                                  .Input = GetLanguageText("frmLogicDevice", "00023"),
                                  .Kind = GetLanguageText("frmLogicDevice", "00026"),
                                  .Output = GetLanguageText("frmLogicDevice", "00054"),
                                  .OutputTo = GetLanguageText("frmLogicDevice", "00055"),
                                  .OutputNone = GetLanguageText("frmLogicDevice", "00056"),
                                  .Condition = [&note](int kind, const LogicInput& in) {
                                      // The lambda holds note by reference. That is sound because
                                      // words lives only for this call, which note outlasts;
                                      // keeping words longer would break it.
                                      return DetailPart(kind, in, note);
                                  }};
    return DescribeBlock(words, block, position, groupRemarks, note);
}

QString GetLogicPartDescription(const TLogicImageFor1102& block, int index, const TLogicRemarks& groupRemarks,
                                const TLogicNoteLookup& note)
{
    // Differs from DescribeLogicPart only in its labels and in the condition it supplies, so a
    // change to the layout belongs in DescribeBlock and reaches both.
    const TDescriptionWords words{.Block = GetLanguageText("frmModifyLogicDrawing", "00001"),
                                  .Relation = GetLanguageText("frmModifyLogicDrawing", "00008"),
                                  .Input = GetLanguageText("frmModifyLogicDrawing", "00009"),
                                  .Kind = GetLanguageText("frmModifyLogicDrawing", "00010"),
                                  .Output = GetLanguageText("frmModifyLogicDrawing", "00025"),
                                  .OutputTo = GetLanguageText("frmModifyLogicDrawing", "00026"),
                                  .OutputNone = GetLanguageText("frmModifyLogicDrawing", "00027"),
                                  .Condition = [&note](int kind, const LogicInput& in) {
                                      return EditorCondition(kind, in, note);
                                  }};
    return DescribeBlock(words, block, index, groupRemarks, note);
}

TLogicInputTexts ShortInputLines(quint16 deviceType, const TLogicImageFor1102& block,
                                 const TLogicInputTexts& uvSwitchRemarks, const TLogicNoteLookup& note)
{
    const bool newer = deviceType >= 1105 && deviceType <= 1107;
    TLogicInputTexts lines;
    for (std::size_t k = 1; k <= 4; ++k) {
        const LogicInput& in = block.Inputs[k];
        // Both tests must hold for the newer line: kind 5 on an 1106 goes to ShortLineOf1105,
        // while kind 6 there and kind 5 on an 1102 go to ShortLine. The remark is passed for any
        // kind, but only kind 6 uses it.
        lines[k] = newer && HasOwnLineOn1105(in.InputType) ? ShortLineOf1105(in, note)
                                                            : ShortLine(in, uvSwitchRemarks[k], note);
    }
    return lines;
}
