/*
 * Shared helpers for the remark dialogs: they turn query results into text rows, pick columns out
 * of such rows and look up a module's database key, and one function makes four dialogs creatable
 * by window name. That registration has to run before a page asks the registry for one of them.
 */
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"

#include "devices/dimmer/dialogs/unitEditChnsRemark.h"
#include "devices/dimmer/dialogs/unitEditQueRemark.h"
#include "devices/dimmer/dialogs/unitEditSeriesRemark.h"
#include "devices/dimmer/dialogs/unitEditZoneRemark.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

QList<QStringList> TextRowsOf(const QString& sql, const TSqlParams& params)
{
    QList<QStringList> rows;
    for (const QVariantList& values : ReadQueRows(sql, params)) {
        QStringList texts;
        // A NULL field becomes an empty text, so callers cannot tell the two apart.
        for (const QVariant& value : values)
            texts << value.toString();
        rows << texts;
    }
    return rows;
}

// Columns count from 1 and come out in the order asked for: {3, 1} on the row a, b, c gives c, a.
// A column beyond the row's end yields an empty cell, which keeps all rows equally long.
QList<QStringList> ColumnsOf(const QList<QStringList>& rows, std::initializer_list<int> columns)
{
    QList<QStringList> copied;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const int col : columns)
            cells << row.value(col - 1);
        copied << cells;
    }
    return copied;
}

std::optional<QString> StoredDIndexOrSay(quint8 subNetID, quint8 deviceID, const QString& caption)
{
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(subNetID, deviceID, dIndex);
    // A key of blanks counts as not found; the user is told and the caller gets nullopt.
    if (!dIndex.trimmed().isEmpty())
        return dIndex.trimmed();
    ShowMessageBox(GetLanguageText("public", "99911"), caption);
    return std::nullopt;
}

void RegisterQueRemarkDialogs()
{
    RegisterFormFactory(QString::fromLatin1(EditZoneRemarkFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditZoneRemark(owner); });
    RegisterFormFactory(QString::fromLatin1(EditChnsRemarkFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsRemark(owner); });
    RegisterFormFactory(QString::fromLatin1(EditQueRemarkFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditQueRemark(owner); });
    RegisterFormFactory(QString::fromLatin1(EditSeriesRemarkFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSeriesRemark(owner); });
}
