/*
 * Keeps the code lists of the window in step with the database and translates between a code and
 * its note. LoadConverterLists fills the shared lists, and the text and ID functions then search
 * them in memory, so they find nothing until a load has succeeded. The language is read at each
 * search, so a change of LanguageType takes effect without loading again.
 */
#include "devices/converter/cbus/zanConverterLists.h"

#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/state/zanLanguageState.h"

#include <QSqlQuery>
#include <QVariant>
#include <vector>

namespace {

// The rows of a code table as {ID, NoteInChn, NoteInEng}; nothing when it gives no row.
template <typename TRow>
void LoadCodeRows(std::vector<TRow>& list, const QString& sql, const QString& idField)
{
    TCachedQuery query;
    if (!RunStatement(query, sql, {}))
        return;
    // Rows are gathered aside and moved in as a whole, so a failed or empty query cannot leave a
    // list half filled.
    std::vector<TRow> rows;
    while (query.next())
        rows.push_back({quint8(query.value(idField).toUInt()), query.value(QStringLiteral("NoteInChn")).toString(),
                        query.value(QStringLiteral("NoteInEng")).toString()});
    query.finish();
    if (!rows.empty())
        list = std::move(rows);
}

template <typename TRow>
QString ActiveNote(const TRow& row)
{
    return LanguageType == 0 ? row.NoteInChn : row.NoteInEng;
}

template <typename TRow>
const TRow* RowWithID(const std::vector<TRow>& list, quint8 id)
{
    // The result points into the list and is good only until the list is loaded again.
    for (const TRow& row : list)
        if (row.ID == id)
            return &row;
    return nullptr;
}

template <typename TRow>
quint8 IDWithNote(const std::vector<TRow>& list, const QString& text)
{
    for (const TRow& row : list)
        if (ActiveNote(row) == text)
            return row.ID;
    return 0;
}

} // namespace

void LoadConverterLists()
{
    const QString id = QStringLiteral("ID");
    LoadCodeRows(SumSungAttributes, QStringLiteral("select * from defSumSungAttribute order by ID"), id);
    // With ID 6 left out, a command that holds mode 6 shows the first mode's note through the
    // fallback in GetSumSungModeText.
    LoadCodeRows(SumSungModes, QStringLiteral("select * from defKeyMode where ID<>6 order by ID"), id);
    LoadCodeRows(ObjectTypes, QStringLiteral("select * from defKeyFunType order by KeyFunType"),
                 QStringLiteral("KeyFunType"));
}

QString GetSumSungAttributeText(quint8 id)
{
    const TSumSungAttribute* row = RowWithID(SumSungAttributes, id);
    return row ? ActiveNote(*row) : QString();
}

QString GetSumSungModeText(quint8 id)
{
    const TSumSungMode* row = RowWithID(SumSungModes, id);
    if (!row && !SumSungModes.empty())
        row = &SumSungModes.front();
    return row ? ActiveNote(*row) : QString();
}

quint8 GetSumSungAttributeID(const QString& text)
{
    return IDWithNote(SumSungAttributes, text);
}

quint8 GetSumSungModeID(const QString& text)
{
    return IDWithNote(SumSungModes, text);
}
