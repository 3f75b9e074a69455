#pragma once
// What the RS232/RS485 converter's replies put into the working tables (tmp485To232SwitchBaseInfo,
// tmp485To232GroupInfo, tmp485To232SwitchOfGroupInfo, tmp485To232BoundRate, tmpDevice.BusTo232TransType).
// Values are bound; a failing statement ends the routine silently (the next refresh reads the value again).
// The switch routines only update the 20 rows the editor created; the others write whole rows.

#include <QByteArray>
#include <QString>

struct TRs485SerialSettings;

// The command bytes (as upper-case hexadecimal pairs), the show style and the byte count; sets the update flags
// of that command and of the style. The row's style is the switch's, which the pages show both commands in: the
// On command's. An Off command's style is kept only while the row holds none. False when the row could not be
// updated.
bool Save485To232SwitchCOMVariant(const QString& dIndex, quint8 switchNo, bool isOn, const QByteArray& command,
                                  quint8 showStyle);
// The text of a status byte: row 1 of def485To232SwitchStatus for 1, row 2 for anything else.
QString Get485To232SwitchStatusNoteFrmID(quint8 status);
bool Save485To232SwitchStatusNote(const QString& dIndex, quint8 switchNo, const QString& note, quint8 status);
bool Save485To232SwitchRemark(const QString& dIndex, quint8 switchNo, const QString& remark);
// Replaces the converter's groups as a whole, in one transaction: groups 1..groupCount, and each switch k
// (1..20) whose `groupOfSwitch[k - 1]` names one of them.
void Save485To232GroupInfo(const QString& dIndex, quint8 groupCount, const QByteArray& groupOfSwitch);
// Deletes the converter's group rows (members, then groups) in one transaction, so that they are read again
// from the converter; false when a delete failed (then nothing is deleted).
bool Delete485To232GroupRows(const QString& dIndex);
bool Save485To232BoundRate(const QString& dIndex, const TRs485SerialSettings& settings);
void Save485To232TransformType(const QString& dIndex, quint8 transformType);
// The converter's 20 switch rows, made when missing (the reply entry only updates rows that exist).
bool Create485To232SwitchRows(const QString& dIndex);
