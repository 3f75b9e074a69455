/*
 * Builds a status bar from text panels followed by a gauge that starts hidden, and keeps it on the
 * window's bottom edge. The bar filters its parent window's events and takes a new position on
 * each resize.
 */
#include "ui/forms/zanWindowStatusBar.h"

#include "ui/controls/zanGauge.h"
#include "ui/controls/zanStatusPanel.h"

#include <QEvent>

TWindowStatusBar::TWindowStatusBar(QWidget* window, const char* name, const QList<int>& panelWidths, int gaugeWidth)
    : QStatusBar(window)
{
    setObjectName(QLatin1String(name));
    setSizeGripEnabled(false);
    for (qsizetype i = 0; i < panelWidths.size(); ++i) {
        auto* panel = new TStatusPanel(panelWidths[i], this);
        panels_.push_back(panel);
        // Only the last panel gets a stretch factor, so it alone takes the spare width.
        addWidget(panel, i + 1 == panelWidths.size() ? 1 : 0);
    }
    gauge_ = new TGauge(this);
    gauge_->setObjectName(QStringLiteral("gauge"));
    gauge_->setFixedWidth(gaugeWidth);
    addPermanentWidget(gauge_);
    gauge_->hide();
    window->installEventFilter(this);
    FollowWindow();
}

void TWindowStatusBar::SetPanelText(int index, const QString& text)
{
    if (index >= 0 && index < panels_.size())
        panels_[index]->SetText(text);
}

QString TWindowStatusBar::PanelText(int index) const
{
    return index >= 0 && index < panels_.size() ? panels_[index]->text() : QString();
}

bool TWindowStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FollowWindow();
    // The event is passed on, so the window still handles its own resize.
    return QStatusBar::eventFilter(watched, event);
}

void TWindowStatusBar::FollowWindow()
{
    const QWidget* window = parentWidget();
    // A window 600 pixels high puts the bar at y 578, with a height of 22.
    setGeometry(0, window->height() - BarHeight, window->width(), BarHeight);
    raise();
}
