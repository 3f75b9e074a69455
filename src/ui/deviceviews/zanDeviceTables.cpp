/*
 * Builds the device entries of combo boxes and reads single device values from the working table
 * tmpDevice or the project table tblDevice. The working-table fillers compose a select, run it
 * through ForEachRow and turn each row into text with DeviceItem, so their entries share one
 * dash-separated form that ListedDeviceType can take apart again. Areas, addresses and models are
 * bound as parameters; table names come from fixed literals. Some functions borrow the shared
 * queries PublicQuery1 and PublicQuery4, so a caller must not be stepping through the same query
 * when it calls them.
 */
#include "ui/deviceviews/zanDeviceTables.h"

#include "foundation/text/zanCheck.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanChoiceKind.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"

#include <QComboBox>
#include <QSqlRecord>

namespace {

QString DeviceItem(const QSqlQuery& query)
{
    // Fields are read by name, so the column order of the select does not matter, but it must
    // deliver all three names: a missing one leaves its part empty. Sub-net 1, device 25 and model
    // "AB-2" give "1-25-AB-2".
    const QSqlRecord record = query.record();
    return record.value(QStringLiteral("SubNetID")).toString() + "-" + record.value(QStringLiteral("DeviceID")).toString()
           + "-" + record.value(QStringLiteral("Model")).toString();
}

// Runs the select and hands every row to addRow; a failed statement adds nothing.
template <typename AddRow>
void ForEachRow(QSqlQuery& query, const QString& sql, const TSqlParams& params, AddRow addRow)
{
    if (RunStatement(query, sql, params)) {
        while (query.next())
            addRow(query);
    }
    // Ends the select even after a failure, so a shared query holds no open result between calls.
    query.finish();
}

// Appends "SubNetID-DeviceID-Model" for every working-table device of the area, narrowed by the clause.
void AddDevicesOfArea(QSqlQuery& query, QComboBox* combo, quint8 deviceArea, const QString& extraClause,
                      const TSqlParams& clauseParams)
{
    if (IsAppClosing)
        return;
    // Set before the select runs, so the combo is marked even when no device is found.
    MarkChoosesDevice(combo);
    // The clause lands between the where condition and the order by, so it has to start with " and
    // ". The inner join drops devices whose type the catalogue does not hold.
    const QString sql = QStringLiteral("select distinct tmpDevice.* from tmpDevice inner join defDeviceType"
                                       " on tmpDevice.DeviceType=defDeviceType.DeviceType"
                                       " where defDeviceType.DeviceArea=?")
                        + extraClause + QStringLiteral(" order by SubNetID,DeviceID");
    // Values are bound by position: the area belongs to the first placeholder, the clause's values
    // follow in the order of their own.
    ForEachRow(query, sql, TSqlParams{deviceArea} + clauseParams,
               [combo](const QSqlQuery& row) { combo->addItem(DeviceItem(row)); });
}

} // namespace

void FillDeviceComboByArea(QComboBox* combo, quint8 deviceArea, bool useClause, const QString& extraClause,
                           const TSqlParams& clauseParams)
{
    // Clause and values are dropped together, so the number of placeholders and of bound values
    // stays equal. The combo is not cleared here; earlier entries remain in front.
    AddDevicesOfArea(PublicQuery1, combo, deviceArea, useClause ? extraClause : QString(),
                     useClause ? clauseParams : TSqlParams{});
}

void FillDeviceComboByAreaOnQuery(QSqlQuery& query, QComboBox* combo, quint8 deviceArea, const QString& extraClause,
                                  const TSqlParams& clauseParams)
{
    // Runs ahead of the closing check in AddDevicesOfArea, so during closing the combo ends up
    // empty.
    combo->clear();
    AddDevicesOfArea(query, combo, deviceArea, extraClause, clauseParams);
}

void FillDeviceComboWithRemark(QComboBox* combo, bool byArea, quint8 deviceArea, bool withRemark)
{
    combo->clear();
    QString sql = QStringLiteral(
        "select distinct tmpDevice.SubNetID,tmpDevice.DeviceID,tmpDevice.Model,tmpDevice.Remark from tmpDevice"
        " inner join defDeviceType on defDeviceType.DeviceType=tmpDevice.DeviceType");
    TSqlParams params;
    // Without an area the join still applies, so the full list also leaves out devices of an
    // uncatalogued type.
    if (byArea) {
        sql += QStringLiteral(" where defDeviceType.DeviceArea=?");
        params << deviceArea;
    }
    sql += QStringLiteral(" order by tmpDevice.SubNetID,tmpDevice.DeviceID,tmpDevice.Model");
    const QString remarkLabel = LanguageType == 0 ? QStringLiteral("(备注:") : QStringLiteral("(Remark:");
    ForEachRow(PublicQuery4, sql, params, [&](const QSqlQuery& query) {
        QString item = DeviceItem(query);
        // The label follows the model without a dash, as in "1-25-AB(Remark:Hall)"; an empty
        // remark still gets its brackets. ListedDeviceType would read such an entry's remark as
        // part of the model.
        if (withRemark)
            item += remarkLabel + query.record().value(QStringLiteral("Remark")).toString() + ")";
        combo->addItem(item);
    });
}

void FillDeviceComboFromTblDevice(QComboBox* combo, quint8 deviceArea)
{
    MarkChoosesDevice(combo);
    // The model shown here is the catalogue's for the stored type, whereas the working-table lists
    // show the one held in tmpDevice.
    cboAddItem(combo,
               QStringLiteral("select SubNetID || '-' || DeviceID || '-' || defDeviceType.Model as DeviceInfo,"
                              "SubNetID,DeviceID from tblDevice inner join defDeviceType"
                              " on tblDevice.DeviceType=defDeviceType.DeviceType where DeviceArea=?"
                              " order by SubNetID,DeviceID"),
               QStringLiteral("DeviceInfo"), QString(), QString(), false, {deviceArea});
}

QString GetDeviceRemark(bool fromProject, quint8 subNetID, quint8 deviceID)
{
    const QString table = fromProject ? QStringLiteral("tblDevice") : QStringLiteral("tmpDevice");
    QString remark;
    GetSearchResultFrmDB(QStringLiteral("select Remark from %1 where SubNetID=? and DeviceID=?").arg(table),
                         QStringLiteral("Remark"), QString(), remark, {subNetID, deviceID});
    return remark;
}

quint16 GetDeviceTypeFrmModel(const QString& model, quint8 subNetID, quint8 deviceID, bool fromWorkingTable)
{
    // The flag has the opposite sense to the one of GetDeviceRemark: true selects the working
    // table here, the project table there.
    const QString table = fromWorkingTable ? QStringLiteral("tmpDevice") : QStringLiteral("tblDevice");
    QString type;
    GetSearchResultFrmDBOnQuery(
        PublicQuery4, QStringLiteral("select DeviceType from %1 where Model=? and SubNetID=? and DeviceID=?").arg(table),
        QStringLiteral("DeviceType"), QString(), type, {model, subNetID, deviceID});
    if (!IsNumericOrNA(type, false, 0, 0, false))
        return 0;
    return static_cast<quint16>(ConvertCode(type, 0, QStringLiteral("(TfrmMain.GetDeviceTypeFrmModel)")));
}
