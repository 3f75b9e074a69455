/*
 * Asks a timer what one of its channels is running now and shows the answer in labels. The entry
 * call fills the header and the channel list, preselects the caller's channel and runs the first
 * query itself; a new choice in the list or a refresh takes the same path. A query reads the
 * channel's enable state into the shared TimerChannelEnable, then the run status, and the labels
 * are filled from the channel's row in tmpCurChannelRuningStatus, not from the call's result.
 */
#include "devices/timer/dialogs/unitViewChannelRunStatus.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// Put into TimerChannelEnable before a read, so a 0 found afterwards came from that read and not
// from an earlier channel.
constexpr quint8 EnableWaiting = 255;
// The two DayType values that bring a second line: 1 adds the weekday, 2 the holiday's number.
constexpr int RestDayType = 1;
constexpr int HolidayType = 2;

} // namespace

TfrmViewChannelRunStatus::TfrmViewChannelRunStatus(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmViewChannelRunStatus"),
                      {.ColumnParts = {}, .HasValueGrid = false, .FrameSavesOnButtons = false})
{
    lblCurChannel = NewControl<QLabel>("lblCurChannel", this);
    cboCurChannel = NewControl<QComboBox>("cboCurChannel", this);
    lblCurDayType = NewControl<QLabel>("lblCurDayType", this);
    lblCurDayTypeValue = NewControl<QLabel>("lblCurDayTypeValue", this);
    lblFirst = NewControl<QLabel>("lblFirst", this);
    lblFirstValue = NewControl<QLabel>("lblFirstValue", this);
    lblSecond = NewControl<QLabel>("lblSecond", this);
    lblSecondValue = NewControl<QLabel>("lblSecondValue", this);
    bitbtnRefresh = NewDialogButton("bitbtnRefresh", this);
    CreateFrame();
    ApplyTimerDialogLook(this);
    bitbtnModifyDevice->hide();
    lblSecond->hide();
    lblSecondValue->hide();
    connect(cboCurChannel, &QComboBox::activated, this, [this] { cboCurChannelClick(); });
    connect(bitbtnRefresh, &QPushButton::clicked, this, [this] { bitbtnRefreshClick(); });
}

void TfrmViewChannelRunStatus::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmViewChannelRunStatus", "05110"));
}

bool TfrmViewChannelRunStatus::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                      quint8 deviceID, quint8 channel, const QString&)
{
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    // Kept as the device part of the key under which ShowStatus and the refresh find the status
    // row.
    dIndex_ = HeaderWorkingDIndex();
    FinishEntry();
    // With the database way there is no timer to ask, so the channel list is left unfilled and no
    // query is sent.
    if (IsDatabaseWay())
        return true;
    cboCurChannel->clear();
    // The channels come from the open timer window; without it the list stays empty and the click
    // below ends in its message.
    if (ITimerDialogHost* host = FindTimerDialogHost())
        cboCurChannel->addItems(host->ChannelItems(TTimerChannelList::Older));
    // Items start with the channel number counted from 1, while the parameter counts from 0:
    // channel 2 selects the item that begins with "3-". Without a match the list keeps its current
    // item.
    for (int i = 0; i < cboCurChannel->count(); ++i)
        if (cboCurChannel->itemText(i).section(QLatin1Char('-'), 0, 0).trimmed().toInt() == channel + 1)
            cboCurChannel->setCurrentIndex(i);
    // Setting the index in code does not emit activated, so the first query has to be started
    // here.
    cboCurChannelClick();
    return true;
}

int TfrmViewChannelRunStatus::ChosenChannel() const
{
    bool ok = false;
    // "3-Hall" gives 3 and so channel 2. An empty list, a text without a leading number and number
    // 0 all give -1.
    const int number = cboCurChannel->currentText().section(QLatin1Char('-'), 0, 0).trimmed().toInt(&ok);
    return ok && number >= 1 ? number - 1 : -1;
}

void TfrmViewChannelRunStatus::cboCurChannelClick()
{
    const TWaitCursor hourglass;
    // Cleared before anything is asked, so a failed read cannot leave the former channel's values
    // beside the new choice.
    for (QLabel* value : {lblCurDayTypeValue, lblFirstValue, lblSecondValue})
        value->clear();
    const int channel = ChosenChannel();
    if (channel < 0) {
        ShowMessageBox(GetLanguageText("frmTimer", "04814"), windowTitle());
        return;
    }
    TimerChannelEnable = EnableWaiting;
    if (!ReadChannelEnable(HeaderSubNetID(), HeaderDeviceID(), quint8(channel), 0))
        return;
    if (TimerChannelEnable == 0) {
        ShowMessageBox(GetLanguageText("frmViewChannelRunStatus", "05111"), windowTitle());
        return;
    }
    if (ReadTimerCurChannelRunStatus(HeaderSubNetID(), HeaderDeviceID(), quint8(channel), 0))
        ShowStatus(channel);
}

void TfrmViewChannelRunStatus::ShowStatus(int channel)
{
    // Hidden first, so a missing row or a day type without a second line leaves no old detail on
    // show.
    lblSecond->hide();
    lblSecondValue->hide();
    QSqlQuery q(PublicConnection);
    if (!RunStatement(q,
                      QStringLiteral("select DayType, SeasonIndex, WeekID, FeastID from tmpCurChannelRuningStatus "
                                     "where DIndex=? and ChannelIndex=? and IsHadUpdated=1"),
                      {DIndexParam(dIndex_), channel}) ||
        !q.next())
        return;
    const int dayType = q.value(0).toInt();
    lblCurDayTypeValue->setText(GetDayTypeNoteFrmDayType(quint8(dayType)).trimmed());
    lblFirstValue->setText(GetSeasonNoteFrmSeason(quint8(q.value(1).toInt())).trimmed());
    if (dayType == RestDayType) {
        lblSecond->setText(GetLanguageText("frmViewChannelRunStatus", "05113"));
        lblSecondValue->setText(GetWeekNoteFrmWeekID(quint8(q.value(2).toInt())).trimmed());
    } else if (dayType == HolidayType) {
        lblSecond->setText(GetLanguageText("frmViewChannelRunStatus", "05114"));
        // The stored holiday index counts from 0 and is shown from 1: FeastID 4 appears as 5.
        lblSecondValue->setText(QString::number(q.value(3).toInt() + 1));
    } else {
        return;
    }
    lblSecond->show();
    lblSecondValue->show();
}

void TfrmViewChannelRunStatus::bitbtnRefreshClick()
{
    // Checked here as well as in cboCurChannelClick, because the delete below needs a valid
    // channel for its key.
    const int channel = ChosenChannel();
    if (channel < 0) {
        ShowMessageBox(GetLanguageText("frmViewChannelRunStatus", "05112"), windowTitle());
        return;
    }
    // What the timer said before is gone first: a status that does not come leaves the labels empty.
    if (!ExecSQL(QStringLiteral("delete from tmpCurChannelRuningStatus where DIndex=? and ChannelIndex=?"),
                 {DIndexParam(dIndex_), channel}))
        return;
    cboCurChannelClick();
}

void RegisterViewChannelRunStatus()
{
    RegisterFormFactory(QStringLiteral("frmViewChannelRunStatus"),
                        [](QWidget* owner) -> QWidget* { return new TfrmViewChannelRunStatus(owner); });
}
