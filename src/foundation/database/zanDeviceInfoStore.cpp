/*
 * Reads and writes single fields of device rows, in tmpDevice or, where the caller chooses it,
 * tblDevice. The reads all go through FirstField, which turns a missing row, a failed statement
 * and a closing program into the same empty optional; the callers map that to false, an empty
 * string or 0. Stored values reach the globals CurRemark and CurMAC only while the row's flag is
 * 1, so what a read finds depends on whether SaveDeviceMAC or ClearDeviceUpdatedFlags ran last for
 * that device.
 */
#include "foundation/database/zanDeviceInfoStore.h"

#include "foundation/state/zanHandBackState.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlRecord>
#include <optional>

namespace {

QString DeviceTable(bool fromWorkingTable)
{
    return fromWorkingTable ? QStringLiteral("tmpDevice") : QStringLiteral("tblDevice");
}

// The first row's field; nothing when there is no row, the statement fails or the program is closing.
std::optional<QString> FirstField(QSqlQuery& query, const QString& sql, const QString& field,
                                  const TSqlParams& params)
{
    // RunStatement runs even while closing, so the check has to be made here.
    if (IsAppClosing)
        return std::nullopt;
    std::optional<QString> value;
    if (RunStatement(query, sql, params) && query.next()) {
        const int index = query.record().indexOf(field);
        // A NULL field still yields a value, the empty string; only a missing row or column leaves
        // the optional empty.
        if (index >= 0)
            value = query.value(index).toString();
    }
    // The caller's query may be a shared one such as PublicQuery4, so the select is ended here;
    // the text is already copied out.
    query.finish();
    return value;
}

// A field of the device at the address whose key column (DeviceType or Model) has the value, from tmpDevice
// or tblDevice.
std::optional<QString> FieldOfDevice(QSqlQuery& query, const char* field, bool fromWorkingTable, quint8 subNetID,
                                     quint8 deviceID, const char* keyColumn, const QVariant& key)
{
    const QString name = QLatin1String(field);
    // Only names fixed in this file are formatted into the text; the address and key are bound.
    return FirstField(query,
                      QStringLiteral("select %1 from %2 where SubNetID=? and DeviceID=? and %3=?")
                          .arg(name, DeviceTable(fromWorkingTable), QLatin1String(keyColumn)),
                      name, {subNetID, deviceID, key});
}

bool LoadUpdated(QSqlQuery& query, const QString& dIndex, const char* column, const char* flag, QString& out)
{
    const QString name = QLatin1String(column);
    // The flag is part of the match, so a row whose flag is 0 counts as no row and `out` keeps its
    // old content.
    const std::optional<QString> value =
        FirstField(query, QStringLiteral("select %1 from tmpDevice where DIndex=? and %2=1").arg(name, QLatin1String(flag)),
                   name, {DIndexParam(dIndex)});
    if (!value)
        return false;
    out = *value;
    return true;
}

} // namespace

bool GetUpdatedRemark(const QString& dIndex)
{
    return LoadUpdated(PublicQuery4, dIndex, "Remark", "IsHadUpdatedRemark", CurRemark);
}

bool GetUpdatedMAC(QSqlQuery& query, const QString& dIndex)
{
    return LoadUpdated(query, dIndex, "MAC", "IsHadUpdatedMAC", CurMAC);
}

bool SaveDeviceMAC(QSqlQuery& query, quint8 subNetID, quint8 deviceID, const QString& model, const QString& mac)
{
    // An update that matches no row also returns true, so true does not prove that the MAC was
    // stored.
    return ExecSQLOnQuery(query,
                          QStringLiteral("update tmpDevice set MAC=?,IsHadUpdatedMAC=1"
                                         " where SubNetID=? and DeviceID=? and Model=?"),
                          {mac, subNetID, deviceID, model});
}

void ClearDeviceUpdatedFlags(QSqlQuery& query, quint8 subNetID, quint8 deviceID, const QString& model)
{
    ExecSQLOnQuery(query,
                   QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0,IsHadUpdatedRemark=0"
                                  " where SubNetID=? and DeviceID=? and Model=?"),
                   {subNetID, deviceID, model});
}

void GetDIndexFrmDeviceType(QSqlQuery& query, quint8 subNetID, quint8 deviceID, quint16 deviceType,
                            bool fromWorkingTable, QString& dIndex)
{
    dIndex = FieldOfDevice(query, "DIndex", fromWorkingTable, subNetID, deviceID, "DeviceType", deviceType)
                 .value_or(QString());
}

void GetDIndexFrmModel(QSqlQuery& query, quint8 subNetID, quint8 deviceID, const QString& model,
                       bool fromWorkingTable, QString& dIndex)
{
    dIndex = FieldOfDevice(query, "DIndex", fromWorkingTable, subNetID, deviceID, "Model", model).value_or(QString());
}

quint16 GetDeviceTypeFrmModelOnQuery(QSqlQuery& query, quint8 subNetID, quint8 deviceID, const QString& model,
                                     bool fromWorkingTable)
{
    bool ok = false;
    const uint value = FieldOfDevice(query, "DeviceType", fromWorkingTable, subNetID, deviceID, "Model", model)
                           .value_or(QString())
                           .toUInt(&ok);
    // Without a row the empty text fails to parse and gives 0. The range test stops the cast from
    // wrapping: 65537 would otherwise become type 1.
    return ok && value <= 0xFFFF ? quint16(value) : 0;
}
