/*
 * Dialog for editing one period of an electricity meter and for clearing that period's energy.
 * ReceiveValueFrmSrcForm must succeed first: it copies an entry of the shared AmmeterPeriods table
 * into the controls and remembers the meter's address and the period index, without which both
 * buttons do nothing. Saving puts the controls back into the same entry, sends it to the meter and
 * restores the old entry if the write fails. The opener learns of success through the optional
 * callbacks OnPeriodWritten and OnEnergyCleared.
 */
#include "devices/security/ammeter/UnitAmmeterPeriod.h"

#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>

namespace {

// Written as the phase when nothing is selected in the phase list.
constexpr quint8 NoPhase = 0xFF;
constexpr int PhaseItems = 4;
constexpr quint8 WriteMode = 1;
constexpr quint8 ClearMode = 1;

} // namespace

TfrmAmmeterPeriod::TfrmAmmeterPeriod(QWidget* owner) : TZanFormOf<QDialog>(owner, AmmeterPeriodFormName)
{
    // Closing the dialog also deletes it, so whoever opened it must not use a plain pointer to it
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    cboDeviceInSys = NewControl<QComboBox>("cboDeviceInSys", this);
    chbTime1 = NewControl<QCheckBox>("chbTime1", this);
    cboPhase1 = NewControl<QComboBox>("cboPhase1", this);
    DtpFrmTime1 = NewControl<QTimeEdit>("DtpFrmTime1", this);
    dtpToTime1 = NewControl<QTimeEdit>("dtpToTime1", this);
    for (QTimeEdit* time : {DtpFrmTime1, dtpToTime1})
        time->setDisplayFormat(QStringLiteral("HH : mm"));
    ChbLTime1 = NewControl<QListWidget>("ChbLTime1", this);
    // The items are made without text, since SetFormCaptions fills in the day names through
    // item(day) and creates none itself; they have to exist before it runs. Setting a check state
    // is what makes the list show a box for an item.
    for (int day = 0; day < AmmeterPeriodWeekdays; ++day) {
        auto* item = new QListWidgetItem(ChbLTime1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    btnSaveTime1 = NewControl<QPushButton>("btnSaveTime1", this);
    btnClear1 = NewControl<QPushButton>("btnClear1", this);
    btnExit = NewControl<QPushButton>("btnExit", this);
    CreateForm();
    connect(btnSaveTime1, &QPushButton::clicked, this, [this] { btnSaveTime1Click(); });
    connect(btnClear1, &QPushButton::clicked, this, [this] { btnClear1Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    // Without the right to modify, both buttons start disabled; the click handlers ask CanModify()
    // again before they send anything.
    for (QWidget* write : std::initializer_list<QWidget*>{btnSaveTime1, btnClear1})
        write->setEnabled(CanModify());
}

void TfrmAmmeterPeriod::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAmmeterPeriod", "00000"));
    // clear() loses the selection, so the index is kept and set again after the new texts are in;
    // -1 stays no selection.
    const int phase = cboPhase1->currentIndex();
    cboPhase1->clear();
    cboPhase1->addItems({GetLanguageText("frmAmmeterPeriod", "00001"), GetLanguageText("frmAmmeterPeriod", "00002"),
                         GetLanguageText("frmAmmeterPeriod", "00003"), GetLanguageText("frmAmmeterPeriod", "00004")});
    cboPhase1->setCurrentIndex(phase);
    const QString days[AmmeterPeriodWeekdays] = {
        GetLanguageText("frmAmmeterPeriod", "00010"), GetLanguageText("frmAmmeterPeriod", "00011"),
        GetLanguageText("frmAmmeterPeriod", "00012"), GetLanguageText("frmAmmeterPeriod", "00013"),
        GetLanguageText("frmAmmeterPeriod", "00014"), GetLanguageText("frmAmmeterPeriod", "00015"),
        GetLanguageText("frmAmmeterPeriod", "00016")};
    for (int day = 0; day < AmmeterPeriodWeekdays; ++day)
        ChbLTime1->item(day)->setText(days[day]);
    // Periods count from 0 in the table and from 1 on screen, so index 0 gets the number 1. Before
    // a period has been taken over there is no number to show.
    if (periodIndex_ >= 0)
        chbTime1->setText(GetLanguageText("frmAmmeterPeriod", "00005") + QString::number(periodIndex_ + 1));
}

// All checks come before the first change, so a false result leaves the dialog as it was. An entry
// holds the start in bytes 1 and 2, the end in 3 and 4 (hour, minute), the days with the enabled
// bit in 5 and the phase in 6. An hour of 24 makes the QTime invalid and the entry is refused.
bool TfrmAmmeterPeriod::ReceiveValueFrmSrcForm(const QString& deviceText, quint8 subNetID, quint8 deviceID,
                                               int periodIndex)
{
    if (periodIndex < 0 || std::size_t(periodIndex) >= AmmeterPeriods.size())
        return false;
    const TAmmeterPeriod& period = AmmeterPeriods[std::size_t(periodIndex)];
    const QTime from(period[1], period[2]);
    const QTime to(period[3], period[4]);
    if (!from.isValid() || !to.isValid())
        return false;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    periodIndex_ = periodIndex;
    cboDeviceInSys->clear();
    cboDeviceInSys->addItem(deviceText);
    cboDeviceInSys->setCurrentIndex(0);
    chbTime1->setChecked(period[5] & AmmeterPeriodEnabledBit);
    chbTime1->setText(GetLanguageText("frmAmmeterPeriod", "00005") + QString::number(periodIndex + 1));
    // Phases 0 to 2 select their own item; every value from 3 up, 0xFF included, selects the last
    // one.
    cboPhase1->setCurrentIndex(period[6] < PhaseItems - 1 ? period[6] : PhaseItems - 1);
    ShowReadTime(DtpFrmTime1, from);
    ShowReadTime(dtpToTime1, to);
    // The shift binds tighter than the &, so this tests bit number day: low bits 101 tick the
    // first and third days.
    for (int day = 0; day < AmmeterPeriodWeekdays; ++day)
        ChbLTime1->item(day)->setCheckState((period[5] >> day & 1) ? Qt::Checked : Qt::Unchecked);
    return true;
}

void TfrmAmmeterPeriod::btnSaveTime1Click()
{
    if (periodIndex_ < 0 || cboDeviceInSys->currentText().trimmed().isEmpty() || !CanModify())
        return;
    const TWaitCursor hourglass;
    // Disabled for the length of the write, so that another click cannot start a second one
    // meanwhile.
    btnSaveTime1->setEnabled(false);
    TAmmeterPeriod& period = AmmeterPeriods[std::size_t(periodIndex_)];
    // A full copy, needed because period refers to the shared table and is overwritten below.
    const TAmmeterPeriod before = period;
    // The reverse of the reading: the enabled bit, plus 1 for the first day, 4 for the third and
    // so on.
    quint8 days = chbTime1->isChecked() ? AmmeterPeriodEnabledBit : 0;
    for (int day = 0; day < AmmeterPeriodWeekdays; ++day)
        if (ChbLTime1->item(day)->checkState() == Qt::Checked)
            days |= quint8(1 << day);
    period[5] = days;
    period[6] = cboPhase1->currentIndex() < 0 ? NoPhase : quint8(cboPhase1->currentIndex());
    period[1] = quint8(DtpFrmTime1->time().hour());
    period[2] = quint8(DtpFrmTime1->time().minute());
    period[3] = quint8(dtpToTime1->time().hour());
    period[4] = quint8(dtpToTime1->time().minute());
    // The call is given the index and no values, so the entry has to be filled in before it.
    const bool written = ReadOrModifyAmmeterPeriod(subNetID_, deviceID_, WriteMode, quint8(periodIndex_));
    // The table shows what the meter keeps: a write it did not take is taken back.
    if (!written)
        AmmeterPeriods[std::size_t(periodIndex_)] = before;
    else if (OnPeriodWritten)
        OnPeriodWritten(periodIndex_);
    btnSaveTime1->setEnabled(true);
}

// Sends the clear command for this period's index. Changes made in the controls are neither saved
// nor sent, and AmmeterPeriods stays untouched.
void TfrmAmmeterPeriod::btnClear1Click()
{
    if (periodIndex_ < 0 || cboDeviceInSys->currentText().trimmed().isEmpty() || !CanModify())
        return;
    const TWaitCursor hourglass;
    btnClear1->setEnabled(false);
    // The command stands first in the condition, so it goes out even when no callback is set.
    if (ModifyAmmeterByCmd1(subNetID_, deviceID_, ClearMode, quint8(periodIndex_)) && OnEnergyCleared)
        OnEnergyCleared(periodIndex_);
    btnClear1->setEnabled(true);
}

// Has to run before the dialog is requested by its form name. The owner becomes the dialog's
// parent.
void RegisterAmmeterPeriodDialog()
{
    RegisterFormFactory(AmmeterPeriodFormName, [](QWidget* owner) -> QWidget* { return new TfrmAmmeterPeriod(owner); });
}
