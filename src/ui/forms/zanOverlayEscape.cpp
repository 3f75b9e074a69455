/*
 * Ties a closing function to an overlay through a hidden child object, which CloseShownOverlay
 * later finds by name. The child is freed with its overlay, so nothing has to be unregistered.
 */
#include "ui/forms/zanOverlayEscape.h"

#include "ui/forms/zanForm.h"

#include <QObject>
#include <QWidget>

namespace {

const QString OverlayCloserName = QStringLiteral("zanOverlayCloser");

// Held by the overlay: how it closes.
class TOverlayCloser final : public QObject {
public:
    TOverlayCloser(QWidget* overlay, std::function<void()> close) : QObject(overlay), close_(std::move(close))
    {
        setObjectName(OverlayCloserName);
    }
    QWidget* Overlay() const { return static_cast<QWidget*>(parent()); }
    void Close() const { close_(); }

private:
    std::function<void()> close_;
};

} // namespace

void CloseOverlayOnEscape(QWidget* overlay, std::function<void()> close)
{
    new TOverlayCloser(overlay, std::move(close));
}

bool CloseShownOverlay(QWidget* window)
{
    // The search goes through all depths, so it also meets overlays of child windows; the window()
    // test passes over those.
    for (const QObject* child : window->findChildren<QObject*>(OverlayCloserName)) {
        const auto* closer = dynamic_cast<const TOverlayCloser*>(child);
        QWidget* overlay = closer ? closer->Overlay() : nullptr;
        if (overlay && overlay->isVisible() && overlay->window() == window) {
            closer->Close();
            // One call closes one overlay. Returning here also leaves the remaining pointers
            // untouched, as closing may have freed their objects.
            return true;
        }
    }
    return false;
}
