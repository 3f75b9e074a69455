/*
 * Brings the scroll bar into step with the typed level: with a maxLevel of 100, "150" becomes "0",
 * and accepted text without a number puts the bar at 0.
 */
#include "devices/dimmer/dialogs/unitTypedLevel.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

void TakeTypedLevel(QLineEdit* edit, QScrollBar* bar, int maxLevel)
{
    if (!IsNumericOrNA(edit->text().trimmed(), true, 0, maxLevel, true)) {
        edit->setText(QStringLiteral("0"));
        edit->setFocus();
        edit->selectAll();
    }
    const QSignalBlocker quiet(bar);
    bar->setValue(TextToInt(edit->text()).value_or(0));
}
