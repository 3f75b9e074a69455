/*
 * Fills a combo box from a definition table with one query whose note column follows the program's
 * language.
 */
#include "devices/sensor/protocol/zanSensorNoteLists.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboFill.h"

#include <QComboBox>
#include <QSqlQuery>

void FillNoteList(QComboBox* list, const char* table, const char* tail)
{
    if (!PublicConnection.isOpen())
        return;
    TCachedQuery query;
    // The alias gives the field one name in every language; table and tail enter the SQL as plain
    // text, not as bound values.
    cboAddItemOnQuery(query, list,
                      QStringLiteral("select %1 as Remark from %2 %3")
                          .arg(LanguageNoteColumn(), QLatin1String(table), QLatin1String(tail)),
                      QStringLiteral("Remark"), QString(), QString(), false);
}
