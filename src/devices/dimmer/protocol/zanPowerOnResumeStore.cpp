/*
 * Stores the power-on restore answers, one for the kind of each zone and one for its scene. Both
 * decode the payload by zone, fill the dialog's grid if the context code names the dialog, and
 * then update the device's tmpZone rows. For the dialog the kinds must be shown first, because the
 * scene answer reads them back from the grid.
 */
#include "devices/dimmer/protocol/zanPowerOnResumeStore.h"

#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "comm/frames/zanFrame.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanLanguageState.h"

#include <QWidget>
#include <algorithm>
#include <functional>

namespace {

const QString DialogName = QStringLiteral("frmSetPowerOnResumeQue");
constexpr quint8 ChosenSceneKind = 1;

ISetPowerOnResumeQueLink* Dialog()
{
    return FindFormAs<ISetPowerOnResumeQueLink>(DialogName);
}

struct TZoneRows {
    QString DIndex;   // empty: the device has no tmpDevice row
    int Count = 0;
};

TZoneRows ZoneRowsOf(const TFrameView& view)
{
    TZoneRows rows;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(view.SourceSubNetID()), QString::number(view.SourceDeviceID()),
                                       QString(), rows.DIndex);
    // An unknown device keeps Count at 0, which makes UpdateZones do nothing.
    if (!rows.DIndex.isEmpty())
        rows.Count = GetIntFrmSQL(QStringLiteral("select count(*) as RowCount from tmpZone where DIndex=?"),
                                  QStringLiteral("RowCount"), {rows.DIndex.toInt()});
    return rows;
}

// Sets the column of every zone row of the device, zone z taking value(z), in one transaction.
void UpdateZones(const TZoneRows& rows, const QString& column, const std::function<int(int zone)>& value)
{
    if (rows.Count <= 0)
        return;
    RunInTransaction([&] {
        // Relies on ZoneIndex running from 1 to the row count without gaps. The column name is
        // inserted as text because it cannot be bound; the values are bound. A failed update
        // returns false at once, so the remaining zones are not tried.
        for (int zone = 1; zone <= rows.Count; ++zone)
            if (!ExecSQL(QStringLiteral("update tmpZone set %1=? where DIndex=? and ZoneIndex=?").arg(column),
                         {value(zone), rows.DIndex.toInt(), zone}))
                return false;
        return true;
    });
}

} // namespace

void SavePowerOnResumeType(const QByteArray& frame, quint16 contextCode)
{
    const TFrameView view(frame);
    // Zone 1 is payload byte 0. Any kind other than ChosenSceneKind becomes 0, so only 0 or 1
    // reaches the table.
    const auto flag = [&view](int zone) { return view.Payload(zone - 1) == ChosenSceneKind ? 1 : 0; };
    if (contextCode == PowerOnFlagDialogContext) {
        ISetPowerOnResumeQueLink* dialog = Dialog();
        if (!dialog)
            return;
        // Text that is no number converts to 0, which leaves only the heading row; the upper limit
        // bounds the grid whatever the field holds.
        const int zones = std::clamp(dialog->MaxZoneText().trimmed().toInt(), 0, MaxPowerOnResumeZones);
        // Row 0 is kept for the headings, so 6 zones need 7 rows and zone n sits in row n.
        dialog->SetQueRowCount(zones + 1);
        const QString chosen = GetPoweronResumeQueNoteFrmID(ChosenSceneKind);
        const QString before = GetPoweronResumeQueNoteFrmID(0);
        // A zone restoring a chosen scene shows none until the scenes' read brings it: a read of them that fails
        // leaves it to set, and nothing the module holds is written over.
        for (int zone = 1; zone <= zones; ++zone) {
            dialog->SetQueCell(1, zone, QString::number(zone));
            dialog->SetQueCell(2, zone, flag(zone) == 1 ? chosen : before);
            dialog->SetQueCell(3, zone, flag(zone) == 1 ? QString() : GetPowerOffSceneText());
        }
    }
    UpdateZones(ZoneRowsOf(view), QStringLiteral("PowerOnResumeTypeFlag"), flag);
}

void SavePowerOnResumeQue(const QByteArray& frame, quint16 contextCode)
{
    const TFrameView view(frame);
    const quint16 channels = GetMaxValueFrmDeviceType(view.SourceDeviceType());
    const bool twoByteScenes = channels == 240 || channels == 512;
    // For zone 3, two-byte scenes use payload bytes 4 and 5, high byte first, so 1 and 2 give 258;
    // one-byte scenes use payload byte 2.
    const auto scene = [&view, twoByteScenes](int zone) {
        return twoByteScenes ? int(view.Payload(2 * (zone - 1))) * 256 + view.Payload(2 * (zone - 1) + 1)
                             : int(view.Payload(zone - 1));
    };
    if (contextCode == PowerOnSceneDialogContext) {
        ISetPowerOnResumeQueLink* dialog = Dialog();
        if (!dialog)
            return;
        // The kind is found by turning the note in column 2 back into its number, so that column
        // must still hold the text SavePowerOnResumeType wrote. Only zones with a chosen scene
        // show the number received.
        for (int row = 1; row < dialog->QueRowCount(); ++row)
            dialog->SetQueCell(3, row,
                               GetPoweronResumeQueIDFrmNote(dialog->QueCell(2, row)) == ChosenSceneKind
                                   ? QString::number(scene(row))
                                   : GetPowerOffSceneText());
    }
    // The table takes the received scene for every zone, also for those whose grid cell shows the
    // power-off text.
    UpdateZones(ZoneRowsOf(view), QStringLiteral("PowerOnResumeQue"), scene);
}

QString GetPowerOffSceneText()
{
    // Both stores use this text for the same grid column, so a zone reads alike whichever answer
    // filled it.
    return LanguageType == 0 ? QStringLiteral("掉电前场景") : QStringLiteral("Scene before power off");
}
