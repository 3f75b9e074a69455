// The gallery: renders every registered window of the program in Chinese and English to PNG files under the
// offscreen platform, so that anyone can look at the windows, and reports layout problems. Not part of the
// program.
//
//     tavix_gallery [--screen WIDTHxHEIGHT] [output folder] [form name ...]
//
// Default: ./gallery, every registered window, laid out for the design's 1024x768 screen. Besides the windows as
// they open, the panel editor is drawn as it shows a large touch panel (type 604: the key page with its page
// buttons) and an HVAC thermostat panel (type 86: the HVAC page), and the logic drawing shows fixture logic
// numbers of a 1102, a 1104 and a 1106, and on the logic editor's logic-table page of a 1102;
// the audio window as it shows a network player (its network settings, its file tree with a folder opened) and a
// player's playlists; and the IR editor's sender page as it shows a 306.

#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLanguageState.h"
#include "foundation/zanLookup.h"
#include "app/families/zanFamilies.h"
#include "devices/panel/dialogs/unitDownloadPicToPanel.h"
#include "devices/panel/pages/unitPanel.h"
#include "devices/room/audio/window/unitTuvradio.h"
#include "devices/room/audio/window/unitTuvradioBasicPage.h"
#include "devices/room/audio/window/unitTuvradioMusicPage.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "ui/zanListView.h"
#include "devices/panel/dialogs/unitAirObjSave.h"
#include "devices/panel/pages/unitPanelAirPage.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
#include "devices/room/hvac/unitAirCondition.h"
#include "devices/room/hvac/unitAirConditionControlPage.h"
#include "devices/room/hvac/unitAirConditionDevicePage.h"
#include "devices/room/window/unitCurtainAirPage.h"
#include "devices/room/window/unitCurtainChannelPage.h"
#include "devices/room/window/unitCurtainController.h"
#include "devices/room/window/unitCurtainDevicePage.h"
#include "devices/room/window/unitCurtainModulePage.h"
#include "devices/room/division/unitRoomDivision.h"
#include "devices/room/division/unitRoomDivisionGroupPage.h"
#include "devices/remote/window/unitRemoteSender.h"
#include "devices/remote/window/unitRemoteSenderPage.h"
#include "devices/timer/window/unitTimer.h"
#include "devices/timer/window/unitTimerChannelNewPage.h"
#include "devices/timer/window/unitTimerChannelPage.h"
#include "devices/timer/window/unitTimerMonitorPage.h"
#include "ui/zanStringGrid.h"
#include "ui/zanFormRegistry.h"
#include "tools/gallery/lib/zanGallery.h"
#include "tools/gallery/zanGalleryLogic.h"
#include "foundation/zanMessage.h"
#include "foundation/zanProgramDir.h"
#include "ui/zanInstallUiLinks.h"
#include "mainwindow/zanMainStartUp.h"
#include "mainwindow/settings/zanSkin.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QApplication>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QTreeWidget>
#include <cstdio>

namespace {

// No window may wait for a click here: messages are printed, questions answered No.
class TPrintingMessageSink final : public IMessageSink {
public:
    void ShowMessage(const QString& text, const QString& caption) override { Print("message", caption + ": " + text); }
    bool AskYesNo(QWidget*, const QString& text, const QString&) override
    {
        Print("question (answered No)", text);
        return false;
    }
    void ShowError(const QString& text) override { Print("error", text); }

private:
    static void Print(const char* kind, const QString& text)
    {
        std::fprintf(stderr, "%s: %s\n", kind, qPrintable(text));
    }
};

// The panel editor as it shows a panel of the type, on the page `pageOf` names, without asking the bus.
std::function<void(QWidget*)> ShowPanelType(quint16 deviceType, QWidget* (*pageOf)(TfrmPanel*))
{
    return [deviceType, pageOf](QWidget* window) {
        auto* panel = qobject_cast<TfrmPanel*>(window);
        if (!panel)
            return;
        const QSignalBlocker quiet(panel->pagePanel);
        panel->ApplyTypeRules(deviceType);
        panel->pagePanel->setCurrentWidget(pageOf(panel));
    };
}

std::vector<TGalleryView> PanelViews()
{
    return {
        {"frmPanel", "604", ShowPanelType(604, [](TfrmPanel* panel) -> QWidget* {
             // A page of its sixteen keys, as the key list numbers them.
             TZanStringGrid* keys = panel->tabsheetKeyFun->strgrdKeyInKey;
             keys->SetRowCount(17);
             for (int row = 1; row <= 16; ++row)
                 keys->SetCells(1, row, QString::number(row));
             return panel->tabsheetKeyFun;
         })},
        {"frmPanel", "86", ShowPanelType(86, [](TfrmPanel* panel) -> QWidget* {
             // The object grid's rows of the modes, each named in its fixed column.
             panel->tabAirFun->ShowAirObjsOfType(3);
             return panel->tabAirFun;
         })},
        // The HVAC objects of the modes of a panel 86, the first row in its editors (a level and run time).
        {"frmAirObjInfo", "86", [](QWidget* window) {
             auto* dialog = qobject_cast<TfrmAirObjInfo*>(window);
             if (!dialog)
                 return;
             dialog->SetObjectSource({QStringLiteral("1-86"), 0, [](quint8, TZanStringGrid* grid, TGauge*) {
                                          grid->SetRowCount(5);
                                          for (int row = 1; row <= 4; ++row) {
                                              grid->SetCells(0, row, QStringLiteral("Mode %1").arg(row));
                                              grid->SetCells(1, row, QString::number(row));
                                              grid->SetCells(2, row, QStringLiteral("1"));
                                              grid->SetCells(3, row, QString::number(10 + row));
                                              grid->SetCells(4, row, GetKeyFunTypeNoteFrmKeyFunType(0x59));
                                              grid->SetCells(5, row, QString::number(row));
                                              grid->SetCells(6, row, QStringLiteral("80"));
                                              grid->SetCells(7, row, QStringLiteral("1:30"));
                                          }
                                      }});
             dialog->ReceiveValueFrmSrcForm(1, 86, 1, 86, 3);
             dialog->strgrdSelectCell(1);
         }},
        // The key pictures of an 80-column panel whose page combines keys 1-2 and 3-4 (mode 2).
        {"frmDownloadPicToPanel", "604-mode2", [](QWidget* window) {
             if (auto* dialog = qobject_cast<TfrmDownloadPicToPanel*>(window))
                 dialog->ReceiveValueFrmSrcForm(QStringLiteral("604"), 1, 604, 2, 0, 60);
         }},
    };
}

// The audio window as it shows a network player, without the bus: the basic page with its network settings, the
// songs page with a folder opened, and the playlist panel.
std::vector<TGalleryView> AudioViews()
{
    const auto node = [](QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text, int image) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, text);
        SetItemImageIndex(item, image);
        return item;
    };
    const auto fill = [node](TfrmTuvradio* audio) {
        const QSignalBlocker quiet(audio->pageTuvvideo);
        audio->ShowAudioLayoutByType(902);
        TTuvradioMusicPage* songs = audio->tabMusic;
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
        songs->lbDetail->setText(QStringLiteral("SONGS   3(Songs)   0.0MB(5,048 bytes)"));
        node(songs->TrvPlayList, nullptr, QStringLiteral("MEDIAPLS"), 3);
        node(songs->TrvPlayList, nullptr, QStringLiteral("FTP_PLS"), 3);
        return songs;
    };
    return {{"frmTuvradio", "902", [](QWidget* window) {
                 auto* audio = dynamic_cast<TfrmTuvradio*>(window);
                 if (!audio)
                     return;
                 TTuvradioBasicPage* page = audio->tabBasicInfo;
                 page->cboDeviceInDevice->addItem(QStringLiteral("1-95-Network audio player"));
                 page->lblSubNetIDValue->setText(QStringLiteral("1"));
                 page->lblDeviceIDValue->setText(QStringLiteral("95"));
                 page->ModelValue->setText(QStringLiteral("Network audio player"));
                 page->grpNetInfo->show();
                 page->grpNetInfo->ShowNetInfo({.IP = QStringLiteral("127.0.0.2"),
                                                .RouteIP = QStringLiteral("127.0.0.1"),
                                                .IPMACLetters = DefaultIPMACLetters(),
                                                .IPMACBytes = {1, 2, 3},
                                                .Port = 6000});
             }},
            {"frmTuvradio", "902-songs", [fill](QWidget* window) {
                 if (auto* audio = dynamic_cast<TfrmTuvradio*>(window)) {
                     TTuvradioMusicPage* songs = fill(audio);
                     const QSignalBlocker quiet(audio->pageTuvvideo);
                     audio->pageTuvvideo->setCurrentWidget(songs);
                 }
             }},
            {"frmTuvradio", "902-playlists", [fill](QWidget* window) {
                 if (auto* audio = dynamic_cast<TfrmTuvradio*>(window)) {
                     TTuvradioMusicPage* songs = fill(audio);
                     const QSignalBlocker quiet(audio->pageTuvvideo);
                     audio->pageTuvvideo->setCurrentWidget(songs);
                     songs->btnPlaylistsClick();
                 }
             }}};
}

// The room-division window's grouping page as it shows a combination model (type 200), without the bus.
std::vector<TGalleryView> RoomDivisionViews()
{
    return {{"frmRoomDivision", "200", [](QWidget* window) {
                 auto* division = dynamic_cast<TfrmRoomDivision*>(window);
                 if (!division)
                     return;
                 const QSignalBlocker quiet(division->page);
                 division->page->setCurrentWidget(division->tabsheetGroup);
                 division->tabsheetGroup->ShowVariant(true);
             }}};
}

// The timer editor on the newer channel page of a 104 with a day's tree and a group's members, without the bus.
std::vector<TGalleryView> TimerViews()
{
    return {{"frmTimer", "104", [](QWidget* window) {
                 auto* timer = dynamic_cast<TfrmTimer*>(window);
                 if (!timer)
                     return;
                 const QSignalBlocker quiet(timer->pageTimer);
                 timer->State().CurDeviceType = 104;
                 timer->ShowPagesByDeviceType();
                 TTimerChannelNewPage* page = timer->tabsheetChannelNew;
                 timer->pageTimer->setCurrentWidget(page);
                 page->cboDeviceInNew->addItem(QStringLiteral("1-72-ZT-TIMER104"));
                 page->cboChannelInNew->addItem(QStringLiteral("1-Channel 1"));
                 const QString workingDay = GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04736"));
                 page->cboDayTypeInNew->addItem(workingDay + QStringLiteral("(Office hours)"));
                 page->ShowModeTreeNew(0, workingDay);
                 QTreeWidgetItem* mode = page->trvChannelInInNew->topLevelItem(0)->child(0);
                 mode->setExpanded(true);
                 mode->child(0)->setExpanded(true);
                 page->InitGroupMemberListView();
                 for (int member = 1; member <= 8; ++member)
                     new QTreeWidgetItem(page->lsvDtlInNew, {QString::number(member), QStringLiteral("1"),
                                                             QStringLiteral("60"), GetGroupMemberTypeNoteFrmGroupMemberType(0),
                                                             QString::number(member), QStringLiteral("100"),
                                                             QStringLiteral("N/A")});
             }},
            // The older channel page of a 101 with a season, its working day and a mode opened, without the bus.
            {"frmTimer", "101", [](QWidget* window) {
                 auto* timer = dynamic_cast<TfrmTimer*>(window);
                 if (!timer)
                     return;
                 const QSignalBlocker quiet(timer->pageTimer);
                 timer->State().CurDeviceType = 101;
                 timer->ShowPagesByDeviceType();
                 TTimerChannelPage* page = timer->tabsheetChannel;
                 timer->pageTimer->setCurrentWidget(page);
                 page->cboDeviceInChannel->addItem(QStringLiteral("1-70-ZT-TIMER101"));
                 page->cboChannelsInChannels->addItem(QStringLiteral("1-Channel 1"));
                 page->cboChannelsInChannels->setCurrentIndex(0);
                 page->ShowSeasonInfoInTreeView();
                 QTreeWidget* tree = page->trvChannelInfo;
                 QTreeWidgetItem* channel = tree->topLevelItem(0);
                 channel->insertChild(0, new QTreeWidgetItem({SeasonNodeText(0, 1, 1, 3, 31, QString(), LanguageType)}));
                 QTreeWidgetItem* season = channel->child(0);
                 auto* working = new QTreeWidgetItem(season, {GetLanguageText("frmTimer", "04736")});
                 auto* mode = new QTreeWidgetItem(working, {GetLanguageText("frmTimer", "04726") + QStringLiteral("1")});
                 new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04727")});
                 auto* sensors = new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04728")});
                 auto* sensor = new QTreeWidgetItem(sensors, {GetLanguageText("frmTimer", "04728") + QStringLiteral("2(S2)")});
                 TTimerSensorGroupRecord record;
                 record.Type = 5;
                 record.SubType = 1;
                 record.Valid = 1;
                 record.Low = 1;
                 record.Count = 3;
                 record.Relation = 43;
                 record.SubNetIDs = {1, 1, 2, 0, 0};
                 record.DeviceIDs = {40, 41, 42, 0, 0};
                 for (const QString& row : SensorGroupNodeRows(record, LanguageType))
                     new QTreeWidgetItem(sensor, {row});
                 const QSignalBlocker still(tree);
                 for (QTreeWidgetItem* node : {channel, season, working, mode, sensors, sensor})
                     node->setExpanded(true);
                 tree->setCurrentItem(mode);
                 page->lblCurSeasonValue->setText(GetSeasonNoteFrmSeason(0));
                 page->lblCurDayValue->setText(GetDayTypeNoteFrmDayType(0));
                 page->lblCurDayTypeValue->setText(QStringLiteral("1"));
                 page->lblCurModeValue->setText(QStringLiteral("1"));
             }},
            {"frmTimer", "monitor", [](QWidget* window) {
                 auto* timer = dynamic_cast<TfrmTimer*>(window);
                 if (!timer)
                     return;
                 const QSignalBlocker quiet(timer->pageTimer);
                 timer->State().CurDeviceType = 104;
                 timer->ShowPagesByDeviceType();
                 TTimerMonitorPage* page = timer->tabsheetMonitor;
                 timer->pageTimer->setCurrentWidget(page);
                 page->cboDeviceInMonitor->addItem(QStringLiteral("1-72-ZT-TIMER104"));
                 page->cboChannelInMonitor->addItem(QStringLiteral("1-Channel 1"));
                 auto* root = new QTreeWidgetItem(page->trvChannelInMonitor, {GetLanguageText("frmTimer", "04736")});
                 auto* mode = new QTreeWidgetItem(root, {GetLanguageText("frmTimer", "04726") + QStringLiteral("1    ") +
                                                         GetLanguageText(QStringLiteral("public"), QStringLiteral("99815")) +
                                                         QStringLiteral("Morning")});
                 for (int g = 1; g <= 4; ++g)
                     new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04728") + QStringLiteral("%1(S%1)").arg(g)});
                 new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04729") + QStringLiteral("    (S1 AND S2) OR S4")});
                 new QTreeWidgetItem(mode, {GetLanguageText("frmTimer", "04730") + QStringLiteral("        0:30(00:30)")});
                 new QTreeWidgetItem(root, {GetLanguageText("frmTimer", "04731")});
                 root->setExpanded(true);
                 mode->setExpanded(true);
                 page->MonitorModeShown[0] = true;
                 page->SetMonitorModeNodeImage(0, 1);
                 for (int g = 0; g < 4; ++g)
                     page->SetMonitorModeChildImage(0, g, g % 2 ? 1 : 2);
                 page->ShowMonitorSensors({{QStringLiteral("1"), QStringLiteral("41"), QStringLiteral("300")},
                                           {QStringLiteral("1"), QStringLiteral("42"), QStringLiteral("100")}});
             }},
            // The monitor on a holiday while its dates are read: the window's progress panel over the page.
            {"frmTimer", "holiday-progress", [](QWidget* window) {
                 auto* timer = dynamic_cast<TfrmTimer*>(window);
                 if (!timer)
                     return;
                 const QSignalBlocker quiet(timer->pageTimer);
                 timer->State().CurDeviceType = 104;
                 timer->ShowPagesByDeviceType();
                 TTimerMonitorPage* page = timer->tabsheetMonitor;
                 timer->pageTimer->setCurrentWidget(page);
                 page->cboDeviceInMonitor->addItem(QStringLiteral("1-72-ZT-TIMER104"));
                 page->cboChannelInMonitor->addItem(QStringLiteral("1-Channel 1"));
                 auto* root = new QTreeWidgetItem(page->trvChannelInMonitor, {GetLanguageText("frmTimer", "04738") + QStringLiteral("1")});
                 new QTreeWidgetItem(root, {GetLanguageText("frmTimer", "04731")});
                 auto* dates = new QTreeWidgetItem(root, {GetLanguageText("frmTimer", "04732")});
                 root->setExpanded(true);
                 page->trvChannelInMonitor->setCurrentItem(dates);
                 page->InitMonitorFeastListView();
                 timer->ShowProgressPanel(GetLanguageText("frmQueControl", "00611"));
                 timer->StepProgress(40);
             }}};
}

// The curtain window of a 117 whose automatic run is on (the flag group shown) and the channel grid of a 701 with
// its delays, without the bus.
// The HVAC window of the broadcast type (the broadcast group shown) and the control page of a 2100 in manual
// control, without the bus.
std::vector<TGalleryView> AirConditionViews()
{
    return {{"frmAirCondition", "2101", [](QWidget* window) {
                 auto* air = dynamic_cast<TfrmAirCondition*>(window);
                 if (!air)
                     return;
                 const QSignalBlocker quiet(air->page);
                 TAirConditionDevicePage* page = air->tabsheetDevice;
                 page->cboDeviceInDevice->addItem(QStringLiteral("2-10-HVAC controller with broadcast"));
                 page->gbBroadAir->show();
                 page->cbBroadFun->setChecked(true);
                 page->editBoradSubNetID->setText(QStringLiteral("2"));
                 page->editBroadDeviceID->setText(QStringLiteral("9"));
                 page->TbTem->setValue(7);
                 page->lbCurTemp->setText(QStringLiteral("22 C"));
             }},
            {"frmAirCondition", "2100", [](QWidget* window) {
                 auto* air = dynamic_cast<TfrmAirCondition*>(window);
                 if (!air)
                     return;
                 const QSignalBlocker quiet(air->page);
                 TAirConditionControlPage* page = air->tabsheetGroup;
                 air->page->setCurrentWidget(page);
                 page->cboDeviceInConfig->addItem(QStringLiteral("2-9-HVAC controller"));
                 page->ShowRealTemperature(QStringLiteral("23.1"));
                 page->rdobtnManual->setChecked(true);
                 page->rdoWind[2]->setChecked(true);
                 page->rdoCold->setChecked(true);
                 page->ModeChoiceClick();
             }}};
}

std::vector<TGalleryView> CurtainViews()
{
    return {{"frmCurtainController", "117", [](QWidget* window) {
                 auto* curtain = dynamic_cast<TfrmCurtainController*>(window);
                 if (!curtain)
                     return;
                 const QSignalBlocker quiet(curtain->pageCurtain);
                 TCurtainDevicePage* page = curtain->tabsheetDevice;
                 page->cboDeviceInDevice->addItem(QStringLiteral("2-11-ZT-AIR117"));
                 curtain->TakeDevice(QStringLiteral("2-11-ZT-AIR117"), 2, 11, 117);
                 curtain->TakeAutoRunFlag(1);
                 page->grpControlFlag->show();
                 page->cboFlag->setCurrentIndex(1);
             }},
            {"frmCurtainController", "701", [](QWidget* window) {
                 auto* curtain = dynamic_cast<TfrmCurtainController*>(window);
                 if (!curtain)
                     return;
                 const QSignalBlocker quiet(curtain->pageCurtain);
                 TCurtainChannelPage* page = curtain->tabsheetConfig;
                 curtain->pageCurtain->setCurrentWidget(page);
                 page->cboDeviceInConfig->addItem(QStringLiteral("2-7-ZT-CURTAIN701"));
                 page->SetSwitchGridLayout(true);
                 page->strgrdSwitch->SetRowCount(5);
                 for (int channel = 1; channel <= 4; ++channel) {
                     page->ShowSwitchRemark(channel, QStringLiteral("Curtain %1").arg(channel));
                     page->strgrdSwitch->SetCells(1, channel, QString::number(channel));
                     for (int column = 3; column <= 5; ++column)
                         page->ShowSwitchTime(channel, column, QStringLiteral("0:%1").arg(channel * 10));
                 }
                 page->ShowSwitchOfRow(1);
             }},
            // The fresh-air page of a 117 (relays and output kind shown) and its module-control page.
            {"frmCurtainController", "air", [](QWidget* window) {
                 auto* curtain = dynamic_cast<TfrmCurtainController*>(window);
                 if (!curtain)
                     return;
                 const QSignalBlocker quiet(curtain->pageCurtain);
                 curtain->TakeDevice(QStringLiteral("2-11-ZT-AIR117"), 2, 11, 117);
                 curtain->TakeAutoRunFlag(1);
                 TCurtainAirPage* page = curtain->tabAirCon;
                 curtain->pageCurtain->setCurrentWidget(page);
                 page->rbtnOutputVol->show();
                 page->rbtnOutputCur->show();
                 page->rbtnOutputVol->setChecked(true);
                 page->cboAirMode->setCurrentIndex(1);
                 page->cboAirModeState->setCurrentIndex(2);
                 page->Relays[0].Function->setCurrentIndex(1);
             }},
            {"frmCurtainController", "module", [](QWidget* window) {
                 auto* curtain = dynamic_cast<TfrmCurtainController*>(window);
                 if (!curtain)
                     return;
                 const QSignalBlocker quiet(curtain->pageCurtain);
                 curtain->TakeDevice(QStringLiteral("2-11-ZT-AIR117"), 2, 11, 117);
                 curtain->TakeAutoRunFlag(1);
                 TCurtainModulePage* page = curtain->tabACAutoSet;
                 curtain->pageCurtain->setCurrentWidget(page);
                 page->cboDeviceInKey->addItem(QStringLiteral("2-11-ZT-AIR117"));
                 page->cboTempType->setCurrentIndex(0);
                 page->cboTempTypeChange();
             }}};
}

// The IR editor's sender page as it shows a 306 with its IR function on and a key range read, without the bus.
std::vector<TGalleryView> RemoteViews()
{
    return {{"frmRemoteSender", "306", [](QWidget* window) {
                 auto* editor = dynamic_cast<TfrmRemoteSender*>(window);
                 if (!editor)
                     return;
                 const QSignalBlocker quiet(editor->pageRemote);
                 editor->pageRemote->setTabVisible(editor->pageRemote->indexOf(editor->tabsheetSender), true);
                 editor->pageRemote->setCurrentWidget(editor->tabsheetSender);
                 TRemoteSenderPage* page = editor->tabsheetSender;
                 page->chbEnable->setVisible(true);
                 page->chbEnable->setChecked(true);
                 TZanStringGrid* keys = page->strgrdKey;
                 keys->SetRowCount(6);
                 const QString code = GetLanguageText("frmRemoteSender", "00051");
                 const QString none = GetLanguageText("frmRemoteSender", "00060");
                 const QStringList remarks{"", "TV", "", "Fan", ""};
                 for (int row = 1; row <= 5; ++row) {
                     keys->SetCells(1, row, QString::number(row));
                     keys->SetCells(2, row, remarks[row - 1]);
                     keys->SetCells(3, row, remarks[row - 1].isEmpty() ? none : code);
                 }
                 page->CountKeysWithCode();
             }}};
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallUiLinks();
    TPrintingMessageSink sink;
    SetMessageSink(&sink);

    QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QStringLiteral("--screen")) {
        const auto size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(arguments.value(1));
        if (!size.hasMatch()) {
            std::fprintf(stderr, "--screen takes WIDTHxHEIGHT, e.g. 1280x800\n");
            return 2;
        }
        SetGalleryScreenSize(size.captured(1).toInt(), size.captured(2).toInt());
        arguments = arguments.mid(2);
    }
    const QString outDir = arguments.value(0, QStringLiteral("gallery"));
    QStringList names = arguments.mid(1);

    // Windows may fill their lists from the database: they get a fresh one, in a user folder of the gallery's
    // own so that nothing a window writes reaches the user's data folder.
    QTemporaryDir databaseDir;
    SetUserDir(databaseDir.path());
    QString error;
    if (!OpenPublicConnection(databaseDir.filePath(QStringLiteral("Environment.db")), &error)) {
        std::fprintf(stderr, "cannot create a database: %s\n", qPrintable(error));
        return 1;
    }
    RegisterAllFamilies();
    // The windows as a user first sees them: in the skin the program starts with on a new project.
    TSkinData skin;
    if (const int startSkin = StoredSkinNumber(); startSkin >= 0 && skin.LoadFromFile(SkinFilePath(startSkin)))
        skin.SetActive(true);
    const bool everyWindow = names.isEmpty();
    if (everyWindow)
        names = RegisteredFormNames();

    TGalleryResult result = RenderGallery(names, outDir);
    std::vector<TGalleryView> views;
    std::vector<TGalleryView> shown = PanelViews();
    for (const TGalleryView& view : TimerViews())
        shown.push_back(view);
    for (const TGalleryView& view : LogicTableViews())
        shown.push_back(view);
    for (const TGalleryView& view : CurtainViews())
        shown.push_back(view);
    for (const TGalleryView& view : AudioViews())
        shown.push_back(view);
    for (const TGalleryView& view : RoomDivisionViews())
        shown.push_back(view);
    for (const TGalleryView& view : RemoteViews())
        shown.push_back(view);
    for (const TGalleryView& view : AirConditionViews())
        shown.push_back(view);
    for (const TGalleryView& view : shown)
        if (everyWindow || names.contains(view.FormName))
            views.push_back(view);
    const TGalleryResult viewed = RenderGalleryViews(views, outDir);
    result.Files << viewed.Files;
    for (const QString& problem : viewed.Problems)
        if (!result.Problems.contains(problem))
            result.Problems << problem;
    // The logic drawing, which no page shows yet, on fixture logic numbers.
    if (everyWindow || names.contains(QStringLiteral("frmLogicDevice"))) {
        const TGalleryResult drawn = RenderGalleryWidgets(LogicDrawingViews(), outDir);
        result.Files << drawn.Files;
        result.Problems << drawn.Problems;
    }
    for (const QString& file : result.Files)
        std::printf("%s\n", qPrintable(file));
    for (const QString& name : result.NotBuilt)
        std::printf("not built yet: %s\n", qPrintable(name));
    for (const QString& problem : result.Problems)
        std::fprintf(stderr, "problem: %s\n", qPrintable(problem));
    skin.SetActive(false);
    CloseDatabase();
    return result.Problems.isEmpty() ? 0 : 1;
}
