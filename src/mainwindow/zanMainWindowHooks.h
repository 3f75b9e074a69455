#pragma once
// Steps of start-up and shut-down that other parts of the program carry out. The part that owns a step fills its
// slot when it registers at start-up (RegisterAllFamilies); a slot stays empty where its owner was not registered
// (a test that registers only some parts), and the main window then leaves the step out.

#include <functional>

struct TMainWindowHooks {
    // Start-up: starts the automatic on-line check when the settings switch it on; shut-down: stops it.
    std::function<void()> StartSystemAutoCheck;
    std::function<void()> StopSystemAutoCheck;
    // The start-up's last step, once the user has logged in to the open project: the touch-screen designer's data
    // (the files of a download that the program was stopped in the middle of are put in place).
    std::function<void()> CreateDesignerData;
};

TMainWindowHooks& MainWindowHooks();
