/*
 * Turns the rows of a select into combo items. Both entry points share the same helpers, whose
 * errors travel as exceptions to the entry point, where the query is finished and an error box
 * shown. They differ in the query used, the shared PublicQuery4 or the caller's, and in whether
 * old items are kept.
 */
#include "ui/controls/zanComboFill.h"

#include "foundation/text/zanError.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"

#include <QApplication>
#include <QComboBox>
#include <QSqlRecord>

namespace {

void RunOrThrow(QSqlQuery& query, const QString& sql, const TSqlParams& params)
{
    QString error;
    if (!RunStatement(query, sql, params, &error)) {
        query.finish();
        throw EZanError(error);
    }
}

// Value of a field of the current row; throws when the select has no such field.
QVariant FieldValue(const QSqlQuery& query, const QString& field)
{
    const int index = query.record().indexOf(field);
    // value() with index -1 would only give an invalid value and so a blank item; throwing makes a
    // wrong field name visible.
    if (index < 0)
        throw EZanError(QStringLiteral("Field '%1' not found").arg(field));
    return query.value(index);
}

void AddComboRows(QSqlQuery& query, QComboBox* combo, const QString& field1, const QString& field2,
                  const QString& field3, bool addBlank)
{
    // The statement has already run here, so a failed select adds no blank item.
    if (addBlank)
        combo->addItem(QString());
    while (query.next()) {
        QString item = FieldValue(query, field1).toString();
        // A named field that is null or empty still adds its dash: 3 and "Office" give "3-Office",
        // 3 and null give "3-".
        if (!field2.isEmpty())
            item += "-" + FieldValue(query, field2).toString();
        if (!field3.isEmpty())
            item += "-" + FieldValue(query, field3).toString();
        combo->addItem(item);
    }
}

} // namespace

void cboAddItem(QComboBox* combo, const QString& sql, const QString& field1, const QString& field2,
                const QString& field3, bool addBlank, const TSqlParams& params)
{
    try {
        RunOrThrow(PublicQuery4, sql, params);
        AddComboRows(PublicQuery4, combo, field1, field2, field3, addBlank);
        PublicQuery4.finish();
    } catch (const std::exception& e) {
        PublicQuery4.finish();
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.cboAddItem)"));
    }
    // Takes one level off Qt's stack of override cursors, after success and failure alike, so a
    // wait cursor set by the caller ends here.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void cboAddItemOnQuery(QSqlQuery& query, QComboBox* combo, const QString& sql, const QString& field1,
                       const QString& field2, const QString& field3, bool addBlank, const TSqlParams& params)
{
    if (IsAppClosing)
        return;
    try {
        // Cleared before the select runs, so a failed select leaves the combo without its old
        // items.
        combo->clear();
        RunOrThrow(query, sql, params);
        AddComboRows(query, combo, field1, field2, field3, addBlank);
        query.finish();
    } catch (const std::exception& e) {
        query.finish();
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(cboAddItem)"));
    }
}
