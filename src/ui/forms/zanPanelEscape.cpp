/*
 * Ties a close action to a panel by hanging a named child object on it, which the panel owns and
 * deletes with itself. CloseShownPanel searches the window for these children by name and runs the
 * first action whose panel is visible, so one call closes at most one panel.
 */
#include "ui/forms/zanPanelEscape.h"

#include "ui/forms/zanForm.h"

#include <QObject>
#include <QWidget>

namespace {

const QString PanelCloserName = QStringLiteral("zanPanelCloser");

// Held by the panel: how it closes.
class TPanelCloser final : public QObject {
public:
    TPanelCloser(QWidget* panel, std::function<void()> close) : QObject(panel), close_(std::move(close))
    {
        setObjectName(PanelCloserName);
    }
    QWidget* Panel() const { return static_cast<QWidget*>(parent()); }
    void Close() const { close_(); }

private:
    std::function<void()> close_;
};

} // namespace

void ClosePanelOnEscape(QWidget* panel, std::function<void()> close)
{
    new TPanelCloser(panel, std::move(close));
}

bool CloseShownPanel(QWidget* window)
{
    for (const QObject* child : window->findChildren<QObject*>(PanelCloserName)) {
        const auto* closer = dynamic_cast<const TPanelCloser*>(child);
        QWidget* panel = closer ? closer->Panel() : nullptr;
        // The search also descends into child dialogs, whose panels belong to another window and
        // are passed over.
        if (panel && panel->isVisible() && panel->window() == window) {
            closer->Close();
            return true;
        }
    }
    return false;
}
