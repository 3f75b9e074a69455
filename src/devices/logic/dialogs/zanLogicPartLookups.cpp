/*
 * Translates between ids and notes of lookup tables and fills combo boxes from them; with the
 * public connection closed, the lookups give 0 or empty text and a combo stays unchanged.
 */
#include "devices/logic/dialogs/zanLogicPartLookups.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboFill.h"

quint8 LogicPartIdOf(const char* table, const QString& text)
{
    if (!PublicConnection.isOpen())
        return 0;
    TCachedQuery query;
    return GetIDFrmNote(query, QLatin1String(table), text.trimmed());
}

QString LogicPartNoteOf(const char* table, int id)
{
    if (!PublicConnection.isOpen())
        return {};
    TCachedQuery query;
    return GetNoteFrmID(query, QLatin1String(table), id);
}

void FillLogicPartList(QComboBox* combo, const QString& table, const QString& condition)
{
    if (!PublicConnection.isOpen())
        return;
    TCachedQuery query;
    // The condition follows the table name directly, so a non-empty one must start with a space.
    cboAddItemOnQuery(query, combo,
                      QStringLiteral("select %1 as Remark from %2%3").arg(LanguageNoteColumn(), table, condition),
                      QStringLiteral("Remark"), QString(), QString(), false);
}
