/*
 * Edits a single remark, that of one day of one timer channel, in a plain text box instead of a
 * grid. The entry call keeps the channel, season, day type and day detail, and saving uses these
 * same four values both to address the timer and to find the row of tmpDayDtl. They are not read
 * back from the labels, which are for display.
 */
#include "devices/timer/dialogs/unitEditDayRemark.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// With HasValueGrid off the frame has no rows to mark; SaveToDevice reads the text box directly.
TfrmEditDayRemark::TfrmEditDayRemark(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditDayRemark"), {.ColumnParts = {}, .HasValueGrid = false})
{
    lblCurChannel = NewControl<QLabel>("lblCurChannel", grpDeviceInfo);
    lblCurChannelValue = NewControl<QLabel>("lblCurChannelValue", grpDeviceInfo);
    lblCurDayType = NewControl<QLabel>("lblCurDayType", grpDeviceInfo);
    lblCurDayTypeValue = NewControl<QLabel>("lblCurDayTypeValue", grpDeviceInfo);
    lblRemark = NewControl<QLabel>("lblRemark", this);
    editRemark = NewControl<QLineEdit>("editRemark", this);
    CreateFrame();
    ApplyTimerDialogLook(this);
    // textEdited fires for the user's typing but not for setText, so a remark shown at entry is
    // neither shortened nor taken for a change here.
    connect(editRemark, &QLineEdit::textEdited, this, [this] {
        FitRemarkWhileTyping(editRemark, MaxRemarkBytes);
        ApplySaveButtonRule();
    });
}

void TfrmEditDayRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditDayRemark", "05020"));
}

bool TfrmEditDayRemark::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                               quint8 deviceID, quint16, quint8 channel, quint8 dayType,
                                               quint8 dayDtl, quint8 season, const QString& dIndex,
                                               const QString& dayText, const QString& remark)
{
    channel_ = channel;
    dayType_ = dayType;
    dayDtl_ = dayDtl;
    season_ = season;
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    // With the project database as the source there is no working row, so the index is dropped
    // here and the remark box starts empty below.
    dIndex_ = IsDatabaseWay() ? QString() : dIndex;
    // Channels count from 0 inside and from 1 on screen: channel 0 shows as 1.
    lblCurChannelValue->setText(QString::number(channel + 1));
    lblCurDayTypeValue->setText(dayText);
    editRemark->setText(IsDatabaseWay() ? QString() : remark.trimmed());
    FinishEntry();
    return true;
}

bool TfrmEditDayRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QString remark = editRemark->text().trimmed();
    // The season the editor named: the last season reply may have come from another channel or device.
    if (!ModifyTimerDayRemark(HeaderSubNetID(), HeaderDeviceID(), channel_, season_, dayType_, dayDtl_, remark))
        return false;
    // Set before the table update, because the timer already holds the new remark even if that
    // update fails and the save reports failure.
    IsSaved = true;
    // Channel, season, day type and day detail are all needed in the condition: the same day
    // detail can occur under another type or season.
    return ExecSQL(QStringLiteral("update tmpDayDtl set Remark=?, IsHadUpdatedRemark=1 where DIndex=? and "
                                  "ChannelIndex=? and SeasonIndex=? and DayType=? and DayDtl=?"),
                   {remark, DIndexParam(dIndex_), channel_, season_, dayType_, dayDtl_});
}

void RegisterEditDayRemarkDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditDayRemark"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditDayRemark(owner); });
}
