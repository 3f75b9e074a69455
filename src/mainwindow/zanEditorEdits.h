#pragma once
// What the installer edited in a device editor and has not saved: closing the editor (Esc, its Close button, the
// title bar) asks first, as a dialog that holds changes does, naming the pages that hold them (public/06350); No
// keeps it open on the first of them.
//
// An edit is a value the installer gave a control of the editor by hand: text typed into a box (a cell editor and a
// spin box's too), a spin box stepped, a click on a check box, a choice in a list or among options, a slider moved.
// A list or group of options marked as choosing no setting (ui/controls/zanChoiceKind: a device, a channel, a day
// type, the way of data) is left out; every other one holds a setting. It is no edit any more once the control
// shows again what it showed before he began (he typed or chose it back), or once a button press, a choice, or a
// box's Enter or leaving on its page (or on the page holding it) began a bus job, a read or a write, that went
// through (whether its button stays lit or not, and though the job ended before the press was handled, in the loop
// of the box that says it saved), or put that button out (a Save that went through): the page then shows the
// device's values or has written the installer's, and what it shows then is what a later edit is told from. A job
// that was stopped, timed out or was refused took nothing: a Save that failed leaves its edits unsaved. A choice
// that begins a read (a device list) is therefore no edit, nor a range whose Enter loads it. While a request waits
// the window decides alone (it refuses to close or stops the read), and nothing is asked when the program ends.
//
// The main window installs the watch for its life; it looks at every window registered as a device editor
// (zanDeviceEditors).

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

class TEditorEditsWatch final : public QObject {
public:
    explicit TEditorEditsWatch(QObject* owner);   // installed on the application for its life
    ~TEditorEditsWatch() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The installer chose an item of a list or an option, or clicked a check box (after the window's own handler).
    void Chosen(QWidget* control);
    // The installer pressed a push button (after the window's own handler).
    void Pressed(QAbstractButton* button);
    // Whether the installer's last press or key began a bus job and all it began went through.
    bool InputWentThrough() const;

    QPointer<QWidget> lastInput_;   // the control the installer's last press or key went to
    quint64 jobsBeforeInput_ = 0;   // the bus jobs begun before it (UserJobsBegun)
    bool closeAsked_ = false;       // the press under way led to the close step's question
};

// Whether the editor window holds edits of the installer's not yet saved.
bool HoldsUnsavedEdits(const QWidget* editor);
