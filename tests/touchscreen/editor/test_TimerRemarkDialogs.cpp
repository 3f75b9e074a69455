// The timer's two remark dialogs: what they show of the item handed to them, what Save writes (20 bytes at
// most, no quote characters), that Save is offered again after a refused save, and that the window that opened
// them hears of a save only when one went through.

#include "tests/support/ModalDialogShows.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TypeAsUser.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "touchscreen/timer/unitEditModeRemarkTS.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/unitSetGroupInTimer.h"
#include "touchscreen/timer/zanTimerRemarkDialogs.h"
#include "touchscreen/timer/zanTimerStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace test_TimerRemarkDialogs {

namespace {

// Sets up four modes and five groups but no window, so most tests can build a dialog directly and
// hand it a text. Only mode 3 gets a remark here, which lets a test count the filled remarks to
// see that no other mode was written.
class TimerRemarkDialogTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        CurUserIsCanModify = true;
        ASSERT_TRUE(TTimerStore::AddModes(4));
        ASSERT_TRUE(TTimerStore::AddGroups(5));
        ASSERT_TRUE(TTimerStore::SaveModeRemark(3, QStringLiteral("Office")));
    }

    static QStringList ModeRemarks() { return TableRows("select NormalID,Remark from tblNormalInfoTS order by 1"); }

    // Types `text` over the whole remark as the installer would.
    static void TypeRemark(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    }
};

TEST_F(TimerRemarkDialogTest, TheModeTextSplitsAtItsFirstDashOnly)
{
    // The number ends at the first dash and all that follows is remark, so "4-Lobby-East-2" gives
    // 4 and "Lobby-East-2". "2-" is a valid mode with an empty remark, while "x-Office" has no
    // number and leaves both fields empty.
    const struct {
        const char* listText;
        bool taken;
        const char* number;
        const char* remark;
    } cases[] = {
        {"3-Office", true, "3", "Office"},
        {"4-Lobby-East-2", true, "4", "Lobby-East-2"},
        {"2-", true, "2", ""},
        {"x-Office", false, "", ""},
    };
    for (const auto& c : cases) {
        TfrmEditModeRemarkTS dialog;
        dialog.ReceiveValueFrmSrcForm(QLatin1String(c.listText));
        // Number() stays 0 when the text was not taken, which is why the other tests check for a
        // value other than 0 before they go on.
        EXPECT_EQ(dialog.Number() != 0, c.taken) << c.listText;
        EXPECT_EQ(dialog.NumberValue->text(), QLatin1String(c.number)) << c.listText;
        EXPECT_EQ(dialog.RemarkEdit->text(), QLatin1String(c.remark)) << c.listText;
        EXPECT_FALSE(dialog.bitbtnSave->isEnabled()) << "showing the item is no change: " << c.listText;
    }
}

TEST_F(TimerRemarkDialogTest, ALongModeRemarkIsRefusedQuietlyAndSaveIsOfferedAgain)
{
    TfrmEditModeRemarkTS dialog;
    dialog.ReceiveValueFrmSrcForm(QStringLiteral("3-Office"));
    ASSERT_NE(dialog.Number(), 0);
    const QStringList before = ModeRemarks();

    // 21 bytes are one too many. This dialog lets the long text be typed and refuses it at the
    // save; the group dialog further down stops the typing instead.
    TypeRemark(dialog.RemarkEdit, QString(21, 'a'));
    ASSERT_TRUE(dialog.bitbtnSave->isEnabled());
    dialog.bitbtnSave->click();
    EXPECT_EQ(ModeRemarks(), before);
    EXPECT_TRUE(dialog.bitbtnSave->isEnabled()) << "the installer can shorten the remark and save again";
    EXPECT_FALSE(dialog.HasSaved());
    // Quiet means that no message appears: the only signs of the refusal are the unchanged table
    // and the button that stays enabled.
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // Eleven Chinese characters are 22 bytes: refused as well.
    TypeRemark(dialog.RemarkEdit, QStringLiteral("办公室办公室办公室办公"));
    dialog.bitbtnSave->click();
    EXPECT_EQ(ModeRemarks(), before);

    // Double and single quotes are both dropped on saving, while the dash stays, so the row holds
    // "Late oclock-2".
    TypeRemark(dialog.RemarkEdit, QStringLiteral("\"Late\" o'clock-2"));
    dialog.bitbtnSave->click();
    EXPECT_TRUE(dialog.HasSaved());
    EXPECT_FALSE(dialog.bitbtnSave->isEnabled());
    EXPECT_EQ(TableRows("select Remark from tblNormalInfoTS where NormalID=3"), QStringList{"Late oclock-2"});
    EXPECT_EQ(ModeRemarks().size(), before.size()) << "only mode 3 was written";
    // SetUp filled the remark of mode 3 alone, so a count of 1 shows that the save did not spill
    // over to another mode.
    EXPECT_EQ(TableRows("select count(*) from tblNormalInfoTS where Remark is not null and Remark<>''"),
              QStringList{"1"});
}

TEST_F(TimerRemarkDialogTest, TheGroupRemarkTakesNoTwentyFirstByteAndIsSavedWithoutQuotes)
{
    TfrmSetGroupInTimer dialog;
    dialog.ReceiveValueFrmSrcForm(QStringLiteral("5"), QStringLiteral("Hall-North"));
    ASSERT_NE(dialog.Number(), 0);
    EXPECT_EQ(dialog.NumberValue->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.RemarkEdit->text(), QStringLiteral("Hall-North"));

    // 19 letters and "c" make 20 bytes, so "c" still fits and "d" is not taken.
    TypeRemark(dialog.RemarkEdit, QString(19, 'b') + QStringLiteral("cd"));
    EXPECT_EQ(dialog.RemarkEdit->text(), QString(19, 'b') + 'c');
    // The Chinese character counts as two bytes: 19 + 2 = 21 is over the limit, so it is left out
    // whole and the field keeps its 19 letters.
    TypeRemark(dialog.RemarkEdit, QString(19, 'b') + QStringLiteral("灯"));
    EXPECT_EQ(dialog.RemarkEdit->text(), QString(19, 'b')) << "never half a character";

    TypeRemark(dialog.RemarkEdit, QStringLiteral("'Stairs'"));
    dialog.bitbtnSave->click();
    EXPECT_TRUE(dialog.HasSaved());
    EXPECT_FALSE(dialog.bitbtnSave->isEnabled());
    EXPECT_EQ(TableRows("select GroupID from tblGraphicsGroup where Remark='Stairs'"), QStringList{"5"});
}

TEST_F(TimerRemarkDialogTest, WithoutTheModifyRightNothingIsSaved)
{
    // The right is taken away before the dialog is built, so the dialog has no moment in which
    // saving is allowed.
    CurUserIsCanModify = false;
    const QStringList before = ModeRemarks();
    TfrmEditModeRemarkTS dialog;
    dialog.ReceiveValueFrmSrcForm(QStringLiteral("3-Office"));
    ASSERT_NE(dialog.Number(), 0);
    TypeRemark(dialog.RemarkEdit, QStringLiteral("Night"));
    EXPECT_FALSE(dialog.bitbtnSave->isEnabled());
    // The click on the disabled button has no effect, and the checks after it confirm that neither
    // the table nor the saved mark changed.
    dialog.bitbtnSave->click();
    EXPECT_EQ(ModeRemarks(), before);
    EXPECT_FALSE(dialog.HasSaved());
}

// The opener's refresh follows the dialog's outcome: a close without a save reports nothing.
TEST_F(TimerRemarkDialogTest, TheOpenerHearsOfASaveOnly)
{
    TfrmEditTouchScreen owner;
    // The cases are closing at once, typing without saving, a refused save of 21 characters, and a
    // save that goes through. Only the last one may be reported.
    const struct {
        const char* typed;   // nullptr: closed without typing
        bool save;
        bool reported;
    } cases[] = {{nullptr, false, false}, {"Weekend", false, false}, {"123456789012345678901", true, false},
                 {"Weekend", true, true}};
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so a call that fails to hand back a result
        // cannot pass by accident.
        bool reported = !c.reported;
        // The owner is shared by all the cases, so its mark is cleared before the dialog opens;
        // what is read afterwards belongs to this case.
        owner.SetModeRemarkSaved(false);
        // The first callable opens the dialog and stays blocked while it is modal; the second one
        // works on the open dialog. The result is therefore compared only after this call has
        // returned.
        EXPECT_TRUE(ThroughModalDialog<TfrmEditModeRemarkTS>(
            [&] { reported = EditModeRemarkTS(&owner, QStringLiteral("2-")); },
            [&](TfrmEditModeRemarkTS& dialog) {
                if (c.typed)
                    TypeRemark(dialog.RemarkEdit, QLatin1String(c.typed));
                if (c.save)
                    dialog.bitbtnSave->click();
            }));
        EXPECT_EQ(reported, c.reported) << (c.typed ? c.typed : "(nothing typed)") << " save " << c.save;
        EXPECT_EQ(owner.IsModeRemarkSaved(), c.reported) << "the timer window's own mark";
    }
    EXPECT_EQ(TableRows("select Remark from tblNormalInfoTS where NormalID=2"), QStringList{"Weekend"});

    // IsHadSaved is shared state outside the dialog. Clearing it first makes the later true a
    // result of this save and not a leftover.
    IsHadSaved = false;
    bool groupReported = false;
    EXPECT_TRUE(ThroughModalDialog<TfrmSetGroupInTimer>(
        [&] { groupReported = EditGroupRemarkTS(&owner, QStringLiteral("4-Old-name")); },
        [](TfrmSetGroupInTimer& dialog) {
            // The dialog shows the remark from the text handed to it, split at the first dash
            // only; "Old-name" was not stored for group 4 in this test.
            EXPECT_EQ(dialog.RemarkEdit->text(), QStringLiteral("Old-name"));
            TypeRemark(dialog.RemarkEdit, QStringLiteral("Garden"));
            dialog.bitbtnSave->click();
        }));
    EXPECT_TRUE(groupReported);
    EXPECT_TRUE(IsHadSaved);
    EXPECT_EQ(TableRows("select Remark from tblGraphicsGroup where GroupID=4"), QStringList{"Garden"});
}

// The groups page of the timer window opens the group dialog by its registered name and shows the saved remark.
TEST_F(TimerRemarkDialogTest, TheTimerWindowFindsTheGroupDialogByItsName)
{
    // The registration has to come before the button is clicked, because the window finds the
    // dialog through its registered name.
    RegisterTimerRemarkDialogs();
    TfrmEditTouchScreen window;
    window.show();
    auto* groups = window.findChild<QComboBox*>(QStringLiteral("cboGroup"));
    ASSERT_NE(groups, nullptr);
    // The list counts from 0 and the groups from 1, so index 4 is group 5. As setCurrentIndex does
    // not emit activated, the signal follows by hand.
    groups->setCurrentIndex(4);
    emit groups->activated(4);
    EXPECT_TRUE(ThroughModalDialog<TfrmSetGroupInTimer>(
        [&] { window.findChild<QPushButton*>(QStringLiteral("bitbtnEditGroupRemark"))->click(); },
        [](TfrmSetGroupInTimer& dialog) {
            EXPECT_EQ(dialog.NumberValue->text(), QStringLiteral("5"));
            TypeRemark(dialog.RemarkEdit, QStringLiteral("Porch"));
            dialog.bitbtnSave->click();
        }));
    EXPECT_EQ(TableRows("select Remark from tblGraphicsGroup where GroupID=5"), QStringList{"Porch"});
    // The list entry changes along with the table, which shows that the window refreshed its list
    // after the dialog reported the save.
    EXPECT_EQ(groups->currentText(), QStringLiteral("5-Porch"));
}

} // namespace

} // namespace test_TimerRemarkDialogs
