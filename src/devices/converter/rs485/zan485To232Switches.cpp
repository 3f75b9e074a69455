/*
 * Gives the converter's pages a switch as one record and fills its gaps from the converter.
 * Load485To232Switch looks at the row's flags, sends a read for what is lacking and relies on the
 * reply entry to store the result, so the row must be fetched again after each read. The command
 * functions convert between the stored hexadecimal text, the text shown in a style and the bytes
 * that are sent and kept.
 */
#include "devices/converter/rs485/zan485To232Switches.h"

#include "devices/converter/rs485/zan485To232Codes.h"
#include "devices/converter/rs485/zan485To232Requests.h"
#include "devices/converter/rs485/zan485To232Store.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"

#include <array>

std::optional<TRs485Switch> Rs485SwitchRow(const QString& dIndex, int switchNo)
{
    TCachedQuery query;
    // The columns are fetched by position below, so a change to this list must be made there as
    // well. A failed statement and a missing row both give nullopt.
    if (!RunStatement(query, QStringLiteral("select Remark, Status, ShowStyle, IsHadUpdatedRemark, IsHadUpdatedStatus, "
                                            "IsHadUpdatedOnCOMVariantHEX, IsHadUpdatedOffCOMVariantHEX "
                                            "from tmp485To232SwitchBaseInfo where DIndex=? and SwitchID=?"),
                      {dIndex, switchNo})
        || !query.next())
        return std::nullopt;
    TRs485Switch row;
    row.SwitchNo = switchNo;
    row.Remark = query.value(0).toString();
    row.Status = query.value(1).toInt();
    row.ShowStyle = Rs485ShowStyleOf(quint8(query.value(2).toInt()));
    row.HasRemark = query.value(3).toBool();
    row.HasStatus = query.value(4).toBool();
    row.HasOnCommand = query.value(5).toBool();
    row.HasOffCommand = query.value(6).toBool();
    // The row's StatusNote is in the language the status was read or saved in: the text shown is named anew.
    row.StatusNote = row.HasStatus ? Get485To232SwitchStatusNoteFrmID(quint8(row.Status)) : QString();
    return row;
}

bool Load485To232Switch(quint8 subNetID, quint8 deviceID, const QString& dIndex, int switchNo,
                        const std::function<void()>& step)
{
    const quint8 number = quint8(switchNo);
    // Counts a value as a step whether it was read now or already held, so a fully loaded switch
    // still gives four steps. A failed read gives none.
    const auto stepped = [&step](bool done) {
        if (done && step)
            step();
        return done;
    };
    // Fetched anew on each call, because the replies change the table behind it. A missing row
    // becomes an empty record, for which everything is requested.
    const auto row = [&] { return Rs485SwitchRow(dIndex, switchNo).value_or(TRs485Switch{}); };
    // Each flag is tested first, so a held value costs no request. The On command precedes the Off
    // command because its style is the one that stays in the row.
    if (!stepped(row().HasRemark || Read485ToRS232SwitchRemark(subNetID, deviceID, number))
        || !stepped(row().HasStatus || Read485ToRS232SwitchStatus(subNetID, deviceID, number))
        || !stepped(row().HasOnCommand || Read485ToRS232COMVariant(subNetID, deviceID, number, 1, 0)))
        return false;
    // The status may have been stored only a moment ago, so the decision about the Off command
    // needs a fresh row.
    const TRs485Switch now = row();
    return stepped(Rs485SwitchStatusOf(quint8(now.Status)) != Rs485OnOffStatus || now.HasOffCommand
                   || Read485ToRS232COMVariant(subNetID, deviceID, number, 0, 0));
}

QString Rs485SwitchCommandText(const QString& dIndex, int switchNo, bool isOn, quint8 showStyle)
{
    TCachedQuery query;
    QString shown;
    if (RunStatement(query, isOn ? QStringLiteral("select OnCOMVariantHEX from tmp485To232SwitchBaseInfo "
                                                  "where DIndex=? and SwitchID=?")
                                 : QStringLiteral("select OffCOMVariantHEX from tmp485To232SwitchBaseInfo "
                                                  "where DIndex=? and SwitchID=?"),
                     {dIndex, switchNo})
        && query.next()) {
        // The stored form separates the pairs by commas: "41,0D,0A" has two commas and so three
        // bytes.
        const QString stored = query.value(0).toString().trimmed();
        // One pair of digits per byte: the command's own length, whichever command was stored last.
        const int length = stored.isEmpty() ? 0 : int(stored.count(QLatin1Char(',')) + 1);
        shown = Rs485CommandShownText(stored, length, showStyle);
    }
    // Only the Off cell gets the placeholder; an empty On command stays an empty text. A missing
    // row is shown the same way.
    if (!isOn && shown.isEmpty())
        return QString::fromLatin1(Rs485NoOffCommand);
    return shown;
}

QByteArray Rs485TypedCommand(const QString& text, quint8 showStyle)
{
    if (showStyle == Rs485TextStyle)
        return BusBytesFitting(text.trimmed(), Rs485CommandBytes);
    std::array<QString, Rs485CommandBytes> fields;
    // Rs485CommandField fills the whole command field, so its result is cut to the number of typed
    // fields: "41,0D" keeps two bytes and drops the padding.
    const int count = SplitByComma(text, fields);
    return Rs485CommandField(text, showStyle).left(count);
}

bool SaveCOMVariantToTmp(const QString& dIndex, int switchNo, bool isOn, const QByteArray& command, quint8 showStyle)
{
    return Save485To232SwitchCOMVariant(dIndex, quint8(switchNo), isOn, command, showStyle);
}
