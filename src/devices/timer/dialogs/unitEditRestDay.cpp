/*
 * Lets the user pick a season and set its rest days from week lists. The caller's entry call
 * stores the channel, fills the season list and loads the season through cboCurSeasonClick, which
 * also runs when the user picks another season. Rows come from the working table, after a read
 * from the timer where some are not there yet. User choices set marks in RestDayChanged, and
 * saving works through those marks, so loading must leave them alone.
 */
#include "devices/timer/dialogs/unitEditRestDay.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/dialogs/unitTimerRestDays.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanComboFill.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

TfrmEditRestDay::TfrmEditRestDay(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditRestDay"), {.ColumnParts = {}, .HasValueGrid = false})
{
    lblCurChannelInfo = NewControl<QLabel>("lblCurChannelInfo", grpDeviceInfo);
    lblCurChannelInfoValue = NewControl<QLabel>("lblCurChannelInfoValue", grpDeviceInfo);
    lblCurSeason = NewControl<QLabel>("lblCurSeason", this);
    cboCurSeason = NewControl<QComboBox>("cboCurSeason", this);
    for (int r = 0; r < RestDays; ++r) {
        lblRestDay[r] = NewControl<QLabel>(NumberedObjectName("lblRestDay", r + 1).constData(), this);
        cboWeek[r] = NewControl<QComboBox>(NumberedObjectName("cboWeek", r + 1).constData(), this);
        FillOlderRestDayList(cboWeek[r]);
        // Qt sends activated for a user's choice and not for setCurrentIndex, so filling the lists
        // from the table sets no mark. The index r is captured by value because the loop variable
        // is gone when the slot runs.
        connect(cboWeek[r], &QComboBox::activated, this, [this, r] {
            RestDayChanged[r] = true;
            ApplySaveButtonRule();
        });
    }
    CreateFrame();
    ApplyTimerDialogLook(this);
    connect(cboCurSeason, &QComboBox::activated, this, [this] { cboCurSeasonClick(); });
}

void TfrmEditRestDay::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditRestDay", "05045"));
}

bool TfrmEditRestDay::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                             quint8 deviceID, quint8 channel, bool isSeasonGiven, quint8 season)
{
    channel_ = channel;
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    // Nothing saves to the project: its button stays without use.
    bitbtnModifyDB->setEnabled(false);
    ShowTimerCurChannel(lblCurChannelInfoValue, QString::number(channel + 1));
    dIndex_ = IsDatabaseWay() ? QString() : HeaderWorkingDIndex();
    cboCurSeason->clear();
    cboAddItem(cboCurSeason,
               QStringLiteral("select %1 as Remark from defSeason where ID>=0 and ID<=3 order by ID")
                   .arg(LanguageNoteColumn()),
               QStringLiteral("Remark"), QString(), QString(), false);
    // Ordering by ID puts season 0 first, so the season number serves as the list position.
    // Setting it here does not send activated, hence the direct call that follows.
    cboCurSeason->setCurrentIndex(isSeasonGiven ? season : 0);
    if (!IsDatabaseWay())
        cboCurSeasonClick();
    // The marks are cleared only after loading, so a reopened dialog starts with nothing to save.
    RestDayChanged.fill(false);
    FinishEntry();
    return true;
}

void TfrmEditRestDay::cboCurSeasonClick()
{
    if (cboCurSeason->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmEditRestDay", "05054"), windowTitle());
        return;
    }
    if (IsDatabaseWay())
        return;
    const int season = GetSeasonFrmSeasonNote(cboCurSeason->currentText());
    if (season < 0 || season > 3)
        return;
    // One incomplete season causes all three rest days to be requested again. The first failed
    // read ends the load and leaves the lists as they were.
    if (CountReadRestDays(dIndex_, channel_, season) != RestDays)
        for (int r = 0; r < RestDays; ++r)
            if (!ReadRestDaySetup(HeaderSubNetID(), HeaderDeviceID(), channel_, quint8(season), quint8(r), 0))
                return;
    const QList<int> weeks = TimerRestDayWeekIDs(dIndex_, channel_, season);
    for (int i = 0; i < weeks.size(); ++i) {
        // Rows past the third go to the last list: with four rows, i = 3 gives index 2, and the
        // fourth overwrites the third.
        QComboBox* list = cboWeek[std::min(i, RestDays - 1)];
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(WeekIDToOlderRestDayItem(weeks.at(i)));
    }
}

// Stops at the first rest day that fails. The table is updated only after the timer has accepted
// the value, so it does not get ahead of the device.
bool TfrmEditRestDay::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const int season = GetSeasonFrmSeasonNote(cboCurSeason->currentText());
    if (season < 0 || season > 3)
        return false;
    for (int r = 0; r < RestDays; ++r) {
        if (!RestDayChanged[r])
            continue;
        const int weekID = OlderRestDayItemToWeekID(cboWeek[r]->currentIndex());
        if (!ModifyTimerRestDay(HeaderSubNetID(), HeaderDeviceID(), channel_, quint8(season), quint8(r),
                                quint8(weekID)) ||
            !UpdateTimerRestDay(dIndex_, channel_, season, r, weekID))
            return false;
        // Cleared one by one, so a retry sends only what is left: if days 1 and 3 changed and day
        // 3 fails, the next press sends day 3 alone.
        RestDayChanged[r] = false;
    }
    return true;
}

void RegisterEditRestDayDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditRestDay"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditRestDay(owner); });
}
