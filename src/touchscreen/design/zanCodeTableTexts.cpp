/*
 * Reads code-table texts in the current language, either as a whole list or to find the ID behind
 * one text. Both lookups use the column LanguageNoteColumn names.
 */
#include "touchscreen/design/zanCodeTableTexts.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"

QStringList CodeTableTexts(const QString& table, const QString& where)
{
    QStringList texts;
    TCachedQuery query;
    // `where` is joined straight to the table name, so it must begin with a blank. A failed
    // statement gives an empty list, just like a table without rows.
    if (!RunStatement(query, QStringLiteral("select %1 from %2%3 order by ID").arg(LanguageNoteColumn(), table, where),
                      {}))
        return texts;
    while (query.next())
        texts << query.value(0).toString();
    return texts;
}

std::optional<int> CodeOfText(const QString& table, const QString& text)
{
    TCachedQuery query;
    // The text is bound as a parameter; if several rows share it, the lowest ID is returned.
    if (!RunStatement(query, QStringLiteral("select ID from %1 where %2=? order by ID").arg(table, LanguageNoteColumn()),
                      {text})
        || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}
