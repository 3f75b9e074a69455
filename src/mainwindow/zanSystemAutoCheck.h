#pragma once
// The automatic on-line check: while tblSystemCheck.IsNeedCheck is on, the devices of the main window's on-line
// list are asked in turn whether they are still on the bus (AskDeviceOnLine), and each row shows the answer by
// its image (0 on line, 1 off line) and its tmpDevice row by IsOnLine.
//
// The check is paced by a timer on the GUI thread and works only while the main window is the active window:
// the first pass through the list asks each device once, back to back; every later check asks up to four times
// and is followed by a pause of 2000 ms. It never overlaps a user's request: it skips its turn while one waits,
// and one that starts during its question ends the question without a verdict, as a double click on the list
// (IsOnLineListBusy) does. The row is then asked again at the next turn.

#include <QObject>
#include <QTimer>
#include <functional>

class TSystemAutoCheck final : public QObject {
public:
    // `isMainWindowActive`: whether the main window is the active window (by default asked of the main window).
    explicit TSystemAutoCheck(QObject* parent = nullptr, std::function<bool()> isMainWindowActive = {});

    void Start();            // running; the first turn comes at once
    void Stop();             // told to end: no further turn
    bool IsRunning() const { return running_; }

    // One turn: checks the device in the next row of the on-line list.
    void AutoCheckSystem();
    // The row the next turn checks.
    int NextRow() const { return nextRow_; }
    // Milliseconds from the end of a turn to the next one.
    int NextDelayMs() const;

    static constexpr int PauseMs = 2000;        // after each check once the list has been gone through
    static constexpr int InactiveRetryMs = 100; // while the main window is not active

private:
    void Tick();
    bool MayGoOn() const;
    bool IsMainWindowActive() const;

    QTimer timer_;
    std::function<bool()> isMainWindowActive_;
    bool running_ = false;
    bool inTurn_ = false;
    int nextRow_ = 0;
};

// The program's check: StartSystemAutoCheck applies tblSystemCheck.IsNeedCheck (after it, one check runs or
// none); StopSystemAutoCheck ends it (shut-down).
TSystemAutoCheck& SystemAutoCheck();
void StartSystemAutoCheck();
void StopSystemAutoCheck();
