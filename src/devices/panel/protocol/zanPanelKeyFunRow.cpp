/*
 * Fetches one stored key target from tmpKeyFun and turns it into the seven texts of its grid row.
 * StoredKeyFun supplies the row; KeyFunRowTexts then settles which kind to show and whether the
 * second parameter counts, fills default texts, and lets the branch for the kind replace them.
 * HVAC controls of a panel branch once more in PanelControlTexts, by control type. Notes and units
 * come from catalogue tables and the language texts, so these must be loaded before rows are
 * shown.
 */
#include "devices/panel/protocol/zanPanelKeyFunRow.h"

#include "devices/panel/protocol/zanKeyFunKinds.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/deviceviews/zanTargetDisplay.h"

#include <QSqlQuery>

QString Labeled(const QString& value, const QString& unit)
{
    return value + "(" + unit + ")";
}

namespace {

// As a first parameter, this value turns a scene or single-channel target into its whole-zone
// kind.
constexpr quint8 AllZones = 255;
// HVAC control types of a panel above this one keep their second parameter on keys that only switch off.
constexpr quint8 LastSwitchedOffControl = 14;
// The unit is inferred from the size of the number: 25 shows as "25C", while 30 and 77 show as
// "30F" and "77F".
constexpr int CelsiusBelow = 30;

QString Note(const char* table, int id)
{
    TCachedQuery query;
    return GetNoteFrmID(query, QLatin1String(table), id);
}

QString SwitchNote(int value)
{
    return Labeled(GetUniversalSwitchStatusNoteFrmID(quint8(value)), GetLanguageText("public", "99844"));
}

QString RunTime(const TStoredKeyFun& t)
{
    // The parts are not padded, so one minute and five seconds read "1:5".
    return Labeled(QStringLiteral("%1:%2").arg(t.RunTimeMinute).arg(t.RunTimeSecond),
                   GetLanguageText("frmQueControl", "00646"));
}

// Columns 6 and 7 of an HVAC control of a panel by its control type (the ID of column 5's note).
void PanelControlTexts(TKeyFunRowTexts& cells, const TStoredKeyFun& t, const QString& second)
{
    TCachedQuery query;
    const QString typeNote = GetNoteFrmID(query, QStringLiteral("tmpAirControlTypeForPanelControl"), t.FirstParameter);
    cells[4] = typeNote;
    // The cases below are the ID found back from the note, not the raw first parameter.
    const int control = GetIDFrmNote(query, QStringLiteral("tmpAirControlTypeForPanelControl"), typeNote);
    const int value = second.toInt();
    // Clears the plain number that KeyFunRowTexts put here, so a control type without a case
    // leaves column 6 of the grid as it is instead of showing a bare value.
    cells[5] = std::nullopt;
    switch (control) {
    case 0: cells[5] = QStringLiteral("N/A"); break;
    case 1: case 2: case 3: case 11: case 12: case 20:
        // ON is stored as 1 as well as 255.
        cells[5] = SwitchNote(value == 1 ? 255 : value);
        break;
    case 4: case 7: case 8: case 19:
        cells[5] = Labeled(second + (value < CelsiusBelow ? "C" : "F"), GetLanguageText("frmPanel", "03357"));
        break;
    case 5: cells[5] = Labeled(Note("tmpAirControlMode2", value), GetLanguageText("frmPanel", "03355")); break;
    case 6: cells[5] = Labeled(Note("tmpAirControlMode1", value), GetLanguageText("frmPanel", "03356")); break;
    case 9: case 10: cells[5] = second; break;
    case 13: case 14: cells[5] = Labeled(second, GetLanguageText("frmQueControl", "00647")); break;
    // For these types the run-time minute is no time but a flag shown in column 7: exactly 1 looks
    // up ID 1, and everything else ID 0.
    case 15: case 16: case 17: case 18:
        cells[5] = second;
        cells[6] = Note("defValid", t.RunTimeMinute == 1 ? 1 : 0);
        break;
    case 21: cells[5] = Note("tmpTHMode", value); break;
    default: break;
    }
}

} // namespace

TKeyFunRowTexts KeyFunRowTexts(const TStoredKeyFun& t, quint8 keyMode, bool forceZero)
{
    quint8 kind = t.KeyFunType;
    const quint8 p1 = t.FirstParameter;
    // Both tests look at the stored kind, and the result is used for the type note as well as the
    // switch below, so column 4 and the parameter texts agree.
    if (kind == KeyFunKind::Scene && p1 == AllZones)
        kind = KeyFunKind::WholeZoneScene;
    else if (kind == KeyFunKind::SingleChannel && p1 == AllZones)
        kind = KeyFunKind::WholeZoneChannel;
    QString p2 = QString::number(t.SecondParameter);
    // Compares the raw first parameter: an HVAC control of type 15 keeps its second parameter on a
    // switch-off key, while type 14 loses it.
    const bool keepsSecond = kind == KeyFunKind::PanelControl && p1 > LastSwitchedOffControl;
    // Replaced before the switch, so units, notes and numeric lookups below all work from the same
    // 0. A scene with second parameter 7 on a key in mode 3 shows 0; `forceZero` overrides even
    // the HVAC exception.
    if (((keyMode == 3 || keyMode == 5) && !keepsSecond) || forceZero)
        p2 = QStringLiteral("0");
    const QString first = QString::number(p1);

    TKeyFunRowTexts cells;
    // These defaults stand for a kind without a case below: both parameters as bare numbers and
    // "N/A" in column 7.
    cells[0] = QString::number(t.KeyFunIndex);
    cells[1] = QString::number(t.SubNetID);
    cells[2] = QString::number(t.DeviceID);
    cells[3] = GetKeyFunTypeNoteFrmKeyFunType(kind);
    cells[4] = first;
    cells[5] = p2;
    cells[6] = QStringLiteral("N/A");
    switch (kind) {
    case KeyFunKind::Scene:
        cells[4] = Labeled(first, GetLanguageText("public", "99840"));
        cells[5] = Labeled(p2, GetLanguageText("public", "99841"));
        break;
    case KeyFunKind::Sequence:
        cells[4] = Labeled(first, GetLanguageText("public", "99840"));
        cells[5] = Labeled(p2, GetLanguageText("public", "99842"));
        break;
    case KeyFunKind::TimeSequence:
        // Column 5 keeps the bare number from the defaults.
        cells[5] = SwitchNote(p2.toInt());
        break;
    case KeyFunKind::UniversalSwitch:
        cells[4] = Labeled(first, GetLanguageText("public", "99843"));
        cells[5] = SwitchNote(p2.toInt());
        break;
    case KeyFunKind::SingleChannel:
        cells[4] = Labeled(first, GetLanguageText("public", "99912"));
        cells[5] = Labeled(p2, GetLanguageText("frmQueControl", "00647"));
        cells[6] = RunTime(t);
        break;
    case KeyFunKind::Curtain:
        cells[4] = Labeled(first, GetLanguageText("public", "99843"));
        cells[5] = Labeled(Note("defCurtainStatus", p2.toInt()), GetLanguageText("public", "99844"));
        break;
    case KeyFunKind::IRControl:
        cells[4] = Labeled(first, GetLanguageText("frmPanel", "03350"));
        cells[5] = Labeled(p2, GetLanguageText("frmPanel", "03351"));
        // The run-time minute serves here as an ID in tmpSentCount, not as a time.
        cells[6] = Labeled(Note("tmpSentCount", t.RunTimeMinute), GetLanguageText("frmPanel", "03352"));
        break;
    case KeyFunKind::GPRSControl:
        cells[4] = Note("tmpAirControlGPRS", p1);
        cells[5] = Labeled(p2, GetLanguageText("frmPanel", "03359"));
        break;
    case KeyFunKind::PanelControl:
        PanelControlTexts(cells, t, p2);
        break;
    case KeyFunKind::IRRunTime:
        cells[4] = Labeled(first, GetLanguageText("frmPanel", "03350"));
        cells[5] = Labeled(p2, GetLanguageText("frmPanel", "03351"));
        // Here the minute field is shown as a plain number with its own unit, unlike the
        // minute:second text of the channel kinds.
        cells[6] = Labeled(QString::number(t.RunTimeMinute), GetLanguageText("frmPanel", "03360"));
        break;
    case KeyFunKind::WholeZoneScene:
        // The first parameter is known to be 255 here, so a fixed text replaces the number.
        cells[4] = GetLanguageText("public", "99919");
        cells[5] = Labeled(p2, GetLanguageText("public", "99841"));
        break;
    case KeyFunKind::WholeZoneChannel:
        cells[4] = GetLanguageText("public", "99920");
        cells[5] = Labeled(p2, GetLanguageText("frmQueControl", "00647"));
        cells[6] = RunTime(t);
        break;
    case KeyFunKind::Security:
        cells[4] = Labeled(first, GetLanguageText("public", "99840"));
        // The stored mode is one higher than the table's ID: mode 1 looks up ID 0.
        cells[5] = Note("defModeForSecurityModule", p2.toInt() - 1);
        break;
    case KeyFunKind::Audio: {
        // An audio target's meaning is spread over all four bytes, so they are decoded together.
        // Without a Value, column 7 keeps its "N/A".
        const TAudioTargetTexts audio = AudioTargetTexts(p1, p2.toInt(), t.RunTimeMinute, t.RunTimeSecond);
        cells[4] = audio.Function;
        cells[5] = audio.Option;
        if (audio.Value)
            cells[6] = *audio.Value;
        break;
    }
    default:
        break;
    }
    return cells;
}

std::optional<TStoredKeyFun> StoredKeyFun(const QString& dIndex, quint8 key, quint8 funIndex,
                                          std::optional<quint8> remoteIndex)
{
    QString sql = QStringLiteral("select KeyFunIndex, KeyFunType, SubNetID, DeviceID, FirstParameter, "
                                 "SecondParameter, RunTimeMinute, RunTimeSecond from tmpKeyFun "
                                 "where DIndex=? and KeyIndex=? and KeyFunIndex=?");
    TSqlParams params{dIndex.toInt(), key, funIndex};
    // The placeholders are bound by position, so the extra condition and its value must both be
    // added last. Without a remote index the query does not tell remotes apart, and the first row
    // found is used.
    if (remoteIndex) {
        sql += QStringLiteral(" and RemodeAddrIndex=?");
        params << *remoteIndex;
    }
    TCachedQuery query;
    // A failed statement and a missing row give the same empty result; callers cannot tell them
    // apart.
    if (!RunStatement(query, sql, params) || !query.next())
        return std::nullopt;
    const auto byte = [&](int col) { return quint8(query.value(col).toUInt()); };
    // The fields are filled by position, so the select list must stay in the order in which
    // TStoredKeyFun declares them.
    return TStoredKeyFun{query.value(0).toInt(), byte(1), byte(2), byte(3), byte(4), byte(5), byte(6), byte(7)};
}
