#pragma once
// What the program keeps of a device's own properties in the working device table tmpDevice (remark, MAC and
// their update flags), and the small lookups of a device's index and type in either device table.
//
// Update-flag rule: the reply display that stores a value sets its IsHadUpdated... flag; an editor that finds
// the flag set shows the stored value instead of asking the device again, and its refresh clears the flags.

#include "foundation/database/zanDBAccess.h"

#include <QSqlQuery>
#include <QString>

// When the device (DIndex given as text) has a remark read in this run, CurRemark := that remark and true;
// otherwise false and CurRemark unchanged. Errors give false.
bool GetUpdatedRemark(const QString& dIndex);
// The same for the MAC into CurMAC, on the given query.
bool GetUpdatedMAC(QSqlQuery& query, const QString& dIndex);

// Stores the MAC text of the device (address and model) and sets its IsHadUpdatedMAC, on the given query.
// False on a database error.
bool SaveDeviceMAC(QSqlQuery& query, quint8 subNetID, quint8 deviceID, const QString& model, const QString& mac);
// Clears IsHadUpdatedMAC and IsHadUpdatedRemark of the device, so both are read again. Errors are ignored.
void ClearDeviceUpdatedFlags(QSqlQuery& query, quint8 subNetID, quint8 deviceID, const QString& model);

// The DIndex of the device at the address with this device type (or model), from tmpDevice when
// `fromWorkingTable`, else from tblDevice; empty when there is none.
void GetDIndexFrmDeviceType(QSqlQuery& query, quint8 subNetID, quint8 deviceID, quint16 deviceType,
                            bool fromWorkingTable, QString& dIndex);
void GetDIndexFrmModel(QSqlQuery& query, quint8 subNetID, quint8 deviceID, const QString& model,
                       bool fromWorkingTable, QString& dIndex);
// The device type of the model at the address, from tmpDevice or tblDevice; 0 when there is none. Silent.
quint16 GetDeviceTypeFrmModelOnQuery(QSqlQuery& query, quint8 subNetID, quint8 deviceID, const QString& model,
                                     bool fromWorkingTable);
