/*
 * Builds and runs the SQL for one name table from its definition. Narrowed and Params work as a
 * pair: one puts the scope condition at the end of a statement, the other its value at the end of
 * the list, both under the same test of ScopeColumn. Add and Rename do not check that a name is
 * unique, so a caller asks IsNameTaken first.
 */
#include "devices/dimmer/dmx/zanDMXNameTable.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>

QString TDMXNameTable::Narrowed(const QString& sql) const
{
    if (!def_.ScopeColumn)
        return sql;
    // Joined on with "and", so the statement must already have a where clause, hence the "where
    // 1=1" in Rows and Add; order by and limit have to be added afterwards.
    return sql + " and " + QLatin1String(def_.ScopeColumn) + "=?";
}

QVariantList TDMXNameTable::Params(QVariantList values) const
{
    if (def_.ScopeColumn)
        values << scope_;
    return values;
}

std::optional<QList<TDMXNamedRow>> TDMXNameTable::Rows() const
{
    const QString code = QLatin1String(def_.CodeColumn);
    TCachedQuery query;
    const QString sql = Narrowed("select " + code + ", Remark from " + QLatin1String(def_.Table) + " where 1=1")
                        + " order by " + code;
    if (!RunStatement(query, sql, Params({})))
        return std::nullopt;
    QList<TDMXNamedRow> rows;
    while (query.next())
        rows.append({query.value(0).toInt(), query.value(1).toString()});
    return rows;
}

bool TDMXNameTable::IsNameTaken(const QString& name, std::optional<int> exceptCode) const
{
    const QString code = QLatin1String(def_.CodeColumn);
    QString sql = "select " + code + " from " + QLatin1String(def_.Table) + " where Remark=?";
    QVariantList values{name};
    // Leaves out the row being renamed, which may keep its own name.
    if (exceptCode) {
        sql += " and " + code + "<>?";
        values << *exceptCode;
    }
    return IsExsitData(Narrowed(sql) + " limit 1", Params(values));
}

std::optional<int> TDMXNameTable::Add(const QString& name) const
{
    const QString code = QLatin1String(def_.CodeColumn);
    const QString table = QLatin1String(def_.Table);
    TCachedQuery query;
    if (!RunStatement(query, Narrowed("select max(" + code + ") from " + table + " where 1=1"), Params({}))
        || !query.next())
        return std::nullopt;
    // max() over no rows still returns one row, holding null, so the first code is 1. Codes 1, 2
    // and 5 give 6: gaps are not filled.
    const int next = query.value(0).isNull() ? 1 : query.value(0).toInt() + 1;
    query.finish();
    // The scope column comes last, where Params puts its value.
    const QString columns = def_.ScopeColumn ? code + ",Remark," + QLatin1String(def_.ScopeColumn) : code + ",Remark";
    const QString marks = def_.ScopeColumn ? QStringLiteral("?,?,?") : QStringLiteral("?,?");
    if (!ExecSQL("insert into " + table + "(" + columns + ") values(" + marks + ")", Params({next, name})))
        return std::nullopt;
    return next;
}

bool TDMXNameTable::Rename(const QList<TDMXNamedRow>& rows) const
{
    const QString sql =
        Narrowed("update " + QLatin1String(def_.Table) + " set Remark=? where " + QLatin1String(def_.CodeColumn) + "=?");
    return RunInTransaction([&] {
        for (const TDMXNamedRow& row : rows)
            if (!ExecSQL(sql, Params({row.Name, row.Code})))
                return false;
        return true;
    });
}

bool TDMXNameTable::IsInUse(int code) const
{
    // Without InUseSql a code counts as not in use.
    return def_.InUseSql && IsExsitData(Narrowed(QLatin1String(def_.InUseSql)) + " limit 1", Params({code}));
}

bool TDMXNameTable::Delete(int code) const
{
    return RunInTransaction([&] {
        // Narrowed adds the scope condition here too, so for a scoped table each of these deletes
        // needs a where clause and a column of that name.
        for (const QString& sql : def_.CascadeSql)
            if (!ExecSQL(Narrowed(sql), Params({code})))
                return false;
        return ExecSQL(Narrowed("delete from " + QLatin1String(def_.Table) + " where "
                                + QLatin1String(def_.CodeColumn) + "=?"),
                       Params({code}));
    });
}
