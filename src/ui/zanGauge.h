#pragma once
// Progress gauges of long transfers. A step is added while the progress is below 100, so the progress may end
// a little past 100 (99 + 5 gives 104); the bar shows at most full.

#include <QProgressBar>

class TGauge : public QProgressBar {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent = nullptr);
    int Progress() const { return progress_; }
    void SetProgress(int progress);

private:
    int progress_ = 0;
};

// Shows the gauge green at progress 0, or hides it. Nothing while the program is closing or without a gauge.
void ShowGauge(TGauge* gauge, bool visible);
// Adds the step to a visible gauge whose progress is below 100. Nothing while closing or without a gauge.
void StepGauge(TGauge* gauge, quint8 step);
