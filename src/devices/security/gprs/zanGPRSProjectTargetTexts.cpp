// The target cells' texts from the project: the language file and the definition tables of the language shown.
#include "devices/security/gprs/zanGPRSTargetCells.h"

#include "foundation/catalogue/zanConst.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanConvert.h"

// The labels are looked up here, once per call, for the language in use. `Note` and `IdOf` are
// kept as functions and query the database each time they are called, both through the shared
// `PublicQuery2`. They capture nothing, so they stay usable after this function has returned.
TGPRSTargetTexts GPRSProjectTargetTexts()
{
    TGPRSTargetTexts texts;
    texts.KindNames = ByLanguage(GPRSControlKindChn, GPRSControlKindEng);
    texts.Zone = GetLanguageText("public", "99840");
    texts.Scene = GetLanguageText("public", "99841");
    texts.Sequence = GetLanguageText("public", "99842");
    texts.SwitchNo = GetLanguageText("public", "99843");
    texts.Status = GetLanguageText("public", "99844");
    texts.Channel = GetLanguageText("public", "99912");
    texts.Level = GetLanguageText("frmQueControl", "00647");
    texts.RunTime = GetLanguageText("frmQueControl", "00646");
    texts.IRFirst = GetLanguageText("frmPanel", "03350");
    texts.IRSecond = GetLanguageText("frmPanel", "03351");
    texts.Temperature = GetLanguageText("frmPanel", "03357");
    texts.FanSpeed = GetLanguageText("frmPanel", "03355");
    texts.HVACMode = GetLanguageText("frmPanel", "03356");
    texts.BroadcastScene = GetLanguageText("public", "99919");
    texts.BroadcastChannel = GetLanguageText("public", "99920");
    texts.ValidText = GetLanguageText("frmCopyHoliday", "00012");
    texts.NotValidText = GetLanguageText("frmCopyHoliday", "00011");
    // The table names are this file's own constants; only the note and the ID travel as values.
    texts.Note = [](const char* table, int id) { return GetNoteFrmID(PublicQuery2, QLatin1String(table), id); };
    // The reverse of `Note`: finds the ID that belongs to a note, in the note column of the
    // language in use at the time of the lookup.
    texts.IdOf = [](const char* table, const QString& note) -> std::optional<int> {
        // An empty note is answered without a query, so it cannot match a row whose note is blank.
        if (note.isEmpty())
            return std::nullopt;
        QString id;
        GetSearchResultFrmDBOnQuery(PublicQuery2,
                                    QStringLiteral("select ID from %1 where %2=?")
                                        .arg(QLatin1String(table), LanguageNoteColumn()),
                                    QStringLiteral("ID"), QString(), id, {note});
        // `id` starts out empty; if it still is after the query, the result is "no ID" and not 0,
        // which a caller could take for a real ID.
        return id.isEmpty() ? std::nullopt : TextToInt(id);
    };
    return texts;
}
