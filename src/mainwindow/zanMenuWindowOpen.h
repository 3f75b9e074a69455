#pragma once
// How the main menu, the tool bar and the tools open a window by its registered name (zanFormRegistry). A
// window whose family is not part of the program (a test that registers only some families) has no factory: the
// user is told that it is not available.
//
// Editors opened from the menu get their entry call through the editor their family registered for the device
// area (zanDeviceEditors): the menu hands the editor's Entry a device that carries only the way of data, the
// area (and the device type where the menu names one), with address 0 and an empty model and remark.

#include "mainwindow/zanDeviceEditors.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

enum class TWindowOpenMode {
    Modal,        // a new window for every use, shown modally and freed afterwards
    Reused,       // the open window of that name, else a new one; shown non-modally
    ReusedModal,  // the open window of that name, else a new one; shown modally
    ByHintTag,    // the open window whose Hint is the name and whose Tag the entry's area, else a further one
    New,          // a new window at every use, shown non-modally
};

struct TMenuWindow {
    QString FormName{};
    TWindowOpenMode Mode = TWindowOpenMode::Reused;
    // The editor entry with this device (see above); none: the window is only shown.
    std::optional<TDeviceToOpen> Entry{};
    // A page control (by name) of the window that goes back to its first page after the entry.
    QString FirstPage{};
    // Further steps of the item on the window before it is shown.
    std::function<void(QWidget* window)> BeforeShow{};
    bool ShowNormal = false;     // out of the minimised or maximised state
    bool BringToFront = false;
};

// Opens the window as described; modal windows return when they are closed. `owner` owns the modal ones.
// False, after saying so, when the window is not available.
bool OpenMenuWindow(const TMenuWindow& how, QWidget* owner = nullptr);

// Shows a window modally: a dialog runs its own loop until it closes; another window is made application-modal.
void ShowWindowModal(QWidget* window);

// Hands the window the device through the entry of the editor registered for the device's area and type, when
// that editor is this window; false when there is no such entry.
bool CallEditorEntry(QWidget* window, const TDeviceToOpen& device);
