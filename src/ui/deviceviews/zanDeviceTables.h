#pragma once
// Device combos and single reads over the device tables: tmpDevice (the devices found in this run), tblDevice
// (the project's stored devices) and the catalogue defDeviceType.
//
// Working-table values follow the update-flag rule: a reply handler that stores a value sets its IsHadUpdated
// column (IsHadUpdatedRemark for Remark), the step that starts a new read clears it, and readers ask for
// "...=1" to know whether the device has answered.

#include "foundation/database/zanDBAccess.h"

#include <QString>

class QComboBox;

// Appends "SubNetID-DeviceID-Model" for every working-table device of the area, ordered by address, and marks the
// list as the page's device list (zanChoiceKind). With `useClause` the extra clause (code text such as
// " and defDeviceType.IsHasFireInterface=1", its values bound from `clauseParams`) narrows the rows. Does nothing
// while closing; errors leave the combo as it is.
void FillDeviceComboByArea(QComboBox* combo, quint8 deviceArea, bool useClause, const QString& extraClause,
                           const TSqlParams& clauseParams = {});
// The same on the given query, after clearing the combo; the clause is used when it is not empty.
void FillDeviceComboByAreaOnQuery(QSqlQuery& query, QComboBox* combo, quint8 deviceArea, const QString& extraClause,
                                  const TSqlParams& clauseParams = {});
// Clears the combo and adds "SubNetID-DeviceID-Model" for every working-table device (of the area when
// `byArea`), with "(备注:remark)" or "(Remark:remark)" behind it when `withRemark`. Errors are ignored.
void FillDeviceComboWithRemark(QComboBox* combo, bool byArea, quint8 deviceArea, bool withRemark);
// Appends "SubNetID-DeviceID-Model" for every stored project device of the area; marked as the list above.
void FillDeviceComboFromTblDevice(QComboBox* combo, quint8 deviceArea);

// The remark of the device at the address, from tblDevice when `fromProject`, else from tmpDevice; empty when
// there is none. Errors are ignored.
QString GetDeviceRemark(bool fromProject, quint8 subNetID, quint8 deviceID);
// The device type of the model at the address, from tmpDevice when `fromWorkingTable`, else from tblDevice;
// 0 when there is none. Error box "(TfrmMain.GetDeviceTypeFrmModel)".
quint16 GetDeviceTypeFrmModel(const QString& model, quint8 subNetID, quint8 deviceID, bool fromWorkingTable);
