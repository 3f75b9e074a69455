// The group remark dialog of the 96-channel DMX module: one remark for every group, the INI import, a module
// that stops answering half way, and from the editor's group page in both languages.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dialogs/unitEdit96ChannelGroupRemark.h"
#include "devices/dimmer/pages/unitQueGroupPage.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace test_GroupRemarkDialog {

namespace {

// Checks how remarks of DMX groups travel from the remark dialog to the module, the working table
// and the editor's group grid. The first fixture runs the dialog alone: a fake editor with handle
// 17 stands in for the window behind it, and Opened passes that handle on. The second fixture
// opens the dialog from the real group page in both languages. Remarks are sent one request per
// group and stored as the requests are answered, so a save can end half done.
class GroupRemarkDialog : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        TestMessages().Clear();
        editor = std::make_unique<TFakeQueControl>(17);
        for (int group = 0; group < 3; ++group)
            ASSERT_TRUE(ExecSQL("insert into tmp96ChannelDMXGroup(DIndex,GroupIndex,Remark) values(?,?,'')",
                                {DIndexOf(Group96), group}));
        for (int group = 1; group <= 3; ++group)
            editor->Rows[int(TQueGrid::Groups)] << QStringList{QString::number(group), "old", "0:0", "0:0"};
    }
    void TearDown() override
    {
        editor.reset();
        TQueControlTest::TearDown();
    }
    std::unique_ptr<TfrmEdit96ChannelGroupRemark> Opened()
    {
        auto dialog = std::make_unique<TfrmEdit96ChannelGroupRemark>(nullptr);
        // EXPECT and not ASSERT, since ASSERT needs a function returning void and this one hands
        // the dialog back.
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(0, 17, ModelOf(Group96), 1, Group96, 1,
                                                   QString::number(DIndexOf(Group96))));
        return dialog;
    }
    QStringList StoredRemarks() const
    {
        return Rows("select Remark from tmp96ChannelDMXGroup where DIndex=? order by GroupIndex", {DIndexOf(Group96)});
    }
    std::unique_ptr<TFakeQueControl> editor;
};

TEST_F(GroupRemarkDialog, OneRemarkForEveryGroupIsSentGroupByGroup)
{
    auto dialog = Opened();
    dialog->chbSameRemark->setChecked(true);
    dialog->SelectCell(2);
    // The quotes are there to be dropped: neither the bytes sent nor the stored remark may contain
    // them.
    dialog->editRemark->setText("Stage \"A\"");
    dialog->ValueEditorChange();
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2, 3}));
    dialog->bitbtnModifyDeviceClick();
    const std::vector<QByteArray> sent = bus.PayloadsOf(0xF906);
    ASSERT_EQ(sent.size(), 3u);
    for (int group = 0; group < 3; ++group) {
        EXPECT_EQ(quint8(sent[std::size_t(group)].at(0)), group);
        // The payload is the group number from 0, then exactly 20 bytes: "Stage A" has 7, so 13
        // spaces follow.
        EXPECT_EQ(sent[std::size_t(group)].mid(1), QByteArray("Stage A").leftJustified(20, ' '));
    }
    EXPECT_EQ(StoredRemarks(), QStringList(3, "Stage A"));
    // Ending the dialog is what the next check depends on: the editor's row must then show the new
    // remark in place of the "old" from SetUp.
    dialog->done(QDialog::Rejected);
    EXPECT_EQ(editor->Rows[int(TQueGrid::Groups)].value(2).value(1), "Stage A");
}

TEST_F(GroupRemarkDialog, AnImportedGroupWithoutAKeyGetsAnEmptyRemarkAndAFailureKeepsTheMarks)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("groups.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Key 2 is left out on purpose, and the text for group 3 is longer than the 20 bytes a request
    // carries.
    file.write("[GroupRemark]\n1=Hall\n3=A remark far longer than twenty bytes\n");
    // Closing flushes the buffered text to disk before the dialog opens the file by name.
    file.close();
    auto dialog = Opened();
    dialog->LoadRemarksFromFile(file.fileName());
    QStringList remarks;
    for (int row = 1; row <= 3; ++row)
        remarks << dialog->strgrdRemark->Cells(2, row);
    // The grid shows the long remark uncut; it is shortened only in the request.
    EXPECT_EQ(remarks, (QStringList{"Hall", "", "A remark far longer than twenty bytes"}));
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2, 3}));

    bus.FindDevice(1, Group96)->Faults.push_back({.Request = 0xF906, .FromNth = 2});
    dialog->bitbtnModifyDeviceClick();
    // Group 1 was answered before the fault began. Group 3 is still blank, so its long remark was
    // not stored after the failure at group 2.
    EXPECT_EQ(StoredRemarks(), (QStringList{"Hall", "", ""}));
    // The marks stay on all three rows, the stored first one included, so the next save repeats
    // the whole set.
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());

    bus.FindDevice(1, Group96)->Faults.clear();
    dialog->bitbtnModifyDeviceClick();
    // These are the first 20 bytes of the remark, the last of them a space. Only a save that got
    // through to the end clears the marks.
    EXPECT_EQ(bus.PayloadsOf(0xF906).back().mid(1), QByteArray("A remark far longer "));
    EXPECT_TRUE(dialog->MarkedRows().isEmpty());
}

class GroupRemarkDialogEndToEnd : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        OpenLanguageFile(GetParam());
        TestMessages().Clear();
    }
    // Language 1 is restored so that the run with language 0 does not affect later tests in the
    // same process.
    void TearDown() override
    {
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }
};

TEST_P(GroupRemarkDialogEndToEnd, ARemarkWrittenFromTheGroupPageIsReadBack)
{
    TfrmQueControl* editor = Open(Group96);
    editor->pageQueControl->setCurrentWidget(editor->tabGroup);
    editor->tabGroup->editFrmGroup->setText("1");
    editor->tabGroup->editToGroup->setText("2");
    editor->tabGroup->bitbtnOkInGroup->click();
    bool shown = false;
    // Has to be queued before the button is clicked: the click blocks while the modal dialog is
    // open, and this callback edits, saves and closes it.
    QTimer::singleShot(0, [&] {
        auto* dialog = FindFormAs<TfrmEdit96ChannelGroupRemark>(QString::fromLatin1(Edit96ChannelGroupRemarkFormName));
        if (!dialog)
            return;
        shown = dialog->isVisible();
        dialog->SelectCell(2);
        dialog->editRemark->setText("Stage");
        dialog->ValueEditorExit();
        dialog->bitbtnModifyDevice->click();
        dialog->bitbtnClose->click();
    });
    editor->tabGroup->btnEditGroupRemark->click();
    ASSERT_TRUE(shown) << TestMessages().Messages.join('\n').toStdString();
    // Closing the dialog is enough for the page to show the remark; nothing has been listed again
    // yet.
    EXPECT_EQ(editor->tabGroup->strgrdGroup->Cells(2, 2).trimmed(), "Stage");
    // Without the stored rows the next listing must come from the module, which shows that the
    // remark was really written there.
    ASSERT_TRUE(ExecSQL("delete from tmp96ChannelDMXGroup where DIndex=?", {DIndexOf(Group96)}));
    editor->tabGroup->bitbtnOkInGroup->click();
    EXPECT_EQ(editor->tabGroup->strgrdGroup->Cells(2, 2).trimmed(), "Stage");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GroupRemarkDialogEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_GroupRemarkDialog
