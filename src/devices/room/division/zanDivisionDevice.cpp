/*
 * Splits a device list entry of the form subnet-device-model and makes it the current division
 * device, held in the shared Div variables that IsDivisionCombinationDevice then tests.
 */
#include "devices/room/division/zanDivisionDevice.h"

#include "devices/room/division/zanDivisionState.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"

bool TakeDivisionDevice(const QString& listText)
{
    const QString text = listText.trimmed();
    const std::optional<int> subNetID = TextToInt(GetSubString(text, 1, QStringLiteral("-")).trimmed());
    const std::optional<int> deviceID = TextToInt(GetSubString(text, 2, QStringLiteral("-")).trimmed());
    // Both numbers are checked before any shared variable is written, so a refused entry, such as
    // one starting with 300-1, leaves the device chosen before in place. The lookups below need
    // the new address and model already set.
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return false;
    DivDeviceText = text;
    DivSubNetID = quint8(*subNetID);
    DivDeviceID = quint8(*deviceID);
    DivModel = GetSubString(text, 3, QStringLiteral("-"), true);
    TCachedQuery query;
    DivDeviceType = GetDeviceTypeFrmModelOnQuery(query, DivSubNetID, DivDeviceID, DivModel, true);
    QString dIndex;
    GetDIndexFrmModel(query, DivSubNetID, DivDeviceID, DivModel, true, dIndex);
    DivDIndex = dIndex;
    return true;
}

bool IsDivisionCombinationDevice()
{
    return DivDeviceType == DivisionCombinationType;
}
