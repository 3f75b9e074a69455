/*
 * Translates between stored codes and the captions shown in the active language, and reads single
 * values from the definition tables. Code-to-text members go through NoteOfCode, text-to-code
 * members through CodeOfNote, which checks the text found before converting it; small tables
 * describe what differs between members. Device type texts and counts come from the catalogue in
 * memory first, with a query as the second way. Functions at the end take a table name at run time
 * and check it before it enters the SQL. How loudly a failure is reported depends on the path:
 * some members show a box, the quiet ones just return a default.
 */
#include "foundation/catalogue/zanLookup.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/text/zanError.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlError>
#include <QSqlRecord>
#include <optional>

namespace {

// A code-to-text member: its table, code column and the code tried when the first lookup finds nothing.
struct TNoteTable {
    const char* Table;
    const char* CodeColumn;
    std::optional<int> Fallback = std::nullopt;
};

// How a text-to-code member checks the code it found before converting it.
enum class TCodeCheck {
    Message,        // a number; otherwise the not-a-number message
    Silent,         // a number; no message
    ByteRange,      // a number 0..255; no message
    NumberOrNAMessage, // a number or "N/A"; otherwise the message
    NumberOrNASilent,  // a number or "N/A"; no message
};

struct TCodeTable {
    const char* Table;
    const char* CodeColumn;
    // Returned when the check fails, the conversion fails or the program is closing.
    int Default;
    TCodeCheck Check;
    // When set, an empty caption gives the default at once, without a query and without the
    // message the check might show.
    bool RequiresText = false;
};

// Builds the tag shown with an error box, for example "(TfrmMain.GetWeekIDFrmNote)" for the lookup
// name GetWeekIDFrmNote.
QString ErrorTag(const char* lookupName)
{
    return QStringLiteral("(TfrmMain.%1)").arg(QLatin1String(lookupName));
}

QString ReadNote(const TNoteTable& table, int code)
{
    // The caption column changes with the language, so it is selected under the fixed name Remark
    // and the read below need not know which one it was. Table and column names come from the
    // constants in this file; the code is bound.
    const QString sql = QStringLiteral("select %1 as Remark from %2 where %3=?")
                            .arg(LanguageNoteColumn(), QLatin1String(table.Table), QLatin1String(table.CodeColumn));
    QString note;
    GetSearchResultFrmDB(sql, QStringLiteral("Remark"), QString(), note, {code});
    return note;
}

QString NoteOfCode(const TNoteTable& table, int code)
{
    QString note = ReadNote(table, code);
    // The second try also happens when the row exists but its caption is empty. Series mode 9, if
    // not listed, is shown with the caption of mode 4; a table without a fallback returns the
    // empty text.
    if (note.isEmpty() && table.Fallback)
        note = ReadNote(table, *table.Fallback);
    return note;
}

bool PassesCheck(const QString& text, TCodeCheck check)
{
    // For the plain number checks the range is switched off by the first flag, so the two zeros
    // are only placeholders. The last argument decides whether a failed check shows its message.
    switch (check) {
    case TCodeCheck::Message:
        return IsNumeric(text, false, 0, 0, true);
    case TCodeCheck::Silent:
        return IsNumeric(text, false, 0, 0, false);
    case TCodeCheck::ByteRange:
        return IsNumeric(text, true, 0, 255, false);
    case TCodeCheck::NumberOrNAMessage:
        return IsNumericOrNA(text, false, 0, 0, true);
    case TCodeCheck::NumberOrNASilent:
        return IsNumericOrNA(text, false, 0, 0, false);
    }
    // The switch names each check and has no default, so a compiler can warn when a new one is
    // added without a case. This line only serves a value outside the enum.
    return false;
}

// A code read as text: checked in the member's way, then converted. A text that passes the check but is no
// integer ("N/A") is a conversion failure, reported in the error box with the lookup's name.
int CheckedCode(const QString& text, TCodeCheck check, int defaultCode, const char* lookupName)
{
    // A text that fails has already been reported by the check if its kind does so; the default is
    // returned without a second message.
    if (!PassesCheck(text, check))
        return defaultCode;
    return ConvertCode(text, defaultCode, ErrorTag(lookupName));
}

// Reads one field with the one-field read and checks it as a code; nothing is read while closing.
int ReadCheckedCode(const QString& sql, const QString& field, const TSqlParams& params, TCodeCheck check,
                    int defaultCode, const char* lookupName)
{
    // Tested here and not left to the read: an empty code from a skipped read would go on to the
    // check, which could show a message during shutdown.
    if (IsAppClosing)
        return defaultCode;
    QString code;
    GetSearchResultFrmDB(sql, field, QString(), code, params);
    return CheckedCode(code, check, defaultCode, lookupName);
}

int CodeOfNote(const TCodeTable& table, const QString& note, const char* lookupName)
{
    if (table.RequiresText && note.isEmpty())
        return table.Default;
    // The code column is used twice, as the selected column and as the field name to read back, so
    // the two cannot differ.
    const QString column = QLatin1String(table.CodeColumn);
    // The search is by the caption column of the active language. A caption produced before a
    // language switch is therefore not found afterwards unless both languages spell it alike.
    return ReadCheckedCode(QStringLiteral("select %1 from %2 where %3=?")
                               .arg(column, QLatin1String(table.Table), LanguageNoteColumn()),
                           column, {note}, table.Check, table.Default, lookupName);
}

// A whole number read without any message; nothing when the text is empty or no number.
std::optional<int> QuietNumber(const QString& sql, const QString& field, const TSqlParams& params)
{
    QString text;
    // Runs on the shared PublicQuery1, so callers must not be stepping through a result on it. A
    // failed read and a missing row both end as "nothing" and the caller chooses the default.
    if (!ReadFirstFieldQuietly(PublicQuery1, sql, field, params, text))
        return std::nullopt;
    return TextToInt(text);
}

// A 16-bit catalogue value: 0 for an unknown type; a stored value that is no number is reported.
quint16 CatalogueWord(const QString& sql, const TSqlParams& params, const char* lookupName)
{
    QString text;
    // The field name is fixed, so each statement passed in has to select MaxValue.
    GetSearchResultFrmDB(sql, QStringLiteral("MaxValue"), QString(), text, params);
    // Empty text is sorted out before the conversion; without that test an unknown type would
    // raise the "not a valid integer" box instead of quietly giving 0.
    return text.isEmpty() ? 0 : static_cast<quint16>(ConvertCode(text, 0, ErrorTag(lookupName)));
}

const TNoteTable seriesStatus{"defSeriesStatus", "SeriesStatus"};
const TNoteTable channelEnable{"defChannelEnable", "ID"};
const TNoteTable poweronResumeCue{"defPoweronResumeCue", "ID"};
const TNoteTable dayType{"defDayType", "DayType"};
const TNoteTable sensorRelation{"defSensorRelation", "ID"};
const TNoteTable sensorOfSwitch{"defSensorOfSwitch", "ID"};
const TNoteTable season{"defSeason", "ID"};
const TNoteTable batteryStatus{"defBatteryStatus", "Status"};
// The third value is the fallback code. Without one, as in the entries above, an unknown code has
// an empty caption.
const TNoteTable seriesMode{"defSeriesMode", "Mode", 4};
const TNoteTable sensorSubType{"defSensorSubType", "SensorSubType", 255};
const TNoteTable sensorType{"defSensorType", "SensorType", 0};
const TNoteTable keyMode{"defKeyMode", "ID"};
const TNoteTable week{"defWeek", "ID"};
// The fallback 3 is also the default GetGroupMemberFrmGroupMemberNote returns, so an unknown
// member type lands on the same entry in both directions.
const TNoteTable groupMemberType{"defGroupMemberType", "ID", 3};
const TNoteTable relayStatus{"defRelayStatus", "RelayStatus"};
const TNoteTable deviceArea{"defDeviceArea", "DeviceArea"};
const TNoteTable keyFunType{"defKeyFunType", "KeyFunType"};
const TNoteTable universalSwitchStatus{"defUniversalSwitchStatus", "ID"};

} // namespace

// The last step for codes that should be numbers: anything TextToInt refuses, empty text included,
// is shown in a box with the caller's tag and replaced by the default. Callers for whom empty is
// normal must test for it first.
int ConvertCode(const QString& text, int defaultValue, const QString& errorTag)
{
    if (const std::optional<int> value = TextToInt(text))
        return *value;
    ShowErrorBox(QStringLiteral("'%1' is not a valid integer value").arg(text), errorTag);
    return defaultValue;
}

// Evaluated at each call, so a change of language takes effect with the next lookup. The result is
// one of two fixed names and may go straight into SQL text.
QString LanguageNoteColumn()
{
    return LanguageType == 0 ? QStringLiteral("NoteInChn") : QStringLiteral("NoteInEng");
}

// Three outcomes: false leaves out untouched, after a failed statement, a missing column or while
// closing; true with empty text means no row or an empty value; true with text is the first row's
// value. Callers rely on the difference, so a missing row must not become false.
bool ReadFirstFieldQuietly(QSqlQuery& query, const QString& sql, const QString& field, const TSqlParams& params,
                           QString& out)
{
    if (IsAppClosing)
        return false;
    // The column is looked up in the result before any row is fetched, so a wrong field name is a
    // failure even when the result has no rows.
    const int index = RunStatement(query, sql, params) ? query.record().indexOf(field) : -1;
    if (index < 0) {
        // The query object belongs to the caller and is reused, so its result is released on this
        // path too.
        query.finish();
        return false;
    }
    // The value is copied out before finish(), which ends access to the row. Only the first row is
    // looked at.
    out = query.next() ? query.value(index).toString() : QString();
    query.finish();
    return true;
}

// ---- Code to text -------------------------------------------------------------------------------------------

QString GetSeriesNoteFrmStatus(quint8 status) { return NoteOfCode(seriesStatus, status); }
QString GetChannelEnableNoteFrmChannelEnable(quint8 enable) { return NoteOfCode(channelEnable, enable); }
QString GetPoweronResumeQueNoteFrmID(quint8 id) { return NoteOfCode(poweronResumeCue, id); }
QString GetDayTypeNoteFrmDayType(quint8 type) { return NoteOfCode(dayType, type); }
QString GetSensorRelationNoteFrmSensorRelation(quint8 relation) { return NoteOfCode(sensorRelation, relation); }
QString GetSensorSwitchNoteFrmSensorSwitch(quint8 state) { return NoteOfCode(sensorOfSwitch, state); }
QString GetSeasonNoteFrmSeason(quint8 number) { return NoteOfCode(season, number); }
QString GetTimerBatteryStatusNoteFrmStatus(quint8 status) { return NoteOfCode(batteryStatus, status); }
QString GetSeriesModeNoteFrmSeriesMode(quint8 mode) { return NoteOfCode(seriesMode, mode); }
QString GetSensorSubTypeNoteFrmSensorSubType(quint8 subType) { return NoteOfCode(sensorSubType, subType); }
QString GetSensorTypeNoteFrmSensorType(quint8 type) { return NoteOfCode(sensorType, type); }
QString GetKeyModeNoteFrmID(quint8 id) { return NoteOfCode(keyMode, id); }
QString GetWeekNoteFrmWeekID(quint8 weekDay) { return NoteOfCode(week, weekDay); }
QString GetGroupMemberTypeNoteFrmGroupMemberType(quint8 kind) { return NoteOfCode(groupMemberType, kind); }
QString GetDeviceAreaNoteFrmDeviceArea(quint8 area) { return NoteOfCode(deviceArea, area); }
QString GetKeyFunTypeNoteFrmKeyFunType(quint8 type) { return NoteOfCode(keyFunType, type); }

QString GetRelayNoteFrmRelayStatus(quint8 level)
{
    // A relay is either off (0), on (100) or left as it is; every other level reads as "left as it is".
    return NoteOfCode(relayStatus, level == 0 || level == 100 ? level : 50);
}

QString GetUniversalSwitchStatusNoteFrmID(quint8 value)
{
    // Only two states have a caption: 0 stays 0 and every other value, 1 as well as 200, is looked
    // up as 255.
    return NoteOfCode(universalSwitchStatus, value == 0 ? 0 : 255);
}

QString GetLampTypeNoteFrmLampType(quint8 lampType)
{
    QString note;
    // This table is read by its single Remark column and so gives the same text in both languages.
    // An unlisted lamp type gives an empty text.
    GetSearchResultFrmDB(QStringLiteral("select Remark from defDMXLampType where DMXLampType=?"),
                         QStringLiteral("Remark"), QString(), note, {lampType});
    return note;
}

// ---- Text to code -------------------------------------------------------------------------------------------

#define ZAN_CODE_OF_NOTE(name, ...)                                                                            \
    int name(const QString& note)                                                                               \
    {                                                                                                           \
        static const TCodeTable table{__VA_ARGS__};                                                             \
        return CodeOfNote(table, note, #name);                                                                  \
    }

// The values after the name fill TCodeTable in order: table, code column, default, check and,
// where given, RequiresText. The macro also turns the function's name into the error tag, so
// renaming a function changes its tag. Defaults differ by table and are part of the behaviour: an
// unknown relay caption gives 50, the code GetRelayNoteFrmRelayStatus uses for "left as it is",
// while an unknown sensor switch caption gives 255.
ZAN_CODE_OF_NOTE(GetSeriesStatusFrmFrmNote, "defSeriesStatus", "SeriesStatus", 0, TCodeCheck::NumberOrNAMessage)
ZAN_CODE_OF_NOTE(GetChannelEnableFrmChannelEnableNote, "defChannelEnable", "ID", 0, TCodeCheck::Message)
ZAN_CODE_OF_NOTE(GetWeekIDFrmNote, "defWeek", "ID", 0, TCodeCheck::Message)
ZAN_CODE_OF_NOTE(GetDayTypeFrmDayTypeNote, "defDayType", "DayType", 5, TCodeCheck::Message)
ZAN_CODE_OF_NOTE(GetSensorRelationFrmSensorRelationNote, "defSensorRelation", "ID", 0, TCodeCheck::ByteRange)
ZAN_CODE_OF_NOTE(GetSensorSwitchFrmSensorSwitchNote, "defSensorOfSwitch", "ID", 255, TCodeCheck::ByteRange)
ZAN_CODE_OF_NOTE(GetKindIDFrmNote, "defKindInTS", "KindID", 0, TCodeCheck::Silent)
ZAN_CODE_OF_NOTE(GetSensorTypeFrmSensorTypeNote, "defSensorType", "SensorType", 0, TCodeCheck::Message, true)
ZAN_CODE_OF_NOTE(GetChnsChangeAttributeFrmChnsChangeAttributeNote, "defChnsChange", "ID", 0, TCodeCheck::Silent,
                 true)
ZAN_CODE_OF_NOTE(GetLoadTypeFrmLoadTypeNote, "defChnsLoadType", "LoadType", 0, TCodeCheck::Message, true)
ZAN_CODE_OF_NOTE(GetSwitchSensorActionTypeFrmNote, "defSwitchSensorActionType", "ActionType", 0,
                 TCodeCheck::Silent)
ZAN_CODE_OF_NOTE(Get485To232SwitchStatusFrmNote, "def485To232SwitchStatus", "ID", 0, TCodeCheck::Message)
ZAN_CODE_OF_NOTE(GetUniversalSwitchStatusIDFrmNote, "defUniversalSwitchStatus", "ID", 0, TCodeCheck::Message)
ZAN_CODE_OF_NOTE(GetGroupMemberFrmGroupMemberNote, "defGroupMemberType", "ID", 3, TCodeCheck::Silent)
ZAN_CODE_OF_NOTE(GetSeasonFrmSeasonNote, "defSeason", "ID", 5, TCodeCheck::Message)
ZAN_CODE_OF_NOTE(GetDeviceAreaFrmNote, "defDeviceArea", "DeviceArea", 0, TCodeCheck::Message)
ZAN_CODE_OF_NOTE(GetSeriesModeFrmNote, "defSeriesMode", "Mode", 0, TCodeCheck::Silent)
ZAN_CODE_OF_NOTE(GetRelayStatusFrmRelayNote, "defRelayStatus", "RelayStatus", 50, TCodeCheck::Message)
ZAN_CODE_OF_NOTE(GetPoweronResumeQueIDFrmNote, "defPoweronResumeCue", "ID", 0, TCodeCheck::Message)
ZAN_CODE_OF_NOTE(GetKeyFunTypeFrmKeyFunTypeNote, "defKeyFunType", "KeyFunType", 0, TCodeCheck::Silent)
ZAN_CODE_OF_NOTE(GetKeyModeIDFrmNote, "defKeyMode", "ID", 0, TCodeCheck::Message)

#undef ZAN_CODE_OF_NOTE

// ---- Lookups without a language column ----------------------------------------------------------------------

int GetDeviceAreaFrmKeyFunType(quint8 keyFunType)
{
    // The key is a number and no caption is involved, so this skips CodeOfNote and uses the
    // checked read directly.
    return ReadCheckedCode(QStringLiteral("select DeviceArea from rlsKeyFunTypeDeviceArea where KeyFunType=?"),
                           QStringLiteral("DeviceArea"), {keyFunType}, TCodeCheck::Message, 0,
                           "GetDeviceAreaFrmKeyFunType");
}

// Returns 0 without a message for an unknown remark, a failed read or a value that is no number,
// so 0 cannot be told apart from a stored 0.
int GetMaterialIDFrmRemark(const QString& remark)
{
    return QuietNumber(QStringLiteral("select MaterialID from defMaterial where Remark=?"),
                       QStringLiteral("MaterialID"), {remark})
        .value_or(0);
}

int GetMaterialDtlIDFrmRemark(const QString& remark, int materialID)
{
    // The remark alone does not settle the entry; it is searched within the given material, so the
    // material's ID has to be found first.
    return QuietNumber(QStringLiteral("select MaterialDtlID from defMaterialDtl where Remark=? and MaterialID=?"),
                       QStringLiteral("MaterialDtlID"), {remark, materialID})
        .value_or(0);
}

int GetLampTypeFrmRemark(const QString& remark)
{
    return QuietNumber(QStringLiteral("select DMXLampType from defDMXLampType where Remark=?"),
                       QStringLiteral("DMXLampType"), {remark})
        .value_or(0);
}

// Unlike the lookups above, a sub type that is not found gives 255, so a stored sub type 0 stays
// distinct from "none". The remark is searched only within the given lamp type.
int GetLampSubTypeFrmRemark(const QString& remark, int lampType)
{
    return QuietNumber(
               QStringLiteral("select DMXLampSubType from defDMXLampSubType where Remark=? and DMXLampType=?"),
               QStringLiteral("DMXLampSubType"), {remark, lampType})
        .value_or(255);
}

// ---- Device-type catalogue ----------------------------------------------------------------------------------

QString GetModelFrmDeviceType(quint16 deviceType)
{
    // Asked for every frame and every device listed: the catalogue in memory answers while a database is open.
    if (IsAppClosing)
        return QString();
    // Once the catalogue is loaded its answer is final: an unlisted type gives an empty model
    // here, and the query below does not run for it.
    if (const std::optional<TCatalogueTexts> texts = CatalogueTexts(deviceType))
        return LanguageType == 0 ? texts->Model : texts->ModelEng;
    // Reached only while the catalogue cannot be read, so that the read below can deal with the
    // failure in its usual way.
    const QString column = LanguageType == 0 ? QStringLiteral("Model") : QStringLiteral("ModelEng");
    QString model;
    GetSearchResultFrmDB(QStringLiteral("select %1 as Remark from defDeviceType where DeviceType=?").arg(column),
                         QStringLiteral("Remark"), QString(), model, {deviceType});
    return model;
}

QString GetDescribeFrmDeviceType(quint16 deviceType)
{
    if (IsAppClosing)
        return QString();
    // Both paths cut the text at the first bracket, so the result does not depend on which one
    // answered. The catalogue keeps the full text for callers that need the details.
    if (const std::optional<TCatalogueTexts> texts = CatalogueTexts(deviceType))
        return GetSubString(LanguageType == 0 ? texts->DescribeInChn : texts->DescribeInEng, 1, QStringLiteral("("));
    const QString column = LanguageType == 0 ? QStringLiteral("DescribeInChn") : QStringLiteral("DescribeInEng");
    QString description;
    GetSearchResultFrmDB(QStringLiteral("select %1 as Remark from defDeviceType where DeviceType=?").arg(column),
                         QStringLiteral("Remark"), QString(), description, {deviceType});
    // The bracketed tail holds details that lists and captions leave out.
    return GetSubString(description, 1, QStringLiteral("("));
}

// Reads the database on every call, unlike CatalogueDeviceArea. The check lets "N/A" through
// without a message, but the conversion then reports it in a box and gives 0.
quint8 GetDeviceAreaFrmDeviceType(quint16 deviceType)
{
    return static_cast<quint8>(ReadCheckedCode(QStringLiteral("select DeviceArea from defDeviceType where DeviceType=?"),
                                               QStringLiteral("DeviceArea"), {deviceType},
                                               TCodeCheck::NumberOrNASilent, 0, "GetDeviceAreaFrmDeviceType"));
}

quint16 GetMaxValueFrmDeviceType(quint16 deviceType)
{
    if (IsAppClosing)
        return 0;
    // A missing optional means the catalogue cannot be read and leads to the query; an empty text
    // means the type is unlisted or has no value and gives 0 at once. A stored text that is no
    // number is reported with the same tag on both paths.
    if (const std::optional<QString> text = CatalogueMaxValue(deviceType))
        return text->isEmpty() ? 0
                               : static_cast<quint16>(ConvertCode(*text, 0, ErrorTag("GetMaxValueFrmDeviceType")));
    return CatalogueWord(QStringLiteral("select MaxValue from defDeviceType where DeviceType=?"), {deviceType},
                         "GetMaxValueFrmDeviceType");
}

// The catalogue in memory is keyed by type number, so a search by model has to go to the database.
// The model is bound twice, once for each language column.
quint16 GetMaxValueFrmModel(const QString& model)
{
    // Working and project rows keep the model in the language the program ran in.
    return CatalogueWord(QStringLiteral("select MaxValue from defDeviceType where Model=? or ModelEng=?"),
                         {model, model}, "GetMaxValueFrmModel");
}

// ---- Lookups on a table chosen at run time ------------------------------------------------------------------

QString GetNoteFrmID(QSqlQuery& query, const QString& table, int id)
{
    // A table name cannot be bound and is put into the SQL text, so it has to pass the plain name
    // test before the statement is built. A refused name is shown in a box and gives an empty
    // note.
    if (!IsPlainSqlName(table)) {
        ShowErrorBox(QStringLiteral("Invalid table name '%1'").arg(table), QStringLiteral("(GetNoteFrmID)"));
        return {};
    }
    QString note;
    // Runs on the caller's query, so lookups do not disturb a result open on another query object;
    // one open on this query is replaced.
    GetSearchResultFrmDBOnQuery(query,
                                QStringLiteral("select %1 as Remark from %2 where ID=?").arg(LanguageNoteColumn(), table),
                                QStringLiteral("Remark"), QString(), note, {id});
    return note;
}

quint8 GetIDFrmNote(QSqlQuery& query, const QString& table, const QString& note)
{
    if (!IsPlainSqlName(table)) {
        ShowErrorBox(QStringLiteral("Invalid table name '%1'").arg(table), QStringLiteral("(GetIDFrmNote)"));
        return 0;
    }
    QString id;
    GetSearchResultFrmDBOnQuery(query,
                                QStringLiteral("select ID from %1 where %2=?").arg(table, LanguageNoteColumn()),
                                QStringLiteral("ID"), QString(), id, {note});
    // A note that is not found gives 0 quietly; only a stored ID that is no number reaches
    // ConvertCode's box.
    return id.isEmpty() ? 0 : static_cast<quint8>(ConvertCode(id, 0, QStringLiteral("(GetIDFrmNote)")));
}

void GetNoteFrmIDInTable(const QString& table, quint8 id, QString& out)
{
    // While closing, or with a refused table name, out keeps what the caller put there, so callers
    // can preset a text to fall back on.
    if (IsAppClosing || !IsPlainSqlName(table))
        return;
    // Read into a local first, and out is written only after a successful read. A row that does
    // not exist counts as success and empties out.
    QString note;
    if (ReadFirstFieldQuietly(PublicQuery1,
                              QStringLiteral("select %1 as Remark from %2 where ID=?").arg(LanguageNoteColumn(), table),
                              QStringLiteral("Remark"), {id}, note))
        out = note;
}

int GetKeyFunTypeFrmNoteInTable(QSqlQuery& query, const QString& table, const QString& note)
{
    // The same name test as in GetIDFrmNote but without a box: a refused name, a failed read, an
    // unknown note and a code that is no number all give 0.
    if (!IsPlainSqlName(table))
        return 0;
    QString code;
    if (!ReadFirstFieldQuietly(
            query, QStringLiteral("select KeyFunType as Remark from %1 where %2=?").arg(table, LanguageNoteColumn()),
            QStringLiteral("Remark"), {note}, code))
        return 0;
    return TextToInt(code).value_or(0);
}

void GetNoteFrmKeyFunTypeInTable(QSqlQuery& query, const QString& table, quint8 keyFunType, QString& out)
{
    // Cleared before anything can fail, so a caller never sees the text of an earlier call.
    // GetNoteFrmIDInTable differs here: it keeps the old text on failure.
    out.clear();
    if (!IsPlainSqlName(table))
        return;
    QString note;
    if (ReadFirstFieldQuietly(
            query, QStringLiteral("select %1 as Remark from %2 where KeyFunType=?").arg(LanguageNoteColumn(), table),
            QStringLiteral("Remark"), {keyFunType}, note))
        out = note;
}
