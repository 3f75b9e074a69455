/*
 * Writes the converter's values into the working tables with bound SQL statements. The switch
 * routines update rows found by DIndex and SwitchID, so Create485To232SwitchRows has to run before
 * them, while the groups are replaced as a set and the serial settings are inserted or
 * overwritten. Each switch value is stored together with its IsHadUpdated flag, and
 * Load485To232Switch later skips the values whose flag is set.
 */
#include "devices/converter/rs485/zan485To232Store.h"

#include "devices/converter/rs485/zan485To232Codes.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"

#include <exception>

bool Save485To232SwitchCOMVariant(const QString& dIndex, quint8 switchNo, bool isOn, const QByteArray& command,
                                  quint8 showStyle)
{
    // Without an index no row can match, so the call fails before a statement runs.
    if (dIndex.isEmpty())
        return false;
    // An On command always sets the style; an Off command sets it only while the flag is clear. If
    // On stored style 1, an Off command arriving with 0 leaves 1. The case expression sees the row
    // as it was before the update, so setting the flag in the same statement does not disturb the
    // test. The coalesce keeps a null text from an empty command out of the column.
    const QString sql = isOn ? QStringLiteral("update tmp485To232SwitchBaseInfo set OnCOMVariantHEX=coalesce(?, ''), "
                                              "IsHadUpdatedOnCOMVariantHEX=1, ShowStyle=?, IsHadUpdatedShowStyle=1, "
                                              "QtyLenCOMVariant=? where DIndex=? and SwitchID=?")
                             // The switch is shown in its On command's style: an Off command keeps a style the
                             // row holds (the On command is read and written before it).
                             : QStringLiteral("update tmp485To232SwitchBaseInfo set OffCOMVariantHEX=coalesce(?, ''), "
                                              "IsHadUpdatedOffCOMVariantHEX=1, ShowStyle=case when "
                                              "IsHadUpdatedShowStyle=1 then ShowStyle else ? end, "
                                              "IsHadUpdatedShowStyle=1, QtyLenCOMVariant=? where DIndex=? and SwitchID=?");
    // Both statements take their placeholders in the same order, so one value list serves them.
    // QtyLenCOMVariant is a single column for both commands and holds the length of whichever was
    // stored last.
    return ExecSQL(sql, {Rs485CommandHexText(command), showStyle, int(command.size()), dIndex, switchNo});
}

QString Get485To232SwitchStatusNoteFrmID(quint8 status)
{
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("def485To232SwitchStatus"), Rs485SwitchStatusOf(status), note);
    return note.trimmed();
}

bool Save485To232SwitchStatusNote(const QString& dIndex, quint8 switchNo, const QString& note, quint8 status)
{
    // Status keeps the raw byte; it is mapped by Rs485SwitchStatusOf only where it is used.
    return ExecSQL(QStringLiteral("update tmp485To232SwitchBaseInfo set StatusNote=?, Status=?, IsHadUpdatedStatus=1 "
                                  "where DIndex=? and SwitchID=?"),
                   {note, status, dIndex, switchNo});
}

bool Save485To232SwitchRemark(const QString& dIndex, quint8 switchNo, const QString& remark)
{
    return ExecSQL(QStringLiteral("update tmp485To232SwitchBaseInfo set Remark=?, IsHadUpdatedRemark=1 "
                                  "where DIndex=? and SwitchID=?"),
                   {remark, dIndex, switchNo});
}

void Save485To232GroupInfo(const QString& dIndex, quint8 groupCount, const QByteArray& groupOfSwitch)
{
    try {
        // Deleting and refilling share one transaction: returning false from any step undoes the
        // deletes too, so the earlier groups remain instead of half a set.
        RunInTransaction([&] {
            if (!ExecSQL(QStringLiteral("delete from tmp485To232SwitchOfGroupInfo where DIndex=?"), {dIndex})
                || !ExecSQL(QStringLiteral("delete from tmp485To232GroupInfo where DIndex=?"), {dIndex}))
                return false;
            // A group gets its row even if no switch belongs to it. The counter is an int, so a
            // groupCount of 255 still ends the loop.
            for (int group = 1; group <= groupCount; ++group)
                if (!ExecSQL(QStringLiteral("insert into tmp485To232GroupInfo (GroupID, DIndex) values (?, ?)"),
                             {group, dIndex}))
                    return false;
            // A switch whose byte is 0 or above groupCount matches no group and gets no row. With
            // groupCount 2 and bytes 1, 2, 0, 1 the rows are switch 1 and switch 4 in group 1,
            // then switch 2 in group 2; switch 3 is left out. The cast to quint8 keeps bytes above
            // 127 from comparing as negative numbers.
            for (int group = 1; group <= groupCount; ++group)
                for (int switchNo = 1; switchNo <= groupOfSwitch.size(); ++switchNo)
                    if (quint8(groupOfSwitch[switchNo - 1]) == group
                        && !ExecSQL(QStringLiteral("insert into tmp485To232SwitchOfGroupInfo (SwitchID, GroupID, "
                                                   "DIndex) values (?, ?, ?)"),
                                    {switchNo, group, dIndex}))
                        return false;
            return true;
        });
    } catch (const std::exception&) {
        // The groups are read again on the next refresh.
    }
}

bool Save485To232BoundRate(const QString& dIndex, const TRs485SerialSettings& settings)
{
    // Works with or without an existing row; the conflict clause depends on DIndex being unique in
    // this table.
    return ExecSQL(QStringLiteral("insert into tmp485To232BoundRate (DIndex, BoundRate, IsHadUpdated, StopBit, Paritybit) "
                                  "values (?, ?, 1, ?, ?) on conflict (DIndex) do update set BoundRate=excluded.BoundRate, "
                                  "IsHadUpdated=1, StopBit=excluded.StopBit, Paritybit=excluded.Paritybit"),
                   {dIndex, settings.BaudIndex, settings.StopBits, settings.Parity});
}

void Save485To232TransformType(const QString& dIndex, quint8 transformType)
{
    ExecSQL(QStringLiteral("update tmpDevice set BusTo232TransType=? where DIndex=?"), {transformType, dIndex});
}

bool Create485To232SwitchRows(const QString& dIndex)
{
    try {
        return RunInTransaction([&] {
            // Rows that already exist are ignored and keep their values and flags, so the call can
            // be repeated.
            for (int switchNo = 1; switchNo <= Rs485SwitchCount; ++switchNo)
                if (!ExecSQL(QStringLiteral("insert or ignore into tmp485To232SwitchBaseInfo (DIndex, SwitchID) "
                                            "values (?, ?)"),
                             {dIndex, switchNo}))
                    return false;
            return true;
        });
    } catch (const std::exception&) {
        // A database error is reported like a failed insert, and the caller sees only false.
        return false;
    }
}

bool Delete485To232GroupRows(const QString& dIndex)
{
    return RunInTransaction([&] {
        return ExecSQL(QStringLiteral("delete from tmp485To232SwitchOfGroupInfo where DIndex=?"), {dIndex})
               && ExecSQL(QStringLiteral("delete from tmp485To232GroupInfo where DIndex=?"), {dIndex});
    });
}
