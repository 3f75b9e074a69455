/*
 * Shows one meter's live values per phase and lets the user change the poll delay, the rate and
 * the degree count. Values arrive from outside through the Show methods, which also mark the meter
 * as answering; ShowMeterAnswers(false) empties them again. The settings work on the shared
 * AmmeterDelayMs and AmmeterRate, which the edit fields mirror and fall back to when a typed
 * number is out of range. Choosing a meter must go through the host's TakeDevice first, because
 * the clear and rate actions take their address from the host and not from the list.
 */
#include "devices/security/ammeter/unitAmmeterStatusPage.h"

#include "devices/security/ammeter/zanAmmeterDelayStore.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/ammeter/zanAmmeterValues.h"
#include "devices/security/pages/unitSecurityListedDevice.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/zanPageRefresh.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <string>

namespace {

// The limits of N in the rate 1 : N. The upper one also keeps the cast to quint16 in
// bitbtnSaveRateClick free of loss.
constexpr int RateMin = 1;
constexpr int RateMax = 1000;
constexpr qint64 DegreesPerRate = 1000000;
const char* const Phases[4] = {"A", "B", "C", "T"};

// Builds one label for each entry of Phases, in that order, so index 3 is the total in every row.
// The object name is prefix, phase and suffix: "lblW" with "OfNoUsed" gives lblWAOfNoUsed for the
// first phase.
std::array<QLabel*, 4> NewPhaseLabels(QWidget* parent, const char* prefix, const char* suffix = "")
{
    std::array<QLabel*, 4> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = NewControl<QLabel>((std::string(prefix) + Phases[i] + suffix).c_str(), parent);
    return labels;
}

// Writes only the first N labels: with three texts the total label at index 3 is left alone and
// the caller has to fill it. N must not exceed the four labels.
template <std::size_t N>
void ShowTexts(const std::array<QLabel*, 4>& labels, const std::array<QString, N>& texts)
{
    for (std::size_t i = 0; i < N; ++i)
        labels[i]->setText(texts[i]);
}

} // namespace

// A rate of 40 gives 40 × 1,000,000 = 40,000,000. The largest 16-bit rate, 65535, gives
// 65,535,000,000, which a 32-bit product could not hold.
QString AmmeterMaxDegreeText(qint64 rate)
{
    return GroupedNumber(rate * DegreesPerRate);
}

TAmmeterStatusPage::TAmmeterStatusPage(IAmmeterHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetStatusInfo"));
    // The tab starts without a caption.
    pages->addTab(this, QString());

    grpSelDeviceInStatus = NewControl<QGroupBox>("grpSelDeviceInStatus", this);
    lblDeviceInStatus = NewControl<QLabel>("lblDeviceInStatus", grpSelDeviceInStatus);
    cboDeviceInStatus = NewControl<QComboBox>("cboDeviceInStatus", grpSelDeviceInStatus);

    grpStatus = NewControl<QGroupBox>("grpStatus", this);
    const char* const rowNames[8] = {"lblVoltage",       "lblCurrent", "lblActivePower", "lblReactivePower",
                                     "lblApparentPower", "lblFactor",  "lblActiveEnergy", "lblReactiveEnergy"};
    PhaseTitles = NewPhaseLabels(grpStatus, "lblPhase");
    for (std::size_t i = 0; i < RowTitles.size(); ++i)
        RowTitles[i] = NewControl<QLabel>(rowNames[i], grpStatus);
    lblU = NewPhaseLabels(grpStatus, "lblU");
    lblI = NewPhaseLabels(grpStatus, "lblI");
    lblW = NewPhaseLabels(grpStatus, "lblW");
    lblWOfNoUsed = NewPhaseLabels(grpStatus, "lblW", "OfNoUsed");
    lblWOfView = NewPhaseLabels(grpStatus, "lblW", "OfView");
    lblFactor = NewPhaseLabels(grpStatus, "lblFactor");
    lblD = NewPhaseLabels(grpStatus, "lblD");
    lblDOfNoUsed = NewPhaseLabels(grpStatus, "lblD", "OfNoUsed");
    lblFreq = NewControl<QLabel>("lblFreq", grpStatus);
    lblFreqValue = NewControl<QLabel>("lblFreqValue", grpStatus);
    lblStatusNoAnswer = NewControl<QLabel>("lblStatusNoAnswer", this);

    grpDelay = NewControl<QGroupBox>("grpDelay", this);
    lblDelay = NewControl<QLabel>("lblDelay", grpDelay);
    editDelay = NewControl<QLineEdit>("editDelay", grpDelay);
    ReadsLeaveAlone(editDelay);   // the program's own delay between two polls, kept in the project
    lblDelayUnit = NewControl<QLabel>("lblDelayUnit", grpDelay);
    bitbtnSaveDelay = NewControl<QPushButton>("bitbtnSaveDelay", grpDelay);

    grpRate = NewControl<QGroupBox>("grpRate", this);
    lblRateOne = NewControl<QLabel>("lblRateOne", grpRate);
    lblRateColon = NewControl<QLabel>("lblRateColon", grpRate);
    editRate = NewControl<QLineEdit>("editRate", grpRate);
    bitbtnSaveRate = NewControl<QPushButton>("bitbtnSaveRate", grpRate);
    bitbtnRefreshRate = NewControl<QPushButton>("bitbtnRefreshRate", grpRate);
    lblMaxDegree = NewControl<QLabel>("lblMaxDegree", grpRate);
    lblMaxDegreeValue = NewControl<QLabel>("lblMaxDegreeValue", grpRate);

    grpClearDegree = NewControl<QGroupBox>("grpClearDegree", this);
    bitbtnClearDegree = NewControl<QPushButton>("bitbtnClearDegree", grpClearDegree);
    bitbtnCloseInStatus = NewControl<QPushButton>("bitbtnCloseInStatus", this);

    LoadButtonGlyph(bitbtnSaveDelay, QStringLiteral("SAVE.bmp"));
    LoadButtonGlyph(bitbtnSaveRate, QStringLiteral("SAVE.bmp"));
    LoadButtonGlyph(bitbtnRefreshRate, QStringLiteral("Refresh.bmp"));
    LoadButtonGlyph(bitbtnCloseInStatus, QStringLiteral("Close.bmp"));

    // QComboBox::activated comes only from a choice of the user, so setting the list from code
    // does not start a read of the meter.
    connect(cboDeviceInStatus, &QComboBox::activated, this, [this] { cboDeviceInStatusClick(); });
    // QLineEdit::textEdited is not sent for setText, so the fallback that CheckTyped puts into the
    // field does not call this handler again. The same holds for editRate below.
    connect(editDelay, &QLineEdit::textEdited, this, [this] { editDelayChange(); });
    connect(bitbtnSaveDelay, &QPushButton::clicked, this, [this] { bitbtnSaveDelayClick(); });
    connect(bitbtnClearDegree, &QPushButton::clicked, this, [this] { bitbtnClearDegreeClick(); });
    connect(editRate, &QLineEdit::textEdited, this, [this] { editRateChange(); });
    connect(bitbtnSaveRate, &QPushButton::clicked, this, [this] { bitbtnSaveRateClick(); });
    connect(bitbtnRefreshRate, &QPushButton::clicked, this, [this] { bitbtnRefreshRateClick(); });
    connect(bitbtnCloseInStatus, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TAmmeterStatusPage::SetCaptions()
{
    // The captions of the page's controls come with its layout file.
}

void TAmmeterStatusPage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    cboDeviceInStatus->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{editDelay, bitbtnSaveDelay, editRate, bitbtnSaveRate,
                                                            bitbtnClearDegree})
        control->setEnabled(enabled && modify);
    // Reading the rate changes nothing in the meter, so refreshing needs no modify right, unlike
    // the controls above.
    bitbtnRefreshRate->setEnabled(enabled);
}

void TAmmeterStatusPage::ShowMeterAnswers(bool answers)
{
    // The answer state is noted in both cases, but only a silent meter has its values cleared;
    // those of an answering meter come through the Show methods.
    NoteRefreshAnswered(this, answers);
    if (answers)
        return;
    // What the meter said before is no measurement of now.
    for (const auto* row : {&lblU, &lblI, &lblW, &lblWOfNoUsed, &lblWOfView, &lblFactor, &lblD, &lblDOfNoUsed})
        for (QLabel* value : *row)
            value->clear();
    lblFreqValue->clear();
}

std::optional<TDeviceAddress> TAmmeterStatusPage::ChosenMeter() const
{
    return ListedDeviceAddress(cboDeviceInStatus->currentText(), 2);
}

void TAmmeterStatusPage::Entered()
{
    if (cboDeviceInStatus->currentText().trimmed().isEmpty())
        return;
    // The delay is kept in milliseconds and edited in whole seconds: 5000 shows as 5.
    editDelay->setText(QString::number(AmmeterDelayMs / 1000));
    ShowRate();
}

void TAmmeterStatusPage::ShowRate()
{
    // The shared rate itself is corrected and not just its display, so the maximum degrees and the
    // fallback of a mistyped rate also start from 1: the label shows 1,000,000 and not 0.
    if (AmmeterRate <= 0)
        AmmeterRate = 1;
    editRate->setText(QString::number(AmmeterRate));
    lblMaxDegreeValue->setText(AmmeterMaxDegreeText(AmmeterRate));
}

// Unlike ChosenMeter, which stays silent, this tells the user that no meter is chosen; the button
// handlers call it before anything else.
bool TAmmeterStatusPage::IsMeterChosen()
{
    if (ChosenMeter())
        return true;
    ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
    return false;
}

// The caller must stop on false, since the field then holds the fallback and not what the user
// typed. With a last known rate of 40, typing 2000 is refused and the field goes back to 40,
// selected so that the next key replaces it.
bool TAmmeterStatusPage::CheckTyped(QLineEdit* edit, int minimum, int maximum, qint64 fallback, bool show)
{
    if (IsNumericOrNA(edit->text(), true, minimum, maximum, show))
        return true;
    edit->setText(QString::number(fallback));
    edit->setFocus();
    edit->selectAll();
    return false;
}

// ---- The replies --------------------------------------------------------------------------------------------

void TAmmeterStatusPage::MeterAnswered()
{
    // An answer that comes late, after the poll said the meter does not answer, is the meter's own: it shows, and the
    // page no longer says that the meter is silent.
    NoteRefreshAnswered(this, true);
}

void TAmmeterStatusPage::ShowVoltages(const std::array<QString, 3>& texts)
{
    MeterAnswered();
    ShowTexts(lblU, texts);
    // Voltages come for three phases only; the total column gets a fixed text, which also puts it
    // back after ShowMeterAnswers has cleared the row.
    lblU[3]->setText(QStringLiteral("N/A"));
}

void TAmmeterStatusPage::ShowCurrents(const std::array<QString, 3>& texts)
{
    MeterAnswered();
    ShowTexts(lblI, texts);
    // As with the voltages, the reply has no total, so the fourth label is filled here.
    lblI[3]->setText(QStringLiteral("-"));
}

void TAmmeterStatusPage::ShowPowers(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive,
                                    const TAmmeterPhaseTexts& apparent)
{
    MeterAnswered();
    ShowTexts(lblW, active);
    ShowTexts(lblWOfNoUsed, reactive);
    ShowTexts(lblWOfView, apparent);
}

void TAmmeterStatusPage::ShowPowerFactors(const TAmmeterPhaseTexts& texts)
{
    MeterAnswered();
    ShowTexts(lblFactor, texts);
}

void TAmmeterStatusPage::ShowEnergies(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive)
{
    MeterAnswered();
    ShowTexts(lblD, active);
    ShowTexts(lblDOfNoUsed, reactive);
}

void TAmmeterStatusPage::ShowFrequency(const QString& text)
{
    MeterAnswered();
    lblFreqValue->setText(text);
}

// ---- The handlers -------------------------------------------------------------------------------------------

void TAmmeterStatusPage::cboDeviceInStatusClick()
{
    // An entry that names no meter ends the choice without a message, before the host is asked or
    // told anything.
    const std::optional<TDeviceAddress> meter = ChosenMeter();
    if (!meter)
        return;
    // A meter without live values has the window leave this page, and nothing of it is asked for.
    if (!host_.KeepsPageForMeter(this, cboDeviceInStatus->currentText()))
        return;
    // Comes after the host has agreed to keep this page and before the read, so later clear and
    // rate actions go to the meter chosen here.
    host_.TakeDevice(cboDeviceInStatus->currentText().trimmed(), meter->SubNetID, meter->DeviceID);
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    // The rate shown is the chosen meter's, never the one read before.
    if (ReadAmmeterRate(meter->SubNetID, meter->DeviceID, 0))
        ShowRate();
}

void TAmmeterStatusPage::editDelayChange()
{
    // An empty field is let through, so the user can delete the old number before typing a new
    // one; the save handler does the check again.
    if (!editDelay->text().isEmpty())
        CheckTyped(editDelay, AmmeterDelayMinSeconds, AmmeterDelayMaxSeconds, AmmeterDelayMs / 1000, true);
}

void TAmmeterStatusPage::bitbtnSaveDelayClick()
{
    // The checks run from left to right and stop at the first refusal, so a missing meter is
    // reported before the number is looked at. The range check is repeated because an empty field
    // passes editDelayChange.
    if (!IsMeterChosen() || !CanModify()
        || !CheckTyped(editDelay, AmmeterDelayMinSeconds, AmmeterDelayMaxSeconds, AmmeterDelayMs / 1000, true))
        return;
    const int seconds = editDelay->text().trimmed().toInt();
    const bool saved = SaveAmmeterPollDelay(seconds);
    ShowMessageBox(saved ? GetLanguageText("frmAmmeter", "00030") : GetLanguageText("frmAmmeter", "00031"),
                   host_.Caption());
    // The running poll keeps its interval; the next window takes the new one.
    if (saved)
        AmmeterDelayMs = seconds * 1000;
}

void TAmmeterStatusPage::bitbtnClearDegreeClick()
{
    if (!IsMeterChosen() || !CanModify())
        return;
    // The question comes before the hourglass and the busy guard, so neither is active while the
    // user is deciding, and a refusal sends nothing.
    if (!AskYesNo(host_.Window(), GetLanguageText("frmAmmeter", "00032"), host_.Caption()))
        return;
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    // The address is the one the host was last given through TakeDevice; the list was only checked
    // for naming a meter.
    const bool cleared = ClearAmmeterDegree(host_.AmmeterCurSubNetID(), host_.AmmeterCurDeviceID(), 0);
    ShowMessageBox(cleared ? GetLanguageText("frmAmmeter", "00034") : GetLanguageText("frmAmmeter", "00033"),
                   host_.Caption());
}

void TAmmeterStatusPage::editRateChange()
{
    if (!editRate->text().isEmpty())
        CheckTyped(editRate, RateMin, RateMax, AmmeterRate, true);
}

void TAmmeterStatusPage::bitbtnSaveRateClick()
{
    // Checks again for the same reason as the delay: editRateChange lets an empty field pass.
    if (!IsMeterChosen() || !CanModify() || !CheckTyped(editRate, RateMin, RateMax, AmmeterRate, true))
        return;
    // CheckTyped has limited the number to 1 to 1000, so it fits into 16 bits.
    const quint16 rate = quint16(editRate->text().trimmed().toInt());
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    bitbtnSaveRate->setEnabled(false);
    // The address is taken once, so the write and the read that follows it go to the same meter.
    const quint8 subNetID = host_.AmmeterCurSubNetID();
    const quint8 deviceID = host_.AmmeterCurDeviceID();
    const bool written = ModifyAmmeterRate(subNetID, deviceID, rate, 0);
    if (written) {
        // Stored before the meter is read again: if that read brings nothing, ShowRate still shows
        // the rate just written.
        AmmeterRate = rate;
        // What the meter keeps now is shown.
        ReadAmmeterRate(subNetID, deviceID, 0);
        ShowRate();
    }
    ShowMessageBox(written ? GetLanguageText("frmAmmeter", "00030") : GetLanguageText("frmAmmeter", "00031"),
                   host_.Caption());
    // Reached whether or not the write succeeded. The right is asked again instead of simply
    // enabling the button.
    bitbtnSaveRate->setEnabled(CanModify());
}

void TAmmeterStatusPage::bitbtnRefreshRateClick()
{
    if (!IsMeterChosen())
        return;
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    // The field is redrawn only after a successful read; otherwise it keeps its text and the user
    // gets a message.
    if (ReadAmmeterRate(host_.AmmeterCurSubNetID(), host_.AmmeterCurDeviceID(), 0))
        ShowRate();
    else
        ShowMessageBox(GetLanguageText("frmAmmeter", "00035"), host_.Caption());
}
