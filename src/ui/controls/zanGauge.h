#pragma once
// Progress gauges of long transfers. A step is added while the progress is below 100, so the progress may end
// a little past 100 (99 + 5 gives 104); the bar shows at most full.

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

// A progress bar paints itself at once whenever its value changes: a long read that moves it per item would
// spend as much on painting as on the bus. It shows its ends (empty, full) at once and any other value at most
// every GaugeShowIntervalMs, the latest one when the interval ends.
constexpr int GaugeShowIntervalMs = 50;

class TGauge : public QProgressBar {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent = nullptr);
    int Progress() const { return progress_; }
    // True when the bar shows the value now (not only when the interval ends).
    bool SetProgress(int progress);

private:
    void ShowProgress();

    int progress_ = 0;
    QElapsedTimer lastShown_;
    QTimer pending_;
};

// Shows the gauge green at progress 0, or hides it. Nothing while the program is closing or without a gauge.
void ShowGauge(TGauge* gauge, bool visible);
// Adds the step to a visible gauge whose progress is below 100. Nothing while closing or without a gauge.
void StepGauge(TGauge* gauge, quint8 step);
