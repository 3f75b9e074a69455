/*
 * Reads and writes the timer address and the clock of the meter chosen in the list, and shows its
 * twelve metering periods with their energies in a grid. The read calls return success or failure,
 * while the data lands in shared variables such as AmmeterPeriods and AmmeterScratch, so an energy
 * has to be shown before the next read replaces it. User actions go through ChosenMeter, which
 * also makes the meter the host's current one; PollPeriodEnergies goes round it to stay silent.
 * The period dialog opens only for an index that AmmeterPeriods already holds.
 */
#include "devices/security/ammeter/unitAmmeterApplicationPage.h"

#include "comm/requests/zanSharedClockRequests.h"
#include "devices/security/ammeter/UnitAmmeterPeriod.h"
#include "devices/security/ammeter/zanAmmeterPeriodTexts.h"
#include "devices/security/ammeter/zanAmmeterPoll.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"
#include "devices/security/ammeter/zanAmmeterValues.h"
#include "devices/security/pages/unitSecurityListedDevice.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/zanPageRefresh.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <memory>

namespace {

constexpr int TimerAddressMax = 254;
constexpr quint8 MeterClock = 1;
constexpr int Periods = 12;
constexpr quint8 ReadMode = 0;
// The period grid: number, phase, start, end, Sunday .. Saturday, energy, enabled.
constexpr int PeriodPhaseCol = 2;
// Seven weekday columns start here, so Saturday is column 5 + 6 = 11 and the energy follows at 12.
constexpr int SundayCol = 5;
constexpr int EnergyCol = 12;
constexpr int EnabledCol = 13;
constexpr int PeriodCols = 14;

} // namespace

// Date limits, formats and grid size are set before the signals are connected, so dtpDateChange
// and its weekday lookup do not run while the page is being built.
TAmmeterApplicationPage::TAmmeterApplicationPage(IAmmeterHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("TabSheetapplication"));
    pages->addTab(this, QString());
    grpSelDeviceInSys = NewControl<QGroupBox>("grpSelDeviceInSys", this);
    lblDeviceInSys = NewControl<QLabel>("lblDeviceInSys", grpSelDeviceInSys);
    cboDeviceInSys = NewControl<QComboBox>("cboDeviceInSys", grpSelDeviceInSys);
    grpTimer = NewControl<QGroupBox>("grpTimer", this);
    lblSubIDTimer = NewControl<QLabel>("lblSubIDTimer", grpTimer);
    edtSubIDTimer = NewControl<QLineEdit>("edtSubIDTimer", grpTimer);
    lblDevIDTimer = NewControl<QLabel>("lblDevIDTimer", grpTimer);
    edtDevIDTimer = NewControl<QLineEdit>("edtDevIDTimer", grpTimer);
    for (QLineEdit* edit : {edtSubIDTimer, edtDevIDTimer})
        edit->setMaxLength(3);
    btnModifyTimer = NewControl<QPushButton>("btnModifyTimer", grpTimer);
    grpClock = NewControl<QGroupBox>("grpClock", this);
    lblDate = NewControl<QLabel>("lblDate", grpClock);
    dtpDate = NewControl<QDateEdit>("dtpDate", grpClock);
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The meter keeps the year as year − 2000 in one byte.
    dtpDate->setDateRange(QDate(2000, 1, 1), QDate(2255, 12, 31));
    lblTime = NewControl<QLabel>("lblTime", grpClock);
    dtpTime = NewControl<QTimeEdit>("dtpTime", grpClock);
    dtpTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    lblWeek = NewControl<QLabel>("lblWeek", grpClock);
    lblWeekInSys = NewControl<QLabel>("lblWeekInSys", grpClock);
    bitbtnModifyDate = NewControl<QPushButton>("bitbtnModifyDate", grpClock);
    bitbtnRefreshDate = NewControl<QPushButton>("bitbtnRefreshDate", grpClock);
    grpPeriods = NewControl<QGroupBox>("grpPeriods", this);
    str12Periods = NewControl<TZanStringGrid>("str12Periods", grpPeriods);
    str12Periods->SetFixedRows(1);
    str12Periods->SetFixedCols(1);
    str12Periods->SetColCount(PeriodCols);
    // Row 0 carries the titles, so a period counted from 0 sits in the row one higher: period 0 in
    // row 1, period 11 in row 12.
    str12Periods->SetRowCount(Periods + 1);
    // Weekday columns as wide as the longest weekday name.
    const int widths[PeriodCols] = {12, 58, 50, 56, 56, 86, 86, 86, 86, 86, 86, 86, 100, 70};
    for (int col = 0; col < PeriodCols; ++col)
        str12Periods->SetColWidths(col, widths[col]);
    str12Periods->setEditTriggers(QAbstractItemView::NoEditTriggers);
    str12Periods->setSelectionBehavior(QAbstractItemView::SelectRows);
    bitbtnCloseInSys = NewControl<QPushButton>("bitbtnCloseInSys", this);
    lblPeriodsNoAnswer = NewControl<QLabel>("lblPeriodsNoAnswer", this);

    connect(cboDeviceInSys, &QComboBox::activated, this, [this] { cboDeviceInSysClick(); });
    connect(btnModifyTimer, &QPushButton::clicked, this, [this] { btnModifyTimerClick(); });
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { dtpDateChange(); });
    connect(bitbtnModifyDate, &QPushButton::clicked, this, [this] { bitbtnModifyDateClick(); });
    connect(bitbtnRefreshDate, &QPushButton::clicked, this, [this] { bitbtnRefreshDateClick(); });
    connect(str12Periods, &QTableWidget::cellDoubleClicked, this, [this] { str12PeriodsDblClick(); });
    connect(bitbtnCloseInSys, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TAmmeterApplicationPage::SetCaptions()
{
    str12Periods->SetCells(1, 0, GetLanguageText("frmAmmeter", "00090"));
    str12Periods->SetCells(PeriodPhaseCol, 0, GetLanguageText("frmAmmeter", "00091"));
    str12Periods->SetCells(PeriodPhaseCol + 1, 0, GetLanguageText("frmAmmeter", "00092"));
    str12Periods->SetCells(PeriodPhaseCol + 2, 0, GetLanguageText("frmAmmeter", "00093"));
    // The weekday names come from the database, so these titles stay blank while it is closed.
    for (int day = 0; day < 7; ++day)
        str12Periods->SetCells(SundayCol + day, 0, PublicConnection.isOpen() ? GetWeekNoteFrmWeekID(quint8(day)) : QString());
    str12Periods->SetCells(EnergyCol, 0, GetLanguageText("frmAmmeter", "00094"));
    str12Periods->SetCells(EnabledCol, 0, GetLanguageText("frmAmmeter", "00095"));
}

// Reading needs no right to modify, so the device list and the refresh button follow the argument
// alone. The fields and buttons that lead to a write need CanModify as well.
void TAmmeterApplicationPage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    cboDeviceInSys->setEnabled(enabled);
    bitbtnRefreshDate->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{edtSubIDTimer, edtDevIDTimer, btnModifyTimer, dtpDate,
                                                            dtpTime, bitbtnModifyDate})
        control->setEnabled(enabled && modify);
}

void TAmmeterApplicationPage::ShowDateTime(const TSecurityDateTime& clock)
{
    dtpDate->setDate(clock.Date);
    // setDate signals a change only when the date differs from the one shown. ReadTimerAndClock
    // has cleared the weekday label, so rereading the clock on the same day would leave it blank
    // without this direct call.
    dtpDateChange();
    ShowReadTime(dtpTime, QTime(clock.Hour, clock.Minute, clock.Second));
}

// More than a query: it also tells the host which meter the page now works with. When the list
// text yields no address, the user gets a message and the host is not told of a meter.
std::optional<std::pair<quint8, quint8>> TAmmeterApplicationPage::ChosenMeter()
{
    const std::optional<TDeviceAddress> meter = ListedDeviceAddress(cboDeviceInSys->currentText(), 2);
    if (!meter) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return std::nullopt;
    }
    host_.TakeDevice(cboDeviceInSys->currentText().trimmed(), meter->SubNetID, meter->DeviceID);
    return std::pair{meter->SubNetID, meter->DeviceID};
}

// Gives true only when both the timer address and the clock were read. The address fields are
// filled between the two reads, so they show the new address even when the clock read fails.
bool TAmmeterApplicationPage::ReadTimerAndClock(quint8 subNetID, quint8 deviceID)
{
    // The weekday stays blank until a date is shown again, so the one from an earlier read is not
    // taken for this meter's.
    lblWeekInSys->clear();
    if (!ReadAmmeterTimer(subNetID, deviceID))
        return false;
    // The read leaves the address in these shared variables, which are taken over only after it
    // has succeeded.
    edtSubIDTimer->setText(QString::number(AmmeterTimerSubNetID));
    edtDevIDTimer->setText(QString::number(AmmeterTimerDeviceID));
    return ReadAmmeterTimer2(subNetID, deviceID);
}

// The controls are disabled during the reads, so the user cannot choose another meter in the
// middle of them, and are enabled again whether or not the meter answered.
void TAmmeterApplicationPage::cboDeviceInSysClick()
{
    const auto meter = ChosenMeter();
    if (!meter || !host_.KeepsPageForMeter(this, cboDeviceInSys->currentText()))
        return;
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    SetControlsEnabled(false);
    // The periods take two reads each, up to 24 in all, so they are asked for only once the timer
    // and clock reads have succeeded.
    if (ReadTimerAndClock(meter->first, meter->second))
        ReadPeriods(meter->first, meter->second);
    SetControlsEnabled(true);
}

// Rereads the timer address and the clock only; the period grid keeps what it shows.
void TAmmeterApplicationPage::bitbtnRefreshDateClick()
{
    const auto meter = ChosenMeter();
    if (!meter)
        return;
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    ReadTimerAndClock(meter->first, meter->second);
}

// Goes through the periods in order and shows a row as soon as both of its reads have succeeded.
// The first failure ends the whole pass.
void TAmmeterApplicationPage::ReadPeriods(quint8 subNetID, quint8 deviceID)
{
    // Twelve empty entries replace the old ones, so ShowPeriod finds an entry for each index and
    // no period of the meter read before remains.
    AmmeterPeriods.assign(Periods, {});
    for (int period = 0; period < Periods; ++period) {
        // Emptied before each period, so the energy bytes of the previous one are not carried into
        // this one.
        AmmeterScratch = {};
        if (!ModifyAmmeterByCmd1(subNetID, deviceID, ReadMode, quint8(period))
            || !ReadOrModifyAmmeterPeriod(subNetID, deviceID, ReadMode, quint8(period)))
            return;
        const int row = period + 1;
        str12Periods->SetCells(1, row, QString::number(row));
        ShowPeriodEnergy(period);
        ShowPeriod(period);
    }
}

void TAmmeterApplicationPage::ShowPeriodEnergy(int period)
{
    // Only the energy the meter gave for this period is shown in its row.
    if (AmmeterScratch[0] == period)
        str12Periods->SetCells(
            EnergyCol, period + 1,
            AmmeterPeriodEnergyText({AmmeterScratch[1], AmmeterScratch[2], AmmeterScratch[3], AmmeterScratch[4]},
                                    AmmeterRate));
}

// Refreshes only the energy column. It takes the address from the list text itself, because
// ChosenMeter could open a message box and would change the host's current meter; a text without a
// usable address just ends the poll.
void TAmmeterApplicationPage::PollPeriodEnergies(const std::function<bool()>& goOn)
{
    // A text that begins with 1-23- gives subnet 1 and device 23. The range check below keeps the
    // casts to one byte from turning 256 into 0.
    const QStringList fields = cboDeviceInSys->currentText().trimmed().split(u'-');
    const std::optional<int> subNetID = fields.size() >= 2 ? TextToInt(fields[0]) : std::nullopt;
    const std::optional<int> deviceID = fields.size() >= 2 ? TextToInt(fields[1]) : std::nullopt;
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return;
    for (int period = 0; period < Periods; ++period) {
        AmmeterScratch = {};
        // Asked before each read as well as after it, so no further request goes out once the
        // caller wants to stop.
        if (!goOn())
            return;
        const TPollRead read = PollAmmeterPeriodEnergy(quint8(*subNetID), quint8(*deviceID), quint8(period));
        // The window may have closed while the read waited: nothing of it is touched then.
        if (read == TPollRead::Interrupted || !goOn())
            return;
        ShowMeterAnswers(read == TPollRead::Answered);
        // ShowMeterAnswers has already emptied the energy column, and asking a silent meter for
        // the remaining periods would only add more waits.
        if (read == TPollRead::Silent)
            return;
        ShowPeriodEnergy(period);
    }
}

// Passes on both outcomes, but empties cells only when there was no answer, and then just the
// energy column; the period settings stay in place.
void TAmmeterApplicationPage::ShowMeterAnswers(bool answers)
{
    NoteRefreshAnswered(this, answers);
    if (answers)
        return;
    // The energies the meter gave before are no count of now.
    for (int period = 0; period < Periods; ++period)
        str12Periods->SetCells(EnergyCol, period + 1, QString());
}

void TAmmeterApplicationPage::ShowPeriod(int period)
{
    const QString enabled = GetNoteFrmID(PublicQuery2, QStringLiteral("defValid"), 1);
    const QString disabled = GetNoteFrmID(PublicQuery2, QStringLiteral("defValid"), 0);
    const QStringList texts = AmmeterPeriodTexts(AmmeterPeriods[std::size_t(period)], enabled, disabled);
    // The last text goes to the enabled column and the others run on from the phase column. With
    // eleven texts, indexes 0 to 9 fill columns 2 to 11 and index 10 goes to column 13, which
    // leaves out the energy in column 12 because that comes from a separate read.
    for (int i = 0; i + 1 < texts.size(); ++i)
        str12Periods->SetCells(PeriodPhaseCol + i, period + 1, texts[i]);
    str12Periods->SetCells(EnabledCol, period + 1, texts.back());
}

void TAmmeterApplicationPage::str12PeriodsDblClick()
{
    // The title row gives -1, and AmmeterPeriods may still be empty before a meter has been read,
    // so the index is checked at both ends before it is used.
    const int period = str12Periods->Row() - 1;
    const QString deviceText = cboDeviceInSys->currentText().trimmed();
    if (deviceText.isEmpty() || period < 0 || std::size_t(period) >= AmmeterPeriods.size())
        return;
    const auto meter = ChosenMeter();
    if (!meter)
        return;
    std::unique_ptr<QWidget> window(CreateRegisteredForm(AmmeterPeriodFormName, host_.Window()));
    auto* dialog = dynamic_cast<TfrmAmmeterPeriod*>(window.get());
    if (!dialog)
        return;
    // The unique_ptr owns the dialog. If closing also deleted it, it would be destroyed twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!dialog->ReceiveValueFrmSrcForm(deviceText, meter->first, meter->second, period))
        return;
    // ShowPeriod takes its texts from AmmeterPeriods, so the entry there must hold the new values
    // before the dialog reports them. Both callbacks have to be set before exec, which returns
    // only when the dialog is done.
    dialog->OnPeriodWritten = [this](int written) { ShowPeriod(written); };
    dialog->OnEnergyCleared = [this](int cleared) { str12Periods->SetCells(EnergyCol, cleared + 1, QStringLiteral("0 w·H")); };
    const TAmmeterHostBusy busy(host_);
    dialog->exec();
}

void TAmmeterApplicationPage::btnModifyTimerClick()
{
    // The right is tested first: without it ChosenMeter is not called, so no message about the
    // list appears and the host's meter does not change.
    const auto meter = CanModify() ? ChosenMeter() : std::nullopt;
    if (!meter)
        return;
    // An address past one byte would name another timer: it is refused with the range message.
    for (QLineEdit* edit : {edtSubIDTimer, edtDevIDTimer}) {
        // The second test makes sure that the text converts to a number, which the dereferences in
        // the write below rely on. The first field that fails gets the focus, and nothing is sent.
        if (!IsNumericOrNA(edit->text().trimmed(), true, 0, TimerAddressMax, true)
            || !TextToInt(edit->text().trimmed())) {
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    btnModifyTimer->setEnabled(false);
    ModifyAmmeterTimer(meter->first, meter->second, quint8(*TextToInt(edtSubIDTimer->text().trimmed())),
                       quint8(*TextToInt(edtDevIDTimer->text().trimmed())));
    // Follows CanModify instead of plain true, so the button does not come back for a user without
    // the right.
    btnModifyTimer->setEnabled(CanModify());
}

// Qt counts Monday as 1 and Sunday as 7; the remainder by 7 turns Sunday into 0 and leaves
// Saturday at 6. The save button is set here too, so showing a clock that was read also makes it
// available to users who may modify.
void TAmmeterApplicationPage::dtpDateChange()
{
    // The weekday names count from Sunday (0).
    lblWeekInSys->setText(GetWeekNoteFrmWeekID(quint8(dtpDate->date().dayOfWeek() % 7)));
    bitbtnModifyDate->setEnabled(CanModify());
}

void TAmmeterApplicationPage::bitbtnModifyDateClick()
{
    const auto meter = CanModify() ? ChosenMeter() : std::nullopt;
    if (!meter)
        return;
    // Date and time are taken once, before the write starts, so its parts all come from the same
    // two values.
    const QDate date = dtpDate->date();
    const QTime time = dtpTime->time();
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    bitbtnModifyDate->setEnabled(false);
    // The limits set on dtpDate keep the year minus 2000 within 0 to 255, so 2031 is sent as 31
    // and no year wraps. The weekday is counted as in dtpDateChange, which keeps the value sent in
    // line with the name shown.
    ModifyLogicTimer(meter->first, meter->second, quint8(date.year() - 2000), quint8(date.month()),
                     quint8(date.day()), quint8(time.hour()), quint8(time.minute()), quint8(time.second()),
                     quint8(date.dayOfWeek() % 7), MeterClock);
    bitbtnModifyDate->setEnabled(CanModify());
}
