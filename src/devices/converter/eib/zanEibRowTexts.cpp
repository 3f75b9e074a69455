/*
 * Turns a table entry into the texts of one grid row. EIBRowTexts fills the address cells, then
 * branches by model: one path shows a data type and a valid flag, the other an object kind, a run
 * time and a direction. Cell indexes run one below the grid column, so column 7 is cells[6]. The
 * row is sized by EIBGridColumns, which must stay large enough for the highest index a branch
 * writes. The second path also corrects out-of-range values in the caller's entry.
 */
#include "devices/converter/eib/zanEibRowTexts.h"

#include "devices/converter/eib/zanEibTable.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/database/zanTargetCells.h"

namespace {

constexpr quint8 EIBTopKind = 12;
constexpr quint8 EIBTopDirection = 2;

// Value 5 with the label Zone gives 5(Zone); EIBCellValue takes the number back from before the
// first bracket.
QString Labelled(quint8 value, const QString& label)
{
    return QStringLiteral("%1(%2)").arg(value).arg(label);
}

// Searches the type list by ID; an ID not listed gives an empty text.
QString EIBTypeText(quint8 kind)
{
    for (const TEIBType& type : EIBTypes)
        if (type.ID == kind)
            return LanguageNoteColumn() == QLatin1String("NoteInChn") ? type.NoteInChn : type.NoteInEng;
    return {};
}

// Columns 7 to 10 of model 1000: data type, parameters by data type, valid flag.
void FillEIB1000Cells(QStringList& cells, const TEIBEntry& entry)
{
    cells[6] = EIBTypeText(entry.Kind);
    TCachedQuery notes;
    // This replaces the not-applicable text that EIBRowTexts put in the cell.
    cells[9] = GetNoteFrmID(notes, QStringLiteral("defYesNoEIB"), entry.Valid);
    switch (entry.Kind) {
    case 0:
    case 1:
        cells[7] = Labelled(entry.Param1, GetLanguageText("frmQueControl", "00637"));
        cells[8] = NotApplicable;
        break;
    case 2:
        cells[7] = Labelled(entry.Param1, GetLanguageText("public", "99840"));
        cells[8] = Labelled(entry.Param2, GetLanguageText("public", "99841"));
        break;
    case 3:
        cells[7] = Labelled(entry.Param1, GetLanguageText("public", "99840"));
        cells[8] = Labelled(entry.Param2, GetLanguageText("public", "99842"));
        break;
    default:
        // A type without labels here still shows its raw numbers.
        cells[7] = QString::number(entry.Param1);
        cells[8] = QString::number(entry.Param2);
    }
}

// Columns 7 to 11 of the other models: object kind, parameters and run time by kind, direction.
void FillEIBObjectCells(QStringList& cells, const TEIBEntry& entry)
{
    cells[6] = EIBObjectKindText(entry.Kind);
    cells[10] = EIBDirectionText(entry.Direction);
    // All three start as not applicable, so a case sets only the cells its kind uses and kind 12
    // needs none.
    cells[7] = cells[8] = cells[9] = NotApplicable;
    const QString allZones = GetLanguageText(QStringLiteral("public"), QStringLiteral("99919"));
    switch (entry.Kind) {
    case 0:
    case 2:
        cells[7] = Labelled(entry.Param1, GetLanguageText("public", "99840"));
        break;
    case 1:
        cells[7] = Labelled(entry.Param1, GetLanguageText("public", "99840"));
        cells[8] = Labelled(entry.Param2, GetLanguageText("public", "99841"));
        break;
    case 3:
        cells[7] = Labelled(entry.Param1, GetLanguageText("public", "99843"));
        break;
    case 4:
    case 7:
        // Kinds 4 and 7 differ only here: kind 7 shows the all-zones text and leaves Param1 out.
        cells[7] = entry.Kind == 4 ? Labelled(entry.Param1, GetLanguageText("frmQueControl", "00637")) : allZones;
        cells[8] = Labelled(entry.Param2, GetLanguageText("frmQueControl", "00647"));
        cells[9] = EIBRunTimeText(entry.RunTimeHi, entry.RunTimeLo);
        break;
    case 5:
        cells[7] = Labelled(entry.Param1, GetLanguageText("frmQueControl", "00637"));
        break;
    case 6:
    case 8:
        cells[7] = allZones;
        break;
    case 9:
    case 10:
        cells[7] = Labelled(entry.Param1, GetLanguageText("frmCard", "00022"));
        break;
    case 11:
        cells[7] = Labelled(entry.Param1, GetLanguageText("frmPanel", "03359"));
        break;
    default:
        break;   // 12: the string conversion has no parameter to show
    }
}

} // namespace

int EIBGridColumns(quint16 deviceType)
{
    return IsEIB1000(deviceType) ? 10 : 11;
}

QString EIBRunTimeText(quint8 high, quint8 low)
{
    // High 1 and low 44 make 300 seconds, shown as 5:0; the seconds get no leading zero.
    const int seconds = high * 256 + low;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

QString EIBObjectKindText(quint8 kind)
{
    // Keeps the index inside the 13 texts below, 0 to 12.
    if (kind > EIBTopKind)
        return {};
    const QString texts[] = {
        GetLanguageText("frmEIB", "00030"), GetLanguageText("frmEIB", "00031"), GetLanguageText("frmEIB", "00032"),
        GetLanguageText("frmEIB", "00033"), GetLanguageText("frmEIB", "00034"), GetLanguageText("frmEIB", "00035"),
        GetLanguageText("frmEIB", "00036"), GetLanguageText("frmEIB", "00037"), GetLanguageText("frmEIB", "00038"),
        GetLanguageText("frmEIB", "00039"), GetLanguageText("frmEIB", "00040"), GetLanguageText("frmEIB", "00041"),
        GetLanguageText("frmEIB", "00042")};
    return texts[kind];
}

QString EIBDirectionText(quint8 direction)
{
    if (direction > EIBTopDirection)
        return {};
    const QString texts[] = {GetLanguageText("frmEIB", "00043"), GetLanguageText("frmEIB", "00044"),
                             GetLanguageText("frmEIB", "00045")};
    return texts[direction];
}

QStringList EIBRowTexts(int tableNo, TEIBEntry& entry, quint16 deviceType)
{
    QStringList cells(EIBGridColumns(deviceType));
    cells[0] = QString::number(tableNo);
    cells[1] = QString::number(entry.MainGroup);
    cells[2] = QString::number(entry.MiddleGroup);
    cells[3] = QString::number(entry.SubGroup);
    cells[4] = QString::number(entry.SubNetID);
    cells[5] = QString::number(entry.DeviceID);
    cells[9] = NotApplicable;
    if (IsEIB1000(deviceType)) {
        FillEIB1000Cells(cells, entry);
        return cells;
    }
    // Has to come before the cells are filled, as a direction above 2 would give an empty text.
    // The 0 is written into the caller's record, so it outlasts this call; model 1000 has returned
    // above with its record unchanged.
    if (entry.Direction > EIBTopDirection)
        entry.Direction = 0;
    // Kind 13, for example, becomes 0 and is shown with kind 0's parameter.
    if (entry.Kind > EIBTopKind)
        entry.Kind = 0;
    FillEIBObjectCells(cells, entry);
    return cells;
}
