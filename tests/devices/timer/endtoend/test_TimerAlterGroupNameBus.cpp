// The new-number dialog of the older timers against the simulated 101 over UDP on loopback: the group and its
// members renumbered on the timer and in this timer's working rows only, the day modes' slots untouched, the
// opener told; a number this timer uses, or a bad one, sends nothing.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"

#include "devices/timer/dialogs/unitAlterGroupName.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"

#include <utility>

namespace test_TimerAlterGroupNameBus {

namespace {

using namespace timer_bus;

// Keeps each notice as an old and new number pair, so a test sees the direction of the change as
// well as how often it was told.
class TRecordingOpener final : public QWidget, public ITimerGroupRenamedLink {
public:
    void GroupRenamed(quint16 oldGroup, quint16 newGroup) override { renamed << std::make_pair(oldGroup, newGroup); }
    QList<std::pair<quint16, quint16>> renamed;
};

class TimerAlterGroupNameBus : public TTimerEditorBusTest {
protected:
    // Gives -1 when the statement fails or returns no row, so a broken query cannot be mistaken
    // for a count of zero.
    int Count(const QString& sql, const TSqlParams& params)
    {
        QSqlQuery q(PublicConnection);
        return RunStatement(q, sql, params) && q.next() ? q.value(0).toInt() : -1;
    }
    // Looks for the group's remark in the simulated memory; the number goes into the key high byte
    // first, so group 6 is 0 and 6.
    bool SimHasGroup(quint16 group)
    {
        return bus.FindDevice(Sub, Older)->Memory.count(
                   SimTimerKey(SimTimerGroupRemark, {quint8(group >> 8), quint8(group)})) != 0;
    }
    TRecordingOpener opener;
};

TEST_F(TimerAlterGroupNameBus, AGroupAndItsMembersMoveToTheNewNumberOnlyForThisTimer)
{
    TfrmTimer* editor = Open(1, Older);
    ASSERT_NE(editor, nullptr);
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(Older), editor->State().CurModel, dIndex);
    // An empty index would turn into 0 below, and the rows would then belong to no timer under
    // test.
    ASSERT_FALSE(dIndex.isEmpty());
    // Any index other than this timer's will do, because the second timer exists only as rows. Its
    // group 6 makes the new number taken elsewhere, and its member of group 1 would be renumbered
    // too if the update were not limited to one DIndex.
    const QString otherTimer = QString::number(dIndex.toInt() + 1000);
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpGroup (DIndex, GroupName) values (?, 1), (?, 6)"),
                        {DIndexParam(dIndex), DIndexParam(otherTimer)}));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpGroupMember (DIndex, GroupName, GroupMemberIndex) values "
                                       "(?, 1, 0), (?, 1, 0)"),
                        {DIndexParam(dIndex), DIndexParam(otherTimer)}));
    // A day mode slot that names group 1. It must still say 1 after the rename, unlike the group
    // and member rows.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpGroupInDayMode (DIndex, GroupName) values (?, 1)"),
                        {DIndexParam(dIndex)}));

    auto* dialog = new TfrmAlterGroupName(&opener);
    dialog->ReceiveValueFrmSrcForm(0, editor->State().CurModel, Sub, Older, "1", QString());
    EXPECT_EQ(dialog->lblOldGroupValue->text(), "1");
    // 6 is another timer's number: allowed here.
    TestMessages().Clear();
    Retype(dialog->editNewGroup, "6");
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmAlterGroupName", "00007")});
    // Both sides are checked: finding only 6 would also be true of a copy that left group 1
    // behind.
    EXPECT_TRUE(SimHasGroup(6));
    EXPECT_FALSE(SimHasGroup(1));
    const TSqlParams mine{DIndexParam(dIndex)};
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tmpGroup where DIndex=? and GroupName=6"), mine), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tmpGroupMember where DIndex=? and GroupName=6"), mine), 1);
    // The other timer's member keeps number 1, which proves the update was narrowed by DIndex.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tmpGroupMember where DIndex=? and GroupName=1"),
                    {DIndexParam(otherTimer)}),
              1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from tmpGroupInDayMode where DIndex=? and GroupName=1"), mine), 1);
    EXPECT_EQ(opener.renamed, (QList<std::pair<quint16, quint16>>{{1, 6}}));
    // The dialog stays open and takes 6 as its old number, so a further rename would start from
    // there. The emptied field makes the user type a new number.
    EXPECT_EQ(dialog->lblOldGroupValue->text(), "6");
    EXPECT_TRUE(dialog->editNewGroup->text().isEmpty());

    // Now this timer uses 6, and a number must be 0-9999: refused, nothing sent.
    const std::size_t sent = Sent(0xD018);
    for (const QString number : {"6", "10000"}) {
        SCOPED_TRACE(number.toStdString());
        TestMessages().Clear();
        Retype(dialog->editNewGroup, number);
        QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
        // Must stop the test here, because the next line takes the first message of the list.
        ASSERT_EQ(TestMessages().Messages.size(), 1);
        // Compares two truth values: 6 must give the message for a number in use, while 10000 must
        // give some other message.
        EXPECT_EQ(TestMessages().Messages.first() == GetLanguageText("frmAlterGroupName", "00008"), number == "6");
    }
    EXPECT_EQ(Sent(0xD018), sent);
    // Still the one notice from the successful rename, so neither refusal reached the opener.
    EXPECT_EQ(opener.renamed.size(), 1);
    delete dialog;
}

} // namespace

} // namespace test_TimerAlterGroupNameBus
