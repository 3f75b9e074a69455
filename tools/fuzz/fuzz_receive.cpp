// Fuzz target of everything a peer on the bus can make the program read: datagrams through the receive
// tests, serial byte streams through the frame assembler, frames through the dispatcher (with and without the
// CRC check, inside and outside a waiting request, with the windows open or closed), and one reply unit per
// input: a family's reply entry (the dimmer family's also with the contexts of its pages and its windows open,
// the panel family's also with the contexts and echo values of its requests, the area-30 sensors' also as either
// sensor type with its window open or closed, the timer family's with every context of its requests, its echo
// values and its windows open or closed, the logic family's as every logic model with its block contexts, raw
// mode on and off, its echo numbers and its window open or closed, the IR unit with the echo values of its
// requests and its windows open or closed, the area-24 converters' as every converter type with its contexts, its
// echo numbers and its window open or closed, inside a waiting read or not), a store of read replies, one of the dimmer family's decoders, or the
// display of remark, MAC and network replies. Built with libFuzzer, AddressSanitizer and
// UndefinedBehaviorSanitizer (cmake -DTAVIX_FUZZ=ON with clang); scripts/run-fuzz.sh runs it.
//
// Input: byte 0 picks the path, byte 1 sets the reply state and the open windows, the rest is the data; on the
// reply-unit path the data's first byte picks the unit. The database is made once; after an input that wrote
// to it, the working tables are emptied again.
//
// With TAVIX_FUZZ_SEEDS=<folder> the target writes seeds for every reply unit and every registered family's
// device area into the folder and ends; with TAVIX_FUZZ_REPLY_UNITS=<file> also one for every code of every unit
// that tools/fuzz/gather-reply-codes.sh --units wrote into the file.

#include "comm/transport/zanBusTransport.h"
#include "comm/transport/zanCommState.h"
#include "comm/dispatch/zanCommWindows.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "comm/dispatch/zanDispatcher.h"
#include "app/families/zanFamilies.h"
#include "ui/forms/zanForm.h"
#include "comm/frames/zanFrame.h"
#include "devices/panel/protocol/zanPanelTestReplies.h"
#include "devices/dimmer/load/zanViewLoadPstLink.h"
#include "devices/dimmer/protocol/zanPowerOnResumeStore.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "mainwindow/zanReplyDisplay.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/transport/zanSerialAssembler.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/dimmer/pages/unitQueControlLink.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitRecQueChnsInfo.h"
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"
#include "devices/dimmer/protocol/unitRecQueFire.h"
#include "devices/dimmer/protocol/unitRecQueGroup96.h"
#include "devices/dimmer/load/unitRecQueLoad.h"
#include "devices/dimmer/load/unitRecQueLoadWarn.h"
#include "devices/dimmer/protocol/unitRecQueScene.h"
#include "devices/dimmer/protocol/unitRecQueDistribute.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitRecUDPconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/zanDimmerReplyLinks.h"
#include "devices/panel/protocol/zanPanelKeyTargets.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/sensor/area30/protocol/UnitSenHRe.h"
#include "devices/sensor/area30/protocol/zanSensorHLinks.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerAskedItem.h"
#include "devices/timer/protocol/zanTimerReplyFrame.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "foundation/text/zanMessage.h"
#include "familylinks/zanUniversalSwitchStatus.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/zanMenuWindowLinks.h"
#include "ui/forms/zanInstallUiLinks.h"
#include "tools/fuzz/FuzzAudioReply.h"
#include "tools/fuzz/FuzzConverterReply.h"
#include "tools/fuzz/FuzzIRReply.h"
#include "tools/fuzz/FuzzLogicReply.h"
#include "familylinks/zanSecurityWindowLinks.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "tools/fuzz/FuzzSensorReply.h"
#include "tools/fuzz/FuzzUnitSeeds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <cstddef>
#include <dlfcn.h>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace {

class TFuzzClock final : public IReplyWaitClock {
public:
    qint64 NowMs() override { return now; }
    void Pass() override
    {
        ++now;
        if (OnPass) {
            auto action = std::move(OnPass);
            OnPass = nullptr;
            action();
        }
    }
    qint64 now = 0;
    std::function<void()> OnPass;
};

// A window the dispatcher can reach, open while it carries its form name.
template <typename TLink>
class TFuzzForm : public TZanFormOf<QWidget>, public TLink {
public:
    explicit TFuzzForm(const QString& formName) : TZanFormOf<QWidget>(nullptr, formName), name_(formName) {}
    void SetOpen(bool open) { setObjectName(open ? name_ : QStringLiteral("closed")); }

private:
    QString name_;
};

int fuzzIndex = 0;   // the search index and the load view's channel, from the input

struct TFuzzMain final : TFuzzForm<IMainWindowLink> {
    // No on-line list: a list widget would load fonts, which the font caches keep for good.
    TFuzzMain() : TFuzzForm(MainFormName) {}
    void SetStatusPanel(int, const QString&) override {}
    bool IsActiveForm() const override { return true; }
    bool RefreshOnLineDeviceList(bool, quint8, quint8) override { return true; }
};
struct TFuzzTest final : TFuzzForm<ITestWindowLink> {
    TFuzzTest() : TFuzzForm(TestFormName) {}
    TTestWindowOptions Options() const override { return TestOptions; }
    void AppendLogLine(const QString&) override {}
    TTestWindowOptions TestOptions;
};
struct TFuzzSearch final : TFuzzForm<ISearchWindowLink> {
    TFuzzSearch() : TFuzzForm(SearchFormName) {}
    int AdvSearchIndex() const override { return fuzzIndex; }
};
struct TFuzzAddressManagement final : TFuzzForm<IAddressManagementLink> {
    TFuzzAddressManagement() : TFuzzForm(AddressManagementFormName) {}
    bool IsExistInLsv(quint8, quint8, const QString&, const QString&) override { return false; }
    void AddDeviceRow(quint8, quint8, const QString&, const QString&, const QString&) override {}
};
struct TFuzzSetAddress final : TFuzzForm<ISetAddressLink> {
    TFuzzSetAddress() : TFuzzForm(SetAddressFormName) {}
    void ShowReadAddress(quint8, quint8) override {}
};
struct TFuzzViewLoadPst final : TFuzzForm<IViewLoadPstLink> {
    TFuzzViewLoadPst() : TFuzzForm(ViewLoadPstFormName) {}
    QString ChannelText() const override { return QString::number(fuzzIndex); }
    void ShowChannelRemark(const QString&) override {}
    void SetTestedDevice(quint8, quint8) override {}
};
struct TFuzzUniversalSwitch final : TFuzzForm<IUniversalSwitchLink> {
    TFuzzUniversalSwitch() : TFuzzForm(UniversalSwitchFormName) {}
    QColor SwitchShapeColor(int switchNo) const override { return switchNo % 2 ? Qt::green : Qt::gray; }
    void ShowUniversalSwitchStatus(quint8, quint8) override {}
};
struct TFuzzRestoreDialog final : TFuzzForm<ISetPowerOnResumeQueLink> {
    TFuzzRestoreDialog() : TFuzzForm(QStringLiteral("frmSetPowerOnResumeQue")) {}
    QString MaxZoneText() const override { return QString::number(fuzzIndex * 100); }
    int QueRowCount() const override { return rows; }
    void SetQueRowCount(int count) override { rows = count; }
    QString QueCell(int, int row) const override { return row % 2 ? QStringLiteral("x") : QString(); }
    void SetQueCell(int, int, const QString&) override {}
    int rows = 0;
};

// The timer editor and the sunrise view: the monitor page as the input says, what they are given dropped.
struct TFuzzTimerEditor final : TFuzzForm<ITimerEditorLink> {
    TFuzzTimerEditor() : TFuzzForm(TimerEditorFormName) {}
    void ShowDeviceClock(const TTimerDeviceClock&) override {}
    void ShowLocation(const TTimerLocationView&) override {}
    bool IsMonitorPageCurrent() const override { return true; }
    bool HasMonitorDeviceAndChannel() const override { return true; }
    bool IsMonitorChannelOff() const override { return fuzzIndex == 3; }
    int MonitorChannel() const override { return fuzzIndex; }
    int MonitorMode() const override { return fuzzIndex; }
    int MonitorSensorGroup() const override { return fuzzIndex - 1; }
    bool IsMonitorModePresent(int mode) const override { return (mode + fuzzIndex) % 2 == 0; }
    void SetMonitorChannelImage(int, int) override {}
    void SetMonitorRootText(const QString&) override {}
    int MonitorModeNodeImage(int node) const override { return node % 8; }
    void SetMonitorModeNodeImage(int, int) override {}
    QStringList MonitorModeChildTexts(int node) const override
    {
        return QStringList(node % 5, QStringLiteral("(%1)").arg(node % 6));
    }
    void SetMonitorModeChildImage(int, int, int) override {}
    void ShowMonitorSensors(const std::vector<TTimerMonitorSensorLine>&) override {}
};
struct TFuzzSunriseView final : TFuzzForm<ISunriseViewLink> {
    TFuzzSunriseView() : TFuzzForm(SunriseViewFormName) {}
    void ShowSunTimes(const QString&, const QString&) override {}
};

// What the dimmer family's windows answer when a decoder reads one of their controls: texts chosen by the input.
QString fuzzText;

// The dimmer editor, found by its Hint and the replying device's area.
struct TFuzzQueControl final : TFuzzForm<IQueControlLink> {
    TFuzzQueControl() : TFuzzForm(QString::fromLatin1(QueControlFormName)) {}
    void Place(bool open, int deviceArea)
    {
        SetOpen(open);
        SetHint(open ? QString::fromLatin1(QueControlFormName) : QString());
        SetTag(deviceArea);
    }
    void AdvanceGauge() override {}
    void SetGaugeFull() override {}
    void AddMemoLine(const QString&) override {}
    void SetZoneWithSeries(quint8) override {}
    quint16 CurChnsRow() const override { return quint16(fuzzIndex); }
    quint16 CurGridRow() const override { return quint16(fuzzIndex); }
    int SceneRowOf(int scene) const override { return scene - int(fuzzIndex % 4); }
    quint8 CurDeviceArea() const override { return quint8(Tag()); }
    void SetSeriesListed(quint8) override {}
    std::optional<int> ShownZone(TQuePage) const override { return TextToInt(fuzzText); }
    QString ShownDevice(TQuePage) const override { return fuzzText; }
    // Every page shown: the typed results reach a view that takes them all.
    IQueResultView* ShownPageView(TQuePage) override { return &shownPage; }

private:
    IQueResultView shownPage;
};

// Every other window a dimmer decoder writes into, under each of their names: the family's dialogs and
// monitors, and the windows of other families that its contexts name.
struct TFuzzQueDialog final : TFuzzForm<ILoadCheckLink>, IDeleteSeriesLink, IFreeRoomSeriesLink, ICopyQueLink,
                              IEditSeriesRemarkLink, IEditStepLink, IPanelKeyFunObjectLink, IKeyFunConfigZoneLink,
                              ICurtainSwitchGridLink, IDBToNetSeriesLink, IPanelKeyRemarkGridLink,
                              IRemoteSenderKeyRemarkLink, IAddNewSeriesLink, IResumeSeriesLink,
                              IChannelDialogView, IWiringTableView, ICircuitMonitorView {
    using TFuzzForm::TFuzzForm;
    void SetChannelValue(TLoadValue, int, const QString&) override {}
    QString ChannelValue(TLoadValue, int) const override { return fuzzText; }
    void SetPhaseVolts(int, const QString&) override {}
    QString PhaseVolts(int) const override { return fuzzText; }
    QString MonitoredDevice() const override { return fuzzText; }
    void SetTestStatus(const QString&) override {}
    void SetSeriesCounts(int, int) override {}
    void SetFreePlaces(int) override {}
    void ShowChannelRemark(int, const QString&) override {}
    void ShowLoadTypes(const std::vector<QString>&) override {}
    std::pair<std::optional<int>, std::optional<int>> ShownPositions() const override
    {
        return {TextToInt(fuzzText), int(fuzzIndex)};
    }
    void ShowWiring(int, const std::vector<int>&) override {}
    void ShowCircuitWarnings(int, const std::vector<TCircuitWarningRow>&) override {}
    void SetStateImage(int, const QString&) override {}
    void SetStatusColor() override {}
    void EnableStartLoadTest() override {}
    quint8 SeriesIndex() const override { return quint8(fuzzIndex); }
    void SetSeriesStatus(quint8) override {}
    void SetIsLastSeries(bool) override {}
    void SetIsReleased(bool) override {}
    void SetSeriesPlaces(quint8) override {}
    void SetSeriesRemark(const QString&) override {}
    void SetModeAndTotalSteps(quint8, quint8) override {}
    void ShowKeyFunObjectText(int, const QString&) override {}
    void SetModuleZoneCount(quint8) override {}
    void AddObjZoneItem(const QString&) override {}
    void SetFirstObjZoneItem(const QString&) override {}
    void SetObjQueRemark(const QString&) override {}
    void ShowSwitchRemark(int, const QString&) override {}
    void ShowSwitchTime(int, int, const QString&) override {}
    void SetSeriesStatus(const std::vector<quint8>&) override {}
    void ShowKeyRemark(int, const QString&) override {}
    void ShowRemoterKeyRemark(int, const QString&) override {}
};
constexpr const char* QueDialogNames[] = {
    "frmEditChnsLoadType", "frmEditChnsMaxLevel", "frmEditChnsLimit", "frmEditQueBright",
    "frmEditChnsDistributeTable", "frmEditDMXChnsLevel", "frmAddNewSeries", "frmResumeSeries", "frmDeleteSeries",
    "frmFreeRoomSeries", "frmCopyQue", "frmEditSeriesRemark", "frmEditStep", "frm6ChnsLoadCheck",
    "frm12ChnsLoadCheck", "frm24ChnsLoadCheck", "frmModifilyHuilu", "frmPanel", "frmEditPanelKeyFunConfig",
    "frmCurtainController", "frmDBToNet", "frmDMX", "frmRemoteSender"};

// Message boxes would wait for a click: the fuzz run drops them.
struct TFuzzMessages final : IMessageSink {
    void ShowMessage(const QString&, const QString&) override {}
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
    void ShowError(const QString&) override {}
};

// The two security module editors, which take the module clock and the newer editor's list targets.
struct TFuzzSecurityEditor final : TFuzzForm<ISecurityEditorLink> {
    using TFuzzForm::TFuzzForm;
    void ShowSecurityDateTime(const TSecurityDateTime&) override {}
};

// The energy meter editor, which takes every decoded meter value.
struct TFuzzAmmeterEditor final : TFuzzForm<IAmmeterEditorLink> {
    TFuzzAmmeterEditor() : TFuzzForm(AmmeterEditorFormName) {}
    void ShowAmmeterVoltages(const std::array<QString, 3>&, bool) override {}
    void ShowAmmeterPowerFactors(const TAmmeterPhaseTexts&) override {}
    void ShowAmmeterCurrents(const std::array<QString, 3>&) override {}
    void ShowAmmeterPowers(const TAmmeterPhaseTexts&, const TAmmeterPhaseTexts&, const TAmmeterPhaseTexts&) override {}
    void ShowAmmeterFrequency(const QString&) override {}
    void ShowAmmeterAdjustedVoltage(const QString&, const QString&) override {}
    void ShowAmmeterAdjustedCurrent(const QString&, const QString&) override {}
    void ShowAmmeterAdjustResult(int, const QString&) override {}
    void ShowAmmeterEnergies(const TAmmeterPhaseTexts&, const TAmmeterPhaseTexts&) override {}
    void ShowAmmeterDateTime(const TSecurityDateTime&) override {}
};

struct TFuzzWindows {
    TFuzzMain Main;
    TFuzzTest Test;
    TFuzzSearch Search;
    TFuzzAddressManagement AddressManagement;
    TFuzzSetAddress SetAddress;
    TFuzzViewLoadPst ViewLoadPst;
    TFuzzUniversalSwitch UniversalSwitch;
    TFuzzQueControl QueControl;
    TFuzzRestoreDialog RestoreDialog;
    TFuzzTimerEditor TimerEditor;
    TFuzzSunriseView SunriseView;
    TFuzzSecurityEditor SecurityModule{SecurityModuleFormName};
    TFuzzSecurityEditor NewSecurity{NewSecurityFormName};
    TFuzzAmmeterEditor Ammeter;
    std::vector<std::unique_ptr<TFuzzQueDialog>> QueDialogs;
};
TFuzzWindows* windows = nullptr;

TFuzzClock fuzzClock;

void OpenWindows(quint8 flags, const QByteArray& data)
{
    windows->Test.SetOpen(flags & 0x01);
    windows->Test.TestOptions.LogAll = flags & 0x02;
    windows->Test.TestOptions.LogCRC = !(flags & 0x02);
    windows->Test.TestOptions.OutputIPBR = flags & 0x02;
    windows->Test.TestOptions.Filter = TTestLogAddressFilter::NoLimit;
    windows->Search.SetOpen(flags & 0x04);
    const bool toolsOpen = flags & 0x08;
    windows->AddressManagement.SetOpen(toolsOpen);
    windows->SetAddress.SetOpen(toolsOpen);
    windows->ViewLoadPst.SetOpen(toolsOpen);
    windows->UniversalSwitch.SetOpen(toolsOpen);
    windows->RestoreDialog.SetOpen(toolsOpen);
    windows->TimerEditor.SetOpen(toolsOpen);
    windows->SunriseView.SetOpen(toolsOpen);
    windows->SecurityModule.SetOpen(toolsOpen);
    windows->NewSecurity.SetOpen(toolsOpen);
    windows->Ammeter.SetOpen(toolsOpen);
    // The security requests' areas as a routed frame's payload bytes 1 and 0 name them (or not), and a history
    // sized by the input's last byte.
    const bool securityEchoes = flags & 0x10;
    SecurityAreaNo = securityEchoes && data.size() > 10 ? quint8(data[10]) : 0;
    NewSecuAreaNo = securityEchoes && data.size() > 9 ? quint8(data[9]) : 0;
    HistoryContexts.resize(data.isEmpty() ? 0 : quint8(data.back()) % 8);
    // The meter's period table, empty or sized by its reader.
    AmmeterPeriods.resize(securityEchoes ? 12 : 0);
    for (const auto& dialog : windows->QueDialogs)
        dialog->SetOpen(toolsOpen);
    fuzzIndex = data.isEmpty() ? 0 : quint8(data.back()) % 4;
    static const QString texts[] = {QStringLiteral("1"), QStringLiteral("3-Hall"), QStringLiteral("1-2-F1"),
                                    QString(), QStringLiteral("x-"), QStringLiteral("65535"), QStringLiteral("-1")};
    fuzzText = texts[(data.isEmpty() ? 0 : quint8(data.front())) % std::size(texts)];
}

// ---- What an input may change, put back cheaply ---------------------------------------------------------------

std::vector<QString> workingTables;   // the tmp* tables of the schema

// The tables the current input wrote rows into, as SQLite's update hook names them: emptying 65 tables after
// every input that wrote anything cost more than the input itself. A delete of a whole table is not reported
// (SQLite empties it without visiting its rows), which leaves it as empty as the reset would.
QSet<QByteArray> writtenTables;

struct sqlite3;
using TUpdateHookCallback = void (*)(void*, int, const char*, const char*, long long);
using TUpdateHook = void* (*)(sqlite3*, TUpdateHookCallback, void*);

void NoteWrittenTable(void*, int, const char*, const char* table, long long)
{
    writtenTables.insert(QByteArray(table));
}

// Hooks the open project database; the hook is SQLite's, taken from the library the driver loaded.
void WatchWrittenTables()
{
    const QVariant handle = PublicConnection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        qFatal("the fuzz database is not an SQLite database");
    void* library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
    const auto hook = reinterpret_cast<TUpdateHook>(library ? dlsym(library, "sqlite3_update_hook")
                                                            : dlsym(RTLD_DEFAULT, "sqlite3_update_hook"));
    if (!hook)
        qFatal("SQLite's update hook is not found");
    hook(*static_cast<sqlite3* const*>(handle.constData()), &NoteWrittenTable, nullptr);
}

// The reply state a request would have set: the frame's own source as the expected one, so that the
// dispatcher's own handlers are reached, and a context code chosen by the flags.
void SetReplyState(quint8 flags, const QByteArray& frame)
{
    static const quint16 contexts[] = {0, 253, 350, 3000, 22, 23, 191, 192};
    const TFrameView view(frame);
    ResetReplyState();
    CurSubNetID = view.SourceSubNetID();
    CurDeviceID = view.SourceDeviceID();
    CurSubNetID2 = view.TargetSubNetID();
    CurDeviceID2 = view.TargetDeviceID();
    CheckSubNetID = view.SourceSubNetID();
    CheckDeviceID = view.SourceDeviceID();
    CurContextCode = contexts[((flags >> 4) & 0x03) | (flags & 0x80 ? 4 : 0)];
    IsSearchMode = flags & 0x40;
    CurTransferType = view.Payload(1) % 3;
    CurPacketNo = view.WordAt(11);
    CurMemAddress = qint32(view.Payload(3)) << 16 | qint32(view.Payload(4)) << 8 | view.Payload(5);
    CurSwitchNo = view.Payload(0);
    AdvSearchResults.assign(2, TAdvSearchResult{});
    // The families' reply entries answer only devices listed in tmpDevice: list the sender when its device ID
    // is even, so that both kinds of sender are seen.
    // The row goes again after the input (ResetWorkingTables).
    const bool senderListed = view.SourceDeviceID() % 2 == 0;
    if (senderListed)
        ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values (1, ?, ?, ?)"),
                {view.SourceSubNetID(), view.SourceDeviceID(), view.SourceDeviceType()});
    windows->QueControl.Place(flags & 0x08, view.SourceDeviceType() - 0x7000);
}

// Runs the action while a request of `op` with that payload waits (for op + 1).
void RunWhileWaiting(quint16 op, const QByteArray& payload, const std::function<void()>& action)
{
    fuzzClock.OnPass = action;
    TBusRequest request;
    request.Op = op;
    request.Payload = payload;
    request.SourceRule = TBusRequest::TSource::Unchanged;
    request.Tries = 1;
    request.TimeoutMs = 2;
    request.Busy = TBusyPolicy::Skip;
    RunBusRequest(request);
    fuzzClock.OnPass = nullptr;
}

// Dispatches the frame while a request waits for the reply that only a waiting request may take.
void DispatchWhileWaiting(const QByteArray& frame, quint16 awaitedReply)
{
    RunWhileWaiting(quint16(awaitedReply - 1), {}, [&frame] { DispatchFrame(frame, int(frame.size()), true); });
}

void FeedSerialStream(const QByteArray& stream, quint8 flags)
{
    ResetSerDataProcess();
    const int chunk = 1 + (flags & 0x0F);
    for (qsizetype at = 0; at < stream.size(); at += chunk)
        SerDataProcess(int(std::min<qsizetype>(chunk, stream.size() - at)),
                       reinterpret_cast<const quint8*>(stream.constData()) + at);
}

// The frame with a correct CRC over its bytes, so that it passes the check and reaches the handlers.
QByteArray WithValidCRC(QByteArray frame)
{
    if (frame.size() < 2)
        return frame;
    quint8 hi = 0;
    quint8 lo = 0;
    PackCRC(reinterpret_cast<const quint8*>(frame.constData()), int(frame.size()) - 2, hi, lo);
    frame[frame.size() - 2] = char(hi);
    frame[frame.size() - 1] = char(lo);
    return frame;
}

// The contexts of the dimmer family's requests, whose replies take their own way through its decoders.
constexpr quint16 DimmerContexts[] = {0,   1,   11,  12,  13,  14,  16,  17,  19,  20,  21,  50,  51,  52,  54,
                                      56,  57,  59,  60,  62,  66,  67,  89,  90,  91,  93,  94,  95,  99,  101,
                                      102, 103, 104, 105, 106, 130, 131, 133, 134, 137, 138, 139, 140, 141, 142,
                                      143, 144, 145, 146, 147, 148, 178, 179, 180, 182, 310, 400};

// The reply state of a dimmer page's request: a context of the family and the item the frame names.
void SetDimmerRequest(const QByteArray& frame, quint8 flags)
{
    const TFrameView view(frame);
    CurContextCode = DimmerContexts[(flags ^ quint8(frame.size())) % std::size(DimmerContexts)];
    QueReqZoneNo = view.Payload(flags & 0x01 ? 2 : 0);
    QueReqQueNo = flags & 0x01 ? view.WordAt(12) : view.Payload(1);
    DMX96GroupNo = view.Payload(2);
    CurObjNo = view.Payload(1);
}

std::span<const quint8> Bytes(const QByteArray& frame)
{
    return {reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size())};
}

// The contexts of the panel family's requests, and its echo values taken from the frame (or from the flags) so
// that both the matching and the other case are reached.
constexpr quint16 PanelContexts[] = {0, 170, 171, 172, 173, 174, 175, 176, 186, 189, 191, 192, 310, 450, 1000, 1750};

void DrivePanelReply(const QByteArray& frame, quint8 flags)
{
    const TFrameView view(frame);
    CurContextCode = PanelContexts[(flags ^ quint8(frame.size())) % std::size(PanelContexts)];
    CurKeyNo = view.Payload(0);
    CurKeyFunIndex = view.Payload(1);
    PanelAssembledValue = view.Payload(1);
    AirObjReqNo = view.Payload(1);
    AirObjReqNo2 = view.Payload(2);
    CurRadioChannel = view.Payload(flags & 0x01 ? 0 : 1);
    StateSetBuf.assign(flags % 64, 0);
    AdjustSaveBuf.assign(view.Payload(0), 0);
    ProcessPanelReply(frame, view.OperationCode(), CurContextCode);
}

// The area-30 sensors' windows: what the reply unit shows is dropped; the ultrasonic window's echo values come
// from the frame.
struct TFuzzSensorsHWindow final : TFuzzForm<ISensorsHWindowLink> {
    TFuzzSensorsHWindow() : TFuzzForm(SensorsHFormName) {}
    void ShowItemRemark(int, const QString&) override {}
    void ShowEnableFlags(const std::vector<bool>&) override {}
    void ShowCompensation(const TSensorsHCompensation&) override {}
    void ShowSimulation(const TSensorsHSimulation&) override {}
    void ShowLiveStatus(const TSensorsHLiveStatus&) override {}
};
struct TFuzzUltrasonicWindow final : TFuzzForm<IUltrasonicWindowLink> {
    TFuzzUltrasonicWindow() : TFuzzForm(UltrasonicFormName) {}
    void ShowItemRemark(int, const QString&) override {}
    void ShowEnableFlags(const std::vector<bool>&) override {}
    void ShowCompensation(const TSensorsHCompensation&) override {}
    void ShowSimulation(const TSensorsHSimulation&) override {}
    void ShowLiveStatus(const TUltrasonicLiveStatus&) override {}
    quint8 CurRelayNo() const override { return RelayNo; }
    quint8 CurCodeIndex() const override { return CodeIndex; }
    void SetCodeCount(quint8, quint8) override {}
    void SetKeyModes(const TUltrasonicKeyModes&) override {}
    void ShowKeyRemark(int, const QString&) override {}
    void ShowCodeSpace(const QString&) override {}
    void ShowPowerOnDelay(int) override {}
    quint8 RelayNo = 0;
    quint8 CodeIndex = 0;
};

// The area-30 entry for a multi-function (307) or ultrasonic (308) sensor, whatever type the frame names, with
// the windows open or closed and the echo values the frame carries (or not).
void DriveSensorsHReply(QByteArray frame, quint8 flags)
{
    static TFuzzSensorsHWindow sensorsH;
    static TFuzzUltrasonicWindow ultrasonic;
    sensorsH.SetOpen(flags & 0x08);
    ultrasonic.SetOpen(flags & 0x08);
    if (frame.size() > 4) {
        frame[3] = char(0x01);
        frame[4] = char(flags & 0x10 ? 0x34 : 0x33);   // 308 or 307
    }
    const TFrameView view(frame);
    const quint8 miss = flags & 0x20 ? 0 : 1;
    CurSensorLogicNo = view.Payload(1) ^ miss;
    ultrasonic.RelayNo = view.Payload(1) ^ miss;
    ultrasonic.CodeIndex = view.Payload(2) ^ miss;
    ReceiveUDPOfSensorsH(frame, view.OperationCode(), CurContextCode);
}

// Every context of the timer requests, and the echo values of the pending member write and monitor from the
// frame, so that both the matching and the other case are reached. With flag 0x04 the frame arrives while its
// read waits, the read having asked for the payload from the byte the frame's last byte (its CRC, not checked
// here) names on: the timer takes an answer only then, and only when it names the item asked for.
constexpr quint16 TimerContexts[] = {0, 222, 224, 225, 226, 227, 228, 230, 234, 235, 236, 237};

void DriveTimerReply(const QByteArray& frame, quint8 flags)
{
    const TFrameView view(frame);
    CurContextCode = TimerContexts[(flags ^ quint8(frame.size())) % std::size(TimerContexts)];
    TimerGroupNo = view.WordAt(9);
    TimerReqTargetNo = view.Payload(2);
    TimerRunStatusChannel = view.Payload(flags & 0x01 ? 0 : 1);
    TimerMonitorDayType = view.Payload(2);
    TimerMonitorDayDtl = flags & 0x02 ? view.Payload(4) : view.Payload(5);
    TimerRunStatusSeason = view.Payload(1) % 6;
    const auto receive = [&frame, &view] { ReceiveUDPOfTimer(frame, view.OperationCode(), CurContextCode); };
    if (!(flags & 0x04) || frame.isEmpty()) {
        receive();
        return;
    }
    QByteArray asked;
    for (int i = quint8(frame.back()) % 64; view.HasPayload(i); ++i)
        asked.append(char(view.Payload(i)));
    RunWhileWaiting(quint16(view.OperationCode() - 1), asked, receive);
}

// A list reply as the dimmer pages hand it on after their wait: copied into RecBuf, then to one decoder.
template <typename TDecoder>
auto ListDecoder(TDecoder decoder)
{
    return [decoder](const QByteArray& frame) {
        CopyFrameToRecBuf(TFrameView(frame));
        decoder(RecBuf, CurContextCode);
    };
}

// The reply units an input can reach, one per input. Filled once, after the families registered.
std::vector<std::function<void(const QByteArray&)>> replyUnits;
quint8 inputFlags = 0;     // byte 1 of the input, for the units that take more from it
int familyUnitCount = 0;   // the first ones: the families' reply entries, in the order of their areas
int timerUnit = 0;         // where the timer and logic units sit, for their seeds
int logicUnit = 0;
int converterUnit = 0;
int audioUnit = 0;
std::pair<int, int> dimmerStoreUnits;   // the dimmer's stores, from first to before second
std::map<int, std::vector<int>> areaUnits;   // the units that take a device area's replies, for the seeds

// Adds a unit that drives the entry of `areas` in its own way.
void AddAreaUnit(std::initializer_list<int> areas, std::function<void(const QByteArray&)> unit)
{
    for (int area : areas)
        areaUnits[area].push_back(int(replyUnits.size()));
    replyUnits.push_back(std::move(unit));
}

void AddReplyUnits()
{
    for (int area : RegisteredReplyAreas())
        AddAreaUnit({area}, [area](const QByteArray& frame) {
            if (const TRegisteredReplyEntry* entry = FindReplyEntry(area))
                entry->Entry(frame, TFrameView(frame).OperationCode(), CurContextCode);
        });
    familyUnitCount = int(replyUnits.size());
    AddAreaUnit({2, 14, 22}, [](const QByteArray& f) { DrivePanelReply(f, inputFlags); });
    AddAreaUnit({30}, [](const QByteArray& f) { DriveSensorsHReply(f, inputFlags); });
    timerUnit = int(replyUnits.size());
    AddAreaUnit({4}, [](const QByteArray& f) { DriveTimerReply(f, inputFlags); });
    AddAreaUnit({8, 15, 16}, [](const QByteArray& f) { fuzz_sensor::DriveSensorReply(f, inputFlags); });
    logicUnit = int(replyUnits.size());
    AddAreaUnit({51}, [](const QByteArray& f) { fuzz_logic::DriveLogicReply(f, inputFlags); });
    // The stores of the main window's and the panel test window's reads.
    replyUnits.push_back([](const QByteArray& f) { SaveTestPanelKeyModes(f, CurContextCode); });
    replyUnits.push_back([](const QByteArray& f) { SaveKeyTargets(f, CurContextCode); });
    replyUnits.push_back([](const QByteArray& f) { ::SavePowerOnResumeType(f, CurContextCode); });
    replyUnits.push_back([](const QByteArray& f) { ::SavePowerOnResumeQue(f, CurContextCode); });
    // The dimmer family's list decoders.
    replyUnits.push_back(ListDecoder([](auto& b, quint16 c) { ShowQueCtrlConfig(b, c); }));
    replyUnits.push_back(ListDecoder([](auto& b, quint16) { ShowChnsRemark(b); }));
    replyUnits.push_back(ListDecoder([](auto& b, quint16 c) { ShowChnsLoadType(b, c); }));
    replyUnits.push_back(ListDecoder([](auto& b, quint16 c) { ShowChnsLimit(b, c); }));
    replyUnits.push_back(ListDecoder([](auto& b, quint16 c) { ShowChnsMaxLevel(b, c); }));
    replyUnits.push_back(ListDecoder([](auto& b, quint16 c) { ShowChnsTurnOnDelayTime(b, c); }));
    replyUnits.push_back(ListDecoder([](auto& b, quint16 c) { ShowChnsPowerOnDelayTime(b, c); }));
    replyUnits.push_back(ListDecoder([](auto& b, quint16 c) { ShowChnsChangeInfo(b, c); }));
    replyUnits.push_back(ListDecoder([](auto& b, quint16 c) { ShowChnsDistributeTable(b, c); }));
    replyUnits.push_back(ListDecoder([](auto& b, quint16 c) { ShowSeriesStatus(b, c); }));
    // The dimmer family's stores that its reply entry reaches only for some modules and states.
    dimmerStoreUnits.first = int(replyUnits.size());
    replyUnits.push_back([](const QByteArray& f) { ShowQueLight(Bytes(f), CurContextCode); });
    replyUnits.push_back([](const QByteArray& f) { ShowQueRemark(Bytes(f), CurContextCode); });
    replyUnits.push_back([](const QByteArray& f) { ShowCircuitWarning(Bytes(f), TFrameView(f).OperationCode()); });
    replyUnits.push_back([](const QByteArray& f) { ShowFireInterface(Bytes(f), CurContextCode); });
    replyUnits.push_back([](const QByteArray& f) { Show12ChnsLoadStatus(Bytes(f)); });
    replyUnits.push_back([](const QByteArray& f) { ShowLoadPower(Bytes(f), CurContextCode); });
    replyUnits.push_back([](const QByteArray& f) { ShowLoadInfo(Bytes(f), CurContextCode); });
    replyUnits.push_back([](const QByteArray& f) { ShowLoadTestEnd(Bytes(f)); });
    replyUnits.push_back([](const QByteArray& f) { Save96ChannelDMXGroupLevel(Bytes(f)); });
    replyUnits.push_back([](const QByteArray& f) { Save96ChannelDMXGroupRemark(Bytes(f)); });
    dimmerStoreUnits.second = int(replyUnits.size());
    AddAreaUnit({13}, [](const QByteArray& f) { fuzz_ir::DriveIRReply(f, inputFlags); });
    // A read request's reply handed to the main window's display routines, as the requesting window does, with
    // one of the contexts that take their own way through them.
    static constexpr quint16 DisplayContexts[] = {0, 3, 8, 9, 30, 177, 187, 205, 240, 1810, 1811, 2, 5, 33};
    replyUnits.push_back([](const QByteArray& f) {
        ShowDeviceRemark(Bytes(f), DisplayContexts[f.size() % std::size(DisplayContexts)]);
    });
    replyUnits.push_back([](const QByteArray& f) {
        ShowDeviceMAC(Bytes(f), DisplayContexts[f.size() % std::size(DisplayContexts)]);
    });
    replyUnits.push_back([](const QByteArray& f) {
        ShowDeviceNetInfo(Bytes(f), DisplayContexts[f.size() % std::size(DisplayContexts)]);
    });
    // The audio players' entry as a 901 or a 902 (behind the others, so that their seeds stay theirs).
    audioUnit = int(replyUnits.size());
    AddAreaUnit({28}, [](const QByteArray& f) { fuzz_audio::DriveAudioReply(f, inputFlags); });
    // The area-24 converters' entry as each converter type, inside a waiting read or not.
    converterUnit = int(replyUnits.size());
    AddAreaUnit({24},
                [](const QByteArray& f) { fuzz_converter::DriveConverterReply(f, inputFlags, RunWhileWaiting); });
}

void ListWorkingTables()
{
    QSqlQuery query(PublicConnection);
    query.exec(QStringLiteral("select name from sqlite_master where type='table' and name like 'tmp%'"));
    while (query.next())
        workingTables.push_back(query.value(0).toString());
}

// After an input: every working table it wrote to empty again, as the next input expects it. Most inputs write
// nothing beyond the listed sender, whose row alone then goes.
void ResetWorkingTables()
{
    if (!writtenTables.isEmpty()) {
        for (const QString& table : workingTables)
            if (writtenTables.contains(table.toLatin1()))
                ClearTable(table);
        writtenTables.clear();
    }
}

// ---- Seeds ----------------------------------------------------------------------------------------------------

// A frame of a device of the area's test type (0x7000 + area) from its length byte on, with a right CRC.
QByteArray AreaFrame(int area, quint16 op, const QByteArray& payload)
{
    return BuildFrameFrom({1, 10, quint16(0x7000 + area)}, reinterpret_cast<const quint8*>(payload.constData()),
                          int(payload.size()), op, 1, 254, false)
        .mid(2);
}

void WriteSeed(const QDir& folder, const QString& name, quint8 path, quint8 flags, const QByteArray& data)
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(1, char(path)) + char(flags) + data);
}

QString Hex4(quint16 code)
{
    return QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0'));
}

// The timer's answers inside their waiting reads under each context of the timer's requests (the flags and the
// frame's size pick it), each asked from the payload byte where the answer repeats the item asked for; once with
// item numbers counting up, once with every item 1 (the first channel, season and day of every model).
void WriteTimerWaitingSeeds(const QDir& folder, const std::vector<quint16>& codes)
{
    constexpr quint8 flags = 0x0C;
    const QByteArray payloads[] = {fuzz_seeds::DoneAnswerPayload(), QByteArray(1, '\xF8') + QByteArray(63, '\x01')};
    for (std::size_t kind = 0; kind < std::size(payloads); ++kind)
        for (const quint16 op : codes) {
            const QByteArray& done = payloads[kind];
            for (std::size_t context = 0; context < std::size(TimerContexts); ++context) {
                int length = 40;
                while ((flags ^ quint8(AreaFrame(4, op, done.left(length)).size())) % std::size(TimerContexts) != context)
                    ++length;
                QByteArray frame = AreaFrame(4, op, done.left(length));
                quint8 askedFrom = 0;
                for (quint8 from = 0; from < 64; ++from)
                    if (NamesAskedItem(TTimerReply(frame, op, TimerContexts[context]), done.mid(from, length - from))) {
                        askedFrom = from;
                        break;
                    }
                frame[frame.size() - 1] = char(askedFrom);
                WriteSeed(folder, QStringLiteral("timer-waiting-%1-%2-%3").arg(Hex4(op)).arg(TimerContexts[context]).arg(kind),
                          4, flags, QByteArray(1, char(timerUnit)) + frame);
            }
        }
}

// Every code of every reply unit (gather-reply-codes.sh --units, in the file `unitsPath`) as a done answer: to
// each unit that takes its areas' replies, windows open, with and without the unit's own flags; routed by the
// dispatcher from the area's type; a keeper's and the dispatcher's codes and an open window's through the
// dispatcher. Fails when the list holds no unit.
void WriteUnitCodeSeeds(const QDir& folder, const QString& unitsPath)
{
    using fuzz_seeds::TReplyUnit;
    const std::vector<TReplyUnit> units = fuzz_seeds::ReadReplyUnits(unitsPath);
    if (units.empty())
        qFatal("no reply unit in %s", qPrintable(unitsPath));
    const QByteArray done = fuzz_seeds::DoneAnswerPayload();
    for (std::size_t u = 0; u < units.size(); ++u)
        for (const quint16 op : units[u].Codes) {
            const QString name = QStringLiteral("u%1-%2").arg(u).arg(Hex4(op));
            if (units[u].Kind != TReplyUnit::TKind::Entry) {
                // Windows closed, open, open under the address-management context.
                const QByteArray frame = AreaFrame(1, op, done);
                for (const quint8 flags : {0x00, 0x08, 0x18})
                    WriteSeed(folder, name + QStringLiteral("-routed-%1").arg(flags), 5, flags, frame);
                continue;
            }
            const int area = units[u].Areas.front();
            const QByteArray frame = AreaFrame(area, op, done);
            WriteSeed(folder, name + "-routed", 5, 0x08, frame);
            for (const int unit : areaUnits[area])
                for (const quint8 flags : {0x08, 0x0F})
                    WriteSeed(folder, name + QStringLiteral("-unit%1-%2").arg(unit).arg(flags), 4, flags,
                              QByteArray(1, char(unit)) + frame);
        }
    for (const TReplyUnit& unit : units)
        if (unit.Kind == TReplyUnit::TKind::Entry && unit.Areas.front() == 4)
            WriteTimerWaitingSeeds(folder, unit.Codes);
}

// The dimmer's stores under every context of the dimmer's requests, the zone and scene asked for being the ones
// answered: the flags (a dimmer request, windows open) and the frame's size pick the context.
void WriteDimmerContextSeeds(const QDir& folder)
{
    const QByteArray done = fuzz_seeds::DoneAnswerPayload();
    for (int unit = dimmerStoreUnits.first; unit < dimmerStoreUnits.second; ++unit)
        for (std::size_t context = 0; context < std::size(DimmerContexts); ++context)
            [&] {
                // Flags 0x02, 0x04, 0x10 and 0x20 change nothing these stores read.
                for (const quint8 flags : {0x88, 0x8A, 0x8C, 0x8E, 0x98, 0xA8, 0xB8, 0xBE})
                    for (int length = 24; length <= 64; ++length) {
                        const QByteArray frame = AreaFrame(1, 0x0001, done.left(length));
                        if ((flags ^ quint8(frame.size())) % std::size(DimmerContexts) == context) {
                            WriteSeed(folder, QStringLiteral("dimmer-store-%1-%2").arg(unit).arg(DimmerContexts[context]),
                                      4, flags, QByteArray(1, char(unit)) + frame);
                            return;
                        }
                    }
            }();
}

// The converter's stored answers as each converter type under each of its contexts, inside the read: the flags
// pick the context (bits 4 and 5) and, with the frame's size, the type.
void WriteConverterStoreSeeds(const QDir& folder)
{
    const QByteArray done = fuzz_seeds::DoneAnswerPayload();
    for (const quint16 op : {0xE402, 0xE411, 0xDA52, 0xE421, 0xDA62, 0xE40A, 0xE419, 0xDA5A, 0xE429, 0xDA6A, 0xE406,
                             0xE415, 0xDA56, 0xE425, 0xDA66})
        for (quint8 context = 0; context < 4; ++context)
            for (quint8 type = 0; type < 8; ++type) {
                const quint8 flags = quint8(0x0B | context << 4);
                QByteArray payload = done.left(40);
                while (quint8(flags ^ quint8(AreaFrame(24, op, payload).size())) % 8 != type)
                    payload.append(char(payload.size()));
                WriteSeed(folder, QStringLiteral("converter-store-%1-%2-%3").arg(Hex4(op)).arg(context).arg(type), 4,
                          flags, QByteArray(1, char(converterUnit)) + AreaFrame(24, op, payload));
            }
}

// Every reply unit gets a reply of a listed device; every registered area gets routed frames with its page
// contexts, windows open and closed.
void WriteSeeds(const QString& folderPath, const QString& unitsPath)
{
    QDir folder(folderPath);
    folder.mkpath(QStringLiteral("."));
    const QByteArray payload = QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10");
    const std::vector<int> areas = RegisteredReplyAreas();
    for (int unit = 0; unit < int(replyUnits.size()); ++unit) {
        const int area = unit < familyUnitCount ? areas[std::size_t(unit)] : 1;
        for (const quint16 op : {0x000F, 0x0001, 0xF014}) {
            const QString name = QStringLiteral("unit%1-%2").arg(unit).arg(op, 4, 16, QLatin1Char('0'));
            WriteSeed(folder, name, 4, 0x88, QByteArray(1, char(unit)) + AreaFrame(area, op, payload));
        }
    }
    // The timer unit with its longest replies.
    const QByteArray longPayload = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF").repeated(4);
    for (const quint16 op : {0xD045, 0xD06F, 0xD071, 0xD00B, 0xD001, 0xF12F}) {
        const QString name = QStringLiteral("timer-%1").arg(op, 4, 16, QLatin1Char('0'));
        WriteSeed(folder, name, 4, 0x88, QByteArray(1, char(timerUnit)) + AreaFrame(4, op, longPayload));
    }
    // The logic unit with its longest replies, done.
    for (const quint16 op : {0xDA19, 0xDA05, 0xDA15, 0xDA1D, 0xDA3D, 0xDA01}) {
        const QString name = QStringLiteral("logic-%1").arg(op, 4, 16, QLatin1Char('0'));
        WriteSeed(folder, name, 4, 0x88,
                  QByteArray(1, char(logicUnit)) + AreaFrame(51, op, QByteArray(1, '\xF8') + longPayload));
    }
    // The converter unit with answers of command 1 (object 1) long enough for every table, done, inside a read.
    for (const quint16 op : {0xE402, 0xE411, 0xE419, 0xE415, 0xE421, 0xE425, 0xDA66, 0xE41D, 0xE42D}) {
        const QString name = QStringLiteral("converter-%1").arg(op, 4, 16, QLatin1Char('0'));
        WriteSeed(folder, name, 4, 0x1B,
                  QByteArray(1, char(converterUnit)) + AreaFrame(24, op, QByteArray::fromHex("F80101") + longPayload));
    }
    for (int area : areas)
        for (const quint16 op : {0x000F, 0x0001, 0x0005, 0xF014}) {
            const QString name = QStringLiteral("area%1-%2").arg(area).arg(op, 4, 16, QLatin1Char('0'));
            WriteSeed(folder, name + "-open", 5, 0x08, AreaFrame(area, op, payload));
            WriteSeed(folder, name + "-closed", 5, 0x00, AreaFrame(area, op, payload));
        }
    // The audio unit with each answer it takes, as a 902 and as a 901; the blocks come in long frames.
    for (const auto& [op, answer] : fuzz_audio::AudioSeedAnswers())
        for (const quint8 type : {0x00, 0x01}) {
            const bool isLong = answer.size() > MaxShortFrameLength - FrameHeaderSize;
            const QByteArray payload = isLong ? WordBytes(quint16(answer.size() + 2)) + answer : answer;
            const QByteArray frame = BuildFrameFrom({1, 10, 0x7000 + 28}, reinterpret_cast<const quint8*>(payload.constData()),
                                                    int(payload.size()), op, 1, 254, isLong)
                                         .mid(2);
            WriteSeed(folder, QStringLiteral("audio-%1-%2").arg(op, 4, 16, QLatin1Char('0')).arg(int(answer.size())) + (type ? "-901" : "-902"),
                      4, type, QByteArray(1, char(audioUnit)) + frame);
        }
    // The entries that take only their own answers (a write's confirmation, a port's answer): those answers,
    // done (0xF8) and refused (0xF5), so that the fuzzer starts inside them rather than at their first test.
    static const std::vector<std::pair<int, std::vector<quint16>>> ownAnswers = {
        {3, {0xFF01, 0xFF03, 0xFF05, 0xFF07, 0xFF0B, 0xFF0D, 0xFF0F, 0xFF11}},
        {5, {0x018D, 0x0185, 0xE3FD, 0x017F, 0xE3F7}},
        {20, {0xE206, 0xE461, 0xE211, 0xE215, 0xE465, 0xE219, 0xE469, 0xE213}},
        {13, {0xD80B, 0xD98D, 0xD93D, 0xE007, 0xD901, 0xD907, 0xD90D, 0xD913, 0xD915, 0xD917, 0xD969, 0xD983,
              0xD987, 0xE005}},
        {14, {0xE001, 0xE003, 0xE005, 0xE011, 0xE111, 0xE321, 0xF035}},
        {19, {0xD80B}},
        {24, {0xE408, 0xE417, 0xDA58, 0x023B}},
        {27, {0x0157}},
        {34, {0xE408, 0xE417, 0xDA58, 0x023B}},
        {51, {0xDA33, 0xDA1F, 0xDA19, 0xDA1D, 0xDA3D, 0xDA41}},
    };
    for (const auto& [area, ops] : ownAnswers)
        for (const quint16 op : ops)
            for (const char answer : {'\xF8', '\xF5'}) {
                const QByteArray answerPayload = QByteArray(1, answer) + payload;
                WriteSeed(folder,
                          QStringLiteral("answer%1-%2-%3").arg(area).arg(op, 4, 16, QLatin1Char('0')).arg(quint8(answer), 2, 16),
                          5, 0x00, AreaFrame(area, op, answerPayload));
            }
    // The security modules' replies, long enough for their largest records, from a newer module (the area's test
    // type) and from a 3055, whose rules differ, with the newer editor's window open and closed.
    const QByteArray securityPayload = payload.repeated(3);
    for (const quint16 op : {0x0107, 0x010F, 0x0113, 0x0117, 0x0121, 0x012F, 0x0133, 0x0139, 0x013B, 0x0177, 0x014D,
                             0x0249, 0x024D, 0x0261, 0x0279, 0xDA01, 0xDA05})
        for (const quint16 type : {quint16(0x7009), quint16(3055)}) {
            const QByteArray frame =
                BuildFrameFrom({1, 10, type}, reinterpret_cast<const quint8*>(securityPayload.constData()),
                               int(securityPayload.size()), op, 1, 254, false)
                    .mid(2);
            WriteSeed(folder, QStringLiteral("security%1-%2").arg(type).arg(op, 4, 16, QLatin1Char('0')), 5, 0x08,
                      frame);
        }
    WriteConverterStoreSeeds(folder);
    WriteDimmerContextSeeds(folder);
    if (!unitsPath.isEmpty())
        WriteUnitCodeSeeds(folder, unitsPath);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    // A database in memory, created from the shipped schema: nothing is left behind, whatever happens.
    QString error;
    if (!OpenPublicConnection(QStringLiteral(":memory:"), &error, QStringLiteral(TAVIX_FUZZ_SCHEMA_DIR)))
        qFatal("cannot create the fuzz database: %s", qPrintable(error));

    InstallUiLinks();
    static TFuzzMessages messages;
    SetMessageSink(&messages);
    RegisterAllFamilies();
    windows = new TFuzzWindows;
    for (const char* name : QueDialogNames)
        windows->QueDialogs.push_back(std::make_unique<TFuzzQueDialog>(QString::fromLatin1(name)));
    // Before the application goes (registered after it): the windows let go of what they hold.
    std::atexit([] {
        delete windows;
        windows = nullptr;
    });
    // Every registered area gets a device type, so that routed frames reach its entry too.
    for (int area : RegisteredReplyAreas())
        ExecSQL(QStringLiteral("insert into defDeviceType (DeviceType, Model, DeviceArea) values (?, ?, ?)"),
                {0x7000 + area, QStringLiteral("F%1").arg(area), area});
    for (const auto& [type, area] : {std::pair{0x7003, 3}, {0x700A, 10}, {0x701C, 28}})
        ExecSQL(QStringLiteral("insert or ignore into defDeviceType (DeviceType, Model, DeviceArea) values (?, ?, ?)"),
                {type, QStringLiteral("F%1").arg(area), area});

    SetReplyWaitClock(&fuzzClock);
    SetBusTransport(nullptr);
    PCIPAddr = QStringLiteral("127.0.0.1");
    PCIPBytes = {127, 0, 0, 1};
    PCSubNetID = 1;
    PCDeviceID = 254;
    AddReplyUnits();
    ListWorkingTables();
    WatchWrittenTables();
    writtenTables.clear();
    if (const QString seeds = qEnvironmentVariable("TAVIX_FUZZ_SEEDS"); !seeds.isEmpty()) {
        WriteSeeds(seeds, qEnvironmentVariable("TAVIX_FUZZ_REPLY_UNITS"));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size < 2)
        return 0;
    const quint8 path = bytes[0];
    const quint8 flags = bytes[1];
    const QByteArray data(reinterpret_cast<const char*>(bytes) + 2, qsizetype(size - 2));
    OpenWindows(flags, data);

    switch (path % 6) {
    case 0: {   // a datagram from the gateway, or the PC's own echo
        const QByteArray frame = data.mid(DatagramEnvelopeSize + 2);
        SetReplyState(flags, frame);
        const QString sender = (flags & 0x80) ? QStringLiteral("127.0.0.1") : QStringLiteral("127.0.0.2");
        const TDatagramContext context{PCIPAddr, PCIPBytes, bool(flags & 0x01), bool(flags & 0x02)};
        if (const auto received = AcceptDatagram(data, sender, context))
            DispatchFrame(received->Bytes, received->Len, received->IsLong);
        break;
    }
    case 1:     // a serial byte stream in blocks of 1 to 16 bytes
        SetReplyState(flags, data.mid(3));
        FeedSerialStream(data, flags);
        break;
    case 2:     // a frame as delivered, CRC checked or (as a long frame) not
        SetReplyState(flags, data);
        DispatchFrame(data, int(data.size()), flags & 0x80);
        break;
    case 5: {   // a frame whose CRC is right, through every handler behind the check
        const QByteArray frame = WithValidCRC(data);
        SetReplyState(flags, frame);
        DispatchFrame(frame, int(frame.size()), false);
        break;
    }
    case 3:     // answers that only a waiting request may take
        SetReplyState(flags, data);
        DispatchWhileWaiting(data, (flags & 0x80) ? 0xFF01 : 0xE5F6);
        break;
    default: {   // one reply unit, whatever the device type says
        if (data.isEmpty())
            break;
        const QByteArray frame = data.mid(1);
        SetReplyState(flags, frame);
        inputFlags = flags;
        if (flags & 0x80)
            SetDimmerRequest(frame, flags);
        replyUnits[quint8(data[0]) % replyUnits.size()](frame);
        break;
    }
    }
    ResetWorkingTables();
    return 0;
}
