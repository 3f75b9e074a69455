/*
 * Builds the gallery's views of the audio, room-division, HVAC, card reader and curtain windows. A
 * view pairs a window's name and a variant with a function that puts the window into a fixed
 * state: device names, readings and choices are written straight into its widgets, where the
 * program would take them from the bus. Page controls are kept quiet while their pages are turned,
 * so that nothing listening to them reacts. Where a window's look depends on its own logic, the
 * functions call its methods directly, in the order in which they build on each other.
 */
#include "tools/gallery/zanGalleryRoom.h"

#include "devices/room/audio/pages/unitTuvradio.h"
#include "devices/room/audio/pages/unitTuvradioBasicPage.h"
#include "devices/room/audio/pages/unitTuvradioFTPPage.h"
#include "devices/room/audio/pages/unitTuvradioMusicPage.h"
#include "devices/room/audio/pages/unitTuvradioRadioPage.h"
#include "devices/room/audio/pages/unitTuvradioSpeechPage.h"
#include "devices/room/card/unitCard.h"
#include "devices/room/card/unitCardPage.h"
#include "devices/room/division/unitRoomDivision.h"
#include "devices/room/division/unitRoomDivisionGroupPage.h"
#include "devices/room/division/unitSetupGroup.h"
#include "devices/room/hvac/unitAirCondition.h"
#include "devices/room/hvac/unitAirConditionControlPage.h"
#include "devices/room/hvac/unitAirConditionDevicePage.h"
#include "devices/room/curtain/unitCurtainAirPage.h"
#include "devices/room/curtain/unitCurtainChannelPage.h"
#include "devices/room/curtain/unitCurtainController.h"
#include "devices/room/curtain/unitCurtainDevicePage.h"
#include "devices/room/curtain/unitCurtainModulePage.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "ui/grids/zanListView.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

// The audio window as it shows a network player, without the bus: the basic page with its network settings, the
// songs page with a folder opened, and the playlist panel.
std::vector<TGalleryView> AudioViews()
{
    // Adds a tree item under the parent if there is one, otherwise at the top level of the tree.
    // The tree is not looked at when a parent is given, which is why the calls for children pass
    // null for it. The new item belongs to its parent or tree, which deletes it.
    const auto node = [](QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text, int image) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, text);
        SetItemImageIndex(item, image);
        return item;
    };
    // Fills the songs page and the playlist tree for the views that need them and hands back the
    // page for the caller to bring to the front. It holds its own copy of the item helper, and the
    // views copy it in turn, because they are run after this function has returned and its locals
    // are gone.
    const auto fill = [node](TfrmTuvradio* audio) {
        // Quiet lasts only until this helper returns, so the views that use it block the page
        // control again before they turn the page.
        const QSignalBlocker quiet(audio->pageTuvvideo);
        // The layout for the type is set before the page is filled, so the contents go into the
        // page as that type shows it.
        audio->ShowAudioLayoutByType(902);
        TTuvradioMusicPage* songs = audio->tabMusic;
        // A combo box that was empty makes its first item current by itself, so adding the name is
        // enough to have it shown. The same holds for the device boxes of the other views.
        songs->cboMusic->addItem(QStringLiteral("1-95-Network audio player"));
        QTreeWidgetItem* folder = node(songs->trvMusicList, nullptr, QStringLiteral("SONGS"), 0);
        node(nullptr, folder, QStringLiteral("Sunrise.mp3"), 1);
        node(nullptr, folder, QStringLiteral("Evening tide.mp3"), 1);
        node(nullptr, folder, QStringLiteral("COVER.JPG"), 52);
        {
            // Opened as drawn: without the bus the folder is not read again.
            const QSignalBlocker still(songs->trvMusicList);
            folder->setExpanded(true);
        }
        songs->lbPlayList->hide();
        node(songs->trvMusicList, nullptr, QStringLiteral("Morning breeze.mp3"), 1);
        // Fixed text, not worked out from the tree above: changing the sample songs does not
        // change it.
        songs->lbDetail->setText(QStringLiteral("SONGS   3(Songs)   0.0MB(5,048 bytes)"));
        node(songs->TrvPlayList, nullptr, QStringLiteral("MEDIAPLS"), 3);
        node(songs->TrvPlayList, nullptr, QStringLiteral("FTP_PLS"), 3);
        return songs;
    };
    return {GalleryViewOf<TfrmTuvradio>("frmTuvradio", "902", [](TfrmTuvradio* audio) {
                 TTuvradioBasicPage* page = audio->tabBasicInfo;
                 page->cboDeviceInDevice->addItem(QStringLiteral("1-95-Network audio player"));
                 page->lblSubNetIDValue->setText(QStringLiteral("1"));
                 page->lblDeviceIDValue->setText(QStringLiteral("95"));
                 page->ModelValue->setText(QStringLiteral("Network audio player"));
                 page->grpNetInfo->show();
                 // Fields not named here keep their defaults. The addresses are loopback ones, so
                 // the picture shows no real network.
                 page->grpNetInfo->ShowNetInfo({.IP = QStringLiteral("127.0.0.2"),
                                                .RouteIP = QStringLiteral("127.0.0.1"),
                                                .IPMACLetters = DefaultIPMACLetters(),
                                                .IPMACBytes = {1, 2, 3},
                                                .Port = 6000});
             }),
            // The radio page with stations read and one being edited, the speech page, the FTP page.
            GalleryViewOf<TfrmTuvradio>("frmTuvradio", "902-radio", [](TfrmTuvradio* audio) {
                 // With its signals blocked the page control still turns to the page asked for,
                 // but what listens for the change is not run. The block ends with the function,
                 // and the window behaves as usual afterwards.
                 const QSignalBlocker quiet(audio->pageTuvvideo);
                 audio->ShowAudioLayoutByType(902);
                 TTuvradioRadioPage* radio = audio->tabRadio;
                 radio->cboDeviceInRadio->addItem(QStringLiteral("1-95-Network audio player"));
                 const QStringList frequencies = {QStringLiteral("97.5"), QStringLiteral("101.1"), QStringLiteral("88.7")};
                 const QStringList names = {QStringLiteral("Classic FM"), QStringLiteral("City voice"), QStringLiteral("Jazz FM")};
                 // Row 0 is left to the headings, so station n goes into row n and comes from list
                 // position n - 1.
                 for (int n = 1; n <= 25; ++n) {
                     radio->sgridPlayList->SetCells(1, n, QString::number(n));
                     // Past the end of the lists the default is used: row 2 shows 101.1 and City
                     // voice, while rows 4 to 25 show 0.0 and an empty name.
                     radio->sgridPlayList->SetCells(2, n, frequencies.value(n - 1, QStringLiteral("0.0")));
                     radio->sgridPlayList->SetCells(3, n, names.value(n - 1));
                 }
                 // The first, third and fifth boxes are ticked, so the picture has both ticked and
                 // unticked ones.
                 for (int i : {0, 2, 4})
                     radio->chbFunctons[std::size_t(i)]->setChecked(true);
                 // Repeats the first row of the grid; the two have to be changed together.
                 radio->lbStatus->setText(QStringLiteral("97.5    Classic FM"));
                 audio->pageTuvvideo->setCurrentWidget(radio);
             }),
            GalleryViewOf<TfrmTuvradio>("frmTuvradio", "902-speech", [](TfrmTuvradio* audio) {
                 const QSignalBlocker quiet(audio->pageTuvvideo);
                 audio->ShowAudioLayoutByType(902);
                 audio->tabSentence->memostr->setPlainText(QStringLiteral("Welcome to the lounge."));
                 audio->pageTuvvideo->setCurrentWidget(audio->tabSentence);
             }),
            GalleryViewOf<TfrmTuvradio>("frmTuvradio", "902-ftp", [](TfrmTuvradio* audio) {
                 const QSignalBlocker quiet(audio->pageTuvvideo);
                 audio->ShowAudioLayoutByType(902);
                 TTuvradioFTPPage* ftp = audio->tabFTP;
                 ftp->cboDevInftp->addItem(QStringLiteral("1-95-Network audio player"));
                 ftp->MaskEdit1->setText(QStringLiteral("127.0.0.2"));
                 ftp->edtUser->setText(QStringLiteral("music"));
                 ftp->edtPassword->setText(QStringLiteral("secret"));
                 audio->pageTuvvideo->setCurrentWidget(ftp);
             }),
            GalleryViewOf<TfrmTuvradio>("frmTuvradio", "902-songs", [fill](TfrmTuvradio* audio) {
                 TTuvradioMusicPage* songs = fill(audio);
                 const QSignalBlocker quiet(audio->pageTuvvideo);
                 audio->pageTuvvideo->setCurrentWidget(songs);
             }),
            GalleryViewOf<TfrmTuvradio>("frmTuvradio", "902-playlists", [fill](TfrmTuvradio* audio) {
                 TTuvradioMusicPage* songs = fill(audio);
                 const QSignalBlocker quiet(audio->pageTuvvideo);
                 audio->pageTuvvideo->setCurrentWidget(songs);
                 // The button's handler is called directly, as a click would, once the songs page
                 // is in front and its trees are filled.
                 songs->btnPlaylistsClick();
             }),
            // A 901 composing a list: its editing items and the save button, the songs dragged in.
            GalleryViewOf<TfrmTuvradio>("frmTuvradio", "901-list", [node](TfrmTuvradio* audio) {
                 const QSignalBlocker quiet(audio->pageTuvvideo);
                 audio->ShowAudioLayoutByType(901);
                 TTuvradioMusicPage* songs = audio->tabMusic;
                 songs->cboMusic->addItem(QStringLiteral("1-96-Audio player"));
                 QTreeWidgetItem* root = node(songs->TrvPlayList, nullptr, QStringLiteral("MEDIAPLS"), 3);
                 // Both lists hang under the folder node. The second is kept in a variable because
                 // it is made the current one below.
                 node(nullptr, root, QStringLiteral("PARTY.pls"), 4);
                 QTreeWidgetItem* list = node(nullptr, root, QStringLiteral("EVENING.pls"), 5);
                 {
                     // Expanding and selecting would otherwise send the tree's signals to the
                     // window, as if the user had opened the folder and picked the list. The tree
                     // is still drawn expanded with the list selected.
                     const QSignalBlocker still(songs->TrvPlayList);
                     root->setExpanded(true);
                     songs->TrvPlayList->setCurrentItem(list);
                 }
                 // The texts of a song stand in the order of the list's columns, five for each.
                 const QStringList members[] = {{"1", "Sunrise", "mp3", "3000", "12"},
                                                {"2", "Evening tide", "mp3", "2048", "15"}};
                 // Position i of a song's texts goes to column i, counted from 0: for the first
                 // song "Sunrise" lands in column 1 and "12" in column 4. The list owns the items.
                 for (const QStringList& member : members) {
                     auto* item = new QTreeWidgetItem(songs->lsvMember);
                     for (int i = 0; i < member.size(); ++i)
                         SetSubItem(item, i, member[i]);
                 }
                 // The page is turned before the handler is called, in the same order as in the
                 // playlist view above.
                 audio->pageTuvvideo->setCurrentWidget(songs);
                 songs->btnPlaylistsClick();
             })};
}

// The room-division window's grouping page as it shows a combination model (type 200), without the bus.
std::vector<TGalleryView> RoomDivisionViews()
{
    return {GalleryViewOf<TfrmRoomDivision>("frmRoomDivision", "200", [](TfrmRoomDivision* division) {
                 const QSignalBlocker quiet(division->page);
                 division->page->setCurrentWidget(division->tabsheetGroup);
                 // Called after the grouping page is in front, so that the variant is set on the
                 // page that is drawn.
                 division->tabsheetGroup->ShowVariant(true);
             }),
            // The grouping dialog with a combination's twelve panels, the editors over the third.
            GalleryViewOf<TfrmSetupGroup>("frmSetupGroup", "200", [](TfrmSetupGroup* dialog) {
                 // Thirteen rows are the heading row and twelve panels, written to rows 1 to 12.
                 dialog->strgrd->SetRowCount(13);
                 for (int row = 1; row <= 12; ++row) {
                     // Row 3 gives 3, Panel 3, 1, 103 and group 1; row 7 gives 7, Panel 7, 1, 107
                     // and group 2. The panels are thus split evenly, six to a group.
                     const QStringList cells{QString::number(row), QStringLiteral("Panel %1").arg(row), "1",
                                             QString::number(100 + row), row <= 6 ? "1" : "2"};
                     // The texts are listed in column order and column 1 takes the first, hence
                     // the - 1. A column added to this range needs a text of its own in the list,
                     // or the index runs past its end.
                     for (int col = TfrmSetupGroup::NumberCol; col <= TfrmSetupGroup::GroupCol; ++col)
                         dialog->strgrd->SetCells(col, row, cells[col - 1]);
                 }
             })};
}

// The HVAC window of the broadcast type (the broadcast group shown) and the control page of a 2100 in manual
// control, without the bus.
std::vector<TGalleryView> AirConditionViews()
{
    return {GalleryViewOf<TfrmAirCondition>("frmAirCondition", "2101", [](TfrmAirCondition* air) {
                 const QSignalBlocker quiet(air->page);
                 TAirConditionDevicePage* page = air->tabsheetDevice;
                 page->cboDeviceInDevice->addItem(QStringLiteral("2-10-HVAC controller with broadcast"));
                 // Shown explicitly, as no device is read here that could decide it.
                 page->gbBroadAir->show();
                 page->cbBroadFun->setChecked(true);
                 page->editBoradSubNetID->setText(QStringLiteral("2"));
                 page->editBroadDeviceID->setText(QStringLiteral("9"));
                 // The slider's signals are not blocked, so whatever follows its change has
                 // happened before the label below gets its fixed text.
                 page->TbTem->setValue(7);
                 page->lbCurTemp->setText(QStringLiteral("22 C"));
                 air->ShowControlPage(false);   // the broadcast type has no control page
             }),
            GalleryViewOf<TfrmAirCondition>("frmAirCondition", "2100", [](TfrmAirCondition* air) {
                 const QSignalBlocker quiet(air->page);
                 TAirConditionControlPage* page = air->tabsheetGroup;
                 air->page->setCurrentWidget(page);
                 page->cboDeviceInConfig->addItem(QStringLiteral("2-9-HVAC controller"));
                 page->ShowRealTemperature(QStringLiteral("23.1"));
                 page->rdobtnManual->setChecked(true);
                 // Counted from 0, so this is the third of the wind buttons.
                 page->rdoWind[2]->setChecked(true);
                 page->rdoCold->setChecked(true);
                 // Checking a radio button from code does not emit its clicked signal, so the
                 // handler is called by hand. It comes after the manual, wind and cooling choices
                 // and runs with all of them set.
                 page->ModeChoiceClick();
             })};
}

// The card reader window's card page with an RF card read, without the bus.
std::vector<TGalleryView> CardViews()
{
    return {GalleryViewOf<TfrmCard>("frmCard", "2600", [](TfrmCard* card) {
                 // Keeps the window from reacting to the turn to the card page, which here has no
                 // reader behind it.
                 const QSignalBlocker quiet(card->pageCurtain);
                 TCardPage* page = card->tabCard;
                 card->pageCurtain->setCurrentWidget(page);
                 page->cboDeviceconfig->addItem(QStringLiteral("2-11-Card reader"));
                 page->lbCardReadType->setText(QStringLiteral("RF Card Reader!"));
                 page->editRoomNo->setText(QStringLiteral("00-01-0A-FF-10-20-30-40"));
                 // Both choices are positions counted from 0 in lists the window has filled
                 // already: the second type and the third kind. Reordering those lists changes
                 // what the picture shows.
                 page->cboCardType->setCurrentIndex(1);
                 page->cboCardKind->setCurrentIndex(2);
                 page->editCardNum->setText(QStringLiteral("1234"));
             })};
}

// The curtain window of a 117 whose automatic run is on (the flag group shown) and the channel grid of a 701 with
// its delays, without the bus.
std::vector<TGalleryView> CurtainViews()
{
    return {GalleryViewOf<TfrmCurtainController>("frmCurtainController", "117", [](TfrmCurtainController* curtain) {
                 const QSignalBlocker quiet(curtain->pageCurtain);
                 TCurtainDevicePage* page = curtain->tabsheetDevice;
                 page->cboDeviceInDevice->addItem(QStringLiteral("2-11-ZT-AIR117"));
                 // The three numbers repeat the subnet, device and type of the name, 2-11 and 117,
                 // and have to be kept in step with it. The device is handed over before the flag,
                 // which is a reading of that device.
                 curtain->TakeDevice(QStringLiteral("2-11-ZT-AIR117"), 2, 11, 117);
                 curtain->TakeAutoRunFlag(1);
                 // The group is shown and its choice set after the flag has been taken, so these
                 // two lines have the last word on what is drawn.
                 page->grpControlFlag->show();
                 page->cboFlag->setCurrentIndex(1);
             }),
            GalleryViewOf<TfrmCurtainController>("frmCurtainController", "701", [](TfrmCurtainController* curtain) {
                 const QSignalBlocker quiet(curtain->pageCurtain);
                 TCurtainChannelPage* page = curtain->tabsheetConfig;
                 curtain->pageCurtain->setCurrentWidget(page);
                 page->cboDeviceInConfig->addItem(QStringLiteral("2-7-ZT-CURTAIN701"));
                 // The grid's layout is chosen before rows and cells are written, because the
                 // cells below rely on its columns.
                 page->SetSwitchGridLayout(true);
                 // One heading row and four channels, so the channel number is also the row
                 // number.
                 page->strgrdSwitch->SetRowCount(5);
                 for (int channel = 1; channel <= 4; ++channel) {
                     page->ShowSwitchRemark(channel, QStringLiteral("Curtain %1").arg(channel));
                     page->strgrdSwitch->SetCells(1, channel, QString::number(channel));
                     // Columns 3 to 5 hold the delays, and a channel has the same text in all
                     // three: channel 1 shows 0:10, channel 4 shows 0:40. The factor of ten keeps
                     // the rows distinct and the part after the colon below 60.
                     for (int column = 3; column <= 5; ++column)
                         page->ShowSwitchTime(channel, column, QStringLiteral("0:%1").arg(channel * 10));
                 }
                 // Comes after the loop, when the row it shows has its remark and times.
                 page->ShowSwitchOfRow(1);
             }),
            // The fresh-air page of a 117 (relays and output kind shown) and its module-control page.
            GalleryViewOf<TfrmCurtainController>("frmCurtainController", "air", [](TfrmCurtainController* curtain) {
                 const QSignalBlocker quiet(curtain->pageCurtain);
                 // The window takes the device and its flag before the page is filled, as in the
                 // 117 view above; values set on the page afterwards stay as written here.
                 curtain->TakeDevice(QStringLiteral("2-11-ZT-AIR117"), 2, 11, 117);
                 curtain->TakeAutoRunFlag(1);
                 TCurtainAirPage* page = curtain->tabAirCon;
                 curtain->pageCurtain->setCurrentWidget(page);
                 // Both output buttons are shown first, then one is checked, so the picture has
                 // the chosen and the unchosen kind side by side.
                 page->rbtnOutputVol->show();
                 page->rbtnOutputCur->show();
                 page->rbtnOutputVol->setChecked(true);
                 page->cboAirMode->setCurrentIndex(1);
                 page->cboAirModeState->setCurrentIndex(2);
                 // The first relay gets the second function in its list; the other relays stay as
                 // the window built them.
                 page->Relays[0].Function->setCurrentIndex(1);
             }),
            GalleryViewOf<TfrmCurtainController>("frmCurtainController", "module", [](TfrmCurtainController* curtain) {
                 const QSignalBlocker quiet(curtain->pageCurtain);
                 curtain->TakeDevice(QStringLiteral("2-11-ZT-AIR117"), 2, 11, 117);
                 curtain->TakeAutoRunFlag(1);
                 TCurtainModulePage* page = curtain->tabACAutoSet;
                 curtain->pageCurtain->setCurrentWidget(page);
                 page->cboDeviceInKey->addItem(QStringLiteral("2-11-ZT-AIR117"));
                 page->cboTempType->setCurrentIndex(0);
                 // Choosing an index that is already current emits no change signal, and a filled
                 // combo box usually stands at 0. The handler is therefore called directly, so the
                 // page follows the choice in either case.
                 page->cboTempTypeChange();
             })};
}
