/*
 * Works out what the linear sensor editor shows and reads, without touching its controls. Typed
 * object numbers from 1 become indexes from 0, and target rows turn them back for display. Level
 * starts become range texts, and stored targets become grid cells whose wording depends on their
 * kind. Invalid ranges come back as nullopt, so callers must test the result before using it.
 */
#include "devices/sensor/linear/zanSensorLinearityRows.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

QString Num(int value)
{
    return QString::number(value);
}

// Gives an empty text when the database is closed, the query fails or the status has no row. The
// column name depends on the language and cannot be bound as a value, so it is put into the
// statement text; the ID is bound.
QString CurtainStatusNote(int status)
{
    if (!PublicConnection.isOpen())
        return QString();
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select %1 as Remark from defCurtainStatus where ID=?").arg(LanguageNoteColumn()),
                      {status})
        || !query.next())
        return QString();
    return query.value(0).toString().trimmed();
}

// "N/A" in either case, a text that is no number and a number outside 1..99 all give nullopt, so
// the caller cannot tell them apart.
std::optional<int> ObjectNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(NotApplicable, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    const std::optional<int> number = TextToInt(trimmed);
    if (!number || *number < FirstLinearObjectNumber || *number > LastLinearObjectNumber)
        return std::nullopt;
    return number;
}

} // namespace

bool HasEightLinearObjects(quint16 deviceType)
{
    return std::find(std::begin(LinearEightObjectTypes), std::end(LinearEightObjectTypes), deviceType)
           != std::end(LinearEightObjectTypes);
}

std::optional<std::pair<int, int>> LinearObjectRange(const QString& fromText, const QString& toText)
{
    const std::optional<int> from = ObjectNumber(fromText);
    const std::optional<int> to = ObjectNumber(toText);
    // Equal ends are valid and mean one object: "5" and "5" give 4..4. "3" and "7" give 2..6,
    // while "7" and "3" give nothing.
    if (!from || !to || *to < *from)
        return std::nullopt;
    return std::pair{*from - 1, *to - 1};
}

std::optional<std::pair<int, int>> LinearObjectsToRead(quint16 deviceType, const QString& fromText,
                                                       const QString& toText)
{
    // For these types the typed texts are not looked at, so even an invalid range still gives
    // 0..7.
    if (HasEightLinearObjects(deviceType))
        return std::pair{0, LinearBlockCount - 1};
    return LinearObjectRange(fromText, toText);
}

QStringList LinearBlockRanges(const std::array<quint16, LinearBlockCount>& starts, quint16 maxLevel)
{
    QStringList ranges;
    for (int block = 0; block < LinearBlockCount; ++block) {
        // With starts 0, 50 and 120 the first two texts are "0-49" and "50-119"; a last start of
        // 900 with maximum 1000 gives "900-1000". The starts are used in the order given and must
        // already rise.
        const int end = block + 1 < LinearBlockCount ? int(starts[std::size_t(block + 1)]) - 1 : int(maxLevel);
        ranges << QStringLiteral("%1-%2").arg(starts[std::size_t(block)]).arg(end);
    }
    return ranges;
}

// The first four cells are common to every kind and each case adds exactly three more, so the row
// has seven cells. A new kind must keep to that, or the later columns shift.
QStringList LinearTargetCells(const TLinearTarget& t)
{
    QStringList cells{Num(t.ObjectID + 1), Num(t.SubNetID), Num(t.DeviceID), t.KindNote.trimmed()};
    // Not padded: 2 minutes and 5 seconds read "2:5". Only kinds 4 and 6 show it; the others put
    // the not-applicable text in that column.
    const QString runTime = Num(t.RunTimeMinute) + QLatin1Char(':') + Num(t.RunTimeSecond);
    switch (t.Kind) {
    case 0:
        cells << ValueWithUnit(Num(t.FirstParameter), GetLanguageText("public", "99840")) << ValueWithUnit(Num(t.SecondParameter), GetLanguageText("public", "99841"))
              << NotApplicable;
        break;
    case 1:
        cells << ValueWithUnit(Num(t.FirstParameter), GetLanguageText("public", "99840")) << ValueWithUnit(Num(t.SecondParameter), GetLanguageText("public", "99842"))
              << NotApplicable;
        break;
    // The second parameter is a state here, shown by its note instead of its number; kind 7 does
    // the same with the curtain notes.
    case 2:
        cells << ValueWithUnit(Num(t.FirstParameter), GetLanguageText("public", "99843"))
              << ValueWithUnit(GetUniversalSwitchStatusNoteFrmID(quint8(t.SecondParameter)), GetLanguageText("public", "99844")) << NotApplicable;
        break;
    case 4:
        cells << ValueWithUnit(Num(t.FirstParameter), GetLanguageText("public", "99912"))
              << ValueWithUnit(Num(t.SecondParameter), GetLanguageText("frmQueControl", "00647"))
              << ValueWithUnit(runTime, GetLanguageText("frmQueControl", "00646"));
        break;
    // Kinds 5 and 6 show a fixed text in place of the first parameter, whose stored value does not
    // appear in the row.
    case 5:
        cells << GetLanguageText("public", "99919")
              << ValueWithUnit(Num(t.SecondParameter), GetLanguageText("public", "99841")) << NotApplicable;
        break;
    case 6:
        cells << GetLanguageText("public", "99920")
              << ValueWithUnit(Num(t.SecondParameter), GetLanguageText("frmQueControl", "00647"))
              << ValueWithUnit(runTime, GetLanguageText("frmQueControl", "00646"));
        break;
    case 7:
        cells << ValueWithUnit(Num(t.FirstParameter), GetLanguageText("public", "99843"))
              << ValueWithUnit(CurtainStatusNote(t.SecondParameter), GetLanguageText("public", "99844")) << NotApplicable;
        break;
    // Any other kind, 3 among them, shows its plain numbers without units, so the row is still
    // complete.
    default:
        cells << Num(t.FirstParameter) << Num(t.SecondParameter) << NotApplicable;
        break;
    }
    return cells;
}
