#pragma once
// Which window edits a device: each family registers its editor for its device areas at start-up
// (RegisterAllFamilies), and the main window's device lists open it with OpenDeviceEditor.
//
//     RegisterDeviceEditor({1, 6, 7, 17, 23}, {.FormName = "frmQueControl",
//                                              .Entry = [](QWidget* window, const TDeviceToOpen& device) {
//                                                  static_cast<TfrmQueControl*>(window)->ReceiveValueFrmSrcForm(...);
//                                              }});
//
// The window is found by name among the open forms and reused (so one family never has two editors open from the
// lists), or built by its registered factory (zanFormRegistry) with no owner. It is shown first; then the entry
// hands it the device, and the window reads it with a notice of what it reads that Esc or Cancel ends
// (zanEditorReadNotice).

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;

// The device a list hands to its editor.
struct TDeviceToOpen {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0;
    quint8 DeviceArea = 0;
    QString Model{};          // as the list shows it
    QString Remark{};
    QString DIndex{};         // its tmpDevice row; filled for editors that need one
    bool FromDevice = true;   // the on-line list: working tables and the device; the stored list: the project
};

struct TDeviceEditor {
    QString FormName{};
    // The window's entry method with the family's arguments.
    std::function<void(QWidget* window, const TDeviceToOpen& device)> Entry{};
    // Only for these device types of the areas (empty: every type). An editor for the device's type is chosen
    // before one for every type of its area.
    std::vector<quint16> DeviceTypes{};
    // Opens only for a device with a tmpDevice row (DIndex filled in).
    bool NeedsDIndex = false;
    // Runs before the window is opened (what the editor needs of the working tables, without the bus); false:
    // nothing opens, the step has said why.
    std::function<bool(const TDeviceToOpen& device)> Prepare{};
    // Runs once the window is shown, before the entry, within its first read (reading from the device what the
    // editor needs first); false: the window closes again and the entry does not run, the step has said why.
    std::function<bool(const TDeviceToOpen& device)> ReadFirst{};
    bool ShowNormal = false;    // out of the minimised or maximised state when shown
    bool BringToFront = true;
};

// Registers (or replaces) the editor of each listed device area (for its device types when it names some).
void RegisterDeviceEditor(std::initializer_list<int> deviceAreas, const TDeviceEditor& editor);
// The editor of a device; nullptr when its area has none.
const TDeviceEditor* FindDeviceEditor(quint8 deviceArea, quint16 deviceType);
void ClearDeviceEditors();
// Whether a window of that form name is registered as the editor of some device (names ignoring case).
bool IsDeviceEditorForm(const QString& formName);

enum class TOpenEditorResult {
    Opened,
    NoEditor,       // the device's area has no editor yet
    NotAvailable,   // the editor's window is not built (the user was told)
    NotOpened,      // the editor needs a tmpDevice row the device lacks, or its preparation refused
};

// Opens (or reuses) the device's editor, shows it, then hands it the device.
TOpenEditorResult OpenDeviceEditor(TDeviceToOpen device);
