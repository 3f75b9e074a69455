#include "devices/dimmer/pages/unitQueRunTimeSpins.h"

#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr int MaxMinute = 60;
constexpr int MaxSecond = 59;
constexpr int MaxTenth = 9;

void SetSpin(QSpinBox* spin, int value)
{
    const QSignalBlocker quiet(spin);
    spin->setValue(value);
}

} // namespace

bool CheckShowControllerRunTime(QSpinBox* minute, QSpinBox* second, QSpinBox* tenth, const QString& caption)
{
    const QString limit = GetLanguageText("frmEditQueBright", "01812").replace(QLatin1Char('%'), QStringLiteral("60"));
    const QString seconds = GetLanguageText("frmEditQueBright", "01813");
    if (minute->value() > MaxMinute) {
        ShowMessageBox(limit, caption);
        SetSpin(minute, MaxMinute);
        return false;
    }
    if (second->value() > MaxSecond) {
        ShowMessageBox(QString(seconds).replace(QLatin1Char('%'), QStringLiteral("60")), caption);
        SetSpin(second, MaxSecond);
        return false;
    }
    if (tenth->value() > MaxTenth) {
        ShowMessageBox(QString(seconds).replace(QLatin1Char('%'), QStringLiteral("0.9")), caption);
        SetSpin(tenth, 0);
        return false;
    }
    if (minute->value() == MaxMinute && second->value() != 0) {
        ShowMessageBox(limit, caption);
        SetSpin(second, 0);
        SetSpin(tenth, 0);
    }
    return true;
}
