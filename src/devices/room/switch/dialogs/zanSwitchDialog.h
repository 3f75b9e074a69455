#pragma once
// What every switch dialog of the switch window shares: the entry by switch ID, the changed and saved flags, and
// the close step that offers to save an unsaved edit (public/99910) and, after a save, has the switch window
// rebuild its tree so the installer sees what the switch keeps now.

#include "devices/room/switch/pages/unitSwitch.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <optional>

class TSwitchDialog : public TZanFormOf<QDialog>, public ISwitchDialogEntry {
    Q_OBJECT
public:
    void done(int result) override;

    bool IsChanged() const { return changed_; }
    bool IsSaved() const { return saved_; }

protected:
    TSwitchDialog(QWidget* owner, const QString& formName);
    // The dialog's save; true when the switch and the working tables took it.
    virtual bool Save() = 0;
    // Whether closing now would lose an edit.
    virtual bool HasUnsavedChange() const { return changed_; }
    // What an editor still holds goes where it belongs before the close step looks for unsaved edits.
    virtual void CommitEdits() { }
    // Runs Save() with the hourglass; an exception counts as a failure (nothing was confirmed).
    bool RunSave();
    void SetChanged(bool changed) { changed_ = changed; }

private:
    bool changed_ = false;
    bool saved_ = false;
    bool closing_ = false;
};

// A switch ID of the dialogs' labels, 0..254; none for any other text.
std::optional<quint8> SwitchIDOf(const QString& text);
