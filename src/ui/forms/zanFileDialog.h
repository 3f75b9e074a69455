#pragma once
// Qt's own file dialog as every window of the program opens it: a top-level window above the window it belongs
// to, centred over it and large enough for its contents in either language and skin (the dialog sizes itself
// before the program's font and skin reach it).

#include <QString>
#include <QStringList>

class QFileDialog;
class QRect;
class QWidget;

// Sizes and places the dialog, then runs it; whether the user accepted a choice.
bool ExecFileDialog(QFileDialog& dialog);

// Sizes and places the dialog for its owner's window, as ExecFileDialog does before it runs it.
void FitFileDialog(QFileDialog& dialog);
// The same on a screen of that available geometry (the gallery draws the dialog for the screen it lays out for).
void FitFileDialog(QFileDialog& dialog, const QRect& available);

// The kinds of file whose dialogs each open where a file of their kind was last chosen.
enum class TFileKind {
    Backup,       // backups and restores of the project, the libraries and the devices
    Picture,      // pictures and icons taken into the program
    RemarkList,   // remark lists read from a file
    Song,         // songs sent to and fetched from a music player
};
// Every kind, for what walks over them (a new kind is listed here too).
inline constexpr TFileKind FileKinds[] = {TFileKind::Backup, TFileKind::Picture, TFileKind::RemarkList, TFileKind::Song};

// The folder a dialog for that kind of file opens in: the one a file of the kind was last chosen in during this
// run, at first the user's data folder (never the folder the program happens to run in).
QString FileDialogFolder(TFileKind kind);
// A file of that kind chosen in a dialog of the caller's own making: the kind's next dialog opens in its folder.
void RememberFileDialogFolder(TFileKind kind, const QString& chosenFile);

// Whether a chosen file may be handed on: a FIFO, a socket or a device, which an open or a read may wait on, is
// refused with a message (zanChosenFile.h), whether it is to be read or written; a missing file or a folder is
// left to the caller's own checks.
bool IsUsableChoice(const QString& path);
// The same for a file to write, which is refused too (with a message naming it) when it is a file the program has in
// use: its open project, the backup template, a link to one of them (zanFilesInUse.h).
bool IsUsableSaveChoice(const QString& path);

// An existing file, several existing files, or a file to write, offered under `fileName` (an existing one is asked
// about first); empty when the dialog was cancelled or the choice is no usable file (IsUsableChoice, for a file to
// write IsUsableSaveChoice). The dialog opens in the kind's folder; the folder of the choice becomes it.
QString ChooseOpenFileName(QWidget* owner, const QString& caption, TFileKind kind, const QString& filter);
QStringList ChooseOpenFileNames(QWidget* owner, const QString& caption, TFileKind kind, const QString& filter);
QString ChooseSaveFileName(QWidget* owner, const QString& caption, TFileKind kind, const QString& fileName,
                           const QString& filter);
