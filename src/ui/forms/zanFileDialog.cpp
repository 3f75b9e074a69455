#include "ui/forms/zanFileDialog.h"

#include <QFileDialog>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace {

// Room for the file list beside the places when the contents would leave less.
constexpr QSize LeastFileDialogSize(640, 420);

QStringList RunFileDialog(QWidget* owner, const QString& caption, const QString& folder, const QString& filter,
                          QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode)
{
    QFileDialog dialog(owner, caption, folder, filter);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    if (!ExecFileDialog(dialog))
        return {};
    return dialog.selectedFiles();
}

} // namespace

void FitFileDialog(QFileDialog& dialog)
{
    dialog.ensurePolished();
    if (QLayout* layout = dialog.layout())
        layout->activate();
    QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : dialog.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), dialog.size());
    const QSize wanted = dialog.sizeHint().expandedTo(dialog.size()).expandedTo(LeastFileDialogSize);
    dialog.resize(wanted.boundedTo(available.size()));
    // Over the middle of its window (of the screen without one), never past the screen's edges.
    const QPoint centre = owner && owner->isVisible() ? owner->frameGeometry().center() : available.center();
    QRect placed(QPoint(), dialog.size());
    placed.moveCenter(centre);
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
    dialog.move(placed.topLeft());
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
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
}

QString ChooseOpenFileName(QWidget* owner, const QString& caption, const QString& folder, const QString& filter)
{
    return RunFileDialog(owner, caption, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile).value(0);
}

QStringList ChooseOpenFileNames(QWidget* owner, const QString& caption, const QString& folder, const QString& filter)
{
    return RunFileDialog(owner, caption, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString ChooseSaveFileName(QWidget* owner, const QString& caption, const QString& path, const QString& filter)
{
    return RunFileDialog(owner, caption, path, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile).value(0);
}
