/*
 * Lets the user pick a date and asks the timer for that day's sunrise and sunset. The entry call
 * only fills the device header; a request goes out when the view button is pressed with the date
 * box checked. The answer comes back through ShowSunTimes, which the button also uses to blank the
 * old times first.
 */
#include "devices/timer/dialogs/unitViewSunriseAndSundown.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

TfrmViewSunriseAndSundown::TfrmViewSunriseAndSundown(QWidget* owner)
    : TZanDialogFrame(owner, SunriseViewFormName,
                      {.ColumnParts = {}, .HasValueGrid = false, .FrameSavesOnButtons = false})
{
    chkDate = NewControl<QCheckBox>("chkDate", this);
    dtpDate = NewControl<QDateEdit>("dtpDate", this);
    bitbtnView = NewDialogButton("bitbtnView", this);
    lblSunrise = NewControl<QLabel>("lblSunrise", this);
    lblSunriseValue = NewControl<QLabel>("lblSunriseValue", this);
    lblSundown = NewControl<QLabel>("lblSundown", this);
    lblSundownValue = NewControl<QLabel>("lblSundownValue", this);
    CreateFrame();
    ApplyTimerDialogLook(this);
    bitbtnModifyDevice->hide();
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpDate->setDate(QDate::currentDate());
    // Set before the connection below, so this first change does not reach dtpDate, which is
    // enabled from the start anyway.
    chkDate->setChecked(true);
    connect(chkDate, &QCheckBox::toggled, dtpDate, &QWidget::setEnabled);
    connect(bitbtnView, &QPushButton::clicked, this, [this] { bitbtnViewClick(); });
}

void TfrmViewSunriseAndSundown::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmViewSunriseAndSundown", "05100"));
}

bool TfrmViewSunriseAndSundown::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model)
{
    // The way is fixed to the device, since the times are asked of the timer and not of a project.
    FillDeviceHeader(DeviceWay, DeviceArea::Timer, model, subNetID, deviceID);
    FinishEntry();
    return true;
}

void TfrmViewSunriseAndSundown::ShowSunTimes(const QString& sunrise, const QString& sunset)
{
    lblSunriseValue->setText(sunrise);
    lblSundownValue->setText(sunset);
}

void TfrmViewSunriseAndSundown::bitbtnViewClick()
{
    // Disabled for the length of the read, so a second click cannot start another one meanwhile.
    bitbtnView->setEnabled(false);
    if (chkDate->isChecked()) {
        // Blanked before the request: without an answer the labels stay empty rather than show
        // another date's times.
        ShowSunTimes(QString(), QString());
        // For 2025-03-09 the three bytes are 25, 3 and 9.
        const QDate date = dtpDate->date();
        // The timer takes the year as its last two digits, then month and day.
        ReadSunriseAndSundown(HeaderSubNetID(), HeaderDeviceID(), quint8(date.year() % 100), quint8(date.month()),
                              quint8(date.day()));
    }
    bitbtnView->setEnabled(true);
}

void RegisterViewSunriseAndSundown()
{
    RegisterFormFactory(SunriseViewFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmViewSunriseAndSundown(owner); });
}
