/*
 * Builds the spin boxes of a run time and checks their values together: each part is first held to
 * its own limit, then the whole to sixty minutes. Whatever the check puts back goes through the
 * silent setter, so a correction does not start the change handling again.
 */
#include "devices/dimmer/pages/unitQueRunTimeSpins.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanForm.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr int MaxTenth = 9;
// Wider than the limits of the check, so that a typed 75 reaches it and gets its message.
constexpr int SpinMaximum = 99;

} // namespace

QSpinBox* NewRunTimeSpin(const char* name, QWidget* parent)
{
    auto* spin = NewControl<QSpinBox>(name, parent);
    spin->setRange(0, SpinMaximum);
    return spin;
}

void SetSpinQuietly(QSpinBox* spin, int value)
{
    const QSignalBlocker quiet(spin);
    spin->setValue(value);
}

bool CheckShowControllerRunTime(QSpinBox* minute, QSpinBox* second, QSpinBox* tenth, const QString& caption)
{
    const QString limit = GetLanguageText("frmEditQueBright", "01812").replace(QLatin1Char('%'), QStringLiteral("60"));
    const QString seconds = GetLanguageText("frmEditQueBright", "01813");
    if (minute->value() > MaxRunTimeMinute) {
        ShowMessageBox(limit, caption);
        SetSpinQuietly(minute, MaxRunTimeMinute);
        return false;
    }
    if (second->value() > MaxRunTimeSecond) {
        ShowMessageBox(QString(seconds).replace(QLatin1Char('%'), QStringLiteral("60")), caption);
        SetSpinQuietly(second, MaxRunTimeSecond);
        return false;
    }
    if (tenth->value() > MaxTenth) {
        ShowMessageBox(QString(seconds).replace(QLatin1Char('%'), QStringLiteral("0.9")), caption);
        SetSpinQuietly(tenth, 0);
        return false;
    }
    // 60:30.5 passes the three tests above and becomes 60:00.0; it still counts as accepted.
    if (minute->value() == MaxRunTimeMinute && second->value() != 0) {
        ShowMessageBox(limit, caption);
        SetSpinQuietly(second, 0);
        SetSpinQuietly(tenth, 0);
    }
    return true;
}
