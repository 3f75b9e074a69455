/*
 * Draws Qt's file dialog and input box to PNG files, once per language, and returns the files
 * written and the problems met. A temporary folder is filled first so that the file dialog has
 * known contents. For each language the texts and font are loaded before either dialog is built,
 * and the event loop is run before each picture is taken. A picture that cannot be written is
 * noted and the run goes on.
 */
#include "tools/gallery/zanGalleryQtDialogs.h"

#include "foundation/text/zanLanguage.h"
#include "ui/forms/zanFileDialog.h"
#include "ui/forms/zanFormLayout.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QTemporaryDir>

namespace {

const char* const QtDialogLanguages[] = {"Chn", "Eng"};

// A folder as an installer keeps projects in it: a sub-folder and files with long and Chinese names.
void FillProjectFolder(const QDir& folder)
{
    folder.mkpath(QStringLiteral("Backup"));
    for (const QString& name : {QStringLiteral("Environment.db"), QStringLiteral("Office building, floors 1-12.db"),
                                QStringLiteral("办公楼一至十二层.db")}) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(4096, '\0'));
    }
}

void Save(QWidget& dialog, const QString& file, TGalleryResult& result)
{
    if (dialog.grab().save(file, "PNG"))
        result.Files << file;
    else
        result.Problems << file + ": cannot be written";
}

// Runs the event loop until `ready` holds or a few seconds have passed.
template <typename TReady>
void PassUntil(TReady ready)
{
    // Five seconds at most. Each pass waits up to 50 ms for events, so the loop neither spins nor
    // misses the deadline by much.
    const QDeadlineTimer deadline(5000);
    while (!ready() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

} // namespace

TGalleryResult RenderQtDialogs(const QString& outDir)
{
    TGalleryResult result;
    // Deletes the folder when the function returns, so it has to outlive the dialogs that list it.
    QTemporaryDir projects;
    FillProjectFolder(QDir(projects.path()));
    const QRect screen(QPoint(), GalleryScreenSize());
    for (quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        QWidget owner;
        SetLanguageFont(&owner, language);
        const QString suffix = QStringLiteral("-%1.png").arg(QLatin1String(QtDialogLanguages[language]));

        QFileDialog files(&owner, QString(), projects.path(), QStringLiteral("db (*.db)"));
        files.setAcceptMode(QFileDialog::AcceptOpen);
        files.setFileMode(QFileDialog::ExistingFile);
        FitFileDialog(files, screen);
        files.show();
        // The folder is read in the background: drawn once its rows are there, fitted again as the program does.
        const auto* model = files.findChild<QFileSystemModel*>();
        // Four rows are the sub-folder Backup and the three .db files. With no model found the
        // wait runs its full time and the dialog is drawn as it stands.
        PassUntil([&] { return model && model->rowCount(model->index(projects.path())) == 4; });
        FitFileDialog(files, screen);
        QCoreApplication::processEvents();
        Save(files, QDir(outDir).filePath(QStringLiteral("QtFileDialog") + suffix), result);
        files.hide();

        QInputDialog input(&owner);
        input.setWindowTitle(GetLanguageText("frmRemote", "00108"));
        input.setLabelText(GetLanguageText("frmRemote", "00109"));
        input.show();
        QCoreApplication::processEvents();
        Save(input, QDir(outDir).filePath(QStringLiteral("QtInputBox") + suffix), result);
    }
    return result;
}
