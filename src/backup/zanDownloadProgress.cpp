/*
 * Lets the restore engine move the restore window's progress bar, set its status line and read its
 * cancel request. Each function looks the window up again by form name, so one closed during a
 * restore turns the next call into nothing.
 */
#include "backup/zanDownloadProgress.h"

#include "ui/forms/zanFormRegistry.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

void StepRestoreProgress(quint8 caller, int step)
{
    if (caller != RestoreWindowCaller)
        return;
    QWidget* window = FindForm(DataRestoreFormName);
    if (!window)
        return;
    auto* bar = window->findChild<QProgressBar*>(QStringLiteral("probarLoadData"));
    if (!bar)
        return;
    if (bar->value() > 99)
        bar->setValue(100);
    // QProgressBar stands one below its minimum after a reset, so a 0 to 100 bar at -1 stepped by
    // 5 shows 5, not 4.
    bar->setValue(std::min(std::max(bar->value(), bar->minimum()) + step, bar->maximum()));
    if (auto* label = window->findChild<QLabel*>(QStringLiteral("lblProgressValue")))
        label->setText(QString::number(bar->value()) + QLatin1Char('%'));
}

void ShowRestoreStatus(quint8 caller, const QString& text)
{
    if (caller != RestoreWindowCaller)
        return;
    if (QWidget* window = FindForm(DataRestoreFormName))
        if (auto* label = window->findChild<QLabel*>(QStringLiteral("lblTooltip")))
            label->setText(text);
}

bool IsRestoreCancelled(quint8 caller)
{
    if (caller != RestoreWindowCaller)
        return false;
    const auto* window = FindFormAs<IDataRestoreLink>(DataRestoreFormName);
    return window && window->IsCancelRestore();
}
