/*
 * Keeps the marks as dynamic Qt properties on the widgets, so they need no subclass or list of
 * their own and go when the widget goes. An unmarked widget yields an invalid value that reads as
 * false, and so counts as holding a setting.
 */
#include "ui/controls/zanChoiceKind.h"

#include <QRadioButton>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* ChoosesNoSettingProperty = "zanChoosesNoSetting";
constexpr const char* ChoosesDeviceProperty = "zanChoosesDevice";

} // namespace

void MarkChoosesNoSetting(QWidget* control)
{
    control->setProperty(ChoosesNoSettingProperty, true);
}

bool ChoosesNoSetting(const QWidget* control)
{
    if (!control)
        return false;
    if (control->property(ChoosesNoSettingProperty).toBool())
        return true;
    // Options choose one of their group, the widget holding them.
    const QWidget* group = control->parentWidget();
    return qobject_cast<const QRadioButton*>(control) && group && group->property(ChoosesNoSettingProperty).toBool();
}

void MarkChoosesDevice(QWidget* list)
{
    // A device list carries both marks, so ChoosesNoSetting holds for it too.
    MarkChoosesNoSetting(list);
    list->setProperty(ChoosesDeviceProperty, true);
}

bool ChoosesDevice(const QWidget* list)
{
    return list && list->property(ChoosesDeviceProperty).toBool();
}
