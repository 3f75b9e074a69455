#pragma once
// The project's stored devices (tblDevice, and for wall panels tblPanel and tblKey) as the device record dialogs
// add and change them. Every value is bound; each write runs in one transaction.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

// The device type of a model in the catalogue (defDeviceType.Model); 0 when the model is unknown.
quint16 DeviceTypeOfModel(const QString& model);

// Whether a stored device has the address; `exceptDIndex` leaves that device out.
bool IsStoredAddress(quint8 subNetID, quint8 deviceID, const QString& exceptDIndex = QString());

// Adds a device of the model at the address under the next DIndex: a wall panel (area 2) also gets its panel row
// and one key row per key of the model (MaxValue), keys numbered from 1. True when everything was written.
bool AddNewDeviceToDB(quint8 deviceArea, const QString& model, quint8 subNetID, quint8 deviceID);

// Gives the stored device (DIndex) the model's type and the address. True when written.
bool UpdateTblDevice(const QString& dIndex, const QString& model, quint8 subNetID, quint8 deviceID);

struct TStoredDeviceFields {
    QString Model;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
};
// The model and the typed address of a record dialog, checked in this order: a model is chosen, the sub-net
// and the device ID are address bytes. The first that fails shows its text of `faults` (model, sub-net, device)
// through `say`, and nothing is returned.
std::optional<TStoredDeviceFields> CheckStoredDeviceFields(const QString& model, const QString& subNetID,
                                                           const QString& deviceID, const QStringList& faults,
                                                           const std::function<void(const QString&)>& say);
// The address of a device combo's "SubNetID-DeviceID-Model" text.
std::optional<std::pair<quint8, quint8>> AddressOfDeviceText(const QString& deviceText);
