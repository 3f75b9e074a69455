// The songs page opens the file properties dialog: an item's properties, or a new folder in the player's root.
#include "devices/room/audio/pages/unitFileAttri.h"
#include "devices/room/audio/pages/unitTuvradioMusicPage.h"

#include "devices/room/protocol/zanRoomState.h"

#include <QAction>
#include <QTreeWidget>

// Walks the whole tree at every depth, so a new folder's name is compared with files and
// subfolders as well, not only with the root's own entries.
QStringList TTuvradioMusicPage::FileTreeTexts() const
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(trvMusicList); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

void TTuvradioMusicPage::N3Click()
{
    QTreeWidgetItem* node = trvMusicList->currentItem();
    const std::optional<TAudioDevice> device = ListedDevice();
    if (!node || !device || host_.IsBusy())
        return;
    const QStringList path = FolderTexts(node);
    TfrmFileAttri dialog(host_.Window());
    {
        // Covers only the dialog's reading; it ends before exec, so the window is not held busy
        // while the user looks at the properties.
        const TTuvradioBusy busy(host_);
        // The last argument is the index of the path's last text: three texts give 2.
        dialog.ShowFileAttribute(AudioDIndex, *device, path, quint8(path.size() - 1));
    }
    dialog.exec();
    // Read again however the dialog was closed, as its result is not looked at.
    cboMusicClick();
}

void TTuvradioMusicPage::N1Click()
{
    const std::optional<TAudioDevice> device = ListedDevice();
    if (!device || host_.IsBusy())
        return;
    TfrmFileAttri dialog(host_.Window());
    dialog.setWindowTitle(N1->text());
    dialog.ShowFileAttribute(AudioDIndex, *device, {QStringLiteral("New Folder")}, NewFolderMode,
                             FileTreeTexts());
    dialog.exec();
    cboMusicClick();
}
