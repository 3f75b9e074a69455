#pragma once
// The status bar of a laid-out window. Such a window places its controls absolutely from its layout file, so
// the bar keeps itself along the window's bottom edge whenever the window changes size. It holds text panels
// (each at least its given width; the last one takes what is left) and, after them, the panel of the progress
// gauge, which shows only while a long read runs.

#include <QList>
#include <QStatusBar>

class TGauge;
class TStatusPanel;

class TWindowStatusBar final : public QStatusBar {
public:
    static constexpr int BarHeight = 22;

    TWindowStatusBar(QWidget* window, const char* name, const QList<int>& panelWidths, int gaugeWidth);

    int PanelCount() const { return int(panels_.size()); }
    // Nothing for an index the bar does not have.
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;
    TGauge* Gauge() const { return gauge_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowWindow();

    QList<TStatusPanel*> panels_;
    TGauge* gauge_ = nullptr;
};
