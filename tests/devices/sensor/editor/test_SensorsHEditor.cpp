// The multi-function sensor editor: its entry, the basic page, the settings page's reads, writes and the wire
// form of what it writes, the page change and refresh that reload a page only when needed, the rights, closing
// during a wait, and the address change by MAC.
#include "tests/devices/sensor/editor/SensorsHEditorTestSupport.h"
#include "tests/support/TypeAsUser.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/zanMainWindowForms.h"
#include "mainwindow/zanStoredDevices.h"
#include "ui/grids/zanListView.h"

#include <QGroupBox>
#include <QTreeWidget>

namespace test_SensorsHEditor {

namespace {

using SensorsHEditor = TSensorsHEditorTest;

// The whole path from a double click in the main window to a filled basic page. Expected values
// come from the simulated sensor 1/30 and from the device type 307.
TEST_F(SensorsHEditor, OpensFromTheOnLineListAndReadsTheBasicPage)
{
    // The on-line list opens editors through the main window's forms, so these are registered
    // before the window is built.
    RegisterMainWindowForms();
    auto* main = new TfrmMainZanVelmora;   // freed with the other open windows
    ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    QTreeWidget* list = main->lsvDeviceOnLine;
    // The double-click handler works on the selected row, so exactly the row with device ID 30 is
    // selected and every other one is deselected, whatever the list had selected after its
    // refresh.
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        list->topLevelItem(row)->setSelected(SubItem(list->topLevelItem(row), 1) == "30");
    main->lsvDeviceOnLineDblClick();

    TfrmSensorsH* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->pageCurtain->currentIndex(), 0);
    EXPECT_EQ(editor->DevText(), Entry(First));
    EXPECT_EQ(editor->DevType(), 307);
    EXPECT_EQ(editor->windowTitle(), GetDescribeFrmDeviceType(307));
    EXPECT_EQ(editor->tabsheetDevice->lblSubNetIDValue->text(), "1");
    EXPECT_EQ(editor->tabsheetDevice->lblDeviceIDValue->text(), "30");
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), "Sensor 30");
    EXPECT_EQ(editor->tabsheetDevice->maskeditMAC->text(), "5A.56.00.00.00.01.1E.1E");
    // Both lists name the devices of area 30.
    EXPECT_EQ(editor->tabdetail->cboDevIndetail->count(), 2);
    // Opening may look right and still report an error on the way; the joined texts appear in the
    // failure output.
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
}

// A device of area 30 in the stored list must give no window and no traffic, unlike the same type
// in the on-line list.
TEST_F(SensorsHEditor, TheStoredListOpensNoEditorOfArea30)
{
    // The model is looked up by type 307 instead of being written out, so the stored device
    // carries the name the catalogue has for it.
    QString model;
    GetSearchResultFrmDB(QStringLiteral("select Model from defDeviceType where DeviceType=307"), QStringLiteral("Model"),
                         QString(), model);
    ASSERT_TRUE(AddNewDeviceToDB(30, model, Sub, First));
    RegisterMainWindowForms();
    auto* main = new TfrmMainZanVelmora;   // freed with the other open windows
    main->ShowDeviceListFrmDB();
    QTreeWidget* stored = main->lsvDeviceFrmDB;
    // The next line takes row 0 without a check, so the test ends here if the device was not
    // stored.
    ASSERT_EQ(stored->topLevelItemCount(), 1);
    stored->topLevelItem(0)->setSelected(true);
    main->lsvDeviceFrmDBClick();
    main->lsvDeviceFrmDBDblClick();
    EXPECT_EQ(Editor(), nullptr);
    // Neither the click nor the double click may ask the device anything.
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(SensorsHEditor, ADeviceTheWorkingTableDoesNotListOpensWithNothingChosenAndSendsNothing)
{
    // Device 40 exists on the bus but is not put in the working table. A request to it could be
    // answered, so the empty frame list below means that the window did not ask, not that nobody
    // was there.
    bus.AddDevice(Sub, 40, SimMultiFunctionSensorType);
    RegisterSensorFamily();
    auto* editor = new TfrmSensorsH;
    editor->ReceiveValueFrmSrcForm(Sub, 40, 307, ModelOf(First));
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_TRUE(editor->DevText().isEmpty());
    // Index -1 is Qt's "no entry chosen": the list must not fall back to its first device, which
    // would be a different sensor.
    EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentIndex(), -1);
    editor->pageCurtain->setCurrentIndex(1);
    EXPECT_EQ(editor->tabdetail->cboDevIndetail->currentIndex(), -1);
    EXPECT_TRUE(loop.Frames.empty());
}

TEST_F(SensorsHEditor, TheSettingsPageShowsWhatTheDeviceKeeps)
{
    // The memory is filled before the settings page is shown, because the page change is what runs
    // the read.
    TSimDevice& sensor = Sensor(First);
    sensor.Memory["itemremark\x01"] = QByteArray("Door").leftJustified(20, ' ');
    // Twenty bytes of FF are a remark that was not set; the page must show it as an empty text.
    sensor.Memory["itemremark\x02"] = QByteArray(20, char(0xFF));
    // One byte for each check box in the order of EnableBoxes(): 01 00 01 00 01 01 00 01 00 gives
    // the pattern of ticks expected below.
    sensor.Memory["enable"] = QByteArray::fromHex("010001000101000100");
    // -5, 100, 0x80 (128, beyond the bar), 3, -2; tolerances 1 (below its bar), 50, 10, 11 (beyond), 2.
    sensor.Memory["compensation"] = QByteArray::fromHex("8564800382" "01320a0b02");
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(1);

    TSensorsHSettingsPage* page = editor->tabdetail;
    EXPECT_EQ(page->cboDevIndetail->currentText(), Entry(First));
    EXPECT_EQ(page->edtDryOne->text(), "Door");
    EXPECT_EQ(page->edtDryTwo->text(), "");
    std::vector<bool> ticked;
    for (QCheckBox* box : page->EnableBoxes())
        ticked.push_back(box->isChecked());
    EXPECT_EQ(ticked, (std::vector<bool>{true, false, true, false, true, true, false, true, false}));
    std::vector<int> values;
    QStringList shown;
    // The device keeps five compensations and then five tolerances, but the page's bars alternate:
    // compensation, tolerance, compensation and so on. The tag is also the index of the label
    // beside the bar.
    for (int tag = 0; tag < TSensorsHSettingsPage::TrackBars; ++tag) {
        values.push_back(page->TrackBarsInOrder()[std::size_t(tag)]->value());
        shown << page->stxt[std::size_t(tag)]->text();
    }
    // Read in pairs: 85 and 01 show as -5 and 2, 64 and 32 as 100 and 50, 80 and 0a as 5 and 10,
    // 03 and 0b as 3 and 2, 82 and 02 as -2 and 2. So the value 80 turns into 5, and the
    // tolerances 1 and 11 both turn into 2.
    EXPECT_EQ(values, (std::vector<int>{-5, 2, 100, 50, 5, 10, 3, 2, -2, 2}));
    EXPECT_EQ(shown.join(','), "-5,2,100,50,5,10,3,2,-2,2");
    // The simulated sensor's live readings.
    EXPECT_EQ(page->lbcurTempvalue->text(), "25 C");
    EXPECT_EQ(page->lbCurLuxvalue->text(), "300 Lux");
    EXPECT_EQ(page->lbcurMosvalue->text(), "40 %");
    // Air quality is a grade shown as a text of the language file, not as a number with a unit.
    EXPECT_EQ(page->lbCurairvalue->text(), GetLanguageText("frmsensorH", "00001"));
    EXPECT_EQ(page->lbcurgasvalue->text(), "3 %");
}

TEST_F(SensorsHEditor, SavingSendsTheSettingsInTheirWireFormPausingAfterEachWrite)
{
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(1);
    TSensorsHSettingsPage* page = editor->tabdetail;
    page->edtDryOne->setText("Front door");
    page->edtDryTwo->setText("Window");
    // All boxes are unticked first, so that the nine bytes sent depend only on the two ticked
    // next, the first and the last of the row.
    for (QCheckBox* box : page->EnableBoxes())
        box->setChecked(false);
    page->chbTemp->setChecked(true);
    page->chbUVswitch2->setChecked(true);
    const int positions[] = {-3, 4, 3, 60, -5, 9};
    QSlider* const bars[] = {page->Trb11, page->Trb12, page->Trb21, page->Trb22, page->Trb31, page->Trb32};
    // Only three of the five pairs are moved. The other two are sent as they stand, compensation 0
    // and tolerance 2, which gives the trailing 0000 and 0202 of the payload.
    for (int i = 0; i < 6; ++i)
        bars[i]->setValue(positions[i]);
    // Taken after the page has done its reads, so that only the frames of the save are compared.
    const std::size_t before = loop.Frames.size();
    page->btnSaveIndetail->click();

    // The order is part of the check: both remarks, then the enable bytes, then compensations with
    // tolerances.
    EXPECT_EQ(OpsSentSince(before), (std::vector<quint16>{0x1626, 0x1626, 0x161E, 0x1602}));
    // A remark goes out as the contact number followed by the text, filled with blanks to 20
    // bytes.
    EXPECT_EQ(bus.PayloadsOf(0x1626).at(0), QByteArray("\x01") + QByteArray("Front door").leftJustified(20, ' '));
    EXPECT_EQ(bus.PayloadsOf(0x1626).at(1), QByteArray("\x02") + QByteArray("Window").leftJustified(20, ' '));
    EXPECT_EQ(bus.PayloadsOf(0x161E).at(0).toHex(), "010000000000000001");
    // Compensations first (sign-magnitude: -3 is 0x83, 3 is 0x03), then the tolerances.
    EXPECT_EQ(bus.PayloadsOf(0x1602).at(0).toHex(), "8303850000" "043c090202");
    // Starts at the second write, since the first has only a read before it. Each gap is measured
    // on the fake clock between one frame and the one before.
    for (std::size_t i = before + 1; i < loop.SentAt.size(); ++i)
        EXPECT_GE(loop.SentAt[i] - loop.SentAt[i - 1], 100) << "write " << i - before;
    EXPECT_TRUE(page->btnSaveIndetail->isEnabled());

    // What was written comes back after the refresh.
    editor->N1Click();
    EXPECT_EQ(page->edtDryOne->text(), "Front door");
    EXPECT_EQ(page->Trb11->value(), -3);
    EXPECT_EQ(page->Trb22->value(), 60);
    EXPECT_TRUE(page->chbUVswitch2->isChecked());
    EXPECT_FALSE(page->chbLux->isChecked());
}

// Reads and saves are both chains of requests; whichever step fails, the later ones must not run.
TEST_F(SensorsHEditor, ASequenceStopsAtItsFirstFailure)
{
    TfrmSensorsH* editor = Open(First);
    TSensorsHSettingsPage* page = editor->tabdetail;
    // A read that times out on the first dry-contact remark reads nothing else.
    Sensor(First).FailFrom(0x1624, 1);
    std::size_t before = loop.Frames.size();
    editor->pageCurtain->setCurrentIndex(1);
    // The request may go out more than once before it is given up, so the codes are checked and
    // not the number of frames.
    for (quint16 op : OpsSentSince(before))
        EXPECT_EQ(op, 0x1624) << std::hex << op;
    EXPECT_EQ(TestMessages().Messages.value(0), page->grpSchRemark->title() + " Time out!");

    // A refused write ends the save.
    Sensor(First).Faults.clear();
    // The earlier fault is cleared first, so the device answers again and the refusal is the only
    // thing that can end the save.
    Sensor(First).RefuseWrites = true;
    TestMessages().Clear();
    before = loop.Frames.size();
    page->btnSaveIndetail->click();
    // A refusal is an answer, so it is not repeated like a lost one: a single frame goes out, and
    // the second remark, the enable bytes and the compensations stay unsent.
    EXPECT_EQ(OpsSentSince(before), (std::vector<quint16>{0x1626}));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
    EXPECT_TRUE(page->btnSaveIndetail->isEnabled());
}

TEST_F(SensorsHEditor, APageReloadsOnlyWhenItsListDoesNotShowTheWindowsDevice)
{
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(1);
    // The count of 0x161C requests stands for the number of times the settings page was loaded, as
    // each load sends it once.
    EXPECT_EQ(Sent(0x161C), 1);
    // To the basic page and back with the same device: nothing is read again.
    editor->pageCurtain->setCurrentIndex(0);
    editor->pageCurtain->setCurrentIndex(1);
    EXPECT_EQ(Sent(0x161C), 1);
    // Another device chosen on the basic page: the settings page reloads for it.
    editor->pageCurtain->setCurrentIndex(0);
    Choose(editor->tabsheetDevice->cboDeviceInDevice, Entry(Second));
    EXPECT_EQ(editor->DevText(), Entry(Second));
    editor->pageCurtain->setCurrentIndex(1);
    EXPECT_EQ(Sent(0x161C), 2);
    EXPECT_EQ(editor->tabdetail->cboDevIndetail->currentText(), Entry(Second));
    EXPECT_EQ(editor->tabsheetDevice->lblDeviceIDValue->text(), "31");
}

TEST_F(SensorsHEditor, TheRefreshClearsThePageAndThenReloadsIt)
{
    Sensor(First).Memory["enable"] = QByteArray(9, char(1));
    Sensor(First).Memory["compensation"] = QByteArray::fromHex("0505050505" "0a640a0a0a");
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(1);
    TSensorsHSettingsPage* page = editor->tabdetail;
    // The page must really be filled before the refresh, or the checks for a cleared page would
    // pass without proving anything.
    ASSERT_TRUE(page->chbGas->isChecked());
    ASSERT_EQ(page->Trb22->value(), 100);

    // The device is gone: the refresh leaves the page cleared.
    Sensor(First).Silent = true;
    // Remembered so that the check below can tell a refresh that tried to read from one that only
    // cleared the page.
    const int remarkReads = Sent(0x1624);
    editor->N1Click();
    EXPECT_GT(Sent(0x1624), remarkReads);
    for (QCheckBox* box : page->EnableBoxes())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // A cleared bar stands at 0 if its range reaches that low, otherwise at its least value: a bar
    // from a negative minimum goes to 0, one that starts at 2 goes to 2.
    for (QSlider* bar : page->TrackBarsInOrder())
        EXPECT_EQ(bar->value(), std::max(0, bar->minimum())) << bar->objectName().toStdString();
    EXPECT_TRUE(page->edtDryOne->text().isEmpty());

    // F5 runs the refresh too.
    Sensor(First).Silent = false;
    editor->N1->trigger();
    // The sensor kept its settings while it was silent, so the tick comes back from the device.
    EXPECT_TRUE(page->chbGas->isChecked());
}

TEST_F(SensorsHEditor, WithoutTheModifyRightNothingIsWritten)
{
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(1);
    EXPECT_FALSE(editor->tabdetail->btnSaveIndetail->isEnabled());
    EXPECT_FALSE(editor->tabsheetDevice->bitbtnUpLoadPic->isEnabled());
    editor->tabsheetDevice->NewSubNetEdit->setText("2");
    editor->tabsheetDevice->NewAddressChange(editor->tabsheetDevice->NewSubNetEdit);
    EXPECT_FALSE(editor->tabsheetDevice->MoveButton->isEnabled());
    // The handlers are called directly because click() does nothing on a disabled button. The
    // right has to be checked inside them too, not only by graying the buttons.
    editor->tabdetail->btnSaveIndetailClick();
    editor->tabsheetDevice->bitbtnModifyDeviceRemarkClick();
    editor->tabsheetDevice->bitbtnModifySubNetIDAndDeviceIDClick();
    for (quint16 write : {0x1626, 0x161E, 0x1602, 0x0010, 0xF005})
        EXPECT_EQ(Sent(write), 0) << std::hex << write;
}

TEST_F(SensorsHEditor, TheWindowRefusesToCloseWhileAPageWaits)
{
    // A read waits inside its handler while the fake clock moves on, so a close can arrive in the
    // middle of it. The window must survive that, since the waiting page belongs to it.
    TfrmSensorsH* editor = Open(First);
    editor->pageCurtain->setCurrentIndex(1);
    Sensor(First).Silent = true;
    // Starts as true, so the check below also fails if the scheduled close never ran.
    bool closed = true;
    // Runs 500 after the present fake time, which falls within the wait started by the next line
    // because the sensor is silent.
    clock.At(clock.now + 500, [&] { closed = editor->close(); });
    editor->tabdetail->btnReadIndetailClick();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("public", "99908")));
    // The same window must still be there before its members are used again below.
    ASSERT_EQ(Editor(), editor);
    EXPECT_TRUE(editor->pageCurtain->tabBar()->isEnabled());
    EXPECT_TRUE(editor->tabdetail->btnReadIndetail->isEnabled());
    // With no page waiting the close goes through, although the sensor is still silent.
    EXPECT_TRUE(editor->close());
}

TEST_F(SensorsHEditor, TheRemarkIsSavedToTheDevice)
{
    TfrmSensorsH* editor = Open(First);
    TSensorsHDevicePage* page = editor->tabsheetDevice;
    ReplaceByTyping(page->editDeviceRemark, "Lobby north");
    // Typing is what enables the button; a click on a disabled one would do nothing and the check
    // of the stored remark would mislead.
    ASSERT_TRUE(page->bitbtnModifyDeviceRemark->isEnabled());
    page->bitbtnModifyDeviceRemark->click();
    EXPECT_EQ(Sensor(First).Remark(), QByteArray("Lobby north").leftJustified(20, ' '));
    // With the remark saved there is nothing left to write, so the button goes off again until the
    // next edit.
    EXPECT_FALSE(page->bitbtnModifyDeviceRemark->isEnabled());
}

TEST_F(SensorsHEditor, TheWindowTakesANewAddressOnlyWhenTheDeviceConfirmedIt)
{
    TfrmSensorsH* editor = Open(First);
    TSensorsHDevicePage* page = editor->tabsheetDevice;
    const QString model = ModelOf(First);

    // Out of range typed: the shared address check puts 1 back.
    page->NewDeviceIDEdit->setText("255");
    page->NewAddressChange(page->NewDeviceIDEdit);
    EXPECT_EQ(page->NewDeviceIDEdit->text(), "1");

    page->NewSubNetEdit->setText("1");
    page->NewDeviceIDEdit->setText("60");
    // The address change gets no answer from its first request on, so the window must keep 1/30
    // everywhere.
    Sensor(First).FailFrom(0xF005, 1);
    page->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(editor->DevText(), Entry(First));
    EXPECT_EQ(page->lblDeviceIDValue->text(), "30");
    // The typed address is still wanted, so the button stays on for another try.
    EXPECT_TRUE(page->MoveButton->isEnabled());

    Sensor(First).Faults.clear();
    // Nothing is typed again: the second try uses the address left in the fields.
    page->bitbtnModifySubNetIDAndDeviceIDClick();
    EXPECT_EQ(editor->DevText(), QStringLiteral("1-60-%1").arg(model));
    EXPECT_EQ(editor->DevDeviceID(), 60);
    EXPECT_EQ(page->lblDeviceIDValue->text(), "60");
    // The list entry has to change along with the window's own text, because the pages compare the
    // two to decide whether to reload.
    EXPECT_EQ(page->cboDeviceInDevice->currentText(), editor->DevText());
    EXPECT_FALSE(page->MoveButton->isEnabled());
    // The settings page reads the device at its new address.
    editor->pageCurtain->setCurrentIndex(1);
    EXPECT_EQ(editor->tabdetail->cboDevIndetail->currentText(), editor->DevText());
    // Bytes 9 and 10 of a frame carry the target's sub-net and device ID; the last frame must go
    // to 1/60 and no longer to 1/30.
    EXPECT_EQ(loop.Frames.back()[9 + 0], char(1));
    EXPECT_EQ(quint8(loop.Frames.back()[10]), 60);
}

} // namespace

} // namespace test_SensorsHEditor
