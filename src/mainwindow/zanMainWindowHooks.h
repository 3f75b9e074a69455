#pragma once
// Steps of start-up and shut-down, and replies the main window passes on, that other parts of the program carry
// out. The part that owns a step fills its slot when it registers at start-up (RegisterAllFamilies); an empty
// slot is a step that is not built yet, and the main window then leaves it out.

#include <QByteArray>
#include <functional>

struct TMainWindowHooks {
    // Start-up: starts the automatic on-line check when the settings switch it on; shut-down: stops it.
    std::function<void()> StartSystemAutoCheck;
    std::function<void()> StopSystemAutoCheck;
    // After the main window: the touch-screen designer's data (its own database).
    std::function<void()> CreateDesignerData;
    // The dispatcher's power-on restore replies 0xF052 and 0xF056 from the expected source.
    std::function<void(const QByteArray& frame, quint16 contextCode)> SavePowerOnResumeType;
    std::function<void(const QByteArray& frame, quint16 contextCode)> SavePowerOnResumeQue;
};

TMainWindowHooks& MainWindowHooks();
