// Fuzz target of everything a peer on the bus can make the program read: datagrams through the receive
// tests, serial byte streams through the frame assembler, frames through the dispatcher (with and without the
// CRC check, inside and outside a waiting request, with the windows open or closed), every reply entry that
// the device families register (the dimmer family's also with the contexts of its pages and its windows open,
// the panel family's with the contexts and echo values of its requests), the display of remark, MAC and network
// replies, and the dimmer family's list decoders on RecBuf. Built with libFuzzer, AddressSanitizer and
// UndefinedBehaviorSanitizer (cmake -DTAVIX_FUZZ=ON with clang).
//
// Input: byte 0 picks the path, byte 1 sets the reply state and the open windows, the rest is the data.

#include "comm/zanBusTransport.h"
#include "comm/zanCommState.h"
#include "comm/zanCommWindows.h"
#include "foundation/zanDBAccess.h"
#include "comm/zanDispatcher.h"
#include "app/families/zanFamilies.h"
#include "ui/zanForm.h"
#include "comm/zanFrame.h"
#include "mainwindow/zanPanelTestReplies.h"
#include "devices/dimmer/zanPowerOnResumeStore.h"
#include "foundation/zanPublicVariant.h"
#include "devices/dimmer/zanDimmerState.h"
#include "comm/zanReplyRegistry.h"
#include "mainwindow/zanReplyDisplay.h"
#include "comm/zanReplyWait.h"
#include "comm/zanSerialAssembler.h"
#include "comm/zanUDPDatagram.h"
#include "devices/dimmer/unitQueControlLink.h"
#include "devices/dimmer/unitQueDialogLinks.h"
#include "devices/dimmer/unitRecQueChnsInfo.h"
#include "devices/dimmer/unitRecQueChnsRemark.h"
#include "devices/dimmer/unitRecQueDistribute.h"
#include "devices/dimmer/unitRecQueSeries.h"
#include "devices/dimmer/unitRecQueZone.h"
#include "devices/dimmer/unitRecUDPconstDeviceAreaQue.h"
#include "devices/dimmer/zanDimmerReplyLinks.h"
#include "devices/panel/zanPanelReply.h"
#include "devices/panel/zanPanelState.h"
#include "mainwindow/zanPanelKeyRemarkLinks.h"
#include "foundation/zanMessage.h"
#include "mainwindow/zanMenuWindowLinks.h"
#include "ui/zanInstallUiLinks.h"

#include <QApplication>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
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
    void SavePowerOnResumeType(const QByteArray& frame, quint16 context) override
    {
        ::SavePowerOnResumeType(frame, context);
    }
    void SavePowerOnResumeQue(const QByteArray& frame, quint16 context) override
    {
        ::SavePowerOnResumeQue(frame, context);
    }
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

// What the dimmer family's windows answer when a decoder reads one of their controls: texts chosen by the input.
QString fuzzText;

// The named controls of a dimmer-family window: reads give the fuzz text, writes are dropped.
template <typename TLink>
struct TFuzzQueWindow : TFuzzForm<TLink> {
    using TFuzzForm<TLink>::TFuzzForm;
    void SetGridCell(const QString&, int, int, const QString&) override {}
    void SetGridRowCount(const QString&, int) override {}
    QString ControlText(const QString&) const override { return fuzzText; }
    void SetControlText(const QString&, const QString&) override {}
    QStringList ComboItems(const QString&) const override { return {fuzzText}; }
    void AddComboItem(const QString&, const QString&) override {}
};

// The dimmer editor, found by its Hint and the replying device's area.
struct TFuzzQueControl final : TFuzzQueWindow<IQueControlLink> {
    TFuzzQueControl() : TFuzzQueWindow(QString::fromLatin1(QueControlFormName)) {}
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
    quint8 CurDeviceArea() const override { return quint8(Tag()); }
    void SetSeriesListed(quint8) override {}
};

// Every other window a dimmer decoder writes into, under each of their names: the family's dialogs and
// monitors, and the windows of other families that its contexts name.
struct TFuzzQueDialog final : TFuzzQueWindow<ILoadCheckLink>, IDeleteSeriesLink, IFreeRoomSeriesLink, ICopyQueLink,
                              IEditSeriesRemarkLink, IEditStepLink, IPanelKeyFunObjectLink, IKeyFunConfigZoneLink,
                              ICurtainSwitchGridLink, IDBToNetSeriesLink, IPanelKeyRemarkGridLink,
                              IRemoteSenderKeyRemarkLink {
    using TFuzzQueWindow::TFuzzQueWindow;
    void SetStateImage(int, const QString&) override {}
    void SetStatusColor() override {}
    void EnableStartLoadTest() override {}
    quint8 SeriesIndex() const override { return quint8(fuzzIndex); }
    void SetSeriesStatus(quint8) override {}
    void SetIsLastSeries(bool) override {}
    quint8 AskedStatus() const override { return quint8(fuzzIndex % 2); }
    void SetFoundStatus(quint8) override {}
    void SetSeriesPlaces(quint8) override {}
    void SetSeriesRemark(const QString&) override {}
    void SetModeAndTotalSteps(quint8, quint8) override {}
    void ShowKeyFunObjectText(int, const QString&) override {}
    void SetModuleZoneCount(quint8) override {}
    void AddObjZoneItem(const QString&) override {}
    void SetFirstObjZoneItem(const QString&) override {}
    void SetObjQueRemark(const QString&) override {}
    void ShowSwitchRemark(int, const QString&) override {}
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
    for (const auto& dialog : windows->QueDialogs)
        dialog->SetOpen(toolsOpen);
    fuzzIndex = data.isEmpty() ? 0 : quint8(data.back()) % 4;
    static const QString texts[] = {QStringLiteral("1"), QStringLiteral("3-Hall"), QStringLiteral("1-2-F1"),
                                    QString(), QStringLiteral("x-"), QStringLiteral("65535"), QStringLiteral("-1")};
    fuzzText = texts[(data.isEmpty() ? 0 : quint8(data.front())) % std::size(texts)];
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
    ExecSQL(QStringLiteral("delete from tmpDevice"));
    if (view.SourceDeviceID() % 2 == 0)
        ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values (1, ?, ?, ?)"),
                {view.SourceSubNetID(), view.SourceDeviceID(), view.SourceDeviceType()});
    windows->QueControl.Place(flags & 0x08, view.SourceDeviceType() - 0x7000);
}

// Dispatches the frame while a request waits for the reply that only a waiting request may take.
void DispatchWhileWaiting(const QByteArray& frame, quint16 awaitedReply)
{
    fuzzClock.OnPass = [&frame] { DispatchFrame(frame, int(frame.size()), true); };
    TBusRequest request;
    request.Op = quint16(awaitedReply - 1);
    request.SourceRule = TBusRequest::TSource::Unchanged;
    request.Tries = 1;
    request.TimeoutMs = 2;
    request.Busy = TBusyPolicy::Skip;
    RunBusRequest(request);
    fuzzClock.OnPass = nullptr;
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

// A list reply copied into RecBuf, handed to every list decoder of the dimmer family, as its pages do after
// their wait.
void ShowDimmerListReply(const QByteArray& frame)
{
    CopyFrameToRecBuf(TFrameView(frame));
    const quint16 context = CurContextCode;
    ShowQueCtrlConfig(RecBuf, context);
    ShowChnsRemark(RecBuf);
    ShowChnsLoadType(RecBuf, context);
    ShowChnsLimit(RecBuf, context);
    ShowChnsMaxLevel(RecBuf, context);
    ShowChnsTurnOnDelayTime(RecBuf, context);
    ShowChnsPowerOnDelayTime(RecBuf, context);
    ShowChnsChangeInfo(RecBuf, context);
    ShowChnsDistributeTable(RecBuf, context);
    ShowSeriesStatus(RecBuf, context);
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

void CallEveryReplyEntry(const QByteArray& frame)
{
    const TFrameView view(frame);
    for (int area : RegisteredReplyAreas())
        if (const TRegisteredReplyEntry* entry = FindReplyEntry(area))
            entry->Entry(frame, view.OperationCode(), CurContextCode);
    // The panel test window's stores of the replies it reads.
    SaveTestPanelKeyModes(frame, CurContextCode);
    SaveTestPanelKeyTarget(frame, CurContextCode);
}

// A read request's reply handed to the main window's display routines, as the requesting window does, with
// one of the contexts that take their own way through them.
void ShowReadReply(const QByteArray& frame, quint8 flags)
{
    static constexpr quint16 Contexts[] = {0, 3, 8, 9, 30, 177, 187, 205, 240, 1810, 1811, 2, 5, 33};
    const quint16 context = Contexts[flags % std::size(Contexts)];
    const std::span<const quint8> bytes(reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size()));
    ShowDeviceRemark(bytes, context);
    ShowDeviceMAC(bytes, context);
    ShowDeviceNetInfo(bytes, context);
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
    default:    // every family's reply unit, whatever the device type says, and the read replies' display
        SetReplyState(flags, data);
        if (flags & 0x80)
            SetDimmerRequest(data, flags);
        CallEveryReplyEntry(data);
        DrivePanelReply(data, flags);
        ShowReadReply(data, flags);
        ShowDimmerListReply(data);
        break;
    }
    return 0;
}
