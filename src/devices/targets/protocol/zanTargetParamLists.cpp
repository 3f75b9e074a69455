/*
 * Fills the lists behind the parameter editors, partly from program constants and partly from the
 * code tables of the public database. LoadTargetParamLists starts with the fixed lists and adds
 * the table notes in the active language. A table that cannot be read leaves its list or note
 * empty and does not stop the others.
 */
#include "devices/targets/protocol/zanTargetParamLists.h"

#include "foundation/catalogue/zanConst.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"

#include <QSqlQuery>

namespace {

// Language 0 selects the Chinese texts, any other number the English ones.
QStringList Pick(quint8 language, const QStringList& chinese, const QStringList& english)
{
    return language == 0 ? chinese : english;
}

// The notes of a code table in the active language, in the order of the select.
QStringList TableNotes(const QString& table, const QString& tail)
{
    QStringList notes;
    // While the program closes or without an open connection no query is started; the caller gets
    // an empty list and cannot tell this from an empty table.
    if (IsAppClosing || !PublicConnection.isOpen())
        return notes;
    TCachedQuery query;
    // Table and tail become part of the SQL text, so they should remain constants as in
    // LoadTargetParamLists.
    if (!query.exec("select " + LanguageNoteColumn() + " as Remark from " + table + tail))
        return notes;
    while (query.next())
        notes << query.value(0).toString().trimmed();
    return notes;
}

// Looks the note up by its ID, so the result does not depend on list order. A missing row gives an
// empty text.
QString NoteOf(const QString& table, int id)
{
    QString note;
    if (IsAppClosing || !PublicConnection.isOpen())
        return note;
    TCachedQuery query;
    if (RunStatement(query, "select " + LanguageNoteColumn() + " from " + table + " where ID=?", {id})
        && query.next())
        note = query.value(0).toString().trimmed();
    return note;
}

} // namespace

// Needs no database, so these lists are filled even when the connection is closed.
TTargetParamLists FixedTargetParamLists(quint8 language)
{
    TTargetParamLists lists;
    lists.AudioFunctions = Pick(language, AudioControlKindChn, AudioControlKindEng);
    lists.AudioSources = Pick(language, AudioSourceChn, AudioSourceEng);
    lists.PlayModes = Pick(language, AudioPlayModeChn, AudioPlayModeEng);
    lists.PlayLists = Pick(language, AudioListCmdChn, AudioListCmdEng);
    lists.PlayControls = Pick(language, AudioPlayCmdChn, AudioPlayCmdEng);
    lists.Sounds = Pick(language, AudioSoundKindChn, AudioSoundKindEng);
    lists.UpDown = Pick(language, AudioSoundStepChn, AudioSoundStepEng);
    // The up/down entries come first and the levels 0 to 79 follow, so level 5 sits at index
    // UpDown.size() + 5, not at 5.
    lists.Volumes = lists.UpDown;
    const QString voice = language == 0 ? QStringLiteral("音量：") : QStringLiteral("Voice: ");
    for (int level = 0; level < 80; ++level)
        lists.Volumes << voice + QString::number(level);
    lists.Temperatures = TemperatureItems();
    return lists;
}

TTargetParamLists LoadTargetParamLists()
{
    TTargetParamLists lists = FixedTargetParamLists(LanguageType);
    const QString byID = QStringLiteral(" order by ID");
    // The row with ID 100 is kept out of the combo.
    lists.OnOff = TableNotes(QStringLiteral("defUniversalSwitchStatus"), QStringLiteral(" where ID<>100"));
    lists.THModes = TableNotes(QStringLiteral("tmpThMode"), byID);
    lists.SecurityModes = TableNotes(QStringLiteral("defModeForSecurityModule"), byID);
    lists.CurtainStates = TableNotes(QStringLiteral("defCurtainStatus"), byID);
    lists.Valid = TableNotes(QStringLiteral("defValid"), byID);
    lists.Fans = TableNotes(QStringLiteral("tmpAirControlMode2"), byID);
    lists.Modes = TableNotes(QStringLiteral("tmpAirControlMode1"), byID);
    lists.GPRS = TableNotes(QStringLiteral("tmpAirControlGPRS"), byID);
    lists.SentCounts = TableNotes(QStringLiteral("tmpSentCount"), byID);
    // These two notes are what NormaliseTargetCells writes into ON/OFF and curtain cells that are
    // empty or hold a number; if the lookup fails, it writes an empty value there.
    lists.OffNote = NoteOf(QStringLiteral("defUniversalSwitchStatus"), 0);
    lists.CurtainOpenNote = NoteOf(QStringLiteral("defCurtainStatus"), 1);
    return lists;
}

// Ignores case and outer spaces and returns the first match. Without a match it returns the list's
// size, not -1, so compare with size() before using the result as an index.
int IndexInList(const QStringList& items, const QString& text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < items.size(); ++i)
        if (items[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return int(items.size());
}
