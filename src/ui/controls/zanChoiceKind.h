#pragma once
// A list or a group of options that chooses no setting: only what its page shows (a device, a channel, an area, a
// day, the way of data) or how it tries something out (the way a test press is sent). Choosing in it loses nothing a
// Save would write. Every other list and option of an editor holds a setting, so that a page that forgets the mark
// asks once too often about unsaved edits, never too seldom.

class QWidget;

// The list or option (for options: one of them, or the widget that holds them) chooses no setting.
void MarkChoosesNoSetting(QWidget* control);
// Whether the control, or for an option the widget holding it, is so marked.
bool ChoosesNoSetting(const QWidget* control);

// A page's device list (sub-net-device-model items): it chooses the device its page shows, no setting. A page whose
// read ended early chooses its item again when it is entered again (mainwindow/zanPageReadAgain).
void MarkChoosesDevice(QWidget* list);
bool ChoosesDevice(const QWidget* list);
