/*
 * Shows values from a panel's reply on the open frmPanel form, and does nothing when that form is
 * not found. The context code selects the layout: two levels for captions and bars, or four
 * addresses for edits.
 */
#include "devices/panel/protocol/zanPanelDisplay.h"

#include "ui/controls/zanControlKind.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAbstractSlider>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

namespace {

void SetCaptionOf(QWidget* form, const char* name, const QString& text)
{
    // A control the form lacks is passed over, so the others are still filled.
    if (auto* control = form->findChild<QWidget*>(QLatin1String(name)))
        SetControlCaption(control, text);
}

// A level the panel reported: placed quietly, since only a bar the user moves is a level to save.
void SetPositionOf(QWidget* form, const char* name, int position)
{
    if (auto* bar = form->findChild<QAbstractSlider*>(QLatin1String(name))) {
        const QSignalBlocker quiet(bar);
        bar->setValue(position);
    }
}

} // namespace

void ShowPanelLEDLevel(std::span<const quint8> frame, int length, quint16 contextCode)
{
    QWidget* panel = FindForm(QStringLiteral("frmPanel"));
    if (!panel)
        return;
    // The caller's length may be negative or larger than the span; the smaller bound is what the
    // index tests below rely on.
    const int available = std::min(std::max(length, 0), int(frame.size()));
    if (contextCode == 172 && available > 10) {
        // Capped at 100 before use, so a byte of 130 shows 100 in the caption and on the bar
        // alike.
        const int red = std::min<int>(frame[9], 100);
        const int green = std::min<int>(frame[10], 100);
        SetCaptionOf(panel, "panRedLevel", QString::number(red));
        SetCaptionOf(panel, "panGreenLevel", QString::number(green));
        SetPositionOf(panel, "scrbarRedLevel", red);
        SetPositionOf(panel, "scrbarGreenLevel", green);
    } else if (contextCode == 1750 && available > 19) {
        // Each address is a high and a low byte from index 12 on; the fourth ends at 13 + 2 * 3 =
        // 19, hence the test for more than 19 bytes.
        const char* const edits[] = {"editRemoteAddr1", "editRemoteAddr2", "editRemoteAddr3", "editRemoteAddr4"};
        for (int i = 0; i < 4; ++i)
            SetCaptionOf(panel, edits[i], QString::number(frame[12 + 2 * i] * 256 + frame[13 + 2 * i]));
    }
}
