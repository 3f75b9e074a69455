/*
 * Reads and writes the project's device rows for the record dialogs, and turns typed or listed
 * text into address bytes. A dialog's fields go through CheckStoredDeviceFields first; its result
 * then fits IsStoredAddress and the two writing routines. Those look up the device type from the
 * model themselves, and neither of them checks whether the address is already taken, so the caller
 * has to ask that beforehand.
 */
#include "mainwindow/zanStoredDevices.h"

#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"

namespace {

// A device address typed in a record dialog: a whole number from 0 to 255 (no message).
std::optional<quint8> TypedAddressByte(const QString& text)
{
    if (!IsAddressText(text, 0, 255, false))
        return std::nullopt;
    return AddressByte(text);
}

} // namespace

quint16 DeviceTypeOfModel(const QString& model)
{
    QString type;
    GetSearchResultFrmDB(QStringLiteral("select DeviceType from defDeviceType where Model=?"),
                         QStringLiteral("DeviceType"), QString(), type, {model});
    const std::optional<int> value = TextToInt(type);
    // Text that is no number, or a number outside 16 bits such as 70000, ends as 0, the same
    // answer as for an unknown model.
    return value && *value >= 0 && *value <= 0xFFFF ? quint16(*value) : 0;
}

bool IsStoredAddress(quint8 subNetID, quint8 deviceID, const QString& exceptDIndex)
{
    if (exceptDIndex.isEmpty())
        return IsExsitData(QStringLiteral("select DIndex from tblDevice where SubNetID=? and DeviceID=? limit 1"),
                           {subNetID, deviceID});
    // Leaving out the device's own row lets an edit keep its address without being reported as a
    // duplicate.
    return IsExsitData(
        QStringLiteral("select DIndex from tblDevice where SubNetID=? and DeviceID=? and DIndex<>? limit 1"),
        {subNetID, deviceID, DIndexParam(exceptDIndex)});
}

bool AddNewDeviceToDB(quint8 deviceArea, const QString& model, quint8 subNetID, quint8 deviceID)
{
    QString dIndex;
    GetNextIndexTop1(QStringLiteral("tblDevice"), QStringLiteral("DIndex"), dIndex);
    if (dIndex.isEmpty())
        return false;
    const QVariant index = DIndexParam(dIndex);
    const quint16 deviceType = DeviceTypeOfModel(model);
    // Other areas get no key rows, so the catalogue is asked only for a wall panel.
    const int keys = deviceArea == 2 ? GetMaxValueFrmModel(model) : 0;
    try {
        return RunInTransaction([&] {
            if (!ExecSQL(QStringLiteral("insert into tblDevice(DIndex,DeviceID,SubNetID,DeviceType) values(?,?,?,?)"),
                         {index, deviceID, subNetID, deviceType}))
                return false;
            if (deviceArea != 2)
                return true;
            if (!ExecSQL(QStringLiteral("insert into tblPanel(DIndex) values(?)"), {index}))
                return false;
            // With keys = 4 this writes keys 1 to 4; with 0 the loop is passed over and the panel
            // is still stored.
            for (int key = 1; key <= keys; ++key)
                if (!ExecSQL(QStringLiteral("insert into tblKey(KeyIndex,DIndex) values(?,?)"), {key, index}))
                    return false;
            return true;
        });
    } catch (const std::exception&) {
        // An exception counts as a failed write, so the caller sees only false.
        return false;
    }
}

bool UpdateTblDevice(const QString& dIndex, const QString& model, quint8 subNetID, quint8 deviceID)
{
    if (dIndex.isEmpty() || model.isEmpty())
        return false;
    return ExecSQL(QStringLiteral("update tblDevice set SubNetID=?, DeviceID=?, DeviceType=? where DIndex=?"),
                   {subNetID, deviceID, DeviceTypeOfModel(model), DIndexParam(dIndex)});
}


std::optional<TStoredDeviceFields> CheckStoredDeviceFields(const QString& model, const QString& subNetID,
                                                           const QString& deviceID, const QStringList& faults,
                                                           const std::function<void(const QString&)>& say)
{
    // An address is one byte: a number beyond 255 would be stored as a device nobody can reach.
    const std::optional<quint8> subNet = TypedAddressByte(subNetID);
    const std::optional<quint8> device = TypedAddressByte(deviceID);
    // The first failing field wins: with a model chosen, sub-net "300" and device "5", the fault
    // is 1, even if the device were wrong too. With no failure it is -1, and only then may both
    // optionals be dereferenced below.
    const int fault = model.isEmpty() ? 0 : !subNet ? 1 : !device ? 2 : -1;
    if (fault >= 0) {
        // value() gives an empty text when the list is shorter than the fault number, where
        // indexing would be out of range.
        say(faults.value(fault));
        return std::nullopt;
    }
    return TStoredDeviceFields{model, *subNet, *device};
}

std::optional<std::pair<quint8, quint8>> AddressOfDeviceText(const QString& deviceText)
{
    // The parts count from 1: "1-25-Model" gives 1 and 25. Text whose first two parts are not both
    // address bytes gives no address.
    const std::optional<quint8> subNetID = TypedAddressByte(GetSubString(deviceText, 1, QStringLiteral("-")));
    const std::optional<quint8> deviceID = TypedAddressByte(GetSubString(deviceText, 2, QStringLiteral("-")));
    if (!subNetID || !deviceID)
        return std::nullopt;
    return std::pair{*subNetID, *deviceID};
}
