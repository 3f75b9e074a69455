/*
 * Translates between the text cells of a grid row and the TEIBEntry that holds its values, with
 * separate rules for model 1000 and for the other device types. The kind governs everything else:
 * it decides which editors appear, how parameters are labelled and limited, and which cells are
 * parsed. RelabelEIBParams rewrites the parameter cells to suit a kind, adding labels in
 * parentheses, and EIBEntryOfRow later strips those labels, checks the numbers and fills the
 * entry. Both sides must therefore agree on the cell format and on the use each kind makes of a
 * cell.
 */
#include "devices/converter/dialogs/zanEibEditRules.h"

#include "devices/converter/eib/zanEibRowTexts.h"
#include "devices/converter/eib/zanEibTable.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"

#include <optional>

namespace {

constexpr int EIBTopObjectKind = 12;
// Entered as the first parameter for the object kinds whose first cell is not parsed, and used as
// the number behind the broadcast text when a row is relabelled to kind 4.
constexpr int EIBAllChannels = 255;
constexpr int EIBTopRunTimeMinutes = 60;
constexpr int EIBTopRunTimeSeconds = 59;

const QString EIBNotApplicable = QStringLiteral("N/A");

bool IsKindOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

QString BroadcastText()
{
    return GetLanguageText("public", "99919");
}

// The number of a cell (its value before "("), when it is one in low..high; otherwise the message (when `show`).
std::optional<quint8> CellNumber(const QString& cell, int low, int high, bool show)
{
    // The label is cut off before the check, so "12(label)" is tested and returned as 12.
    const QString value = EIBCellValue(cell);
    if (!IsNumeric(value, true, low, high, show))
        return std::nullopt;
    return quint8(value.toInt());
}

// The ID of model 1000's valid flag that the text names (defYesNoEIB, active language); none when no row does.
std::optional<quint8> EIBValidOfText(const QString& text)
{
    // The column name can't be a bound parameter, so it is put into the statement text, while the
    // cell text is bound. A failed statement and a text without a row give the same empty result,
    // and the row is then refused.
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select ID from defYesNoEIB where %1=?").arg(LanguageNoteColumn()),
                      {text.trimmed()})
        || !query.next())
        return std::nullopt;
    return quint8(query.value(0).toUInt());
}

int EIBDirectionOfText(const QString& text)
{
    for (quint8 direction = 0; direction <= 2; ++direction)
        if (EIBDirectionText(direction).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return direction;
    return -1;
}

// Minutes ":" seconds of a run time cell, in seconds.
std::optional<int> RunTimeSeconds(const QString& cell, bool show)
{
    // "2:30" gives 150 seconds. Minutes go up to 60 and seconds to 59, so the highest result is
    // 60:59, or 3659 seconds, which needs two bytes in the entry.
    const QString minutes = GetSubString(cell.trimmed(), 1, QStringLiteral(":")).trimmed();
    const QString seconds = GetSubString(cell.trimmed(), 2, QStringLiteral(":")).trimmed();
    if (!IsNumeric(minutes, true, 0, EIBTopRunTimeMinutes, show)
        || !IsNumeric(seconds, true, 0, EIBTopRunTimeSeconds, show))
        return std::nullopt;
    return minutes.toInt() * 60 + seconds.toInt();
}

// Puts the 1-based table number, as the grid shows it, in place of the "%" in the message, so the
// user can find the row.
void SayUnknownText(int tableNo, bool show)
{
    if (!show)
        return;
    QString text = GetLanguageText("other", "00500");
    text.replace(QLatin1Char('%'), QString::number(tableNo));
    ShowMessageBox(text);
}

bool EIB1000EntryOfRow(const QStringList& cells, TEIBEntry& entry, int tableNo, bool show)
{
    const int kind = EIBKindOfText(true, cells[EIBCol::Kind - 1]);
    // For model 1000 the run time column holds the valid flag, so it is looked up as a text here
    // and not split into minutes and seconds.
    const std::optional<quint8> valid = EIBValidOfText(cells[EIBCol::RunTime - 1]);
    // A data type the converter does not encode would be written as nothing at all: refused instead.
    if (kind < 0 || !IsKindOf(kind, {0, 1, 2, 3, 7}) || !valid) {
        SayUnknownText(tableNo, show);
        return false;
    }
    entry.Kind = quint8(kind);
    entry.Valid = *valid;
    // Data type 7's first parameter is shown as read and not edited: any 5-bit value.
    std::optional<quint8> first = kind == 7 ? CellNumber(cells[EIBCol::FirstPara - 1], 0, 31, show)
                                            : CellNumber(cells[EIBCol::FirstPara - 1], 1,
                                                         EIBFirstParaLimit(true, kind), show);
    // Stays 0 for kinds without a second parameter. The second cell is parsed only after the first
    // passed, so a bad row doesn't raise two messages in succession.
    std::optional<quint8> second = 0;
    if (first && EIBSecondParaChecked(true, kind))
        second = CellNumber(cells[EIBCol::SecondPara - 1], 0, EIBTopSecondPara, show);
    if (!first || !second)
        return false;
    entry.Param1 = *first;
    entry.Param2 = *second;
    return true;
}

bool EIBObjectEntryOfRow(const QStringList& cells, TEIBEntry& entry, int tableNo, bool show)
{
    const int kind = EIBKindOfText(false, cells[EIBCol::Kind - 1]);
    const int direction = EIBDirectionOfText(cells[EIBCol::Direction - 1]);
    // The string conversion exists for the first 20 table numbers only.
    if (kind < 0 || direction < 0 || (kind == EIBStringKind && tableNo > EIBLastStringTableNo)) {
        SayUnknownText(tableNo, show);
        return false;
    }
    entry.Kind = quint8(kind);
    entry.Direction = quint8(direction);
    // The kinds excluded below show the broadcast text or "N/A" in this cell, which would fail as
    // a number; they keep 255 without the cell being read.
    std::optional<quint8> first = EIBAllChannels;
    if (!IsKindOf(kind, {6, 7, 8, EIBStringKind}))
        first = CellNumber(cells[EIBCol::FirstPara - 1], 1, EIBFirstParaLimit(false, kind), show);
    // These zeros are what the entry gets for kinds that use neither value. They also count as
    // present in the final check, so only a cell that was parsed and refused stops the row.
    std::optional<quint8> second = 0;
    std::optional<int> runTime = 0;
    if (first && kind == 1)
        second = CellNumber(cells[EIBCol::SecondPara - 1], 0, EIBTopSecondPara, show);
    // Here the second cell is a level with its own upper limit, and the run time is read only once
    // the level has passed.
    if (first && IsKindOf(kind, {4, 7})) {
        second = CellNumber(cells[EIBCol::SecondPara - 1], 0, EIBTopLevel, show);
        if (second)
            runTime = RunTimeSeconds(cells[EIBCol::RunTime - 1], show);
    }
    if (!first || !second || !runTime)
        return false;
    entry.Param1 = *first;
    entry.Param2 = *second;
    // The seconds are split into a high and a low byte: 150 becomes 0 and 150, and 3659 becomes 14
    // and 75.
    entry.RunTimeHi = quint8(*runTime >> 8);
    entry.RunTimeLo = quint8(*runTime & 0xFF);
    return true;
}

} // namespace

TEIBEditorsShown EIBEditorsShown(bool model1000, int kind)
{
    // An unknown kind (-1) shows no editor. Kind 7 shows none either, although EIB1000EntryOfRow
    // still parses both of its cells.
    if (model1000)
        return {.First = kind >= 0 && kind != 7, .Second = kind == 2 || kind == 3};
    return {.First = IsKindOf(kind, {0, 1, 2, 3, 4, 5, 9, 10, 11}),
            .Second = kind == 1,
            .LevelAndRunTime = kind == 4 || kind == 7};
}

int EIBFirstParaLimit(bool model1000, int kind)
{
    // Kinds 0 and 1 go up to 127, an unknown kind gets 0, and the rest stop at 31.
    if (model1000)
        return kind == 0 || kind == 1 ? 127 : kind < 0 ? 0 : 31;
    if (kind < 0 || kind > EIBTopObjectKind)
        return 0;
    if (kind == 0 || kind == 1)
        return 48;
    if (kind == 4 || kind == 5)
        return 240;
    if (kind == 11)
        return 20;
    // Left for kinds 2, 3, 6 to 10 and 12, which may use the full byte.
    return 255;
}

bool EIBSecondParaChecked(bool model1000, int kind)
{
    return model1000 ? IsKindOf(kind, {2, 3, 7}) : IsKindOf(kind, {1, 2, 3, 7});
}

QString EIBParaLabel(bool model1000, int kind, int which)
{
    // Only some kinds name their two parameters differently; the others ignore this and return one
    // label for both. An empty label makes EIBLabelled leave the value without parentheses.
    const bool first = which == 1;
    if (model1000) {
        switch (kind) {
        case 0:
        case 1:
            return first ? GetLanguageText("frmQueControl", "00637") : QString();
        case 2:
            return first ? GetLanguageText("public", "99840") : GetLanguageText("public", "99841");
        case 3:
            return first ? GetLanguageText("public", "99840") : GetLanguageText("public", "99842");
        default:
            return {};
        }
    }
    switch (kind) {
    case 0:
    case 2:
    case 6:
        return GetLanguageText("public", "99840");
    case 1:
        return first ? GetLanguageText("public", "99840") : GetLanguageText("public", "99841");
    case 3:
        return GetLanguageText("public", "99843");
    case 9:
    case 10:
        return GetLanguageText("frmCard", "00022");
    case 11:
        return GetLanguageText("frmPanel", "03359");
    default:
        return GetLanguageText("frmQueControl", "00637");
    }
}

QString EIBCellValue(const QString& cell)
{
    // Undoes EIBLabelled. Cells are compared with "N/A" or checked as numbers only after this
    // step, since a label would make both fail.
    return GetSubString(cell, 1, QStringLiteral("(")).trimmed();
}

QString EIBLabelled(const QString& value, const QString& label)
{
    return label.isEmpty() ? value : QStringLiteral("%1(%2)").arg(value, label);
}

TEIBParamCells RelabelEIBParams(const TEIBParamCells& cells, bool model1000, int kind)
{
    // Starting from a copy leaves the cells of a model 1000 kind not handled below as they were.
    TEIBParamCells result = cells;
    QString first = EIBCellValue(cells.First);
    QString second = EIBCellValue(cells.Second);
    // Keeps a number the user already had and falls back only for other text, without a message.
    // Just the byte range is tested here: 200 survives a change to object kind 0, whose limit is
    // 48, and is refused when EIBEntryOfRow reads the row.
    const auto numberOr = [](const QString& value, const QString& fallback) {
        return IsNumeric(value, true, 0, 255, false) ? value : fallback;
    };
    if (model1000) {
        if (kind == 0 || kind == 1) {
            result.First = EIBLabelled(numberOr(first, QStringLiteral("1")), EIBParaLabel(true, kind, 1));
            result.Second = EIBNotApplicable;
        } else if (kind == 2 || kind == 3) {
            result.First = EIBLabelled(numberOr(first, QStringLiteral("1")), EIBParaLabel(true, kind, 1));
            result.Second = EIBLabelled(numberOr(second, QStringLiteral("1")), EIBParaLabel(true, kind, 2));
        } else if (kind == 7) {
            // Shown as plain numbers, as a read shows them.
            result.First = numberOr(first, QStringLiteral("1"));
            result.Second = numberOr(second, QStringLiteral("1"));
        }
        return result;   // column 10 is the valid flag
    }
    // Each cell ends as a read of the entry written would show it: what the kind does not send is "N/A".
    result.Second = EIBNotApplicable;
    result.RunTime = EIBNotApplicable;
    switch (kind) {
    case 4:
        // The two texts other kinds leave in this cell are turned into numbers before labelling;
        // any other value is passed on unchanged.
        if (first == EIBNotApplicable)
            first = QStringLiteral("0");
        else if (first == BroadcastText())
            first = QString::number(EIBAllChannels);
        result.First = EIBLabelled(first, EIBParaLabel(false, kind, 1));
        break;
    case 6:
    case 7:
    case 8:
        result.First = BroadcastText();
        break;
    case EIBStringKind:
        result.First = EIBNotApplicable;
        break;
    default:
        // Kinds with a first parameter of their own start from 1 where the cell held no number of 1..255.
        if (!IsNumeric(first, true, 1, 255, false))
            first = QStringLiteral("1");
        result.First = EIBLabelled(first, EIBParaLabel(false, kind, 1));
        break;
    }
    if (kind == 1)
        result.Second = EIBLabelled(numberOr(second, QStringLiteral("1")), EIBParaLabel(false, kind, 2));
    if (kind == 4 || kind == 7) {
        result.Second = EIBLabelled(numberOr(second, QStringLiteral("0")), GetLanguageText("frmQueControl", "00647"));
        // A run time already entered is kept. "0:0" replaces "N/A" because RunTimeSeconds needs
        // two numbers, and it reads this as 0 seconds.
        result.RunTime = cells.RunTime.trimmed() == EIBNotApplicable ? QStringLiteral("0:0") : cells.RunTime;
    }
    return result;
}

QStringList EIBKindTexts(bool model1000)
{
    QStringList texts;
    if (model1000) {
        const bool chinese = LanguageNoteColumn() == QLatin1String("NoteInChn");
        for (const TEIBType& type : EIBTypes)
            texts << (chinese ? type.NoteInChn : type.NoteInEng);
        return texts;
    }
    // The position in this list is the kind number itself, and EIBKindOfText relies on that, so
    // the order must not change.
    for (quint8 kind = 0; kind <= EIBTopObjectKind; ++kind)
        texts << EIBObjectKindText(kind);
    return texts;
}

int EIBKindOfText(bool model1000, const QString& text)
{
    const QStringList texts = EIBKindTexts(model1000);
    // An exact match wins over one that differs only in case, so two texts that differ only in
    // case would still be told apart.
    const int index = int(texts.indexOf(text.trimmed(), 0));
    const int found = index >= 0 ? index : [&] {
        for (int i = 0; i < texts.size(); ++i)
            if (texts[i].compare(text.trimmed(), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }();
    if (found < 0 || !model1000)
        return found;
    // For model 1000 the list follows EIBTypes, so the position found has to be exchanged for that
    // row's ID.
    return EIBTypes[std::size_t(found)].ID;
}

bool EIBEntryOfRow(const QStringList& cells, quint16 deviceType, TEIBEntry& entry, bool show)
{
    const bool model1000 = IsEIB1000(deviceType);
    // Guards the cell indexes used below. The EIBCol numbers are 1-based, hence the -1 at each
    // access. A row that is too short is refused without a message, even when messages are wanted.
    if (cells.size() < EIBGridColumns(deviceType))
        return false;
    const std::optional<quint8> tableNo = CellNumber(cells[EIBCol::TableNo - 1], 1, EIBEntryCount(deviceType), show);
    if (!tableNo)
        return false;
    // Each cell is parsed only if the one before it passed, so the first bad cell ends the chain
    // and is the only one reported. The group address limits 15, 7 and 255 match fields of 4, 3
    // and 8 bits.
    const std::optional<quint8> main = CellNumber(cells[EIBCol::MainGroup - 1], 0, 15, show);
    const std::optional<quint8> middle = main ? CellNumber(cells[EIBCol::MiddleGroup - 1], 0, 7, show) : std::nullopt;
    const std::optional<quint8> sub = middle ? CellNumber(cells[EIBCol::SubGroup - 1], 0, 255, show) : std::nullopt;
    const std::optional<quint8> subNet = sub ? CellNumber(cells[EIBCol::SubNetID - 1], 0, 255, show) : std::nullopt;
    const std::optional<quint8> device = subNet ? CellNumber(cells[EIBCol::DeviceID - 1], 0, 255, show) : std::nullopt;
    if (!device)
        return false;
    // Work goes on in a copy, so a refused row leaves the caller's entry untouched. Fields the
    // row's model does not set, such as the direction for model 1000, keep the values the entry
    // came with.
    TEIBEntry row = entry;
    // The grid counts from 1 and the entry from 0: table number 1 is entry 0.
    row.EntryNo = quint8(*tableNo - 1);
    row.MainGroup = *main;
    row.MiddleGroup = *middle;
    row.SubGroup = *sub;
    row.SubNetID = *subNet;
    row.DeviceID = *device;
    const bool known = model1000 ? EIB1000EntryOfRow(cells, row, *tableNo, show)
                                 : EIBObjectEntryOfRow(cells, row, *tableNo, show);
    if (!known)
        return false;
    entry = row;
    return true;
}
