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

} // namespace

void UseTmpDeviceRow(const QString& dIndex)
{
    RowInUse() = dIndex.trimmed();
}

QString TmpDeviceRowInUseAt(int subNetID, int deviceID, int deviceType)
{
    QString dIndex;
    if (!RowInUse().isEmpty())
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where DIndex=? and SubNetID=? and DeviceID=? "
                                            "and DeviceType=?"),
                             QStringLiteral("DIndex"), QString(), dIndex,
                             {DIndexParam(RowInUse()), subNetID, deviceID, deviceType});
    return dIndex.trimmed();
}

QString TmpDeviceRowAt(int subNetID, int deviceID)
{
    QString dIndex;
    if (!RowInUse().isEmpty()) {
        GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where DIndex=? and SubNetID=? and DeviceID=?"),
                             QStringLiteral("DIndex"), QString(), dIndex,
                             {DIndexParam(RowInUse()), subNetID, deviceID});
        if (!dIndex.trimmed().isEmpty())
            return dIndex.trimmed();
    }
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
    if (dIndex.trimmed().isEmpty())
        dIndex = TmpDeviceRowAt(subNetID, deviceID);
    UseTmpDeviceRow(dIndex);
    return dIndex.trimmed();
}
