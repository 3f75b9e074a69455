/*
 * Remembers which tmpDevice row is in use and finds rows by bus address, preferring that row when
 * several share the address. The DIndex is kept trimmed in one static string, and an empty string
 * means no row is in use. Lookups ask the database again each time, so a remembered row that no
 * longer matches is not returned.
 */
#include "foundation/zanTmpDeviceRow.h"

#include "foundation/zanDBAccess.h"
#include "foundation/zanPublicVariant.h"
#include "foundation/zanWorkTable.h"

#include <QString>

namespace {

QString& RowInUse()
{
    static QString dIndex;
    return dIndex;
}

// A new project (or run) starts with no row in use.
const bool tmpDeviceRowResetRegistered = RegisterStateReset([] { RowInUse().clear(); });

// The row in use when it also meets the condition (on its own columns); empty otherwise.
QString RowInUseWhere(const QString& condition, const TSqlParams& params)
{
    // The DIndex value must come first in the parameters, because the caller's condition follows
    // DIndex=? in the text.
    QString dIndex;
    if (!RowInUse().isEmpty())
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where DIndex=? and ") + condition,
                             QStringLiteral("DIndex"), QString(), dIndex, TSqlParams{DIndexParam(RowInUse())} + params);
    return dIndex.trimmed();
}

} // namespace

void UseTmpDeviceRow(const QString& dIndex)
{
    RowInUse() = dIndex.trimmed();
}

// Empty when the row in use does not match; other rows are not searched, unlike in TmpDeviceRowAt.
QString TmpDeviceRowInUseAt(int subNetID, int deviceID, int deviceType)
{
    return RowInUseWhere(QStringLiteral("SubNetID=? and DeviceID=? and DeviceType=?"), {subNetID, deviceID, deviceType});
}

QString TmpDeviceRowAt(int subNetID, int deviceID)
{
    const QString inUse = RowInUseWhere(QStringLiteral("SubNetID=? and DeviceID=?"), {subNetID, deviceID});
    if (!inUse.isEmpty())
        return inUse;
    QString dIndex;
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=? "
                                        "order by DIndex limit 1"),
                         QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID});
    return dIndex.trimmed();
}

QString UseListedTmpDeviceRow(int subNetID, int deviceID, const QString& model)
{
    QString dIndex;
    if (!model.trimmed().isEmpty())
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=? and Model=? "
                                            "order by DIndex limit 1"),
                             QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID, model.trimmed()});
    // The earlier row in use is still set here and wins if it has this address. When nothing is
    // found, the empty result leaves no row in use.
    if (dIndex.trimmed().isEmpty())
        dIndex = TmpDeviceRowAt(subNetID, deviceID);
    UseTmpDeviceRow(dIndex);
    return dIndex.trimmed();
}
