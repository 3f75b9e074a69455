/*
 * Fills in the device description that backup and restore work from, and moves the progress
 * display of an open window. The window and its bar are looked up by name on every call instead of
 * being held, so a window that has closed is simply passed over. StepWindowProgress adds to a
 * bar's current value, while TCountedWindowProgress counts its own steps and turns them into a
 * percentage.
 */
#include "backup/zanBackupDevice.h"

#include "foundation/catalogue/zanLookup.h"
#include "ui/forms/zanFormRegistry.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

TBackupDevice MakeBackupDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 deviceArea,
                               const QString& dIndex)
{
    TBackupDevice device;
    device.SubNetID = subNetID;
    device.DeviceID = deviceID;
    device.DeviceType = deviceType;
    device.DeviceArea = deviceArea;
    device.Capacity = GetMaxValueFrmDeviceType(deviceType);
    device.DIndex = dIndex;
    device.IsVariant = deviceArea == 7;
    // Reads Capacity, so it has to follow the catalogue lookup above.
    device.IsDelay = deviceArea == 6 || (deviceArea == 1 && device.Capacity == 48) || deviceType == 603;
    device.Is512 = deviceType == 21;
    return device;
}

void StepWindowProgress(const QString& formName, int step)
{
    QWidget* window = FindForm(formName);
    if (!window)
        return;
    auto* bar = window->findChild<QProgressBar*>(QStringLiteral("probarLoadData"));
    if (!bar)
        return;
    if (bar->value() > 99)
        bar->setValue(100);
    // A bar that has been reset stands below its minimum, so it is lifted to the minimum before
    // the step is added: from -1 a step of 5 gives 5, not 4. Near the end 98 plus 5 is held at a
    // maximum of 100.
    bar->setValue(std::min(bar->maximum(), std::max(bar->value(), bar->minimum()) + step));
    if (auto* label = window->findChild<QLabel*>(QStringLiteral("lblProgressValue")))
        label->setText(QString::number(bar->value()) + QLatin1Char('%'));
}

namespace {

QProgressBar* WindowProgressBar(const QString& formName)
{
    QWidget* window = FindForm(formName);
    return window ? window->findChild<QProgressBar*>(QStringLiteral("probarLoadData")) : nullptr;
}

void ShowWindowPercent(const QString& formName, int percent)
{
    if (QWidget* window = FindForm(formName))
        if (auto* label = window->findChild<QLabel*>(QStringLiteral("lblProgressValue")))
            label->setText(QString::number(percent) + QLatin1Char('%'));
}

} // namespace

// At least one step is assumed, which keeps the divisions by steps_ from dividing by zero.
TCountedWindowProgress::TCountedWindowProgress(const QString& formName, int steps)
    : formName_(formName), steps_(std::max(steps, 1))
{
    if (QProgressBar* bar = WindowProgressBar(formName_)) {
        bar->setMaximum(steps_);
        bar->setValue(bar->minimum());
    }
}

TCountedWindowProgress::~TCountedWindowProgress()
{
    if (QProgressBar* bar = WindowProgressBar(formName_)) {
        // Lowering the maximum can reset a bar whose value no longer fits, so the percentage is
        // set afterwards. With 85 of 171 steps done it is 8500 / 171, cut to 49.
        bar->setMaximum(100);
        bar->setValue(done_ * 100 / steps_);
    }
}

void TCountedWindowProgress::Step()
{
    // Extra calls stop at steps_, so the percentage never passes 100.
    done_ = std::min(done_ + 1, steps_);
    if (QProgressBar* bar = WindowProgressBar(formName_))
        bar->setValue(done_);
    ShowWindowPercent(formName_, done_ * 100 / steps_);
}
