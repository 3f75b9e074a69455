// Key pictures as an installer sends them, with every family registered, over the real UDP way on loopback: from
// frmPanel's picture button, a paged panel (249) takes a picture per key slot; from the picture dialog that button
// opens for a panel without pages, the voice panel (274) its four screen pictures; the simulated panels keep exactly
// the bytes the pictures hold, in both languages.

#include "tests/devices/panel/protocol/PanelBmpFixture.h"
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/support/SimLoopbackSupport.h"

#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/panel/dialogs/unitDownloadPicToPanel.h"
#include "devices/panel/dialogs/unitSendPic.h"
#include "devices/panel/pages/unitPanel.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
#include "familylinks/zanTargetWriters.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace test_PanelKeyPicturesBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Paged = 41;     // paged panel 249, 64 columns
constexpr quint8 Unpaged = 44;   // voice panel 274, no pages

class PanelKeyPicturesBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterAllFamilies();
        RegisterSimPanelKinds();
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        bus.AddDevice(Sub, Paged, 249, QByteArrayLiteral("stairs"));
        bus.AddDevice(Sub, Unpaged, 274, QByteArrayLiteral("lobby"));
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        SetPictureChooser([this](QWidget*, const QString&) { return chosen; });
    }
    void TearDown() override
    {
        SetPictureChooser(nullptr);
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        ClearFamilyTargetWriters();
        TSimLoopbackTest::TearDown();
    }

    TfrmPanel* OpenPanel(quint8 deviceID, quint16 type)
    {
        SaveSearchedDevice(Sub, deviceID, type, 0, 0, false, QString(), true);
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = deviceID;
        device.DeviceType = type;
        device.DeviceArea = 2;
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, QStringLiteral("select Model from tmpDevice where DeviceID=?"), {deviceID}));
        device.Model = query.next() ? query.value(0).toString() : QString();
        device.FromDevice = true;
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        auto* window = FindFormAs<TfrmPanel>(QStringLiteral("frmPanel"));
        if (window) {
            window->pagePanel->setCurrentWidget(window->tabsheetKeyFun);
            window->SelectKeyPageRow(7, 1);
        }
        return window;
    }
    QString File(const TBmpFixture& bmp)
    {
        const QString path = dir.filePath(QStringLiteral("key%1.bmp").arg(++files));
        EXPECT_TRUE(bmp.Save(path));
        return path;
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
    QTemporaryDir dir;
    QString chosen;
    int files = 0;
};

TEST_F(PanelKeyPicturesBusTest, PagedPanelTakesTheKeyPictureChosenForItsSlot)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        ClearWorkingTables();
        TfrmPanel* window = OpenPanel(Paged, 249);
        ASSERT_NE(window, nullptr);
        QPushButton* button = window->tabsheetKeyFun->btnDownloadPic;
        ASSERT_TRUE(button->isVisibleTo(window)) << "shown";
        ASSERT_TRUE(button->isEnabled()) << "enabled";
        // Pixel 8 of the top row dark: the panel's first row byte pair reads 0x00 0x80.
        TBmpFixture bmp = WhitePicture(64, 32);
        bmp.Rows[0][1] = char(0x80 >> language);
        chosen = File(bmp);
        QString sent;
        ASSERT_TRUE(ThroughModalDialog<TfrmDownloadPicToPanel>(button, [&](TfrmDownloadPicToPanel& dialog) {
            dialog.Images[1]->setFocus();
            QTest::keyClick(dialog.Images[1], Qt::Key_Return);   // chooses slot 2's picture
            dialog.DownloadButtons[1]->click();
            sent = dialog.lblProgressValue->text();
        }));
        EXPECT_EQ(sent, QStringLiteral("100%"));
        const QByteArray first = SimPanelKeyPicturePacket(*bus.FindDevice(Sub, Paged), 0, 16);
        EXPECT_EQ(first, QByteArray(1, '\0') + char(0x80 >> language) + QByteArray(14, '\0'));
        EXPECT_EQ(SimPanelKeyPicturePacket(*bus.FindDevice(Sub, Paged), 0, 31), QByteArray(16, '\0'));
        window->close();
        delete window;
    }
}

TEST_F(PanelKeyPicturesBusTest, PanelWithoutPagesTakesItsScreenPicture)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        ClearWorkingTables();
        TfrmPanel* window = OpenPanel(Unpaged, 274);
        ASSERT_NE(window, nullptr);
        // The voice panel has no key page, whose keys a panel without them never loads: its picture dialog is opened
        // for the window's panel as the key page's picture button opens it for a panel without pages.
        ASSERT_FALSE(window->pagePanel->isTabVisible(window->pagePanel->indexOf(window->tabsheetKeyFun)));
        const TPanelWindowState& panel = window->State();
        const auto open = [&] {
            RunFamilyDialog<ISendPicEntry>(SendPicFormName, window, [&](ISendPicEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(QString::number(panel.PanelSubNetID),
                                                     QString::number(panel.PanelDeviceID), QString(), panel.PanelModel);
            });
        };
        TBmpFixture bmp = WhitePicture(64, 32, quint8(0x01 << language));
        chosen = File(bmp);
        QString deviceID;
        ASSERT_TRUE(ThroughModalDialog<TfrmSendPic>(open, [&](TfrmSendPic& dialog) {
            deviceID = dialog.lblDeviceIDValue->text();
            dialog.OpenButtons[2]->click();
            dialog.SendButtons[2]->click();
        }));
        EXPECT_EQ(deviceID, QString::number(Unpaged));
        EXPECT_EQ(SimPanelPictureBlock(*bus.FindDevice(Sub, Unpaged), 32),
                  QByteArray(1, char(0x01 << language)) + QByteArray(15, '\0'));
        EXPECT_EQ(SimPanelPictureBlock(*bus.FindDevice(Sub, Unpaged), 47), QByteArray(16, '\0'));
        window->close();
        delete window;
    }
}

} // namespace

} // namespace test_PanelKeyPicturesBus
