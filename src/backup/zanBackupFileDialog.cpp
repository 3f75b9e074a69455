/*
 * Asks for a backup file to open or save, starting in the remembered backup folder, and returns
 * nothing when the dialog is cancelled or the choice is not usable.
 */
#include "backup/zanBackupFileDialog.h"

#include "ui/forms/zanFileDialog.h"

#include <QFileDialog>

std::optional<QString> ChooseBackupFile(QWidget* parent, const TBackupFileChoice& choice)
{
    QFileDialog dialog(parent, QString(), FileDialogFolder(TFileKind::Backup));
    dialog.setAcceptMode(choice.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(choice.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!choice.Suffix.isEmpty())
        dialog.setDefaultSuffix(choice.Suffix);
    dialog.setNameFilter(choice.Filter);
    // The dialog accepts an existing file without asking about overwriting it.
    if (choice.Save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!ExecFileDialog(dialog))
        return std::nullopt;
    const QString file = dialog.selectedFiles().constFirst();
    // The folder is remembered before the file is checked, so a refused choice still sets where
    // the next dialog opens.
    RememberFileDialogFolder(TFileKind::Backup, file);
    if (choice.Save ? !IsUsableSaveChoice(file) : !IsUsableChoice(file))
        return std::nullopt;
    return file;
}
