#include "backup/zanBackupFileDialog.h"

#include "ui/forms/zanFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The folder of the file chosen last in this run; empty until one was chosen.
QString& LastBackupFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString BackupFileDialogFolder()
{
    if (!LastBackupFolder().isEmpty() && QFileInfo(LastBackupFolder()).isDir())
        return LastBackupFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void RememberBackupFileFolder(const QString& chosenFile)
{
    if (!chosenFile.isEmpty())
        LastBackupFolder() = QFileInfo(chosenFile).absolutePath();
}

std::optional<QString> ChooseBackupFile(QWidget* parent, const TBackupFileChoice& choice)
{
    QFileDialog dialog(parent, QString(), BackupFileDialogFolder());
    dialog.setAcceptMode(choice.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(choice.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!choice.Suffix.isEmpty())
        dialog.setDefaultSuffix(choice.Suffix);
    dialog.setNameFilter(choice.Filter);
    if (choice.Save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!ExecFileDialog(dialog))
        return std::nullopt;
    const QString file = dialog.selectedFiles().constFirst();
    RememberBackupFileFolder(file);
    return file;
}
