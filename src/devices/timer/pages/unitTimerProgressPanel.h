#pragma once
// The window's progress panel ("panShowProcess"): a title, a bar and its percentage shown over the pages while
// a long read runs (80 holiday remarks, the holiday and over-day tables). One panel serves every page, so the
// newer channel page and the monitor show the same thing the same way.

#include <QFrame>

class QLabel;
class QProgressBar;

class TTimerProgressPanel final : public QFrame {
public:
    explicit TTimerProgressPanel(QWidget* window);

    // Shown on top with the title in the window's font, the bar at 0.
    void ShowProgressPanel(const QString& title);
    void HideProgressPanel();
    void ResetProgress();
    // The bar moved on by n, never past 100.
    void StepProgress(int n);

    QLabel* lblLoadDataTitle;
    QLabel* lblShowProcess;
    QProgressBar* probarLoadData;

protected:
    // The bar is not placed by the layout files: it keeps its place between the two labels across the panel's
    // width at whatever size the layout gave the panel (a hidden panel gets this when it is first shown).
    void resizeEvent(QResizeEvent* event) override;
};
