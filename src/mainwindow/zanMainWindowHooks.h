#pragma once
// Steps of start-up and shut-down, and replies the main window passes on, that other parts of the program carry
// out. The part that owns a step fills its slot when it registers at start-up (RegisterAllFamilies); an empty
// slot is a step that is not built yet, and the main window then leaves it out.

#include <QByteArray>
#include <functional>
#include <map>

// What stores a reply the dispatcher hands to the main window.
using TMainWindowReplyStore = std::function<void(const QByteArray& frame, quint16 contextCode)>;

struct TMainWindowHooks {
    // Start-up: starts the automatic on-line check when the settings switch it on; shut-down: stops it.
    std::function<void()> StartSystemAutoCheck;
    std::function<void()> StopSystemAutoCheck;
    // After the main window: the touch-screen designer's data (its own database).
    std::function<void()> CreateDesignerData;
    // The replies the dispatcher hands to the main window, by operation code, stored by the family that
    // registered for the code (the power-on restore replies 0xF052 and 0xF056 from the expected source: the
    // dimmer family); a code nobody registered is dropped.
    std::map<quint16, TMainWindowReplyStore> ReplyStores;
};

TMainWindowHooks& MainWindowHooks();
