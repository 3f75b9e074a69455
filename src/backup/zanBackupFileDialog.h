#pragma once
// The file dialogs of the backup and restore windows. Each opens where the program's backup dialogs last chose a
// file during this run, at first in the user's data folder (ui/forms/zanFileDialog, TFileKind::Backup).

#include <QString>
#include <optional>

class QWidget;

struct TBackupFileChoice {
    bool Save = true;        // a new file to back up into; false: an existing backup to restore from
    QString Suffix;          // added to a name typed without it; empty: none
    QString Filter;          // the dialog's name filter
};

// The file the user chose, or nothing when the dialog was cancelled; its folder becomes the last one used.
// A save dialog leaves the overwrite question to the window, which asks it when the backup starts.
std::optional<QString> ChooseBackupFile(QWidget* parent, const TBackupFileChoice& choice);
