#pragma once
// What the benchmark's phases share: timing, processor time, child processes (the simulator, the echo side),
// the simulated installations and the program started as main() starts it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

class IMessageSink;
class TfrmMainZanVelmora;
class TfrmSearchDevice;

// A message sink that prints what the program says and answers every question No: no box waits for anyone.
IMessageSink& SilentMessages();

// Times of one kind of round trip, in milliseconds.
struct TTimes {
    std::vector<double> Ms;
    int Failed = 0;
    void Add(double ms, bool ok);
    double Median() const;
    double Mean() const;
};

// Runs `once` `count` times into `times`.
void Measure(TTimes& times, int count, const std::function<bool()>& once);
void PrintTimes(const char* what, const TTimes& times);

// Processor time of this process (user + system), in seconds.
double CpuSeconds();

// What one measured span cost, from Start() to End().
class TSpanCost {
public:
    void Start();
    void End();
    double Cpu = 0;
    double Seconds = 0;
    bool Ended = false;

private:
    double cpuAtStart_ = 0;
    QElapsedTimer wall_;
};

// The counted rounds of one figure, in milliseconds, and what the last round ended with.
struct TSpanFigure {
    explicit TSpanFigure(const QString& name) : Name(name) {}
    QString Name;
    TTimes Cpu;
    TTimes Wall;
    QString Outcome;
    // A round not counted (the warm-up) leaves its outcome alone.
    void Add(bool counted, const TSpanCost& cost, const QString& outcome);
    // The figure's line: name, median processor time, median wall time, outcome.
    void Print() const;
};
// The share of one core this process used while the event loop ran for `seconds`.
double ShareWhileIdle(double seconds);
// Runs the event loop for `ms`.
void RunEventLoop(int ms);

// Starts a child and waits until its standard output shows `readyText`; `output`, when given, gets what it printed.
bool StartChild(QProcess& child, const QString& program, const QStringList& arguments, const QByteArray& readyText,
                QByteArray* output = nullptr);

// The way the program reaches the simulator: the network (the bus port on loopback), or the serial way on the
// simulator's pseudo-terminal (--way serial).
enum class TBenchWay { Network, Serial };
void SetBenchWay(TBenchWay way);
TBenchWay BenchWay();
// Stores the way in the open project's communication settings, so that opening the way takes it.
bool StoreBenchWay();
// The simulator with the demo installation (devices 0) or `devices` generated ones (a mix of modules on sub-nets
// 1, 2, ... with device IDs 1-250 each), with the extra arguments; on the serial way it answers on a
// pseudo-terminal too.
bool StartSimulator(QProcess& simulator, int devices, const QStringList& extra = {});
// Asks the simulator to end, as the demo ends it, so that it removes the name of its pseudo-terminal; killed only when
// it does not end.
void StopSimulator(QProcess& simulator);
// How many devices the demo installation holds.
int DemoDeviceCount();

// The program as main() starts it, in a fresh data folder: a new project (with the automatic on-line check when
// asked), the login with the offered account, the main window on screen and active.
class TProgramRun {
public:
    explicit TProgramRun(bool withAutoCheck);
    ~TProgramRun();
    bool Started() const { return started_; }
    TfrmMainZanVelmora& MainWindow() { return *mainWindow_; }

private:
    QTemporaryDir folder_;
    std::unique_ptr<TfrmMainZanVelmora> mainWindow_;
    bool started_ = false;
};

// One fast search of the search window.
struct TSearchRun {
    int Listed = 0;
    double Cpu = 0;          // processor seconds of the whole search
    double Seconds = 0;      // its length
    double LastListed = 0;   // when its last row came, seconds after the click
};
TSearchRun FastSearch(TfrmSearchDevice& window);
// The search window opened over the main window, searched once and every device found added to the main window's
// on-line list; the number listed there.
int SearchAndAddAll(TProgramRun& program);
