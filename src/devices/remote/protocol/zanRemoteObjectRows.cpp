/*
 * Deletes target rows from tmpSensorObjectInfo, either for a whole device area or for one key of
 * one device, and returns what ExecSQL reports.
 */
#include "devices/remote/protocol/zanRemoteObjectRows.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"

namespace {

constexpr int IRDeviceArea = 13;
constexpr int ReceiverKeyTargets = 0;
constexpr int RemoteSensorTargets = 305;

} // namespace

bool ClearRemoteObjectRows()
{
    // The nested selects go from the area to its device types and on to the DIndex of those
    // devices, so rows with the same SensorType under other devices stay.
    return ExecSQL(QStringLiteral("delete from tmpSensorObjectInfo where SensorType in (?, ?) and DIndex in "
                                  "(select DIndex from tmpDevice where DeviceType in "
                                  "(select DeviceType from defDeviceType where DeviceArea=?))"),
                   {ReceiverKeyTargets, RemoteSensorTargets, IRDeviceArea});
}

bool ClearReceiverKeyObjectRows(const QString& dIndex, int keyIndex)
{
    return ExecSQL(QStringLiteral("delete from tmpSensorObjectInfo where DIndex=? and BlockID=?"),
                   {DIndexParam(dIndex), keyIndex});
}
