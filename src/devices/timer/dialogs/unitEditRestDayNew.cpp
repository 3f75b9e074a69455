/*
 * Edits a single rest day that the caller has already picked by channel, season and index. The
 * entry call keeps those three numbers, shows channel and rest day counted from 1, and selects the
 * stored week in a list. Saving uses the same three numbers both for the timer command and for the
 * table row, so they must stay as received while the dialog is open. With the project database as
 * the source, no working index is set and no week is looked up.
 */
#include "devices/timer/dialogs/unitEditRestDayNew.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/dialogs/unitTimerRestDays.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TfrmEditRestDayNew::TfrmEditRestDayNew(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditRestDayNew"), {.ColumnParts = {}, .HasValueGrid = false})
{
    lblCurChannelInfo = NewControl<QLabel>("lblCurChannelInfo", grpDeviceInfo);
    lblCurChannelInfoValue = NewControl<QLabel>("lblCurChannelInfoValue", grpDeviceInfo);
    lblCurRestDay = NewControl<QLabel>("lblCurRestDay", grpDeviceInfo);
    lblCurRestDayValue = NewControl<QLabel>("lblCurRestDayValue", grpDeviceInfo);
    lblWeek = NewControl<QLabel>("lblWeek", this);
    cboWeek = NewControl<QComboBox>("cboWeek", this);
    CreateFrame();
    ApplyTimerDialogLook(this);
    // The dialog keeps no marks: each press writes what the list shows.
    connect(cboWeek, &QComboBox::activated, this, [this] { ApplySaveButtonRule(); });
}

void TfrmEditRestDayNew::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditRestDayNew", "05037"));
}

bool TfrmEditRestDayNew::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                quint8 deviceID, quint8 channel, quint8 season, quint8 restDayIndex)
{
    channel_ = channel;
    season_ = season;
    restDay_ = restDayIndex;
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    bitbtnModifyDB->setEnabled(false);
    ShowTimerCurChannel(lblCurChannelInfoValue, QString::number(channel + 1));
    lblCurRestDayValue->setText(QString::number(restDayIndex + 1));
    // The list is filled before the stored week is looked up, because the item for a week ID is
    // searched in the list itself.
    FillNewerRestDayList(cboWeek);
    dIndex_ = IsDatabaseWay() ? QString() : HeaderWorkingDIndex();
    if (!IsDatabaseWay()) {
        // Only the working table is asked, the timer is not read here. Without a row for this rest
        // day the list keeps the choice it had after filling.
        if (const auto weekID = TimerRestDayWeekID(dIndex_, channel_, season_, restDay_))
            cboWeek->setCurrentIndex(WeekIDToNewerRestDayItem(cboWeek, *weekID));
    }
    FinishEntry();
    return true;
}

// The && makes the table follow the device: a refused command returns false before the row is
// touched. The same week ID goes to both, so the two agree after a successful save.
bool TfrmEditRestDayNew::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const int weekID = NewerRestDayItemToWeekID(cboWeek, cboWeek->currentIndex());
    return ModifyTimerRestDay(HeaderSubNetID(), HeaderDeviceID(), channel_, season_, restDay_, quint8(weekID)) &&
           UpdateTimerRestDay(dIndex_, channel_, season_, restDay_, weekID);
}

void RegisterEditRestDayNewDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditRestDayNew"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditRestDayNew(owner); });
}
