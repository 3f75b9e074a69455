#include "ui/forms/zanFileDialog.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFilesInUse.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanMessage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>
#include <map>

namespace {

// Room for the file list beside the places when the contents would leave less.
constexpr QSize LeastFileDialogSize(640, 420);

// The folder each kind's last file was chosen in during this run.
std::map<TFileKind, QString>& LastFolders()
{
    static std::map<TFileKind, QString> folders;
    return folders;
}

QStringList RunFileDialog(QWidget* owner, const QString& caption, TFileKind kind, const QString& fileName,
                          const QString& filter, QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode)
{
    QFileDialog dialog(owner, caption, FileDialogFolder(kind), filter);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    if (!ExecFileDialog(dialog))
        return {};
    const QStringList chosen = dialog.selectedFiles();
    RememberFileDialogFolder(kind, chosen.constFirst());
    for (const QString& file : chosen)
        if (acceptMode == QFileDialog::AcceptSave ? !IsUsableSaveChoice(file) : !IsUsableChoice(file))
            return {};
    return chosen;
}

QRect AvailableFor(const QFileDialog& dialog)
{
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : dialog.screen();
    return screen ? screen->availableGeometry() : QRect(QPoint(), dialog.size());
}

// The dialog sizes its columns and its list of places once, for the texts of a short English date and of its
// own places in the font it was made with: a date, a caption or a place in the program's font or language can be
// wider. Each column after the name and the places become as wide as their captions and the rows they show now;
// what the dialog needs more for them is the answer.
int WidenColumnsAndPlaces(QFileDialog& dialog)
{
    int missing = 0;
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        const QAbstractItemView* rows = view;   // the tree view keeps the rows' hint protected
        for (int column = 1; column < header->count(); ++column)
            if (!header->isSectionHidden(column))
                header->resizeSection(column, std::max({header->sectionSize(column), header->sectionSizeHint(column),
                                                        rows->sizeHintForColumn(column)}));
        missing += std::max(0, header->length() - view->viewport()->width());
    }
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (places && splitter && splitter->count() == 2) {
        const int wanted = static_cast<const QAbstractItemView*>(places)->sizeHintForColumn(0)
                           + 2 * places->frameWidth() + 2 * places->spacing() + 4;
        const int lacking = wanted - places->width();
        if (lacking > 0) {
            QList<int> sizes = splitter->sizes();
            sizes[0] += lacking;
            splitter->setSizes(sizes);
            missing += lacking;
        }
    }
    return missing;
}

// The dialog over the middle of `centre`, never past the screen's edges.
void PlaceFileDialog(QFileDialog& dialog, const QRect& available, const QPoint& centre)
{
    QRect placed(QPoint(), dialog.size());
    placed.moveCenter(centre);
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
    dialog.move(placed.topLeft());
}

} // namespace

void FitFileDialog(QFileDialog& dialog)
{
    FitFileDialog(dialog, AvailableFor(dialog));
}

void FitFileDialog(QFileDialog& dialog, const QRect& available)
{
    dialog.ensurePolished();
    if (QLayout* layout = dialog.layout())
        layout->activate();
    const int missing = WidenColumnsAndPlaces(dialog);
    const QSize wanted =
        dialog.sizeHint().expandedTo(dialog.size() + QSize(missing, 0)).expandedTo(LeastFileDialogSize);
    dialog.resize(wanted.boundedTo(available.size()));
    // Over the middle of its window (of the screen without one).
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    PlaceFileDialog(dialog, available, owner && owner->isVisible() ? owner->frameGeometry().center()
                                                                     : available.center());
}

bool ExecFileDialog(QFileDialog& dialog)
{
    FitFileDialog(dialog);
    // Once shown, its contents take their final sizes: fitted again, and raised over any window that put itself
    // on top before (a tool bar of its owner).
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog] {
            FitFileDialog(dialog);
            dialog.raise();
            dialog.activateWindow();
        },
        Qt::QueuedConnection);
    // A folder's rows come later, read in the background (at the start and in each folder the user opens): the
    // columns are widened for them, the dialog with them, as much to each side, on the screen.
    if (const auto* files = dialog.findChild<QFileSystemModel*>())
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&dialog] {
            const int missing = WidenColumnsAndPlaces(dialog);
            if (missing <= 0)
                return;
            const QRect available = AvailableFor(dialog);
            const QRect frame = dialog.frameGeometry();
            const int grown = std::min(dialog.width() + missing, available.width()) - dialog.width();
            dialog.resize(dialog.width() + grown, dialog.height());
            dialog.move(std::clamp(frame.left() - grown / 2, available.left(),
                                   std::max(available.left(), available.right() - frame.width() - grown + 1)),
                        frame.top());
        });
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
}

bool IsUsableChoice(const QString& path)
{
    if (!IsSpecialFile(path))
        return true;
    ShowMessageBox(ChosenFileRefusal(path));
    return false;
}

bool IsUsableSaveChoice(const QString& path)
{
    if (!IsUsableChoice(path))
        return false;
    const QString refusal = FileInUseRefusal(path);
    if (refusal.isEmpty())
        return true;
    ShowMessageBox(refusal);
    return false;
}

QString FileDialogFolder(TFileKind kind)
{
    const auto found = LastFolders().find(kind);
    const QString last = found != LastFolders().end() ? found->second : QString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString user = UserDir();
    return QFileInfo(user).isDir() ? user : QDir::homePath();
}

void RememberFileDialogFolder(TFileKind kind, const QString& chosenFile)
{
    if (!chosenFile.isEmpty())
        LastFolders()[kind] = QFileInfo(chosenFile).absolutePath();
}

QString ChooseOpenFileName(QWidget* owner, const QString& caption, TFileKind kind, const QString& filter)
{
    return RunFileDialog(owner, caption, kind, QString(), filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile)
        .value(0);
}

QStringList ChooseOpenFileNames(QWidget* owner, const QString& caption, TFileKind kind, const QString& filter)
{
    return RunFileDialog(owner, caption, kind, QString(), filter, QFileDialog::AcceptOpen,
                         QFileDialog::ExistingFiles);
}

QString ChooseSaveFileName(QWidget* owner, const QString& caption, TFileKind kind, const QString& fileName,
                           const QString& filter)
{
    return RunFileDialog(owner, caption, kind, fileName, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile)
        .value(0);
}
