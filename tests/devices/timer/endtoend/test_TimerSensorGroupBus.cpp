// The sensor-group dialog against the simulated 104 and 101 over UDP on loopback, in both languages: a group the
// tables lack is read once before it shows, each kind is written as its record and stored in its row, read back
// from the timer into the same controls, incomplete groups and wrong values are refused with their messages, and
// the project database as the source cannot save.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"

#include "devices/timer/dialogs/unitEditSensorGroup.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/protocol/zanTimerSensorGroupRecord.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "tests/endtoend/ModalDialogShows.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTreeWidget>

namespace test_TimerSensorGroupBus {

namespace {

using namespace timer_bus;

// The helpers meet on one fixed place, channel 0, season 0, day type 0, mode 2: OpenGroup shows a
// group there and StoredRow reads the same group's row. Both need the editor open first, as they
// take the model from it.
class TimerSensorGroupBus : public TTimerEditorBusTest {
protected:
    // Raises activated by hand, since setCurrentIndex alone does not emit it and the dialog's
    // handlers would not run. A text missing from the list fails the test but ends only this
    // helper, not its caller.
    static void Choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Sends real key presses over the selected old text, so the handlers for user input run, which
    // setText would not cause for textEdited. No Enter or change of focus follows, so a value
    // found reset afterwards was refused during typing.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void Type(QSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // The dialog on S<group> of working-day mode 3 of channel 1, season 1 (read from the timer when missing).
    std::unique_ptr<TfrmEditSensorGroup> OpenGroup(quint8 deviceID, quint16 deviceType, quint8 group)
    {
        // The owning pointer destroys the dialog at the end of the test body, before the fixture
        // is torn down.
        auto dialog = std::make_unique<TfrmEditSensorGroup>(editor);
        // Channel, season, mode and day positions count from 0, so mode 3 is passed as 2, but the
        // group number counts from 1.
        dialog->ReceiveValueFrmSrcForm(0, editor->State().CurModel, Sub, deviceID, 0, 0, 2, 0, 0,
                                       GetSeasonNoteFrmSeason(0), group, deviceType);
        // Shown without a modal loop so the test can go on, and shown at all because isVisible is
        // false for controls of a hidden window.
        dialog->show();
        return dialog;
    }
    // Returns kind, low limit, high limit, count, relation and the updated flag, in that order.
    // The list is empty when the row is missing, so value(1) on it yields 0 instead of failing.
    QVariantList StoredRow(quint8 deviceID, int group)
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(deviceID), editor->State().CurModel,
                                           dIndex);
        QSqlQuery q(PublicConnection);
        if (!RunStatement(q, QStringLiteral("select SensorGroupType, LowLimit, HighLimit, QtyCount, Relation, "
                                            "IsHadUpdated from tmpSensorGroup where DIndex=? and ChannelIndex=0 and "
                                            "SeasonIndex=0 and DayType=0 and DayDtl=0 and Mode=2 and "
                                            "SensorGroupIndex=?"),
                          {DIndexParam(dIndex), group}) ||
            !q.next())
            return {};
        return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(),
                q.value(5).toInt()};
    }
    // Trimmed because findText looks for the whole text exactly, and a trailing blank would make
    // it miss the entry.
    QString Kind(int kind) { return GetSensorTypeNoteFrmSensorType(quint8(kind)).trimmed(); }

    TfrmTimer* editor = nullptr;
};

TEST_F(TimerSensorGroupBus, ANumericGroupIsReadOnceWrittenAsItsRecordAndReadBackInChinese)
{
    editor = Open(0, Newer);
    ASSERT_NE(editor, nullptr);
    // With no row left the dialog has to ask the timer, which makes the read count below certain
    // to be 1.
    ExecSQL(QStringLiteral("delete from tmpSensorGroup"));
    const std::size_t reads = Sent(0xD044);
    auto dialog = OpenGroup(Newer, 104, 3);
    ASSERT_EQ(Sent(0xD044) - reads, 1u);
    // The first six bytes say where the group lives: mode 2 and group 3 are the last two.
    EXPECT_EQ(bus.PayloadsOf(0xD044).back(), BytesOf({0, 0, 0, 0, 2, 3})) << "item 3";
    EXPECT_EQ(dialog->cboSensorGroup->currentText(), "S3");

    Choose(dialog->cboSensorGroupType, Kind(6));
    Choose(dialog->cboCountSensor, "2");
    // Two sensors have to be combined, so the relation list must be on view before one is chosen.
    ASSERT_TRUE(dialog->cboRelation->isVisible());
    Type(dialog->editLowLimit, "300");
    // The record gives each limit two bytes, which hold 65535 at most.
    Type(dialog->editHighLimit, "70000");   // refused and reset
    EXPECT_EQ(dialog->editHighLimit->text(), "0");
    Type(dialog->editHighLimit, "1000");
    Type(dialog->editSubNetID[0], "1");
    Type(dialog->editDeviceID[0], "20");
    Type(dialog->editSubNetID[1], "1");
    Type(dialog->editDeviceID[1], "255");   // no address
    EXPECT_EQ(dialog->editDeviceID[1]->text(), "0");
    Type(dialog->editDeviceID[1], "21");
    Choose(dialog->cboRelation, GetSensorRelationNoteFrmSensorRelation(42).trimmed());
    dialog->chkIsValid->setChecked(true);
    const std::size_t writes = Sent(0xD046);
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    ASSERT_EQ(Sent(0xD046) - writes, 1u);
    // After the six place bytes, 02 is the count, 0114 and 0115 are devices 1/20 and 1/21, the
    // zeros are unused address pairs, 2a is relation 42, and 012c and 03e8 are the limits 300 and
    // 1000.
    EXPECT_EQ(bus.PayloadsOf(0xD046).back().toHex(), "000000000203620102011401150000000000002a012c03e8");
    EXPECT_TRUE(dialog->IsSensorGroupSaved);
    // The closing 1 is the updated flag: a saved row counts as current, so opening the group again
    // would send no read.
    EXPECT_EQ(StoredRow(Newer, 3), (QVariantList{6, 300, 1000, 2, 42, 1}));

    // Read back from the timer into the same controls.
    ExecSQL(QStringLiteral("update tmpSensorGroup set IsHadUpdated=0"));
    auto again = OpenGroup(Newer, 104, 3);
    EXPECT_EQ(Sent(0xD044) - reads, 2u);
    EXPECT_EQ(again->cboSensorGroupType->currentText(), Kind(6));
    EXPECT_EQ(again->editLowLimit->text(), "300");
    EXPECT_EQ(again->editHighLimit->text(), "1000");
    EXPECT_EQ(again->editDeviceID[1]->text(), "21");
    EXPECT_EQ(again->cboCountSensor->currentText(), "2");
    EXPECT_TRUE(again->chkIsValid->isChecked());
    // A flagged row sends nothing.
    auto third = OpenGroup(Newer, 104, 3);
    EXPECT_EQ(Sent(0xD044) - reads, 2u);
}

// One dialog serves the whole test: two refused saves as switch sensors, then the same group
// rewritten as time segments, which must not carry over anything from the first kind.
TEST_F(TimerSensorGroupBus, NewerTimeSegmentsAndIncompleteSwitchGroupsInEnglish)
{
    editor = Open(1, Newer);
    ASSERT_NE(editor, nullptr);
    auto dialog = OpenGroup(Newer, 104, 2);
    // Switch sensors: two without a relation, then the second without its device: refused, nothing sent.
    Choose(dialog->cboSensorGroupType, Kind(5));
    EXPECT_EQ(dialog->cboRelation->findText(GetSensorRelationNoteFrmSensorRelation(44).trimmed()), -1)
        << "no average of switches";
    Choose(dialog->cboCountSensor, "2");
    Type(dialog->editSubNetID[0], "1");
    Type(dialog->editDeviceID[0], "30");
    // Empties the relation list in case the kind or the count preset one, so the first save meets
    // a missing relation.
    dialog->cboRelation->setCurrentIndex(-1);
    const std::size_t writes = Sent(0xD046);
    TestMessages().Clear();
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    Choose(dialog->cboRelation, GetSensorRelationNoteFrmSensorRelation(43).trimmed());
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    // The relation is checked before the addresses: the first save stops there although the second
    // sensor has no address either, and only the second save reaches the address check. Each
    // refusal gives a single message.
    EXPECT_EQ(TestMessages().Messages, (QStringList{GetLanguageText("frmEditSensorGroup", "05154"),
                                                    GetLanguageText("frmEditSensorGroup", "05156")}));
    EXPECT_EQ(Sent(0xD046), writes);
    // A refused save must leave the button on, or the entries could not be completed and saved.
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());

    // Three segments: 1 and 2 in the address pairs, 3 in the limits.
    Choose(dialog->cboSensorGroupType, Kind(2));
    ASSERT_TRUE(dialog->panTimeSegment->isVisible());
    Choose(dialog->cboCountSensor, "3");
    // Each row is start hour, start minute, end hour and end minute of one segment.
    const int times[3][4] = {{6, 0, 8, 0}, {12, 0, 13, 30}, {18, 0, 22, 15}};
    for (int k = 0; k < 3; ++k) {
        Type(dialog->spFrmHourSeg[k], QString::number(times[k][0]));
        Type(dialog->spFrmMinuteSeg[k], QString::number(times[k][1]));
        Type(dialog->spToHourSeg[k], QString::number(times[k][2]));
        Type(dialog->spToMinuteSeg[k], QString::number(times[k][3]));
    }
    dialog->chkIsValid->setChecked(true);
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    // The count was taken before the two refused saves, so exactly one write also shows that
    // neither of them sent anything late.
    ASSERT_EQ(Sent(0xD046) - writes, 1u);
    // The place bytes are cut off. 06000800 is 6:00 to 8:00, 0c000d1e is 12:00 to 13:30, and the
    // last four bytes, 1200160f, are 18:00 to 22:15 in the place of the two limits. The relation
    // byte before them is 0, so the 43 chosen for the switches is gone.
    EXPECT_EQ(bus.PayloadsOf(0xD046).back().mid(6).toHex(), "200103060008000c000d1e0000001200160f");
    // The row keeps the third segment as minutes of the day, 1080 and 1335, while the record has
    // hours and minutes in separate bytes.
    EXPECT_EQ(StoredRow(Newer, 2), (QVariantList{2, 18 * 60, 22 * 60 + 15, 3, 0, 1}));
}

TEST_F(TimerSensorGroupBus, AnOlderTimePointTravelsInTheLimitsAndAWrongMinuteIsRefused)
{
    editor = Open(1, Older);
    ASSERT_NE(editor, nullptr);
    auto dialog = OpenGroup(Older, 101, 1);
    // Type 101 selects the older layout, which is why the time point is typed into the limit
    // fields below and the separate time-point panel stays hidden.
    EXPECT_FALSE(dialog->UseNewLayout);
    Choose(dialog->cboSensorGroupType, Kind(1));
    ASSERT_TRUE(dialog->spineditHourInLowLimit->isVisible());
    EXPECT_FALSE(dialog->panTimePoint->isVisible());
    TestMessages().Clear();
    Type(dialog->spineditMinuteInLowLimit, "60");
    // One wrong entry must give one message, although the two digits arrive as separate key
    // presses.
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(dialog->spineditMinuteInLowLimit->value(), 0);
    Type(dialog->spineditHourInLowLimit, "7");
    Type(dialog->spineditMinuteInLowLimit, "30");
    const std::size_t writes = Sent(0xD046);
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    ASSERT_EQ(Sent(0xD046) - writes, 1u);
    const QByteArray record = bus.PayloadsOf(0xD046).back().mid(6);
    // Bytes 14 and 15 of the record are the low limit, here sent as hour and minute; the row
    // stores the same time as 7 * 60 + 30 = 450.
    EXPECT_EQ(record.mid(14, 2), BytesOf({7, 30}));
    EXPECT_EQ(StoredRow(Older, 1).value(1).toInt(), 450);
}

// Saved from the newer tree's S2 node: the node takes the group's enable mark, stays chosen and the list beside
// the tree shows what was written.
TEST_F(TimerSensorGroupBus, ASaveFromTheNewerTreeMarksChoosesAndShowsTheGroupNode)
{
    editor = Open(1, Newer);
    ASSERT_NE(editor, nullptr);
    editor->pageTimer->setCurrentWidget(editor->tabsheetChannelNew);
    TTimerChannelNewPage* page = editor->tabsheetChannelNew;
    // The channel and day type are both chosen before the tree is used, with the signal raised by
    // hand as setCurrentIndex does not send it.
    for (QComboBox* list : {page->cboChannelInNew, page->cboDayTypeInNew}) {
        list->setCurrentIndex(0);
        emit list->activated(0);
    }
    QTreeWidget* tree = page->trvChannelInInNew;
    QTreeWidgetItem* mode = tree->topLevelItem(0)->child(2);
    // Expanded from the outside in, because a node has a rectangle to click only when the nodes
    // above it are open.
    tree->expandItem(mode);
    tree->expandItem(mode->child(1));
    // Positions count from 0, so the second child is S2. The pointer is kept across both saves, so
    // a save has to update this node in place; rebuilding the tree would leave it dangling.
    QTreeWidgetItem* s2 = mode->child(1)->child(1);
    ASSERT_TRUE(s2->text(0).startsWith("S2"));

    // The high limits differ so that the second pass cannot succeed on text left in the list by
    // the first, and the enable mark changes from on to off to show that the image follows it both
    // ways.
    const struct {
        bool Enabled;
        const char* High;
        int Image;
    } saves[] = {{true, "1000", ImageEnabled}, {false, "2000", ImageDisabled}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.High);
        // The rectangle is in viewport coordinates, so the node is scrolled into view before it is
        // measured and clicked. The click goes to the viewport, which is the widget that receives
        // a tree's mouse events.
        tree->scrollToItem(s2);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(s2).center());
        const std::size_t writes = Sent(0xD046);
        ASSERT_TRUE(ThroughModalDialog<TfrmEditSensorGroup>(
            [page] { page->pomnuitemEditSensorGroupInLsv->trigger(); },
            [&](TfrmEditSensorGroup& dialog) {
                EXPECT_EQ(dialog.cboSensorGroup->currentText(), "S2");
                Choose(dialog.cboSensorGroupType, Kind(6));
                Choose(dialog.cboCountSensor, "1");
                Type(dialog.editLowLimit, "300");
                Type(dialog.editHighLimit, save.High);
                Type(dialog.editSubNetID[0], "1");
                Type(dialog.editDeviceID[0], "20");
                dialog.chkIsValid->setChecked(save.Enabled);
                QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            }));
        ASSERT_EQ(Sent(0xD046) - writes, 1u);
        EXPECT_EQ(s2->data(0, ImageIndexRole).toInt(), save.Image);
        EXPECT_EQ(tree->currentItem(), s2);
        QStringList shown;
        // Gathers the value column of the whole list, so the check does not depend on which row
        // holds the high limit.
        for (int i = 0; i < page->lsvDtlInNew->topLevelItemCount(); ++i)
            shown << page->lsvDtlInNew->topLevelItem(i)->text(1);
        EXPECT_TRUE(shown.contains(save.High)) << shown.join('|').toStdString();
    }
}

TEST_F(TimerSensorGroupBus, TheProjectDatabaseAsTheSourceLoadsNothingAndCannotSave)
{
    editor = Open(0, Newer);
    ASSERT_NE(editor, nullptr);
    const std::size_t frames = bus.Requests.size();
    TfrmEditSensorGroup dialog(editor);
    // The leading 1 makes the project database the source, where the other tests pass 0 for the
    // timer.
    dialog.ReceiveValueFrmSrcForm(1, "ZT-TIMER104", Sub, Newer, 0, 0, 0, 0, 0, QString(), 1, 104);
    EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    Choose(dialog.cboSensorGroupType, Kind(6));
    // Choosing a kind sets up the controls again, and that must not turn the save button back on
    // for this source.
    EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(bus.Requests.size(), frames);
}

} // namespace

} // namespace test_TimerSensorGroupBus
