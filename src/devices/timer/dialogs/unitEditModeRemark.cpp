/*
 * Shows the remarks of one timer day's modes in a grid and writes the changed ones back. The entry
 * call stores the channel, season and day that together with the device index identify the rows,
 * and loads them from tmpDayMode. Saving walks the marked rows, sends each remark to the timer and
 * then updates its table row, collecting the confirmed remarks by mode. The refresh step uses that
 * collection, not the grid, to rename the nodes of the editor's tree. Modes are counted from 0 in
 * the tables and on the wire, but from 1 in the grid and the captions.
 */
#include "devices/timer/dialogs/unitEditModeRemark.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QSqlQuery>

namespace {

constexpr int ModeCol = 1;
constexpr int RemarkCol = 2;

} // namespace

// The grid and the text editor are created by the base class from the names given here;
// strgrdRemark and editRemark are only further names for those same controls.
TfrmEditModeRemark::TfrmEditModeRemark(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditModeRemark"),
                      {.GridName = "strgrdRemark", .EditorName = "editRemark", .ColumnParts = {0.2, 0.7},
                       .EditorNarrower = 2, .ValueCol = RemarkCol}),
      strgrdRemark(ValueGrid), editRemark(ValueEditor)
{
    lblCurChannel = NewControl<QLabel>("lblCurChannel", grpDeviceInfo);
    lblCurChannelValue = NewControl<QLabel>("lblCurChannelValue", grpDeviceInfo);
    lblCurDay = NewControl<QLabel>("lblCurDay", grpDeviceInfo);
    lblCurDayValue = NewControl<QLabel>("lblCurDayValue", grpDeviceInfo);
    CreateFrame();
    ApplyTimerDialogLook(this);
}

void TfrmEditModeRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditModeRemark", "05200"));
    strgrdRemark->SetCells(ModeCol, 0, GetLanguageText("frmEditModeRemark", "05204"));
    strgrdRemark->SetCells(RemarkCol, 0, GetLanguageText("public", "99821"));
}

// The unnamed quint16 is the device type, which this window does not use. The stored channel, day
// and season serve both the save and the tree refresh, so they are kept before anything is loaded.
bool TfrmEditModeRemark::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                quint8 deviceID, quint16, quint8 channel, quint8 dayType,
                                                quint8 dayDtl, quint8 season, const QString& dIndex)
{
    channel_ = channel;
    dayType_ = dayType;
    dayDtl_ = dayDtl;
    season_ = season;
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    lblCurChannelValue->setText(QString::number(channel + 1));
    // Day type 0 is shown by its text alone; types 1 and 2 add the day counted from 1, so dayDtl 4
    // reads as 5.
    if (dayType == 0)
        lblCurDayValue->setText(GetLanguageText("frmEditModeRemark", "05205"));
    else if (dayType == 1)
        lblCurDayValue->setText(GetLanguageText("frmEditModeRemark", "05206") + QString::number(dayDtl + 1));
    else if (dayType == 2)
        lblCurDayValue->setText(GetLanguageText("frmEditModeRemark", "05207") + QString::number(dayDtl + 1));
    // The database way keeps no device index and reads no rows, and RefreshEditor also leaves
    // early for it.
    dIndex_ = IsDatabaseWay() ? QString() : dIndex;
    if (!IsDatabaseWay()) {
        QSqlQuery q(PublicConnection);
        QList<QStringList> rows;
        // The season the editor named: the last season reply may have come from another channel or device.
        if (RunStatement(q,
                         QStringLiteral("select Mode, Remark from tmpDayMode where DayDtl=? and DayType=? and "
                                        "SeasonIndex=? and ChannelIndex=? and DIndex=? order by Mode"),
                         {dayDtl, dayType, season, channel, DIndexParam(dIndex_)}))
            while (q.next())
                rows << QStringList{QString::number(q.value(0).toInt() + 1), q.value(1).toString()};
        if (!rows.isEmpty())
            ShowRows(rows);
    }
    FinishEntry();
    return true;
}

// Stops at the first row that fails. Rows written before it have already lost their mark, so
// another save sends only the remaining ones.
bool TfrmEditModeRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    for (const int row : MarkedRows()) {
        // Turns the shown number back into the stored one: 1 becomes mode 0. An empty or
        // unreadable cell gives -1, which the range check below rejects before the cast to quint8
        // could make it 255.
        const int mode = strgrdRemark->Cells(ModeCol, row).toInt() - 1;
        const QString remark = strgrdRemark->Cells(RemarkCol, row).trimmed();
        // The order of the || terms matters: range check, then the timer, then the table. The
        // table row therefore changes only after the timer took the remark.
        if (mode < 0 || mode >= TimerModesPerDay ||
            !ModifyDayModeRemark(HeaderSubNetID(), HeaderDeviceID(), channel_, dayType_, season_, dayDtl_,
                                 quint8(mode), remark) ||
            !ExecSQL(QStringLiteral("update tmpDayMode set Remark=?, IsHadUpdatedRemark=1 where DIndex=? and "
                                    "ChannelIndex=? and SeasonIndex=? and DayType=? and DayDtl=? and Mode=?"),
                     {remark, DIndexParam(dIndex_), channel_, season_, dayType_, dayDtl_, mode}))
            return false;
        // Grid rows start at 1 below the header, the marks at 0, so row 1 clears entry 0.
        RowModified[size_t(row - 1)] = 0;
        // Recorded inside the loop, so the remarks that got through still reach the tree when a
        // later row fails. Saving the same mode again replaces its entry.
        savedRemarks_[mode] = remark;
        IsSaved = true;
    }
    return true;
}

// The saved modes of the editor's tree with their remarks, named as the tree names them.
void TfrmEditModeRemark::RefreshEditor()
{
    // Without an open timer editor there is no tree to rename.
    ITimerDialogHost* host = FindTimerDialogHost();
    if (!host || IsDatabaseWay())
        return;
    for (const auto& [mode, remark] : savedRemarks_) {
        const TTimerNodeKey key{.ChannelIndex = channel_, .SeasonIndex = season_, .DayType = dayType_,
                                .DayDtl = dayDtl_, .Mode = mode};
        // The node text has to be rebuilt whole, because the remark is part of it: for mode 0 the
        // mode word is followed by 1, four spaces, the remark label and the remark.
        host->RenameNewerNode(key, GetLanguageText("frmTimer", "04726") + QStringLiteral(" %1").arg(mode + 1) +
                                       QStringLiteral("    ") + GetLanguageText("public", "99815") + remark);
    }
}

void RegisterEditModeRemarkDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditModeRemark"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditModeRemark(owner); });
}
