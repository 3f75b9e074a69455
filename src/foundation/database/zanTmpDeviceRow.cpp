/*
 * Decides which tmpDevice row stands for a bus address and remembers the answers. Two pieces of
 * state work together: the row in use, named by the window that works on a device, and a memory of
 * rows already found. Lookups by address prefer the row in use, so the memory holds only as long
 * as that row and the table stay the same; changing the row, noting a statement that may write
 * tmpDevice, or a state reset empties it.
 */
#include "foundation/database/zanTmpDeviceRow.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/database/zanWorkTable.h"

#include <QHash>
#include <QString>
#include <QStringMatcher>

namespace {

QString& RowInUse()
{
    static QString dIndex;
    return dIndex;
}

// The rows found, by address and model (empty for the lookup by address alone).
QHash<QString, QString>& FoundRows()
{
    static QHash<QString, QString> rows;
    return rows;
}

QString FoundRowKey(int subNetID, int deviceID, const QString& model)
{
    // The slashes keep addresses apart: 1 and 23 give "1/23/", 12 and 3 give "12/3/".
    return QStringLiteral("%1/%2/").arg(subNetID).arg(deviceID) + model;
}

// The lookup's row from memory, or from the database (kept when it names a row). While the program closes the
// database helpers find nothing, and neither does this.
template <class TLookup>
QString KeptRow(const QString& key, TLookup lookup)
{
    if (IsAppClosing)
        return lookup();
    if (const auto kept = FoundRows().constFind(key); kept != FoundRows().cend())
        return *kept;
    const QString dIndex = lookup();
    // An empty answer is not kept, or a device stored later could stay unfound for as long as the
    // memory lasts.
    if (!dIndex.isEmpty())
        FoundRows().insert(key, dIndex);
    return dIndex;
}

// A new project (or run) starts with no row in use.
const bool tmpDeviceRowResetRegistered = RegisterStateReset([] {
    // Both are cleared: a DIndex of the former project could name a different device in the next
    // one.
    RowInUse().clear();
    ForgetTmpDeviceRows();
});

// The row in use when it also meets the condition (on its own columns); empty otherwise.
QString RowInUseWhere(const QString& condition, const TSqlParams& params)
{
    QString dIndex;
    // The row is checked in the database on each call, so one that was deleted or moved to another
    // address gives an empty text. DIndex is the first placeholder and must be bound before the
    // condition's values.
    if (!RowInUse().isEmpty())
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where DIndex=? and ") + condition,
                             QStringLiteral("DIndex"), QString(), dIndex, TSqlParams{DIndexParam(RowInUse())} + params);
    return dIndex.trimmed();
}

} // namespace

void UseTmpDeviceRow(const QString& dIndex)
{
    // Found rows may depend on the former row in use, so they go when it changes. Naming the same
    // row again keeps them.
    if (RowInUse() != dIndex.trimmed())
        ForgetTmpDeviceRows();
    RowInUse() = dIndex.trimmed();
}

void NoteTmpDeviceStatement(const QString& sql)
{
    static const QStringMatcher deviceTable(QStringLiteral("tmpDevice"), Qt::CaseInsensitive);
    // The memory is tested first, which spares the search through the statement's text when there
    // is nothing to forget.
    if (!FoundRows().isEmpty() && MayWriteTable(sql, deviceTable))
        ForgetTmpDeviceRows();
}

void ForgetTmpDeviceRows()
{
    FoundRows().clear();
}

QString TmpDeviceRowInUseAt(int subNetID, int deviceID, int deviceType)
{
    return RowInUseWhere(QStringLiteral("SubNetID=? and DeviceID=? and DeviceType=?"), {subNetID, deviceID, deviceType});
}

QString TmpDeviceRowAt(int subNetID, int deviceID)
{
    // With rows 4 and 9 at the address, the answer is 9 while row 9 is in use, and 4 otherwise.
    return KeptRow(FoundRowKey(subNetID, deviceID, QString()), [&] {
        const QString inUse = RowInUseWhere(QStringLiteral("SubNetID=? and DeviceID=?"), {subNetID, deviceID});
        if (!inUse.isEmpty())
            return inUse;
        QString dIndex;
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=? "
                                            "order by DIndex limit 1"),
                             QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID});
        return dIndex.trimmed();
    });
}

QString TmpDeviceRowOfModel(int subNetID, int deviceID, const QString& model)
{
    // The "=" keeps a lookup with an empty model ("1/2/=") apart from the lookup by address alone
    // ("1/2/"). The row in use plays no part here.
    return KeptRow(FoundRowKey(subNetID, deviceID, QStringLiteral("=") + model), [&] {
        QString dIndex;
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=? and Model=?"),
                             QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID, model});
        return dIndex;
    });
}

QString UseListedTmpDeviceRow(int subNetID, int deviceID, const QString& model)
{
    QString dIndex;
    if (!model.trimmed().isEmpty())
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=? and Model=? "
                                            "order by DIndex limit 1"),
                             QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID, model.trimmed()});
    if (dIndex.trimmed().isEmpty())
        dIndex = TmpDeviceRowAt(subNetID, deviceID);
    // Done even when no row was found: the empty text then ends the use of the former row.
    UseTmpDeviceRow(dIndex);
    return dIndex.trimmed();
}
