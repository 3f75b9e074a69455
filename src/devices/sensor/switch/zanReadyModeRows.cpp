/*
 * Turns the ready-mode dialog's table rows into consistent cells and into target records.
 * ReadyKindRule says what each kind edits, and NormaliseReadyRow uses it to rewrite a row's
 * parameter cells when its kind changes. ReadyTargetOfRow goes the other way, taking the cell
 * texts apart into a TSensorTargetWrite, the type that the target writes of the switch sensor
 * requests accept. Cells carry their unit in brackets, so values are taken out with CellValue or
 * the cell converters before they are used.
 */
#include "devices/sensor/switch/zanReadyModeRows.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"

namespace {

constexpr quint8 BroadcastFirstParameter = 255;
constexpr int FirstZone = 1;
constexpr int LastZone = 48;

QString LevelUnit()
{
    return GetLanguageText("frmQueControl", "00647");
}

QString RunTimeUnit()
{
    return GetLanguageText("frmQueControl", "00646");
}

bool IsInteger(const QString& text)
{
    return IsNumeric(text.trimmed(), false, 0, 0, false);
}

QString IntegerOr(const QString& text, const QString& fallback)
{
    // Surrounding blanks are dropped from a kept value, while the fallback is returned as given.
    return IsInteger(text) ? text.trimmed() : fallback;
}

// A run time's minutes and seconds ("--" and anything not a run time count as 0:0).
std::pair<int, int> RunTimeOf(const QString& cell)
{
    const TRunTime time = ParseRunTime(cell);
    return {time.Minutes, time.Seconds};
}

} // namespace

// Type 130 lies between the two ranges and is not included.
bool IsReadyModeTimeSetType(quint16 t)
{
    return t == 122 || (t >= 125 && t <= 129) || (t >= 131 && t <= 133);
}

// This is not the same split as IsReadyModeTimeSetType: 122 is a time-set type but has block 2,
// while 127 is one with block 4.
quint8 ReadyModeBlockOf(quint16 t)
{
    return (t >= 125 && t <= 129) || (t >= 131 && t <= 133) ? 4 : 2;
}

// Fields a case leaves out keep the struct's defaults, so a missing range is 0 to -1 and means no
// range. The texts are looked up on each call and not stored.
TReadyKindRule ReadyKindRule(int kind)
{
    switch (kind) {
    case 0:   // scene: zone and scene
        return {.FirstMin = 1, .FirstMax = 48, .FirstUnit = GetLanguageText("public", "99840"), .SecondMin = 0,
                .SecondMax = 500, .SecondUnit = GetLanguageText("public", "99841")};
    case 1:   // sequence: zone and sequence
        return {.FirstMin = 1, .FirstMax = 48, .FirstUnit = GetLanguageText("public", "99840"), .SecondMin = 0,
                .SecondMax = 99, .SecondUnit = GetLanguageText("public", "99842")};
    case 2:   // universal switch and its status
        return {.FirstMin = 1, .FirstMax = 24, .FirstUnit = GetLanguageText("public", "99843"),
                .Second = TReadySecondEditor::SwitchStatus, .SecondUnit = GetLanguageText("public", "99844")};
    case 3:
        return {.SecondMin = 0, .SecondMax = 255};
    case 4:   // one channel: level and run time
        return {.FirstMin = 1, .FirstMax = 240, .FirstUnit = GetLanguageText("public", "99912"),
                .Second = TReadySecondEditor::Brightness, .SecondUnit = LevelUnit(), .HasRunTime = true};
    case 5:   // every zone's scene
        return {.HasFirstEditor = false, .FixedFirst = GetLanguageText("public", "99919"),
                .SecondUnit = GetLanguageText("public", "99841")};
    case 6:   // every channel's level
        return {.HasFirstEditor = false, .FixedFirst = GetLanguageText("public", "99920"),
                .Second = TReadySecondEditor::Brightness, .SecondUnit = LevelUnit(), .HasRunTime = true};
    case 7:   // curtain and its status (only as the device tells it)
        return {.FirstUnit = GetLanguageText("public", "99843"), .Second = TReadySecondEditor::CurtainStatus,
                .SecondUnit = GetLanguageText("public", "99844")};
    default:
        // An unknown kind gets plain editors without range, unit or run time.
        return {};
    }
}

QString CellWithUnit(const QString& value, const QString& unit)
{
    return unit.isEmpty() ? value : value + QLatin1Char('(') + unit + QLatin1Char(')');
}

// The numbers are not padded: 5 minutes 7 seconds reads 5:7 before the unit.
QString ReadyRunTimeCell(int minutes, int seconds)
{
    return CellWithUnit(QStringLiteral("%1:%2").arg(minutes).arg(seconds), RunTimeUnit());
}

TReadyParamCells NormaliseReadyRow(int kind, const TReadyParamCells& cells)
{
    const QString first = CellValue(cells.First);
    const QString second = CellValue(cells.Second);
    const TReadyKindRule rule = ReadyKindRule(kind);
    // Worked out from the bare value, without its unit. A first value outside 1 to 48 is replaced
    // by 1 below, so 60 becomes 1.
    const bool zoneLike = IsNumericOrNA(first, true, FirstZone, LastZone, false);
    // The first cell starts as it came and stays so for kinds 5 and 6, which have no first editor.
    TReadyParamCells out{cells.First, QString(), QStringLiteral("--")};
    if (rule.HasFirstEditor)
        out.First = CellWithUnit(zoneLike ? first : QStringLiteral("1"), rule.FirstUnit);
    // A status cell holds a name, so a number left by another kind is replaced by the name of
    // status 0, as is an empty cell. Other text is kept.
    if (rule.Second == TReadySecondEditor::SwitchStatus)
        out.Second = CellWithUnit(second.isEmpty() || IsInteger(second)
                                      ? GetUniversalSwitchStatusNoteFrmID(0).trimmed()
                                      : second,
                                  rule.SecondUnit);
    else
        out.Second = CellWithUnit(IntegerOr(second, QStringLiteral("0")), rule.SecondUnit);
    if (rule.HasRunTime) {
        // A cell of "--" from a kind without run time comes back as 0:0, so the new cell always
        // has a time to edit.
        const auto [minutes, seconds] = RunTimeOf(cells.RunTime);
        out.RunTime = ReadyRunTimeCell(minutes, seconds);
    }
    return out;
}

std::optional<TSensorTargetWrite> ReadyTargetOfRow(const QStringList& cells, quint8 block)
{
    // cells[6] is read further down, so a shorter row is turned away before any indexing.
    if (cells.size() < 7)
        return std::nullopt;
    const std::optional<int> object = CellNumber(cells[0]);
    const std::optional<quint8> subNetID = CellByte(cells[1]);
    const std::optional<quint8> deviceID = CellByte(cells[2]);
    // The range is tested before the cast: objects 1 to 8 become IDs 0 to 7, and a 0 would
    // otherwise wrap to 255.
    if (!object || *object < 1 || *object > ReadyModeRows || !subNetID || !deviceID)
        return std::nullopt;
    const int kind = GetGroupMemberFrmGroupMemberNote(CellValue(cells[3]));
    TSensorTargetWrite target{.SensorType = 0, .Block = block, .ObjectID = quint8(*object - 1),
                              .SubNetID = *subNetID, .DeviceID = *deviceID, .Kind = quint8(kind)};
    // The broadcast kinds show fixed text in this column, so the cell is not parsed and 255 is
    // sent in its place.
    if (kind == 5 || kind == 6) {
        target.FirstParameter = BroadcastFirstParameter;
    } else {
        const std::optional<quint8> first = CellByte(cells[4]);
        if (!first)
            return std::nullopt;
        target.FirstParameter = *first;
    }
    // Kind 2 holds a status name, which is looked up; the other kinds need a number here or the
    // row gives no record.
    if (kind == 2) {
        target.SecondParameter = quint8(GetUniversalSwitchStatusIDFrmNote(CellValue(cells[5])));
    } else {
        const std::optional<quint8> second = CellByte(cells[5]);
        if (!second)
            return std::nullopt;
        target.SecondParameter = *second;
    }
    // The other kinds leave minutes and seconds at 0, so a "--" cell is not parsed for them.
    if (kind == 4 || kind == 6) {
        const TRunTime time = ParseRunTime(cells[6]);
        target.Minutes = time.Minutes;
        target.Seconds = time.Seconds;
    }
    return target;
}
