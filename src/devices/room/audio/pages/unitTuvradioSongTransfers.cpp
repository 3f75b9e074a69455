// The songs page's transfers: songs uploaded to a 902, saved from the player into PC files, items deleted.
#include "devices/room/audio/pages/unitTuvradioMusicPage.h"

#include "devices/room/audio/protocol/zanAudioTransfers.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanQuestion.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/forms/zanFileDialog.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

namespace {

constexpr int MaxUploadFiles = 255;

// A song node's text holds its extension; a folder's does not.
bool IsSongNode(const QTreeWidgetItem* node)
{
    // A null node gives false, so callers may pass currentItem() without checking it.
    return node && node->text(0).contains(QLatin1Char('.'));
}

// The name proposed for a PC file: nothing of it may name another folder.
QString SafeFileName(QString name)
{
    // The separators go before the double dots are shortened, so dots that a separator kept apart
    // are joined in time: "a./.b.mp3" becomes "a..b.mp3" and then "a.b.mp3".
    name.remove(QLatin1Char('/'));
    name.remove(QLatin1Char('\\'));
    name.replace(QStringLiteral(".."), QStringLiteral("."));
    return name;
}

} // namespace

// ---- Upload --------------------------------------------------------------------------------------------------

void TTuvradioMusicPage::NuploadClick()
{
    // UploadSongs repeats these checks, because the host or the list may have changed while the
    // dialog was open and because it can be called without the dialog.
    if (host_.IsBusy() || !ListedDevice())
        return;
    const QStringList files =
        ChooseOpenFileNames(host_.Window(), Nupload->text(), TFileKind::Song, QStringLiteral("mp3(*.mp3)"));
    if (!files.isEmpty())
        UploadSongs(files);
}

void TTuvradioMusicPage::UploadSongs(const QStringList& fileNames)
{
    const std::optional<TAudioDevice> device = ListedDevice();
    if (fileNames.isEmpty() || host_.IsBusy() || !device)
        return;
    if (!device->Is902()) {
        // How a 901 takes the song data is not known: only the header would reach it.
        ShowMessageBox(GetLanguageText("frmtuvaudio", "00021"), host_.Caption());
        return;
    }
    // Too many files refuse the whole choice before the first is sent; the list is not cut to the
    // limit.
    if (fileNames.size() > MaxUploadFiles) {
        ShowMessageBox(GetLanguageText("frmtuvaudio", "00022"), host_.Caption());
        return;
    }
    QTreeWidgetItem* target = trvMusicList->currentItem();
    // With a song selected the upload goes to the folder that holds it. A song at the top level
    // has no parent, so the target becomes null, which means the root.
    if (IsSongNode(target))
        target = target->parent();
    // A copy, because ConfirmReplaceFiles takes out the files the user does not want replaced.
    QStringList files = fileNames;
    // Zero stands for a cancelled question as well as for a No to every file; both end without a
    // transfer.
    if (ConfirmReplaceFiles(files, target) == 0)
        return;
    const QStringList folder = target ? FolderTexts(target) : QStringList{};
    bool uploaded = true;
    {
        // The block ends the hourglass and the busy state before the list is read again below.
        const TWaitCursor hourglass;
        const TTuvradioBusy busy(host_);
        for (const QString& path : files) {
            const QString name = QFileInfo(path).fileName();
            host_.SetStatusText(0, Nupload->text());
            host_.SetStatusText(3, name);
            // The song is read block by block as the player asks for it, never whole.
            QFile song;
            // The first file that cannot be opened ends the upload. Songs sent before it stay on
            // the player.
            if (const QString refusal = OpenChosenFile(path, song, FileBound::Song); !refusal.isEmpty()) {
                ShowErrorBox(refusal, QStringLiteral("(TfrmTuvradio.NuploadClick)"));
                uploaded = false;
                break;
            }
            // Rounded up, so a last partial block counts: with blocks of 100 bytes, 250 bytes
            // would give 349 / 100 = 3. An empty file gives 0, which the progress calls raise to 1
            // so that the total is never zero.
            const int blocks = int((song.size() + AudioBlockBytes - 1) / AudioBlockBytes);
            host_.ShowTransferProgress(0, std::max(1, blocks));
            // Stays false when the upload throws, so an exception and a plain failure both end the
            // loop below.
            bool sent = false;
            try {
                sent = UploadAudioSong902(*device, AudioDIndex, folder, name, song,
                                          [this, blocks](int done) { host_.ShowTransferProgress(done, std::max(1, blocks)); });
            } catch (const std::exception& e) {
                ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.NuploadClick)"));
            }
            if (!sent) {
                uploaded = false;
                break;
            }
        }
        // Reached after a break too, so the progress is reset whether the songs went out or not.
        host_.ShowTransferProgress(0, 0);
    }
    // The songs sent are listed as the player now keeps them.
    if (uploaded)
        cboMusicClick();
    host_.SetStatusText(0, uploaded ? GetLanguageText("frmtuvaudio", "00015") : GetLanguageText("frmtuvaudio", "00016"));
}

int TTuvradioMusicPage::ConfirmReplaceFiles(QStringList& files, QTreeWidgetItem* target)
{
    // The root asks nothing: the player keeps its songs in folders.
    if (!target)
        return int(files.size());
    // Stops both loops at once; a break inside the switch would leave only the switch.
    bool askMore = true;
    for (int i = 0; i < target->childCount() && askMore; ++i) {
        const QString held = target->child(i)->text(0);
        for (int f = 0; f < files.size() && askMore; ++f) {
            // Names that differ only in case count as the same file, so "Song.MP3" raises the
            // question for "song.mp3".
            if (QFileInfo(files[f]).fileName().compare(held, Qt::CaseInsensitive) != 0)
                continue;
            switch (AskYesNoCancelYesToAll(host_.Window(), GetLanguageText("frmtuvaudio", "00014").arg(held),
                                           host_.Caption())) {
            case TAnswerForAll::Cancel:
                // Cancel also drops the files already answered with Yes, so none of them is sent.
                files.clear();
                return 0;
            case TAnswerForAll::No:
                // The next file slides into the freed place, so f steps back and the loop's ++f
                // returns to it. Refusing file 1 brings the former file 2 to index 1, and that is
                // looked at next.
                files.removeAt(f--);
                break;
            case TAnswerForAll::YesToAll:
                // The files left in the list are all sent; those refused earlier stay out.
                askMore = false;
                break;
            case TAnswerForAll::Yes:
                break;
            }
        }
    }
    return int(files.size());
}

// ---- Download ------------------------------------------------------------------------------------------------

void TTuvradioMusicPage::NdownloadClick()
{
    QTreeWidgetItem* song = trvMusicList->currentItem();
    if (!IsSongNode(song) || host_.IsBusy() || !ListedDevice())
        return;
    // The dialog asks before it replaces a file.
    const QString fileName = ChooseSaveFileName(host_.Window(), Ndownload->text(), TFileKind::Song,
                                                SafeFileName(song->text(0)), QStringLiteral("mp3(*.mp3)"));
    if (!fileName.isEmpty())
        DownloadSong(fileName);
}

bool TTuvradioMusicPage::DownloadSong(const QString& fileName)
{
    // Read anew from the tree, so the song saved is the one selected now, after the dialog has
    // closed.
    QTreeWidgetItem* song = trvMusicList->currentItem();
    const std::optional<TAudioDevice> device = ListedDevice();
    if (!IsSongNode(song) || host_.IsBusy() || !device || fileName.isEmpty())
        return false;
    const QStringList texts = FolderTexts(song);
    // On a player other than a 902 the name must fit the name field, measured in bus bytes and not
    // in characters.
    if (!device->Is902() && TextToBusBytes(song->text(0)).size() > AudioFileNameBytes) {
        ShowMessageBox(GetLanguageText("frmtuvaudio", "00020"), host_.Caption());
        return false;
    }
    // The value that stands when the download throws, so an exception ends as a failure.
    TAudioDownload result = TAudioDownload::Failed;
    QString writeError;
    {
        // The block ends the hourglass and the busy state before the message boxes below open.
        const TWaitCursor hourglass;
        const TTuvradioBusy busy(host_);
        host_.SetStatusText(0, GetLanguageText("frmtuvaudio", "00017"));
        // A provisional total of 1; the callback works out the real one from AudioFileLength each
        // time it reports a block.
        host_.ShowTransferProgress(0, 1);
        try {
            result = DownloadAudioSong(
                *device, AudioDIndex, texts, fileName,
                [this](int done) {
                    host_.ShowTransferProgress(done, std::max<int>(1, int((AudioFileLength + AudioBlockBytes - 1) / AudioBlockBytes)));
                },
                {}, &writeError);
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.NdownloadClick)"));
        }
        host_.ShowTransferProgress(0, 0);
        // An empty song shares this status text with a failed one and is told apart by the message
        // below.
        host_.SetStatusText(0, result == TAudioDownload::Done ? GetLanguageText("frmtuvaudio", "00018")
                                                              : GetLanguageText("frmtuvaudio", "00023"));
    }
    if (result == TAudioDownload::Empty)
        ShowMessageBox(GetLanguageText("frmtuvaudio", "00019"), host_.Caption());
    // The file that could not be written is named with the reason; the PC keeps what it had there.
    if (!writeError.isEmpty())
        ShowErrorBox(writeError, QStringLiteral("(TfrmTuvradio.NdownloadClick)"));
    return result == TAudioDownload::Done;
}

// ---- Delete --------------------------------------------------------------------------------------------------

void TTuvradioMusicPage::N2Click()
{
    const std::optional<TAudioDevice> device = ListedDevice();
    if (host_.IsBusy() || !device)
        return;
    QList<QTreeWidgetItem*> chosen;
    // The iterator reaches a folder before its contents, so a selected folder is already in the
    // list when its items are tested. With a folder and one of its songs selected, only the folder
    // is taken. Otherwise the song's pointer would be used after deleting the folder had destroyed
    // it.
    for (QTreeWidgetItemIterator it(trvMusicList); *it; ++it) {
        // An item inside a chosen folder goes with the folder.
        bool inChosenFolder = false;
        for (QTreeWidgetItem* up = (*it)->parent(); up && !inChosenFolder; up = up->parent())
            inChosenFolder = chosen.contains(up);
        if ((*it)->isSelected() && !inChosenFolder)
            chosen << *it;
    }
    if (chosen.isEmpty())
        return;
    const TWaitCursor hourglass;
    const TTuvradioBusy busy(host_);
    // The list holds pointers to the tree's items, so the user must not work in the tree until
    // they are dealt with.
    trvMusicList->setEnabled(false);
    try {
        for (QTreeWidgetItem* node : chosen) {
            // The first item the player does not delete ends the run; it and those after it stay
            // in the tree.
            if (!DeleteAudioTreeItem(*device, AudioDIndex, FolderTexts(node), {QString(), host_.Caption()}))
                break;
            // Removed only once the player has deleted it, so the tree keeps what the player still
            // holds. Deleting the node takes it out of the widget together with its children.
            delete node;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.N2Click)"));
    }
    // Placed after the catch, so the tree can be used again after a failed request as well.
    trvMusicList->setEnabled(true);
}
