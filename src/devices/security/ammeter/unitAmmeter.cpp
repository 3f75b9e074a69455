/*
 * Builds the energy meter editor window and keeps its pages on one shared meter. A meter arrives
 * from the main window or from a page's list; the host stores its text and address, picks the tabs
 * that suit its type and brings each page to it when that page is entered. A timer reads the
 * status page's meter, or the application page's period energies, while the window is active and
 * idle. Replies come back through the link interfaces and are passed on to the page that shows
 * them. User requests mark the host busy, which holds off polling, a new meter and closing.
 */
#include "devices/security/ammeter/unitAmmeter.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/security/ammeter/UnitAmmeterPeriod.h"
#include "devices/security/ammeter/unitAmmeterAdjustPage.h"
#include "devices/security/ammeter/unitAmmeterAlarmPage.h"
#include "devices/security/ammeter/unitAmmeterApplicationPage.h"
#include "devices/security/ammeter/unitAmmeterDevicePage.h"
#include "devices/security/ammeter/unitAmmeterStatusPage.h"
#include "devices/security/ammeter/unitAmmeterVoltageArea.h"
#include "devices/security/ammeter/zanAmmeterDelayStore.h"
#include "devices/security/ammeter/zanAmmeterPoll.h"
#include "devices/security/ammeter/zanAmmeterTypes.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanPageRefresh.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

TfrmAmmeter::TfrmAmmeter(QWidget* owner) : TZanFormOf<QWidget>(owner, AmmeterEditorFormName)
{
    // Closing frees the window, so whatever may outlive a waiting read has to hold it through a
    // QPointer, as Timer1Timer does.
    setAttribute(Qt::WA_DeleteOnClose);
    page = NewControl<QTabWidget>("page", this);
    tabsheetDevice = new TAmmeterDevicePage(*this, page);
    tabsheetStatusInfo = new TAmmeterStatusPage(*this, page);
    TabSheetapplication = new TAmmeterApplicationPage(*this, page);
    RefreshesByItself(tabsheetStatusInfo, tabsheetStatusInfo->lblStatusNoAnswer);
    RefreshesByItself(TabSheetapplication, TabSheetapplication->lblPeriodsNoAnswer);
    tabsheetAdust = new TAmmeterAdjustPage(*this, page);
    // Built before the alarm page, whose constructor takes a reference to it. It sits on the
    // device page and has no tab of its own.
    grpVoltageArea = new TAmmeterVoltageArea(*this, tabsheetDevice);
    tabExtraSet = new TAmmeterAlarmPage(*this, *grpVoltageArea, page);
    // Hidden until TakeDeviceType or KeepsPageForMeter meets a voltage-monitoring meter, the one
    // type that has this page.
    page->setTabVisible(page->indexOf(tabExtraSet), false);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    CreateForm();
    LoadFormIconIfExists(this, QStringLiteral("Ammeter.ico"));
    // The stored delay is in seconds and the timer counts milliseconds, so a delay of 5 becomes
    // 5000. With the database closed AmmeterDelayMs keeps the value it had.
    if (PublicConnection.isOpen())
        AmmeterDelayMs = ReadAmmeterPollDelay() * 1000;
    FillDeviceLists();
    page->setCurrentIndex(0);
    // Set before the signal is connected: pageChange takes shownPage_ for the page being left, and
    // adding the tabs or choosing the first one must not run it on a half-built window.
    shownPage_ = page->currentWidget();
    connect(page, &QTabWidget::currentChanged, this, [this](int index) { pageChange(index); });
    tabsheetDevice->SetControlsEnabled(true);
    tabsheetStatusInfo->SetControlsEnabled(true);
    TabSheetapplication->SetControlsEnabled(true);
    tabsheetAdust->SetControlsEnabled(true);
    grpVoltageArea->SetControlsEnabled(true);
    tabExtraSet->SetControlsEnabled(true);
    StartPolling();
}

TfrmAmmeter::~TfrmAmmeter()
{
    // The pages go one by one: a tab change on the way must not reach a page already gone.
    disconnect(page, nullptr, this, nullptr);
}

void TfrmAmmeter::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAmmeter", "00000"));
    // Tabs are looked up by their widget, so the captions stay right if the order of the pages in
    // the constructor changes.
    page->setTabText(page->indexOf(tabsheetDevice), GetLanguageText("frmSensorTouchPoint", "03318"));
    page->setTabText(page->indexOf(tabsheetStatusInfo), GetLanguageText("frmAmmeter", "00021"));
    tabsheetDevice->SetCaptions();
    page->setTabText(page->indexOf(TabSheetapplication), GetLanguageText("frmAmmeter", "00036"));
    page->setTabText(page->indexOf(tabsheetAdust), GetLanguageText("frmAmmeter", "00046"));
    tabsheetStatusInfo->SetCaptions();
    TabSheetapplication->SetCaptions();
    tabsheetAdust->SetCaptions();
    page->setTabText(page->indexOf(tabExtraSet), GetLanguageText("frmAmmeter", "00076"));
    grpVoltageArea->SetCaptions();
    tabExtraSet->SetCaptions();
}

// Refills the device list of each of the five pages and then looks for the text that was chosen
// before, so a refill does not lose the user's meter while it is still listed. Does nothing while
// the database is closed.
void TfrmAmmeter::FillDeviceLists()
{
    if (!PublicConnection.isOpen())
        return;
    for (QComboBox* list :
         {tabsheetDevice->cboDeviceInDevice, tabsheetStatusInfo->cboDeviceInStatus, TabSheetapplication->cboDeviceInSys,
          tabsheetAdust->cboDeviceInAdjust, tabExtraSet->cboDeviceInextra}) {
        // The try block stands inside the loop so that a failure on one list does not keep the
        // others from being filled.
        try {
            const QString shown = list->currentText();
            TCachedQuery query;
            FillDeviceComboByAreaOnQuery(query, list, AmmeterDeviceArea, QString());
            list->setCurrentIndex(GetItemIndexIncboCtrl(list, shown, true, 0));
        } catch (...) {
            // A list that cannot be read stays as it is.
        }
    }
}

// Refuses a new meter while a user's request runs, since that request's handler is still working
// with the old one. The first parameter is not used.
void TfrmAmmeter::ReceiveValueFrmSrcForm(quint8, quint8 subNetID, quint8 deviceID, const QString& model)
{
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    try {
        FillDeviceLists();
        // The address is set before the page is switched, because leaving another tab runs
        // pageChange at once.
        curSubNetID_ = subNetID;
        curDeviceID_ = deviceID;
        page->setCurrentWidget(tabsheetDevice);
        ChooseDeviceItem(tabsheetDevice->cboDeviceInDevice, subNetID, deviceID, model);
        // The handler is called directly, because choosing the item in code is not a click by the
        // user.
        tabsheetDevice->cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmAmmeter.ReceiveValueFrmSrcForm)"));
    }
}

// The list text and the two address bytes describe one meter and are replaced together. Pages call
// this before anything that reads the current address, such as ReadRanges in TakeDeviceType.
void TfrmAmmeter::TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID)
{
    curDeviceText_ = deviceText;
    curSubNetID_ = subNetID;
    curDeviceID_ = deviceID;
}

// The type is held by the device page alone; the host keeps no copy that could go stale.
quint16 TfrmAmmeter::AmmeterCurDeviceType() const
{
    return tabsheetDevice->AmmeterCurDeviceType();
}

bool TfrmAmmeter::TakeDeviceType(quint16 deviceType)
{
    // The voltage-monitoring meter has no live status: its pages go and the poll stops until another meter;
    // its ranges and alarm page take their place.
    const bool monitor = deviceType == VoltageMonitorAmmeterType;
    // Pages are switched before the poll is started or stopped, so the tabs already suit the meter
    // when the next tick comes.
    ShowPagesOfType(deviceType);
    grpVoltageArea->SetVisible(monitor);
    if (!monitor) {
        StartPolling();
        return true;
    }
    Timer1->stop();
    // Reads from the current address, so TakeDevice must have run for this meter. The result tells
    // the caller whether the ranges were read; for other meters there is nothing to read here and
    // the answer is true.
    return grpVoltageArea->ReadRanges(curSubNetID_, curDeviceID_);
}

bool TfrmAmmeter::ShowPagesOfType(quint16 deviceType)
{
    const bool monitor = deviceType == VoltageMonitorAmmeterType;
    // The device page is not in this table, so it stays available for either type and can be
    // fallen back on when the shown page is hidden.
    return ShowModelPages(*page, {{tabsheetStatusInfo, !monitor},
                                  {TabSheetapplication, !monitor},
                                  {tabsheetAdust, !monitor},
                                  {tabExtraSet, monitor}});
}

// Called by a page whose list got a new meter, before it calls TakeDevice. False means the meter's
// type has moved the user to another page, and the caller must then leave the meter to that page,
// as cboDeviceInAdjustClick does.
bool TfrmAmmeter::KeepsPageForMeter(QWidget* shownPage, const QString& deviceText)
{
    curDeviceText_ = deviceText.trimmed();
    // The device page, entered as a click enters it, takes the meter from the list of the page left.
    if (ShowPagesOfType(ListedDeviceType(deviceText)))
        EnterShownPage(*page);
    return IsShownPage(shownPage);
}

TTargetGridRows TfrmAmmeter::TargetGridRows(TTargetCallerGrid grid) const
{
    // A grid other than Objects has no rows in this window, so the editor gets an empty set.
    return grid == TTargetCallerGrid::Objects ? tabExtraSet->TargetRows() : TTargetGridRows{};
}

void TfrmAmmeter::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    // Rows meant for another grid are dropped without a message.
    if (grid == TTargetCallerGrid::Objects)
        tabExtraSet->TakeTargetRows(rows, columns);
}

void TfrmAmmeter::StartPolling()
{
    // Starting a running QTimer begins its interval anew, so choosing meters in quick succession
    // would keep putting the next read off.
    if (Timer1->isActive())
        return;
    // A delay of zero or less would make the timer fire without pause or not start, so the
    // first-delay constant is used instead, turned into milliseconds.
    Timer1->start(AmmeterDelayMs > 0 ? AmmeterDelayMs : AmmeterFirstDelaySeconds * 1000);
}

void TfrmAmmeter::pageChange(int index)
{
    const auto listOf = [this](QWidget* shown) -> QComboBox* {
        if (shown == tabsheetDevice)
            return tabsheetDevice->cboDeviceInDevice;
        if (shown == tabsheetStatusInfo)
            return tabsheetStatusInfo->cboDeviceInStatus;
        if (shown == TabSheetapplication)
            return TabSheetapplication->cboDeviceInSys;
        if (shown == tabsheetAdust)
            return tabsheetAdust->cboDeviceInAdjust;
        if (shown == tabExtraSet)
            return tabExtraSet->cboDeviceInextra;
        return nullptr;
    };
    // shownPage_ still names the page being left here. An empty list there must not wipe the
    // current meter, so its text is taken only when there is some.
    if (QComboBox* left = listOf(shownPage_); left && !left->currentText().trimmed().isEmpty())
        curDeviceText_ = left->currentText().trimmed();
    // QTabWidget::widget gives null for an index of -1; listOf then finds no list and the change
    // ends below.
    shownPage_ = page->widget(index);
    QComboBox* list = listOf(shownPage_);
    if (!list)
        return;
    // The click handler runs only when the entered page's list shows another meter. Going back and
    // forth between pages on one meter therefore does not take the meter anew each time.
    if (list->currentText().trimmed().compare(curDeviceText_, Qt::CaseInsensitive) != 0) {
        list->setCurrentIndex(GetItemIndexIncboCtrl(list, curDeviceText_, true, 0));
        if (shownPage_ == tabsheetDevice)
            tabsheetDevice->cboDeviceInDeviceClick();
        else if (shownPage_ == tabsheetStatusInfo)
            tabsheetStatusInfo->cboDeviceInStatusClick();
        else if (shownPage_ == TabSheetapplication)
            TabSheetapplication->cboDeviceInSysClick();
        else if (shownPage_ == tabsheetAdust)
            tabsheetAdust->cboDeviceInAdjustClick();
    }
    // The alarm page shows the ranges as the device page holds them now, and reads the present voltages.
    if (shownPage_ == tabExtraSet)
        tabExtraSet->cboDeviceInextraClick();
    // Comes last, after the list has been brought to the current meter, and runs on each entry
    // even if the meter did not change.
    if (shownPage_ == tabsheetStatusInfo)
        tabsheetStatusInfo->Entered();
}

void TfrmAmmeter::Timer1Timer()
{
    // A read the installer stopped here ends the polling too, until he reads again.
    if (QApplication::activeWindow() != this || IsBusy() || polling_ || IsRequestPending() || IsRefreshHeld(this))
        return;
    // The application page's tick reads its periods' energies again.
    if (page->currentWidget() == TabSheetapplication && page->isTabVisible(page->indexOf(TabSheetapplication))) {
        // Events still run while a read waits, so the timer can fire again in the middle of it;
        // this flag makes that tick return at once.
        polling_ = true;
        const QPointer<TfrmAmmeter> self(this);
        // The function passed in is the stop test. It turns false when the window is gone or
        // Timer1 has stopped, which both closing and choosing a voltage-monitoring meter bring
        // about.
        TabSheetapplication->PollPeriodEnergies([self] { return self && self->Timer1->isActive(); });
        if (self)
            self->polling_ = false;
        return;
    }
    if (page->currentWidget() != tabsheetStatusInfo || !page->isTabVisible(page->indexOf(tabsheetStatusInfo)))
        return;
    const std::optional<TDeviceAddress> meter = tabsheetStatusInfo->ChosenMeter();
    if (!meter)
        return;
    polling_ = true;
    // The window may close and go while a read waits: the chain asks before each read, and nothing of the
    // window is touched afterwards unless it is still there.
    const QPointer<TfrmAmmeter> self(this);
    const TPollRead read =
        RunAmmeterStatusPoll(meter->SubNetID, meter->DeviceID, [self] { return self && self->Timer1->isActive(); });
    if (!self)
        return;
    polling_ = false;
    // An interrupted read says nothing about the meter, so the page keeps what it shows. Any other
    // outcome is passed on as answered or not answered.
    if (read != TPollRead::Interrupted)
        tabsheetStatusInfo->ShowMeterAnswers(read == TPollRead::Answered);
}

void TfrmAmmeter::EnterBusy()
{
    // Must be paired with LeaveBusy. In between, ReceiveValueFrmSrcForm refuses a new meter,
    // Timer1Timer skips its ticks and closeEvent holds the window open.
    busy_.Enter(page);
}

void TfrmAmmeter::LeaveBusy()
{
    busy_.Leave(page);
}

void TfrmAmmeter::closeEvent(QCloseEvent* event)
{
    // A user's read or write runs inside one of the pages' handlers: the window must not be freed under it. A
    // poll's read is no such handler: it ends with the timer.
    CloseUnlessBusy(this, event, IsBusy(), Caption());
    // A refused close must leave the polling as it was. After an accepted one the stopped timer
    // also ends a poll chain that is still waiting, through its stop test.
    if (event->isAccepted())
        Timer1->stop();
}

void TfrmAmmeter::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmAmmeter::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void TfrmAmmeter::ShowAmmeterVoltages(const std::array<QString, 3>& texts, bool onAlarmPage)
{
    // The 899's voltages belong to its alarm page.
    if (onAlarmPage)
        tabExtraSet->ShowVoltages(texts);
    else
        tabsheetStatusInfo->ShowVoltages(texts);
}

void TfrmAmmeter::ShowAmmeterDateTime(const TSecurityDateTime& clock)
{
    TabSheetapplication->ShowDateTime(clock);
}

void TfrmAmmeter::ShowAmmeterAdjustedVoltage(const QString& text, const QString& phase)
{
    // The text is used for more than display: the page's AutoAdjust reads it back as the measured
    // value.
    tabsheetAdust->ShowAdjustedVoltage(text, phase);
}

void TfrmAmmeter::ShowAmmeterAdjustedCurrent(const QString& text, const QString& phase)
{
    tabsheetAdust->ShowAdjustedCurrent(text, phase);
}

void TfrmAmmeter::ShowAmmeterAdjustResult(int registerNo, const QString& text)
{
    tabsheetAdust->ShowAdjustResult(registerNo, text);
}

void TfrmAmmeter::ShowAmmeterPowerFactors(const TAmmeterPhaseTexts& texts)
{
    tabsheetStatusInfo->ShowPowerFactors(texts);
}

void TfrmAmmeter::ShowAmmeterCurrents(const std::array<QString, 3>& texts)
{
    tabsheetStatusInfo->ShowCurrents(texts);
}

void TfrmAmmeter::ShowAmmeterPowers(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive,
                                    const TAmmeterPhaseTexts& apparent)
{
    tabsheetStatusInfo->ShowPowers(active, reactive, apparent);
}

void TfrmAmmeter::ShowAmmeterFrequency(const QString& text)
{
    tabsheetStatusInfo->ShowFrequency(text);
}

void TfrmAmmeter::ShowAmmeterEnergies(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive)
{
    tabsheetStatusInfo->ShowEnergies(active, reactive);
}

void RegisterAmmeterEditor()
{
    RegisterAmmeterPeriodDialog();
    // The caller receives a plain pointer, but the window frees itself when it is closed.
    RegisterFormFactory(AmmeterEditorFormName, [](QWidget* owner) -> QWidget* { return new TfrmAmmeter(owner); });
    RegisterDeviceEditor({AmmeterDeviceArea},
                         {.FormName = AmmeterEditorFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // A window of any other class is left alone. The leading 1 fills
                                  // the parameter that ReceiveValueFrmSrcForm ignores.
                                  if (auto* editor = dynamic_cast<TfrmAmmeter*>(window))
                                      editor->ReceiveValueFrmSrcForm(1, device.SubNetID, device.DeviceID,
                                                                     device.Model);
                              },
                          .ShowNormal = true,
                          .BringToFront = true});
}
