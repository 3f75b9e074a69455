#pragma once
// Stand-ins for the windows of families that are not built here, as the main menu and the tools reach them: by
// their registered name, their entry, and the controls they touch by name.

#include "tests/mainwindow/MainWindowTestSupport.h"
#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

// A family's window: a dialog (so that it can also be shown modally) that records the devices its entry receives
// and, as the dimmer and panel editors do, takes its name as Hint and the device area as Tag.
class TfrmStandIn : public TZanFormOf<QDialog> {
public:
    TfrmStandIn(QWidget* owner, const QString& name) : TZanFormOf<QDialog>(owner, name) {}
    std::vector<TDeviceToOpen> Received;
};

inline void ReceiveMenuDevice(QWidget* window, const TDeviceToOpen& device)
{
    auto* standIn = static_cast<TfrmStandIn*>(window);
    standIn->Received.push_back(device);
    standIn->SetHint(standIn->FormName());
    standIn->SetTag(device.DeviceArea);
}

// Registers a stand-in factory under the name; `build` adds the controls the test needs.
inline void RegisterStandIn(const QString& name, std::function<void(TfrmStandIn*)> build = {})
{
    RegisterFormFactory(name, [name, build](QWidget* owner) -> QWidget* {
        auto* window = new TfrmStandIn(owner, name);
        if (build)
            build(window);
        return window;
    });
}

// Every open window of the name.
inline QList<TfrmStandIn*> StandIns(const QString& name)
{
    QList<TfrmStandIn*> found;
    for (QWidget* window : OpenForms())
        if (window->objectName() == name)
            if (auto* standIn = dynamic_cast<TfrmStandIn*>(window))
                found << standIn;
    return found;
}

// Runs `check` on the modal window of that name as soon as it is shown, then closes it; nothing happens when
// `owner` is gone first (the window never came).
inline void WhenShownModally(QObject* owner, const QString& name, std::function<void(QWidget*)> check)
{
    QTimer::singleShot(0, owner, [name, check] {
        QWidget* window = FindForm(name);
        ASSERT_NE(window, nullptr) << name.toStdString() << " is not open";
        EXPECT_TRUE(window->isModal())
            << name.toStdString() << " is not modal";
        if (check)
            check(window);
        window->close();
    });
}

// Closes and frees every window but the main window.
inline void CloseOtherWindows(const QWidget* main)
{
    for (QWidget* window : OpenForms())
        if (window != main)
            delete window;
}
