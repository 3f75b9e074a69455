/*
 * Turns bus-to-serial command records into table cells and parameter cells back into values. The
 * page selector picks both the table and its size, and the two must agree because the size is the
 * bound for the index. Cells of a universal switch carry a bracketed suffix, which
 * TriggerCellValue strips before the value is used.
 */
#include "devices/converter/cbus/zanConverterSerialRows.h"

#include "devices/converter/cbus/zanConverterCommandRows.h"

#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"

TRs232To485* BusToSerialCommand(quint8 page, int commandNo)
{
    if (commandNo < 1 || commandNo > BusToSerialTableSize(page))
        return nullptr;
    // The table is indexed by the command number itself, without subtracting 1. A page other than
    // 0 means the second table, here and in BusToSerialTableSize.
    return page == 0 ? &Rs232To485Table[std::size_t(commandNo)] : &Rs232To485Table2[std::size_t(commandNo)];
}

int BusToSerialTableSize(quint8 page)
{
    return int(page == 0 ? ConverterLongTable : ConverterShortTable);
}

QString SwitchNumberCellText(const QString& number)
{
    return number + QLatin1Char('(') + GetLanguageText("public", "99843") + QLatin1Char(')');
}

QString SwitchStateCellText(const QString& state)
{
    return state + QLatin1Char('(') + GetLanguageText("public", "99844") + QLatin1Char(')');
}

QStringList TriggerCommandCells(int commandNo, const TRs232To485& command)
{
    // Five cells come back whatever the kind; an unknown kind gets two empty ones so that the
    // columns stay aligned.
    QStringList cells{QString::number(commandNo), command.Remark, GetKeyFunTypeNoteFrmKeyFunType(command.DecKind)};
    if (command.DecKind == NoTriggerKind)
        cells << QString::number(command.Par1) << QString::number(command.Par2);
    else if (command.DecKind == UniversalSwitchTriggerKind)
        cells << SwitchNumberCellText(QString::number(command.Par1))
              << SwitchStateCellText(GetUniversalSwitchStatusNoteFrmID(command.Par2));
    else
        cells << QString() << QString();
    return cells;
}

QString TriggerCellValue(const QString& cell)
{
    // A cell reading "12(" plus suffix and ")" gives "12"; the suffix is translated text, so only
    // the bracket can be relied on.
    return GetSubString(cell, 1, QStringLiteral("(")).trimmed();
}

QStringList SerialStringRowCells(int stringNo, const TRs232Obj& string, quint16 deviceType, int n)
{
    TCachedQuery query;
    return QStringList{QString::number(stringNo), GetNoteFrmID(query, QStringLiteral("tmpRs232Delay"), string.RsTime)}
           + SerialStringCells(string.Data, deviceType, n);
}
