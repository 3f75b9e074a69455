#pragma once
// The songs page of the audio window ("tabMusic"): the player's file tree (trvMusicList: folders and songs, a
// folder read when its node is expanded, lbDetail with its count and size) and the playlist tree (TrvPlayList:
// "MEDIAPLS" and "FTP_PLS"), each entry kept as a tmpAudio row. The tool bar `b` switches between the file panel
// (PanFiles, bar at the bottom) and the playlist panel (PanPlayLists, bar at the top). The menus of the
// transfers and of the playlists are placed here; their work comes with those parts and they stay off until then.

#include "devices/room/audio/pages/unitTuvradioHost.h"
#include "devices/room/audio/protocol/zanAudioPlaylists.h"
#include "devices/room/audio/protocol/zanAudioTextCommands.h"

#include <QWidget>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TTuvradioMusicPage final : public QWidget {
public:
    TTuvradioMusicPage(ITuvradioHost& host, QTabWidget* pages);

    void SetCaptions();
    // The page entered: the player chosen last is chosen and read when the list shows another.
    void Enter(const QString& deviceText);
    // Refresh: both trees and tmpAudio emptied, the root read again (frmQueControl/00612 without a player).
    void Refresh();
    // The layout by type: the list-editing items and the list save of a 901, the rebuild items of a 902.
    void ShowListItems(bool listEditing, bool listRebuilding);

    // The player chosen: its root read into both trees (the trees stay as they were when the read fails).
    void cboMusicClick();
    // A folder node opened: its entries read and shown under it (it keeps what it had when the read fails).
    void trvMusicListExpanding(QTreeWidgetItem* node);
    void btnFilesClick();
    void btnPlaylistsClick();
    // A playlist root opened: its lists read from the player's index (an FTP root reads its folder first).
    void TrvPlayListExpanding(QTreeWidgetItem* node);
    // A list chosen: its songs read into lsvMember (a list that cannot be read leaves the tree).
    void TrvPlayListClick(QTreeWidgetItem* node);
    // Playback of the chosen song of the chosen list, stop, and the volume (the slider's distance from 0).
    void TPlayClick();
    void TpauseClick();
    void VoiceChange(int position);
    // A 902 rebuilds its SD-card or FTP list; the page waits for its report (or the cancel button) and then reads
    // the lists shown at the top of the tree again after an SD-card update.
    void NrefreshSDClick();
    void FTP1Click();

    // ---- Songs to and from the player (unitTuvradioSongTransfers.cpp) ----
    // Asks for mp3 files and uploads them (UploadSongs) into the chosen folder.
    void NuploadClick();
    // Uploads the files into the chosen folder (its parent for a chosen song; the root without a choice) of a 902;
    // a name the folder holds asks whether to replace it (ConfirmReplaceFiles). A 901 is told that this program
    // cannot send it songs. The page is read again afterwards.
    void UploadSongs(const QStringList& fileNames);
    // For each name the target folder holds (none in the root): Yes keeps the file, No leaves it out, "Yes to all"
    // keeps it and asks no more, Cancel leaves none. The number of files left to send (0: the upload ends).
    int ConfirmReplaceFiles(QStringList& files, QTreeWidgetItem* target);
    // Asks where to save the chosen song and downloads it (DownloadSong).
    void NdownloadClick();
    bool DownloadSong(const QString& fileName);
    // Deletes the chosen items in tree order; the first failure ends.
    void N2Click();
    // The properties of the chosen item, and a new folder in the root (unitTuvradioFileProperties.cpp); the page
    // is read again afterwards.
    void N3Click();
    void N1Click();
    // A label of the file tree edited (F2, or a click on the chosen node) to `label` creates a folder of that name
    // in the player's root (unitTuvradioFolderLabels.cpp). A name the tree holds already is refused with a
    // message; the label itself stays as the player names the item, and the page is read again after a folder
    // was made, so that the tree shows it.
    void trvMusicListEdited(const QString& oldLabel, const QString& label);

    // ---- List editing (a 901) ----
    // A new list "Default.pls" at the end of "MEDIAPLS" (or, N7, as the special list in slot 0), its label opened
    // for editing. The player's lists are read first so that the new one cannot take a slot in use.
    void NnewListClick();
    void N7Click();
    // A list renamed: a name used by another list, empty or not fitting the index is refused with a message and
    // the editing opened again; ".pls" is added when it is missing.
    void TrvPlayListEdited(QTreeWidgetItem* node);
    // Songs of the file tree (their texts at the tree level) added to lsvMember from the last to the first; a
    // song whose name does not fit a list record is refused with a message.
    void AddDraggedSongs(const QList<QTreeWidgetItem*>& nodes);
    // A member moved to the place of `target` (the end without one), the numbers renewed.
    void MoveMember(QTreeWidgetItem* member, QTreeWidgetItem* target);
    void Del1Click();
    // Saves the list being edited (or the chosen device list) with the members; a failed save keeps the list.
    void bibtnSaveListClick();
    void NDeleteListClick();

    bool IsNewListMode = false;
    TarayPListNo PListNo;
    bool IsHasSpecialList = false;
    QString SpecialListName;

    QGroupBox* grpMusicDevice;
    QLabel* lblDeviceInMusic;
    QComboBox* cboMusic;
    QFrame* b;
    QPushButton* btnFiles;
    QPushButton* btnPlaylists;
    QFrame* PanFiles;
    QTreeWidget* trvMusicList;
    QLabel* lbDetail;
    QFrame* PanPlayLists;
    QTreeWidget* TrvPlayList;
    QLabel* lbPlayList;
    QTreeWidget* lsvMember;
    QPushButton* bibtnSaveList;
    QPushButton* TPlay;
    QPushButton* Tpause;
    QLabel* lblVoice;
    QSlider* Voice;
    QPushButton* bibtnExit;

    QMenu* pomnuMusicList;
    QAction* Nupload;
    QAction* Ndownload;
    QAction* N1;
    QAction* N2;
    QAction* N3;
    QAction* N5;
    QAction* N6;
    QAction* Nbroadcast;
    QMenu* pomnuPlayList;
    QAction* NnewList;
    QAction* NDeleteList;
    QAction* N7;
    QAction* NrefreshSD;
    QAction* FTP1;
    QMenu* pomnuMember;
    QAction* Del1;

private:
    void BuildMenus();
    // The tool bar at the bottom of the file panel or at the top of the playlist panel.
    void PlaceToolBar(bool atTop);
    // The folder texts from the root down to the node (the node's own last).
    static QStringList FolderTexts(QTreeWidgetItem* node);
    // Every label of the file tree.
    QStringList FileTreeTexts() const;
    // Labels of the file tree open for editing (trvMusicListEdited takes what was typed).
    void ConnectFolderLabels();
    // The list chosen in the playlist tree (a child of a root) and whether it is an FTP list; null without one.
    QTreeWidgetItem* ChosenList(bool* ftp = nullptr) const;
    // The player of cboMusic with the window's type; none without one.
    std::optional<TAudioDevice> ListedDevice() const;
    void UpdateList(TAudioSource source, const QString& action);
    // The list editing's wiring: labels, drag and drop into lsvMember, the menu items.
    void ConnectListEditing();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The root "MEDIAPLS" with its lists read (created when the tree has no such root); null when they cannot be.
    QTreeWidgetItem* ReadDeviceListRoot();
    // The list a save or delete works on: the new one being edited, else the chosen device list.
    QTreeWidgetItem* EditedList() const;
    std::vector<TAudioListSong> Members() const;
    bool IsListNameTaken(const QString& name, const QTreeWidgetItem* except) const;

    QTreeWidgetItem* newList_ = nullptr;
    QString editedLabel_;

    ITuvradioHost& host_;
};
