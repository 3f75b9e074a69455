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

// An existing file, several existing files, or a file to write (an existing one is asked about first); empty
// when the dialog was cancelled.
QString ChooseOpenFileName(QWidget* owner, const QString& caption, const QString& folder, const QString& filter);
QStringList ChooseOpenFileNames(QWidget* owner, const QString& caption, const QString& folder, const QString& filter);
QString ChooseSaveFileName(QWidget* owner, const QString& caption, const QString& path, const QString& filter);
