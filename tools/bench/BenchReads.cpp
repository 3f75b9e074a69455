// Whole reads as an installer starts them, against the demo installation: the dimmer editor opened from the
// on-line list and its scene page read for every zone, each converter window opened and every page of it entered,
// and the EIB converter's table read over its 254 entries. Each figure is the median of the rounds after a warm-up
// round, beside its floor: the frames sent times the raw round trip. `valgrind --tool=callgrind
// --toggle-collect='BenchCountedRead*' tavix_bench --reads N --read dimmer` (or converters, eib) counts the
// instructions of the N rounds of one kind of read.

#include "tools/bench/BenchBus.h"
#include "tools/bench/BenchPhases.h"
#include "tools/bench/BenchSupport.h"
#include "tests/support/SqliteCounters.h"

#include "comm/transport/zanBusTransport.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/pages/unitEIB.h"
#include "devices/converter/pages/unitEIBTablePage.h"
#include "devices/dimmer/pages/unitQueControl.h"
#include "devices/dimmer/pages/unitQueScenePage.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr quint8 Eib254ID = 135;  // the demo's EIB converter of 254 entries, type 1001
constexpr quint16 Eib254Type = 1001;
constexpr int RawRoundTrips = 2000;

struct TConverter {
    quint8 DeviceID;
    quint16 DeviceType;
};
// The demo's converters: RS232 switch and plain RS485, Samsung and C-BUS, EIB 60 and 254, HAI, CM, newer EIB.
constexpr TConverter Converters[] = {{130, 1011}, {133, 1012}, {131, 1005}, {132, 1013}, {134, 1000},
                                     {135, 1001}, {136, 1030}, {137, 1035}, {138, 1040}};

// Counts the frames the program sends and hands each on to the way in use.
class TCountingTransport final : public IBusTransport {
public:
    TCountingTransport() : next_(BusTransport()) { SetBusTransport(this); }
    ~TCountingTransport() override { SetBusTransport(next_); }
    TCountingTransport(const TCountingTransport&) = delete;
    TCountingTransport& operator=(const TCountingTransport&) = delete;
    void SendFrame(const QByteArray& frame) override
    {
        ++Frames;
        if (next_)
            next_->SendFrame(frame);
    }
    int Frames = 0;

private:
    IBusTransport* next_;
};

// Counts the widgets painted, and those painted while a request waited for its reply.
class TPaintCounter final : public QObject {
public:
    TPaintCounter() { qApp->installEventFilter(this); }
    ~TPaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Paints;
            if (IsRequestPending())
                ++InWaits;
        }
        return false;
    }
    int Paints = 0;
    int InWaits = 0;
};

// What one read cost.
struct TReadCost {
    int Frames = 0;
    double Seconds = 0;
    double Cpu = 0;
    qint64 Commits = 0;
    int Paints = 0;
    int PaintsInWaits = 0;
};

// Lets what the read left behind run (the paint of what it showed, windows to delete) before the figures are
// taken, as the event loop would right after it.
void Settle()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

TReadCost Cost(const std::function<void()>& read)
{
    TCountingTransport frames;
    TPaintCounter paints;
    CountProjectCommits();
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    read();
    Settle();
    TReadCost cost;
    cost.Seconds = double(wall.nsecsElapsed()) / 1e9;
    cost.Cpu = CpuSeconds() - cpuBefore;
    cost.Frames = frames.Frames;
    cost.Commits = SqliteCommitCount();
    cost.Paints = paints.Paints;
    cost.PaintsInWaits = paints.InWaits;
    return cost;
}

// The rounds of one figure.
struct TFigure {
    std::string Name;
    std::vector<TReadCost> Rounds;
};

double MedianOf(const std::vector<TReadCost>& rounds, double TReadCost::*field)
{
    std::vector<double> values;
    for (const TReadCost& round : rounds)
        values.push_back(round.*field);
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void PrintFigure(const TFigure& figure, double rawMs)
{
    if (figure.Rounds.empty())
        return;
    const auto [fewest, most] = std::minmax_element(
        figure.Rounds.begin(), figure.Rounds.end(),
        [](const TReadCost& a, const TReadCost& b) { return a.Frames < b.Frames; });
    const TReadCost& last = figure.Rounds.back();
    const QString frames = fewest->Frames == most->Frames ? QString::number(most->Frames)
                                                          : QStringLiteral("%1-%2").arg(fewest->Frames).arg(most->Frames);
    std::printf("  %-50s %7s  %8.3f s  %8.3f s  %8.4f s  %7lld  %4d (%d in waits)\n", figure.Name.c_str(),
                qPrintable(frames), MedianOf(figure.Rounds, &TReadCost::Cpu), MedianOf(figure.Rounds, &TReadCost::Seconds),
                most->Frames * rawMs / 1000.0, static_cast<long long>(last.Commits), last.Paints, last.PaintsInWaits);
}

TDeviceToOpen Listed(quint8 deviceID, quint16 deviceType)
{
    TDeviceToOpen device;
    device.SubNetID = DemoSubNetID;
    device.DeviceID = deviceID;
    device.DeviceType = deviceType;
    device.DeviceArea = GetDeviceAreaFrmDeviceType(deviceType);
    device.Model = GetModelFrmDeviceType(deviceType);
    return device;
}

// Opens the device's editor as a double click in the on-line list does; the window, or null.
QWidget* OpenEditor(quint8 deviceID, quint16 deviceType)
{
    const QList<QWidget*> before = OpenForms();
    if (OpenDeviceEditor(Listed(deviceID, deviceType)) != TOpenEditorResult::Opened)
        return nullptr;
    for (QWidget* window : OpenForms())
        if (!before.contains(window))
            return window;
    return nullptr;
}

// The editor's page control: the tab widget that holds the most pages.
QTabWidget* PagesOf(QWidget* window)
{
    QTabWidget* pages = nullptr;
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        if (!pages || tabs->count() > pages->count())
            pages = tabs;
    return pages;
}

// The rounds of the figure of that name, a new one at the end when there is none.
std::vector<TReadCost>& RoundsOf(std::vector<TFigure>& figures, const QString& name)
{
    const std::string key = name.toStdString();
    const auto found =
        std::find_if(figures.begin(), figures.end(), [&key](const TFigure& figure) { return figure.Name == key; });
    if (found != figures.end())
        return found->Rounds;
    figures.push_back({key, {}});
    return figures.back().Rounds;
}

// Every device the phase reads, listed as a search lists them: the reply units answer only those.
void ListDevices()
{
    TBenchBus::List(DemoSubNetID, DemoDimmerID, DemoDimmerType);
    for (const TConverter& converter : Converters)
        TBenchBus::List(DemoSubNetID, converter.DeviceID, converter.DeviceType);
}

// The window closed and what it read forgotten, so that the next round reads it all again.
void CloseWindow(QWidget* window)
{
    const QPointer<QWidget> guard(window);
    window->close();
    Settle();
    delete guard.data();   // a window that does not delete itself when closed
    ClearWorkingTables();
    ListDevices();
}

} // namespace

// Every read measured runs inside this function, so that callgrind's --toggle-collect=BenchCountedRead counts
// exactly the rounds measured (not the warm-up); with --read one kind of read only.
Q_NEVER_INLINE void BenchCountedRead(const std::function<void()>& read)
{
    read();
    Settle();
}

namespace {

// What one round reads, measured or not (the warm-up round loads fonts, styles and statements once, as the
// program has long done by the time an installer opens an editor).
struct TRound {
    bool Counted = false;
    TReadCost CostOf(const std::function<void()>& read) const
    {
        return Counted ? Cost([&] { BenchCountedRead(read); }) : Cost(read);
    }
};

// The dimmer editor opened from the on-line list, painted, then its scene page entered (the zones read) and every
// scene of each zone read.
void DimmerWholeRead()
{
    auto* editor = dynamic_cast<TfrmQueControl*>(OpenEditor(DemoDimmerID, DemoDimmerType));
    if (!editor) {
        std::fprintf(stderr, "the dimmer editor did not open\n");
        return;
    }
    Settle();
    TQueScenePage* page = editor->tabsheetQue;
    editor->pageQueControl->setCurrentWidget(page);
    const int last = GetMaxQueNum(GetDeviceAreaFrmDeviceType(DemoDimmerType), DemoDimmerType, 12);
    for (int zone = 0; zone < page->cboZoneInQue->count(); ++zone) {
        page->editFrmQue->setText(QStringLiteral("1"));
        page->editToQue->setText(QString::number(last));
        page->cboZoneInQue->setCurrentIndex(zone);
        page->cboZoneInQueClick();
    }
}

void ReadDimmer(const TRound& round, TFigure& figure)
{
    figure.Rounds.push_back(round.CostOf(DimmerWholeRead));
    if (QWidget* editor = FindForm(QStringLiteral("frmQueControl")))
        CloseWindow(editor);
}

// Each converter window opened from the on-line list, then every page of it entered in turn: one figure each.
void ReadConverters(const TRound& round, std::vector<TFigure>& figures)
{
    for (const TConverter& converter : Converters) {
        QPointer<QWidget> window;
        const QString model = GetModelFrmDeviceType(converter.DeviceType);
        RoundsOf(figures, QStringLiteral("%1 open").arg(model))
            .push_back(round.CostOf([&] { window = OpenEditor(converter.DeviceID, converter.DeviceType); }));
        QTabWidget* pages = window ? PagesOf(window) : nullptr;
        for (int index = 1; pages && index < pages->count(); ++index) {
            if (!pages->isTabVisible(index) || !pages->isTabEnabled(index))
                continue;
            RoundsOf(figures, QStringLiteral("%1 %2").arg(model, pages->tabText(index).remove('&')))
                .push_back(round.CostOf([&] { pages->setCurrentIndex(index); }));
        }
        if (window)
            CloseWindow(window);
    }
}

// The EIB converter's table page read over entries 1-254, the window opened and the page entered beforehand.
void ReadEibRange(const TRound& round, TFigure& figure)
{
    auto* window = dynamic_cast<TfrmEIB*>(OpenEditor(Eib254ID, Eib254Type));
    if (!window) {
        std::fprintf(stderr, "the EIB window did not open\n");
        return;
    }
    window->pagel->setCurrentWidget(window->tabsheetConfig);
    Settle();
    TEIBTablePage* table = window->tabsheetConfig;
    figure.Rounds.push_back(round.CostOf([table] {
        table->editFrm->setText(QStringLiteral("1"));
        table->editTo->setText(QString::number(EIBEntryCount(Eib254Type)));
        Q_EMIT table->editTo->returnPressed();
    }));
    CloseWindow(window);
}

} // namespace

int RunReads(int rounds, const QString& only)
{
    TBenchBus bus;
    if (!bus.Start())
        return 1;
    ListDevices();
    const double rawMs = bus.RawRoundTripMs(RawRoundTrips);
    std::printf("Whole reads, %d rounds each after one not counted (median; floor: the frames times the raw round "
                "trip of %.4f ms)\n",
                rounds, rawMs);
    std::printf("  %-50s %7s  %10s  %10s  %10s  %7s  %s\n", "", "frames", "processor", "wall", "floor", "commits",
                "paints");
    const auto wanted = [&only](const char* kind) { return only.isEmpty() || only == QLatin1String(kind); };
    TFigure dimmer{"dimmer 1/50, open + scene page", {}};
    std::vector<TFigure> converterFigures;
    TFigure eib{"EIB 1001, table entries 1-254", {}};
    for (int round = 0; round <= rounds; ++round) {
        const TRound kind{round > 0};
        if (wanted("dimmer"))
            ReadDimmer(kind, dimmer);
        if (wanted("converters"))
            ReadConverters(kind, converterFigures);
        if (wanted("eib"))
            ReadEibRange(kind, eib);
        if (round == 0) {   // the warm-up's figures are not kept
            dimmer.Rounds.clear();
            converterFigures.clear();
            eib.Rounds.clear();
        }
    }
    PrintFigure(dimmer, rawMs);
    for (const TFigure& figure : converterFigures)
        PrintFigure(figure, rawMs);
    PrintFigure(eib, rawMs);
    return 0;
}
