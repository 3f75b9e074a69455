#pragma once
// Code-to-text lookups over the definition tables of the project database.
//
// A definition table maps a small code to a Chinese text (NoteInChn) and an English text (NoteInEng). Windows show
// the text of the active language (LanguageType 0 Chinese, otherwise English) and turn the text the user picks
// back into the code that goes to the device. Every value reaches SQL as a bound parameter; table names passed
// at run time must be plain names (letters, digits, '_').
//
// While the program is closing nothing is read: code-to-text lookups give an empty text, text-to-code lookups
// their default.

#include "foundation/database/zanDBAccess.h"

#include <QSqlQuery>
#include <QString>

// "NoteInChn" or "NoteInEng" by LanguageType.
QString LanguageNoteColumn();

// Runs the select on the given query and puts the first row's field (as stored, not trimmed; empty without a
// row) into `out`. False, with `out` unchanged, when the statement or the field fails or the program is closing.
// Shows nothing: for lookups whose failure is silent.
bool ReadFirstFieldQuietly(QSqlQuery& query, const QString& sql, const QString& field, const TSqlParams& params,
                           QString& out);

// The integer of a code read as text. A text that is no integer is a conversion failure: the error box shows it
// followed by the tag, and the result is the default.
int ConvertCode(const QString& text, int defaultValue, const QString& errorTag);

// ---- Code to text -------------------------------------------------------------------------------------------
// The trimmed text of the code in the active language; empty when no row matches (some try a fallback code).

QString GetSeriesNoteFrmStatus(quint8 status);
QString GetChannelEnableNoteFrmChannelEnable(quint8 enable);
QString GetPoweronResumeQueNoteFrmID(quint8 id);
QString GetDayTypeNoteFrmDayType(quint8 dayType);
QString GetSensorRelationNoteFrmSensorRelation(quint8 relation);
QString GetSensorSwitchNoteFrmSensorSwitch(quint8 state);
QString GetSeasonNoteFrmSeason(quint8 season);
QString GetTimerBatteryStatusNoteFrmStatus(quint8 status);
// Falls back to the text of mode 4.
QString GetSeriesModeNoteFrmSeriesMode(quint8 mode);
// Falls back to the text of sub-type 255.
QString GetSensorSubTypeNoteFrmSensorSubType(quint8 subType);
// Falls back to the text of type 0.
QString GetSensorTypeNoteFrmSensorType(quint8 sensorType);
QString GetKeyModeNoteFrmID(quint8 id);
QString GetWeekNoteFrmWeekID(quint8 weekDay);
// Falls back to the text of kind 3.
QString GetGroupMemberTypeNoteFrmGroupMemberType(quint8 kind);
// 0 and 100 are looked up as they are; any other level as 50.
QString GetRelayNoteFrmRelayStatus(quint8 level);
QString GetDeviceAreaNoteFrmDeviceArea(quint8 area);
QString GetKeyFunTypeNoteFrmKeyFunType(quint8 keyFunType);
// 0 is OFF; any other value is looked up as 255 (ON).
QString GetUniversalSwitchStatusNoteFrmID(quint8 value);
// The lamp type's name (the library has one language).
QString GetLampTypeNoteFrmLampType(quint8 lampType);

// ---- Text to code -------------------------------------------------------------------------------------------
// The code whose text in the active language equals the note. A note that is not found gives the default; the
// lookups named "message" then also show the not-a-number message once.

int GetSeriesStatusFrmFrmNote(const QString& note);              // default 0, message ("N/A" accepted)
int GetChannelEnableFrmChannelEnableNote(const QString& note);   // default 0, message
int GetWeekIDFrmNote(const QString& note);                       // default 0, message
int GetDayTypeFrmDayTypeNote(const QString& note);               // default 5, message
int GetSensorRelationFrmSensorRelationNote(const QString& note); // default 0, silent, code 0..255
int GetSensorSwitchFrmSensorSwitchNote(const QString& note);     // default 255, silent, code 0..255
int GetKindIDFrmNote(const QString& note);                       // default 0, silent
int GetSensorTypeFrmSensorTypeNote(const QString& note);         // default 0, message; empty note: 0 at once
int GetChnsChangeAttributeFrmChnsChangeAttributeNote(const QString& note); // default 0, silent; empty: 0
int GetLoadTypeFrmLoadTypeNote(const QString& note);             // default 0, message; empty note: 0 at once
int GetSwitchSensorActionTypeFrmNote(const QString& note);       // default 0, silent
int Get485To232SwitchStatusFrmNote(const QString& note);         // default 0, message
int GetUniversalSwitchStatusIDFrmNote(const QString& note);      // default 0, message
int GetGroupMemberFrmGroupMemberNote(const QString& note);       // default 3, silent
int GetSeasonFrmSeasonNote(const QString& note);                 // default 5, message
int GetDeviceAreaFrmNote(const QString& note);                   // default 0, message
int GetSeriesModeFrmNote(const QString& note);                   // default 0, silent
int GetRelayStatusFrmRelayNote(const QString& note);             // default 50, message
int GetPoweronResumeQueIDFrmNote(const QString& note);           // default 0, message
int GetKeyFunTypeFrmKeyFunTypeNote(const QString& note);         // default 0, silent
int GetKeyModeIDFrmNote(const QString& note);                    // default 0, message

// ---- Lookups without a language column ----------------------------------------------------------------------

// The device area whose devices a key function targets; 0 (with the not-a-number message) when none.
int GetDeviceAreaFrmKeyFunType(quint8 keyFunType);
// DMX lamp library: codes by name; 0 (sub-type: 255) when the name is not there. Silent.
int GetMaterialIDFrmRemark(const QString& remark);
int GetMaterialDtlIDFrmRemark(const QString& remark, int materialID);
int GetLampTypeFrmRemark(const QString& remark);
int GetLampSubTypeFrmRemark(const QString& remark, int lampType);

// ---- Device-type catalogue ----------------------------------------------------------------------------------

// The model name in the active language (Model or ModelEng); empty for an unknown type.
QString GetModelFrmDeviceType(quint16 deviceType);
// The description in the active language up to its first "(", trimmed; empty for an unknown type.
QString GetDescribeFrmDeviceType(quint16 deviceType);
// The family of the type; 0 for an unknown type.
quint8 GetDeviceAreaFrmDeviceType(quint16 deviceType);
// MaxValue of the type or of the model; 0 when unknown.
quint16 GetMaxValueFrmDeviceType(quint16 deviceType);
quint16 GetMaxValueFrmModel(const QString& model);

// ---- Lookups on a table chosen at run time ------------------------------------------------------------------

// The text of row ID in the table, on the given query; empty when none. Error box "(GetNoteFrmID)".
QString GetNoteFrmID(QSqlQuery& query, const QString& table, int id);
// The ID (as a byte) of the row whose text equals the note; 0 when none. Error box "(GetIDFrmNote)".
quint8 GetIDFrmNote(QSqlQuery& query, const QString& table, const QString& note);
// The text of row ID (not trimmed) on PublicQuery1, silently. While closing, `out` is left as it was.
void GetNoteFrmIDInTable(const QString& table, quint8 id, QString& out);
// KeyFunType of the row whose text equals the note; 0 when none. Silent.
int GetKeyFunTypeFrmNoteInTable(QSqlQuery& query, const QString& table, const QString& note);
// The text of the row with that KeyFunType; empty when none. Silent.
void GetNoteFrmKeyFunTypeInTable(QSqlQuery& query, const QString& table, quint8 keyFunType, QString& out);
