// The linear sensor editor as an installer uses it over UDP on loopback against the simulated sensors 81, 91 and
// 97, every family registered: opened from the on-line list, its blocks, maximum level and objects read and shown,
// the object range typed, a target edited in the control-target editor and read back, local control written.
#include "tests/devices/sensor/endtoend/SensorLinearityBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "devices/sensor/linear/unitSensorLinearity.h"
#include "devices/sensor/linear/unitSensorLinearityConfigPage.h"
#include "devices/sensor/linear/unitSensorLinearityDevicePage.h"
#include "devices/sensor/zanSensorFamily.h"
#include "devices/sensor/linear/zanSensorLinearityRows.h"
#include "devices/sensor/linear/zanSensorLinearityState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimSensorRequests.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include "devices/sensor/linear/zanSensorLinearityDialogs.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

namespace test_SensorLinearityBus {

namespace {

// Stands in for the level-start dialog: it stores a new start of block 8 and, when told to, marks the level
// changed in the open editor, then closes at once.
class TFakeLevelDialog final : public QDialog, public IEditSensorLinearityLevelEntry {
public:
    // Static because the form factory builds a new dialog for each opening, which leaves a test no
    // instance to set beforehand. The value outlives a dialog, so the test sets it before every
    // click.
    static inline bool MarkChanged = false;
    void ReceiveValueFrmSrcForm(quint8 way, const QString&, quint8 sensorType, quint8 deviceID, quint8 subNetID) override
    {
        EXPECT_EQ(way, 0);
        // BlockID counts from 0, so 7 is block 8 of the grid. The entry receives addresses and no
        // DIndex, which is why the row is found through tmpDevice.
        ExecSQL(QStringLiteral("update tmpSensorBlockInfo set LevelStart=900 where BlockID=7 and SensorType=? and"
                               " DIndex=(select DIndex from tmpDevice where SubNetID=? and DeviceID=?)"),
                {sensorType, subNetID, deviceID});
        // Without this call the table already holds 900 while the open editor has not been told,
        // and that is the difference the grid test looks for.
        if (MarkChanged)
            if (auto* link = FindFormAs<ISensorLinearityDialogLink>(QStringLiteral("frmSensorLinearity")))
                link->SetLevelChanged();
        // A zero timer queues the close for the event loop, so it takes effect after this entry
        // has returned and not inside the call.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// Type 81 has a fixed set of objects and no local control, so the page shows a plain label where
// other types have range fields.
TEST_F(SensorLinearityBusTest, Type81HasNoLocalControlAndShowsItsEightObjects)
{
    TfrmSensorLinearity* editor = Open(ID81, 81);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->tabsheetDeviceInfo->grpEnable->isVisibleTo(editor->tabsheetDeviceInfo));
    // Type 91 sends this request once on opening. A count of 0 here shows that the hidden group is
    // not read either.
    EXPECT_EQ(SentOf(0xE018), 0u);
    TSensorLinearityConfigPage* page = Config(editor);
    EXPECT_FALSE(page->editFrmObject->isVisibleTo(page));
    EXPECT_TRUE(page->lblCurObjectValue->isVisibleTo(page));
    // Block 8 has no next block to bound it, so its range ends at the maximum level, 20000.
    EXPECT_EQ(Column(page->strgrdBlock, 2).last(), QStringLiteral("700-20000"));
    // Objects are read one request at a time: eight objects, eight requests.
    EXPECT_EQ(SentOf(0xD814), 8u);
    EXPECT_EQ(Column(page->strgrdObject, 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(page->lblCurObjectValue->text(), QStringLiteral("1"));
    EXPECT_EQ(CurLinearDeviceType, 81);
    EXPECT_EQ(IsLinearObjectRange, 0);
}

// Type 91 shows the local control group, and opening the editor is enough to read it: the count is
// taken before the configuration page is shown.
TEST_F(SensorLinearityBusTest, Type91ReadsItsLocalControlBlocksAndMaximum)
{
    TfrmSensorLinearity* editor = Open(ID91, 91);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->tabsheetDeviceInfo->grpEnable->isVisibleTo(editor->tabsheetDeviceInfo));
    EXPECT_EQ(SentOf(0xE018), 1u);
    TSensorLinearityConfigPage* page = Config(editor);
    EXPECT_EQ(SentOf(0xD81A), 1u);
    // The device gives starts, and the grid derives each end from the start that follows: 100 in
    // block 2 makes block 1 end at 99. The last end is the maximum level that was read.
    EXPECT_EQ(Column(page->strgrdBlock, 2),
              (QStringList{"0-99", "100-199", "200-299", "300-399", "400-499", "500-599", "600-699", "700-20000"}));
    EXPECT_EQ(SentOf(0xD814), 8u);
}

// Type 97 reads the objects from the first field to the second, one request each. A range typed
// backwards leaves the grid empty, with no request and no message.
TEST_F(SensorLinearityBusTest, OtherTypesReadTheRangeTypedAndRefuseABackwardRangeSilently)
{
    TfrmSensorLinearity* editor = Open(ID97, 97);
    ASSERT_NE(editor, nullptr);
    TSensorLinearityConfigPage* page = Config(editor);
    EXPECT_TRUE(page->editFrmObject->isVisibleTo(page));
    EXPECT_FALSE(page->lblCurObjectValue->isVisibleTo(page));
    EXPECT_EQ(IsLinearObjectRange, 1);
    // From 1 to 1 as the fields start.
    EXPECT_EQ(SentOf(0xD814), 1u);

    page->editFrmObject->setText("3");
    page->editToObject->setText("5");
    page->bitbtnEnterClick();
    // The count runs on from the opening: 1 request before, plus objects 3, 4 and 5, makes 4.
    EXPECT_EQ(SentOf(0xD814), 4u);
    EXPECT_EQ(Column(page->strgrdObject, 1), (QStringList{"3", "4", "5"}));

    TestMessages().Clear();
    page->editFrmObject->setText("5");
    page->editToObject->setText("3");
    page->bitbtnEnterClick();
    // Picking another block is a second way to start reading objects, so it must respect the
    // backward range too: the count stays at 4.
    page->strgrdBlockSelectCell(2);
    EXPECT_EQ(SentOf(0xD814), 4u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    // Cells takes the column first, then the row, and row 0 is the header. An empty first data row
    // shows that objects 3 to 5 of the previous range were cleared away.
    EXPECT_TRUE(page->strgrdObject->Cells(1, 1).isEmpty());
}

TEST_F(SensorLinearityBusTest, ARangeFieldOutside1To99IsSaidAndResetTo1)
{
    TfrmSensorLinearity* editor = Open(ID97, 97);
    ASSERT_NE(editor, nullptr);
    TSensorLinearityConfigPage* page = editor->tabsheetConfig;
    // 0 and 100 are the nearest values on either side of the allowed 1 to 99.
    for (const char* typed : {"0", "100"}) {
        TestMessages().Clear();
        page->editToObject->setText(QString::fromLatin1(typed));
        page->editToObjectChange();
        EXPECT_EQ(TestMessages().Messages.size(), 1) << typed;
        EXPECT_EQ(page->editToObject->text(), QStringLiteral("1"));
    }
}

TEST_F(SensorLinearityBusTest, OpeningFromTheListReadsAgainAndReusesTheWindow)
{
    TfrmSensorLinearity* editor = Open(ID91, 91);
    ASSERT_NE(editor, nullptr);
    Config(editor);
    // Kept as a baseline, since SentOf counts from the start of the test and the first opening has
    // already read the blocks.
    const std::size_t blockReads = SentOf(0xD812);
    // Showing the configuration page starts reads, so the device page is put in front before the
    // editor is opened again.
    editor->pageSensor->setCurrentWidget(editor->tabsheetDeviceInfo);
    EXPECT_EQ(Open(ID91, 91), editor);
    // The second opening has emptied the object working table, so what the page shows next has to
    // come from the device.
    EXPECT_FALSE(IsExsitData(QStringLiteral("select DIndex from tmpSensorObjectInfo")));
    editor->tabsheetConfig->cboDeviceInSetupClick();
    // More than one further block request is needed to pass; the maximum level was read once for
    // each opening, which gives 2.
    EXPECT_GT(SentOf(0xD812), blockReads + 1);
    EXPECT_EQ(SentOf(0xD81A), 2u);
}

TEST_F(SensorLinearityBusTest, TheBlockGridIsRebuiltOnlyWhenTheLevelDialogWroteABlock)
{
    RegisterFormFactory(QLatin1String(EditSensorLinearityLevelFormName),
                        [](QWidget*) -> QWidget* { return new TFakeLevelDialog; });
    TfrmSensorLinearity* editor = Open(ID91, 91);
    ASSERT_NE(editor, nullptr);
    TSensorLinearityConfigPage* page = Config(editor);
    TFakeLevelDialog::MarkChanged = false;
    page->btnEditLevelClick();
    // The table holds 900 by now, but nothing marked the level changed, so the grid keeps its old
    // text.
    EXPECT_EQ(page->strgrdBlock->Cells(2, 8), QStringLiteral("700-20000"));
    TFakeLevelDialog::MarkChanged = true;
    page->btnEditLevelClick();
    // One new start changes two rows: block 7 now ends at 899, one below 900, and block 8 begins
    // there.
    EXPECT_EQ(page->strgrdBlock->Cells(2, 7), QStringLiteral("600-899"));
    EXPECT_EQ(page->strgrdBlock->Cells(2, 8), QStringLiteral("900-20000"));
    // Rebuilding the grid uses up the mark; if it stayed set, the next closing would rebuild again
    // for no change.
    EXPECT_FALSE(editor->IsLevelChanged());
}

TEST_F(SensorLinearityBusTest, ATargetEditedInTheTargetEditorIsReadBackAfterTheRefresh)
{
    TfrmSensorLinearity* editor = Open(ID91, 91);
    ASSERT_NE(editor, nullptr);
    TSensorLinearityConfigPage* page = Config(editor);
    // Grid rows count from 1 below the header while the entry counts from 0: row 3 arrives as
    // BlockNo 2, and object row 4 as KeyNo 3.
    page->strgrdBlockSelectCell(3);
    page->strgrdObject->SetRow(4);
    TTargetEditorEntry entry;
    int copiedRows = 0;
    bool saved = false;
    // Registered before the click, because the target editor is opened, used and closed while
    // btnEditObjectClick runs. The lambda writes to the locals above by reference, so they must
    // outlive that click.
    WhenTargetEditorShows([&](TfrmEditGroupMember& targets) {
        entry = targets.MutableState().Entry;
        copiedRows = targets.strgrdMember->RowCount() - 1;
        targets.strgrdMember->SetCells(2, 4, QStringLiteral("1"));
        targets.strgrdMember->SetCells(3, 4, QStringLiteral("9"));
        targets.strgrdMember->SetCells(6, 4, QStringLiteral("7"));
        // RowModified counts from 0, so index 3 is grid row 4. The row is marked and the button
        // updated by hand, as click() does nothing on a disabled button.
        targets.MutableState().RowModified[3] = 1;
        targets.UpdateSaveButton();
        targets.bitbtnModifyDevice->click();
        // The save is judged by its button going off again, read before the editor closes.
        saved = !targets.bitbtnModifyDevice->isEnabled();
        targets.close();
    });
    page->btnEditObjectClick();
    ASSERT_TRUE(saved);
    EXPECT_EQ(entry.WayOfData, TWayOfData::Device);
    EXPECT_EQ(entry.DeviceType, 91);
    EXPECT_EQ(entry.BlockNo, 2);
    EXPECT_EQ(entry.SensorListNo, CurLinearSensorType);
    EXPECT_EQ(entry.KeyNo, 3);
    EXPECT_EQ(entry.RowToSelect, 1);
    EXPECT_EQ(copiedRows, 8);

    // Read from the device again: the block's objects come back as written.
    page->pomnuitemRefreshInConfigClick();
    // The block is picked again after the refresh, so the grid is filled with what the device
    // returned and not with the cells typed earlier.
    page->strgrdBlockSelectCell(3);
    EXPECT_EQ(page->strgrdObject->Cells(2, 4), QStringLiteral("1"));
    EXPECT_EQ(page->strgrdObject->Cells(3, 4), QStringLiteral("9"));
    // The editor shows this value with an explanation in brackets, so the test compares its
    // beginning and leaves the wording open.
    EXPECT_TRUE(page->strgrdObject->Cells(6, 4).startsWith(QStringLiteral("7("))) << page->strgrdObject->Cells(6, 4).toStdString();
}

TEST_F(SensorLinearityBusTest, LocalControlIsWrittenAndReadBack)
{
    TfrmSensorLinearity* editor = Open(ID91, 91);
    ASSERT_NE(editor, nullptr);
    TSensorLinearityDevicePage* page = editor->tabsheetDeviceInfo;
    // Index 1 is chosen below, so the list needs at least two entries.
    ASSERT_GT(page->cboDeviceEnable->count(), 1);
    const QString on = page->cboDeviceEnable->itemText(1);
    page->cboDeviceEnable->setCurrentIndex(1);
    page->cboDeviceEnableChange();
    page->bitbtnModifyDeviceEnableClick();
    ASSERT_FALSE(bus.PayloadsOf(0xE01C).empty());
    EXPECT_EQ(bus.PayloadsOf(0xE01C).back(), QByteArray::fromHex("01ff"));
    // Clears the choice first; otherwise the text compared below could be the one left from before
    // the refresh.
    page->cboDeviceEnable->setCurrentIndex(-1);
    page->pomnuitemRefleshDeviceClick();
    EXPECT_EQ(page->cboDeviceEnable->currentText(), on);
}

// The last argument false opens from the stored list instead of the on-line one. That gives no
// window, and the bus sees no request at all.
TEST_F(SensorLinearityBusTest, TheStoredListOpensNoWindow)
{
    EXPECT_EQ(Open(ID91, 91, false), nullptr);
    EXPECT_TRUE(bus.Requests.empty());
}

} // namespace

} // namespace test_SensorLinearityBus
