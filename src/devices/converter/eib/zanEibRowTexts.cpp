#include "devices/converter/eib/zanEibRowTexts.h"

#include "devices/converter/eib/zanEibTable.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanPublicVariant.h"

namespace {

constexpr quint8 EIBTopKind = 12;
constexpr quint8 EIBTopDirection = 2;
// The language keys of the object kinds (0..12) and directions (0..2) in the window's section.
constexpr int EIBKindKeyBase = 30;
constexpr int EIBDirectionKeyBase = 43;

const QString NotApplicable = QStringLiteral("N/A");

QString Labelled(quint8 value, const char* section, const char* key)
{
    return QStringLiteral("%1(%2)").arg(value).arg(GetLanguageText(QLatin1String(section), QLatin1String(key)));
}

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
    cells[9] = GetNoteFrmID(notes, QStringLiteral("defYesNoEIB"), entry.Valid);
    switch (entry.Kind) {
    case 0:
    case 1:
        cells[7] = Labelled(entry.Param1, "frmQueControl", "00637");
        cells[8] = NotApplicable;
        break;
    case 2:
        cells[7] = Labelled(entry.Param1, "public", "99840");
        cells[8] = Labelled(entry.Param2, "public", "99841");
        break;
    case 3:
        cells[7] = Labelled(entry.Param1, "public", "99840");
        cells[8] = Labelled(entry.Param2, "public", "99842");
        break;
    default:
        cells[7] = QString::number(entry.Param1);
        cells[8] = QString::number(entry.Param2);
    }
}

// Columns 7 to 11 of the other models: object kind, parameters and run time by kind, direction.
void FillEIBObjectCells(QStringList& cells, const TEIBEntry& entry)
{
    cells[6] = EIBObjectKindText(entry.Kind);
    cells[10] = EIBDirectionText(entry.Direction);
    cells[7] = cells[8] = cells[9] = NotApplicable;
    const QString allZones = GetLanguageText(QStringLiteral("public"), QStringLiteral("99919"));
    switch (entry.Kind) {
    case 0:
    case 2:
        cells[7] = Labelled(entry.Param1, "public", "99840");
        break;
    case 1:
        cells[7] = Labelled(entry.Param1, "public", "99840");
        cells[8] = Labelled(entry.Param2, "public", "99841");
        break;
    case 3:
        cells[7] = Labelled(entry.Param1, "public", "99843");
        break;
    case 4:
    case 7:
        cells[7] = entry.Kind == 4 ? Labelled(entry.Param1, "frmQueControl", "00637") : allZones;
        cells[8] = Labelled(entry.Param2, "frmQueControl", "00647");
        cells[9] = EIBRunTimeText(entry.RunTimeHi, entry.RunTimeLo);
        break;
    case 5:
        cells[7] = Labelled(entry.Param1, "frmQueControl", "00637");
        break;
    case 6:
    case 8:
        cells[7] = allZones;
        break;
    case 9:
    case 10:
        cells[7] = Labelled(entry.Param1, "frmCard", "00022");
        break;
    case 11:
        cells[7] = Labelled(entry.Param1, "frmPanel", "03359");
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
    const int seconds = high * 256 + low;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

QString EIBObjectKindText(quint8 kind)
{
    if (kind > EIBTopKind)
        return {};
    return GetLanguageText(QStringLiteral("frmEIB"), QStringLiteral("%1").arg(EIBKindKeyBase + kind, 5, 10, QLatin1Char('0')));
}

QString EIBDirectionText(quint8 direction)
{
    if (direction > EIBTopDirection)
        return {};
    return GetLanguageText(QStringLiteral("frmEIB"),
                           QStringLiteral("%1").arg(EIBDirectionKeyBase + direction, 5, 10, QLatin1Char('0')));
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
    if (entry.Direction > EIBTopDirection)
        entry.Direction = 0;
    if (entry.Kind > EIBTopKind)
        entry.Kind = 0;
    FillEIBObjectCells(cells, entry);
    return cells;
}
