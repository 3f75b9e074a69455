// The new-group dialog of the older timers against the simulated 101 over UDP on loopback: a group written to
// the timer and then to the working table, its opener told; a bad number, a duplicate and a refusal send or
// store nothing; the database way adds nothing.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"

#include "devices/timer/dialogs/unitAddNewGroup.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"

namespace test_TimerAddNewGroupBus {

namespace {

using namespace timer_bus;

// Stands in for the window that opens the dialog: a widget, so it can be passed as the dialog's
// owner, and the link that is told about a stored group. It counts the calls, so a test can tell
// one notice from none or from two.
class TRecordingOpener final : public QWidget, public ITimerGroupsChangedLink {
public:
    void SetGroupsChanged() override { ++changes; }
    int changes = 0;
};

class TimerAddNewGroupBus : public TTimerEditorBusTest {
protected:
    // Way 0 works on the timer, way 1 on the database. The editor is opened first because the
    // dialog needs the model it holds, and it stays in the fixture because HasRow reads the same
    // model. The result is null when the editor did not open; otherwise the test deletes the
    // dialog itself.
    TfrmAddNewGroup* OpenDialog(quint8 language, quint8 way = 0)
    {
        editor = Open(language, Older);
        if (!editor)
            return nullptr;
        auto* dialog = new TfrmAddNewGroup(&opener);
        dialog->ReceiveValueFrmSrcForm(way, editor->State().CurModel, Sub, Older, QString());
        return dialog;
    }
    // The working table is keyed by DIndex, so the address and model are turned into one first.
    // Call it only after OpenDialog has succeeded, since it uses the editor without checking it.
    bool HasRow(int group)
    {
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(Older), editor->State().CurModel,
                                           dIndex);
        return IsExsitData(QStringLiteral("select GroupName from tmpGroup where DIndex=? and GroupName=?"),
                           {DIndexParam(dIndex), group});
    }
    // The simulator's key takes the group number high byte first: 4321 is 0x10E1, so the key holds
    // 0x10 and 0xE1.
    bool SimHasGroup(quint16 group)
    {
        return bus.FindDevice(Sub, Older)->Memory.count(
                   SimTimerKey(SimTimerGroupRemark, {quint8(group >> 8), quint8(group)})) != 0;
    }

    TRecordingOpener opener;
    TfrmTimer* editor = nullptr;
};

TEST_F(TimerAddNewGroupBus, GroupsAreAddedOnTheTimerThenInTheTableInBothLanguages)
{
    for (quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TfrmAddNewGroup* dialog = OpenDialog(language);
        ASSERT_NE(dialog, nullptr);
        // Each pass uses its own number, so a group left by the first pass cannot satisfy the
        // checks of the second.
        const quint16 group = language == 0 ? 4321 : 9999;
        TestMessages().Clear();
        Retype(dialog->editGroupName, QString::number(group));
        QTest::mouseClick(dialog->bitbtnAddNewGroupName, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmAddNewGroup", "00003")});
        EXPECT_TRUE(SimHasGroup(group));
        EXPECT_TRUE(HasRow(group));
        // The opener lives through both passes and is not reset: 1 after language 0, 2 after
        // language 1.
        EXPECT_EQ(opener.changes, language + 1);

        // The same number again: refused from the table, nothing sent.
        const std::size_t before = Sent(0xD006);
        TestMessages().Clear();
        QTest::mouseClick(dialog->bitbtnAddNewGroupName, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmAddNewGroup", "00005")});
        EXPECT_EQ(Sent(0xD006), before);
        delete dialog;
        // The windows of this pass must go before the next one opens the editor in the other
        // language.
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

TEST_F(TimerAddNewGroupBus, ABadNumberOrARefusalChangesNothing)
{
    TfrmAddNewGroup* dialog = OpenDialog(1);
    ASSERT_NE(dialog, nullptr);
    // One above the highest number 9999, a number with a letter in it, and an empty field.
    for (const QString bad : {"10000", "12a", ""}) {
        SCOPED_TRACE(bad.toStdString());
        TestMessages().Clear();
        Retype(dialog->editGroupName, bad);
        QTest::mouseClick(dialog->bitbtnAddNewGroupName, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
    EXPECT_EQ(Sent(0xD006), 0u);

    // The refusal comes from the timer, so the request does go out: exactly one is expected, which
    // also shows that a refused write is not repeated.
    bus.FindDevice(Sub, Older)->RefuseWrites = true;
    TestMessages().Clear();
    Retype(dialog->editGroupName, "77");
    QTest::mouseClick(dialog->bitbtnAddNewGroupName, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmAddNewGroup", "00004")});
    EXPECT_EQ(Sent(0xD006), 1u);
    EXPECT_FALSE(HasRow(77));
    EXPECT_EQ(opener.changes, 0);
    delete dialog;

    TfrmAddNewGroup* databaseWay = OpenDialog(1, 1);
    ASSERT_NE(databaseWay, nullptr);
    EXPECT_FALSE(databaseWay->bitbtnAddNewGroupName->isEnabled());
    delete databaseWay;
}

} // namespace

} // namespace test_TimerAddNewGroupBus
