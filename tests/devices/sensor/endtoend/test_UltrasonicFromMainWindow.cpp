// The ultrasonic sensor's editor as an installer meets it: opened from the main window's on-line list against the
// demo's simulated sensor over UDP on loopback, in both languages; its settings written and read back with the
// refresh item; the fire settings of the four items and both relay channels written and read back, and the
// simulation entered, reported back and left. The stored list opens no area-30 window.
#include "tests/support/SimLoopbackSupport.h"
#include "tests/support/TypeAsUser.h"
#include "comm/transport/zanCommunicateWay.h"
#include "devices/sensor/area30/pages/unitSensorsHDevicePage.h"
#include "devices/sensor/area30/pages/unitSensorsHFirePage.h"
#include "devices/sensor/area30/pages/unitSensorsHSimulationPage.h"
#include "devices/sensor/ultrasonic/unitsonic.h"
#include "devices/sensor/ultrasonic/unitsonicIRSendPage.h"
#include "devices/sensor/ultrasonic/unitsonicRelayPage.h"
#include "devices/sensor/ultrasonic/unitsonicSettingsPage.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanMainWindowForms.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanListView.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>

namespace test_UltrasonicFromMainWindow {

namespace {

// The stored-list test spells the same address and type out again in its SQL (2, 11, 308), so a
// change here has to be made there too.
constexpr quint8 DemoSubNetID = 2;
constexpr quint8 DemoUltrasonicID = 11;
constexpr quint16 UltrasonicSensor = 308;

// Each test gets its own simulated bus, UDP link and main window. A test calls ShowMainWindow,
// then DoubleClickTheSensor, and works on the window that returns. The sensor keeps its memory
// between the language passes of one test, while the windows are built anew for each pass.
class UltrasonicFromMainWindow : public TSimLoopbackTest {
protected:
    // The bus is filled and the link started before the program's own communication is switched
    // on. A failed assertion here makes GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        IsLogIn = true;
        RegisterSensorFamily();
        RegisterSimSensorKinds();
        RegisterMainWindowForms();
        AddSimDemoSensors(bus);
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        // Nothing goes on unless the address in use is loopback, so the windows are only opened
        // against the simulated bus.
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
    }
    void TearDown() override
    {
        // Editors are still open here when an assertion ended a test before its own delete. The
        // main window is passed over because the unique_ptr owns it; deleting it here as well
        // would free it twice.
        for (QWidget* window : OpenForms())
            if (window != main.get())
                delete window;
        main.reset();
        ClearDeviceEditors();
        ClearReplyEntries();
        TSimLoopbackTest::TearDown();
    }

    // The main window in the language, with the demo's ultrasonic sensor as the one row of its on-line list.
    void ShowMainWindow(quint8 language)
    {
        // The language is opened before the main window is constructed, so the window is built
        // with that language already in place.
        OpenLanguageFile(language);
        main = std::make_unique<TfrmMainZanVelmora>();
        // The table is emptied first so that the count of one below also holds on the second
        // language pass, whatever an earlier step left in it.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDevice")));
        SaveSearchedDevice(DemoSubNetID, DemoUltrasonicID, UltrasonicSensor, 0, 0, false, QString(), true);
        ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
        ASSERT_EQ(main->lsvDeviceOnLine->topLevelItemCount(), 1);
    }
    // Needs ShowMainWindow first, since it selects row 0 of the on-line list. The double-click
    // handler is called directly and the editor is then looked up by its form name; callers check
    // the result for null before using it.
    TfrmUltrasonic* DoubleClickTheSensor()
    {
        main->lsvDeviceOnLine->topLevelItem(0)->setSelected(true);
        main->lsvDeviceOnLineDblClick();
        return FindFormAs<TfrmUltrasonic>(UltrasonicFormName);
    }

    // The order matters: the link is constructed on the bus and the main window talks through the
    // link. Members are destroyed in reverse, so the bus goes last.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
    std::unique_ptr<TfrmMainZanVelmora> main;
};

TEST_F(UltrasonicFromMainWindow, SettingsAreWrittenAndReadBackInBothLanguages)
{
    // What the sensor holds at the start of a pass. The first pass finds the demo's remark; the
    // second must find the one the first pass wrote, because the bus is not rebuilt in between.
    QString shownRemark = QStringLiteral("Office ultrasonic");
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        ShowMainWindow(quint8(language));
        TfrmUltrasonic* window = DoubleClickTheSensor();
        ASSERT_NE(window, nullptr);
        TSensorsHDevicePage* device = window->tabsheetDevice;
        EXPECT_EQ(device->editDeviceRemark->text(), shownRemark);
        EXPECT_FALSE(device->maskeditMAC->text().isEmpty());

        const QString remark = language == 0 ? QStringLiteral("办公室") : QStringLiteral("Office");
        ReplaceByTyping(device->editDeviceRemark, remark);
        device->bitbtnModifyDeviceRemark->click();

        window->pageCurtain->setCurrentIndex(3);
        TUltrasonicSettingsPage* page = window->tabdetail;
        page->edtDryOne->setText(QStringLiteral("Door %1").arg(language));
        page->edtDryTwo->setText(QStringLiteral("Window %1").arg(language));
        // The first pass checks the even boxes and the second the odd ones, so over both passes
        // each box is written in both states and a state left from the first pass is noticed.
        for (std::size_t i = 0; i < page->chbsensor.size(); ++i)
            page->chbsensor[i]->setChecked((i + language) % 2 == 0);
        // The values shift with the language, for example -3 then -2 and 100 then 99, so the
        // second pass cannot succeed on what the first one stored.
        page->Trb11->setValue(-3 + language);
        page->Trb21->setValue(100 - language);
        page->Trb31->setValue(60 + language);
        // Both calls are needed: Qt ignores setChecked(false) on the checked button of an
        // exclusive group, so in the first pass it is checking rbtnExist that releases rbtnMove.
        page->rbtnMove->setChecked(language == 1);
        page->rbtnExist->setChecked(language == 0);
        page->edtU1->setText(QString::number(550 + language));
        // Chosen by index, so the list must have entries 20 and 21. Qt answers an index out of
        // range with no selection, and the comparison after the refresh would then fail.
        page->edtU3->setCurrentIndex(20 + language);
        page->edtU4->setText(QString::number(4 + language));
        page->btnSaveIndetail->click();

        // Without this the widgets would still hold what was typed, and the comparisons below
        // would pass even if the refresh read nothing.
        page->ClearPage();
        window->N1->trigger();
        EXPECT_EQ(page->edtDryOne->text(), QStringLiteral("Door %1").arg(language));
        EXPECT_EQ(page->edtDryTwo->text(), QStringLiteral("Window %1").arg(language));
        for (std::size_t i = 0; i < page->chbsensor.size(); ++i)
            EXPECT_EQ(page->chbsensor[i]->isChecked(), (i + language) % 2 == 0) << i;
        EXPECT_EQ(page->Trb11->value(), -3 + language);
        EXPECT_EQ(page->Trb21->value(), 100 - language);
        EXPECT_EQ(page->Trb31->value(), 60 + language);
        EXPECT_EQ(page->rbtnMove->isChecked(), language == 1);
        EXPECT_EQ(page->edtU1->text(), QString::number(550 + language));
        EXPECT_EQ(page->edtU3->currentIndex(), 20 + language);
        EXPECT_EQ(page->edtU4->text(), QString::number(4 + language));
        EXPECT_EQ(page->lbHeightValue->text(), "250");
        EXPECT_FALSE(page->lbSce1->text().isEmpty());

        // The device remark is checked the same way: page 0 is brought to the front, the field
        // emptied and the refresh run, so the text can only come from the reading.
        window->pageCurtain->setCurrentIndex(0);
        device->editDeviceRemark->clear();
        window->N1->trigger();
        EXPECT_EQ(device->editDeviceRemark->text(), remark);
        shownRemark = remark;
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('|').toStdString();
        // Both windows go before the next pass, so the lookup by form name cannot return an editor
        // built in the previous language.
        delete window;
        main.reset();
    }
}

// Several items share one set of fields on the fire and relay pages, so a row is chosen before its
// fields are filled or compared. All rows are written before any is read back, which shows up a
// save that lands in the wrong row.
TEST_F(UltrasonicFromMainWindow, FireRelaysAndSimulationAreWrittenAndReadBackInBothLanguages)
{
    // Setting a row from code raises no cellClicked, which Qt emits for the mouse, so the signal
    // is emitted by hand to make the page react as to a click.
    const auto choose = [](TZanStringGrid* grid, int row) {
        grid->SetRow(row);
        emit grid->cellClicked(row, 1);
    };
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        ShowMainWindow(quint8(language));
        TfrmUltrasonic* window = DoubleClickTheSensor();
        ASSERT_NE(window, nullptr);

        window->pageCurtain->setCurrentIndex(5);
        TSensorsHFirePage* fire = window->tabsecu;
        // A heading row and four items, which is why the loops run from 1 to 4.
        ASSERT_EQ(fire->strgdetailInsecu->RowCount(), 5);
        for (int item = 1; item <= 4; ++item) {
            choose(fire->strgdetailInsecu, item);
            fire->editRemarkOfSecurityModule->setText(QStringLiteral("Fire %1-%2").arg(language).arg(item));
            fire->chbSecurityModule->setChecked(item != 3);
            // setChecked does not emit clicked, so the handler is called directly. The mode's
            // handler below is called for a like reason: setting index 0 when it is already
            // current emits nothing.
            fire->chbSecurityModuleClick();
            fire->editSubIDSM->setText(QString::number(item + language));
            fire->editDevIDSM->setText(QString::number(100 + item));
            fire->CboAreaNo->setCurrentIndex(item);
            fire->cboMode->setCurrentIndex(0);
            fire->cboModeChange();
            fire->rgp24securityMode.SetItemIndex(item);
            fire->Button6->click();
        }
        fire->ClearPage();
        window->N1->trigger();
        // For item 3 in the second pass this expects the remark "Fire 1-3", subnet 4, device 103
        // and index 3 in both the area and the mode group. Cells takes column then row, the
        // reverse of cellClicked.
        for (int item = 1; item <= 4; ++item) {
            SCOPED_TRACE(item);
            choose(fire->strgdetailInsecu, item);
            EXPECT_EQ(fire->strgdetailInsecu->Cells(3, item), QStringLiteral("Fire %1-%2").arg(language).arg(item));
            // The sensor items are stored as on whatever the box said.
            EXPECT_EQ(fire->chbSecurityModule->isChecked(), true);
            EXPECT_EQ(fire->editSubIDSM->text(), QString::number(item + language));
            EXPECT_EQ(fire->editDevIDSM->text(), QString::number(100 + item));
            EXPECT_EQ(fire->CboAreaNo->currentIndex(), item);
            EXPECT_EQ(fire->rgp24securityMode.ItemIndex(), item);
        }

        window->pageCurtain->setCurrentIndex(6);
        TUltrasonicRelayPage* relays = window->tabRelays;
        // Channel 1 is saved with rbtncycle and channel 2 with rbtnNormal, so both choices are
        // covered. In the second pass channel 2 gets 12 minutes 3 seconds, a delay of 14, 2:01 to
        // open and 0:32 to close.
        for (int channel = 1; channel <= 2; ++channel) {
            choose(relays->strGridRelays, channel);
            relays->edtRelayRemark->setText(QStringLiteral("Relay %1-%2").arg(language).arg(channel));
            (channel == 1 ? relays->rbtncycle : relays->rbtnNormal)->setChecked(true);
            relays->speditMinute->setValue(10 + channel);
            relays->speditSecond->setValue(language + channel);
            relays->SDelay->setValue(channel * 7);
            relays->SOpenM->setValue(channel);
            relays->SOPenS->setValue(language);
            relays->ScloseM->setValue(0);
            relays->SCloseS->setValue(30 + channel);
            relays->btnRelays->click();
        }
        relays->ClearPage();
        window->N1->trigger();
        for (int channel = 1; channel <= 2; ++channel) {
            SCOPED_TRACE(channel);
            choose(relays->strGridRelays, channel);
            EXPECT_EQ(relays->edtRelayRemark->text(), QStringLiteral("Relay %1-%2").arg(language).arg(channel));
            EXPECT_EQ(relays->rbtncycle->isChecked(), channel == 1);
            EXPECT_EQ(relays->speditMinute->value(), 10 + channel);
            EXPECT_EQ(relays->speditSecond->value(), language + channel);
            EXPECT_EQ(relays->SDelay->value(), channel * 7);
            // Compared as total seconds, so the page may split a time between its two boxes as it
            // likes: channel 2 in the second pass gives 121 here and 32 below.
            EXPECT_EQ(relays->SOpenM->value() * 60 + relays->SOPenS->value(), channel * 60 + language);
            EXPECT_EQ(relays->ScloseM->value() * 60 + relays->SCloseS->value(), 30 + channel);
        }

        window->pageCurtain->setCurrentIndex(7);
        TSensorsHSimulationPage* simulation = window->tabtest;
        simulation->chbTest[2]->setChecked(true);
        simulation->trbtest[2]->setValue(1);
        simulation->trbtest[0]->setValue(45 + language);
        simulation->btnTest->click();
        const QString simulating = GetLanguageText("frmsensorH", "00024");
        const QString normal = GetLanguageText("frmsensorH", "00025");
        EXPECT_EQ(simulation->lbIsTestMode->text(), simulating);
        // The label was already right after the button; the refresh has to leave it so, along with
        // the box, the caption for value 1 and the slider at 45 or 46.
        window->N1->trigger();
        EXPECT_EQ(simulation->lbIsTestMode->text(), simulating);
        EXPECT_TRUE(simulation->chbTest[2]->isChecked());
        EXPECT_EQ(simulation->stxt[2]->text(), GetLanguageText("frmDevice305", "00060"));
        EXPECT_EQ(simulation->trbtest[0]->value(), 45 + language);
        // Leaving the simulation also matters for the next pass, which meets the same sensor and
        // should not find it still simulating.
        simulation->bibtnStopTest->click();
        window->N1->trigger();
        EXPECT_EQ(simulation->lbIsTestMode->text(), normal);

        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('|').toStdString();
        delete window;
        main.reset();
    }
}

// The library rows are inserted once and serve both passes. Each pass ends with the slots it used
// empty again, which the first check of the next pass relies on.
TEST_F(UltrasonicFromMainWindow, ALibraryCodeIsUploadedListedRenamedTestSentDeletedAndClearedInBothLanguages)
{
    QStringList packets;
    // Makes two packets of 16 two-digit hex bytes, 00 to 0f and 10 to 1f. No byte value repeats,
    // so a lost or swapped packet changes the stored code. The number of packets must agree with
    // the QtyPack of 2 inserted below.
    for (int packet = 0; packet < 2; ++packet) {
        QStringList values;
        for (int i = 0; i < 16; ++i)
            values << QString::number(packet * 16 + i, 16).rightJustified(2, QLatin1Char('0'));
        packets << values.join(' ');
    }
    // The code row refers to this device by ID 1, and the two remarks together give the "Hall
    // TV_On" expected in the list later.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblRemoteDevice (ID, Remark) values (1, 'Hall TV')")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblRemoteCode (ID, Remark, RemoteDeviceID, Code, QtyPack) "
                                       "values (7, 'On', 1, ?, 2)"),
                        {packets.join(';')}));
    TSimDevice* sensor = bus.FindDevice(DemoSubNetID, DemoUltrasonicID);
    ASSERT_NE(sensor, nullptr);
    // An absent record is returned as an empty array, so a deleted code and one never stored look
    // alike. Using find avoids adding an empty record to the sensor's memory, as indexing could.
    const auto kept = [sensor](const QByteArray& key) {
        const auto found = sensor->Memory.find(key);
        return found == sensor->Memory.end() ? QByteArray() : found->second;
    };
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        ShowMainWindow(quint8(language));
        TfrmUltrasonic* window = DoubleClickTheSensor();
        ASSERT_NE(window, nullptr);
        window->pageCurtain->setCurrentIndex(1);
        TUltrasonicIRSendPage* page = window->tabIRsend;
        const QString holds = GetLanguageText("frmRemoteSender", "00051");
        const QString empty = GetLanguageText("frmRemoteSender", "00060");
        EXPECT_EQ(page->strgrdKey->Cells(3, 2), empty);

        // Upload into slot 2 (index 1): start, both packets and the remark reach the sensor.
        page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(2), 0);
        page->bitbtnUploadCode->click();
        // The record key ends in the slot's index from 0, so slot 2 is char(1). Expected are the
        // bytes 02 03 followed by the 32 bytes of both packets, 34 in all.
        EXPECT_EQ(kept("code" + QByteArray(1, char(1))),
                  QByteArray::fromHex("0203") + QByteArray::fromHex(packets.join(' ').remove(' ').toLatin1()));
        EXPECT_EQ(page->lbReadCPuvalue->text(), "0.50%");

        // Listed again with its remark, then renamed.
        page->bitbtnEnter->click();
        EXPECT_EQ(page->strgrdKey->Cells(2, 2), "Hall TV_On");
        EXPECT_EQ(page->strgrdKey->Cells(3, 2), holds);
        page->strgrdKey->SetCells(2, 2, QStringLiteral("Hall TV power %1").arg(language));
        page->BitBtn13->click();
        page->bitbtnEnter->click();
        EXPECT_EQ(page->strgrdKey->Cells(2, 2), QStringLiteral("Hall TV power %1").arg(language));

        // Test send, delete, read back.
        page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(2), 0);
        page->rdobtnPressKeyWay2->setChecked(true);
        page->bitbtnSend->click();
        EXPECT_EQ(page->statxtCurStatus->text(), GetLanguageText("frmRemoteSender", "00054"));
        // Works on the row selected above for the test send. The sensor's memory is checked first,
        // then the list after it has been read again.
        page->bitbtnDeleteKey->click();
        EXPECT_TRUE(kept("code" + QByteArray(1, char(1))).isEmpty());
        page->bitbtnEnter->click();
        EXPECT_EQ(page->strgrdKey->Cells(3, 2), empty);

        // Upload again, then clear every slot: the sensor takes longer than a plain wait.
        page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(4), 0);
        page->bitbtnUploadCode->click();
        EXPECT_FALSE(kept("code" + QByteArray(1, char(3))).isEmpty());
        // The list is not read again by hand afterwards, so clearing must itself bring the grid up
        // to date.
        page->bibtnEditAllkey->click();
        EXPECT_TRUE(kept("code" + QByteArray(1, char(3))).isEmpty());
        EXPECT_EQ(page->strgrdKey->Cells(3, 4), empty);

        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('|').toStdString();
        delete window;
        main.reset();
    }
}

// The stored row has the same address and type as the sensor on the bus, so only the list it is
// opened from makes the difference. The last check covers the whole test: showing the main window
// and filling both lists must send no request either.
TEST_F(UltrasonicFromMainWindow, TheStoredListOpensNoAreaThirtyWindow)
{
    ShowMainWindow(1);
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark) "
                                       "values (1, 2, 11, 308, 'Office')")));
    main->ShowDeviceListFrmDB();
    ASSERT_EQ(main->lsvDeviceFrmDB->topLevelItemCount(), 1);
    main->lsvDeviceFrmDB->topLevelItem(0)->setSelected(true);
    main->lsvDeviceFrmDBDblClick();
    EXPECT_EQ(FindForm(UltrasonicFormName), nullptr);
    EXPECT_TRUE(bus.Requests.empty());
}

} // namespace

} // namespace test_UltrasonicFromMainWindow
