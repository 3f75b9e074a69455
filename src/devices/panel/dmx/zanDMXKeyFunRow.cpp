/*
 * Reads one target of a DMX input channel from tmpKeyFun and turns a target into the seven texts
 * of a grid row. The two functions share no state and meet only in TStoredKeyFun, which the lookup
 * fills and the text function reads.
 */
#include "devices/panel/dmx/zanDMXKeyFunRow.h"

#include "devices/panel/protocol/zanKeyFunKinds.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>

std::array<QString, 7> DMXKeyFunRowTexts(const TStoredKeyFun& target)
{
    std::array<QString, 7> cells;
    const quint8 kind = target.KeyFunType;
    // The kinds a wall panel's 99-key grid shows alike take its texts.
    if (kind == KeyFunKind::Scene || kind == KeyFunKind::Sequence || kind == KeyFunKind::UniversalSwitch
        || kind == KeyFunKind::SingleChannel) {
        const TKeyFunRowTexts shared = KeyFunRowTexts(target, 0, false);
        // A shared text can be missing, and its cell then becomes an empty string.
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = shared[i].value_or(QString());
        return cells;
    }
    cells[0] = QString::number(target.KeyFunIndex);
    cells[1] = QString::number(target.SubNetID);
    cells[2] = QString::number(target.DeviceID);
    cells[3] = GetKeyFunTypeNoteFrmKeyFunType(kind);
    cells[4] = QString::number(target.FirstParameter);
    cells[5] = QString::number(target.SecondParameter);
    cells[6] = QStringLiteral("N/A");
    // A time sequence keeps its first parameter as a number, but its second is an ID and is shown
    // by its note.
    if (kind == KeyFunKind::TimeSequence) {
        cells[4] = Labeled(cells[4], GetLanguageText("public", "99921"));
        cells[5] = Labeled(GetUniversalSwitchStatusNoteFrmID(target.SecondParameter), GetLanguageText("public", "99922"));
    }
    return cells;
}

std::optional<TStoredKeyFun> StoredDMXKeyFun(const QString& dIndex, quint8 channel, quint8 funIndex,
                                             quint8 onOffStatus)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select KeyFunIndex, KeyFunType, SubNetID, DeviceID, FirstParameter, "
                                            "SecondParameter, RunTimeMinute, RunTimeSecond from tmpKeyFun "
                                            "where DIndex=? and KeyIndex=? and KeyFunIndex=? and DMXOnOffStatus=? "
                                            "and RemodeAddrIndex=0"),
                      {dIndex.toInt(), channel, funIndex, onOffStatus})
        || !query.next())
        return std::nullopt;
    // Only the low eight bits are kept: a stored 300 would come out as 44.
    const auto byte = [&](int col) { return quint8(query.value(col).toUInt()); };
    // The values are taken by position, so the select list and this initializer must change
    // together.
    return TStoredKeyFun{query.value(0).toInt(), byte(1), byte(2), byte(3), byte(4), byte(5), byte(6), byte(7)};
}
