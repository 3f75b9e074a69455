// The logic window as the control-target editor reaches it (ILogicGroupLink), over UDP on loopback against the
// simulated 1102: a group's members read once, the members the editor wrote kept and not asked again, another
// group read whole, and group remarks.

#include "tests/devices/logic/endtoend/LogicEditorFixture.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "devices/logic/pages/unitLogicConfigPage.h"
#include "devices/logic/pages/unitLogicGroupPage.h"

#include <QComboBox>
#include <QTabWidget>

namespace test_LogicControlledGroups {

namespace {

class LogicControlledGroupsTest : public TLogicEditorTest {};

TEST_F(LogicControlledGroupsTest, MembersAreReadOnceAndThoseTheEditorWroteAreKept)
{
    OpenLanguageFile(1);
    LanguageType = 1;
    CurLogicDeviceType = 1102;
    for (const quint16 group : {4, 5})
        for (quint8 member = 1; member <= 20; ++member)
            ASSERT_TRUE(ModifyLogicControlledMember(1, 90, group, member, {1, 1, quint8(group * 10 + member), 1, 2}));
    TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(90, 1102);
    ASSERT_NE(editor, nullptr);
    ILogicGroupLink* link = FindFormAs<ILogicGroupLink>(LogicDeviceFormName);
    ASSERT_EQ(link, editor);

    ASSERT_TRUE(link->ReadControlledGroupMembers(4));
    EXPECT_EQ(Sent(0xDA1C), 20u);
    TLogicGroupMembers members = link->ControlledGroupMembers();
    EXPECT_EQ(std::tuple(members[2].MemberNo, members[2].SubNetID, members[2].DeviceID), std::tuple(3, 1, 43));

    // The editor wrote member 3: it is kept as written and not asked again for the same group.
    link->SetControlledGroupMember({.MemberNo = 3, .Kind = 1, .SubNetID = 2, .DeviceID = 99, .First = 7});
    ASSERT_TRUE(link->ReadControlledGroupMembers(4));
    EXPECT_EQ(Sent(0xDA1C), 39u);
    members = link->ControlledGroupMembers();
    EXPECT_EQ(std::tuple(members[2].SubNetID, members[2].DeviceID, members[2].First), std::tuple(2, 99, 7));

    // Another group forgets what the editor wrote and asks all 20.
    ASSERT_TRUE(link->ReadControlledGroupMembers(5));
    EXPECT_EQ(Sent(0xDA1C), 59u);
    members = link->ControlledGroupMembers();
    EXPECT_EQ(std::tuple(members[2].SubNetID, members[2].DeviceID), std::tuple(1, 53));
    EXPECT_EQ(members[19].MemberNo, 20);
}

// A device that answers members 1 to 7 and then stays silent: the read fails on member 8 and asks no further.
TEST_F(LogicControlledGroupsTest, ASilentMemberEndsTheReadAsFailed)
{
    OpenLanguageFile(1);
    LanguageType = 1;
    ASSERT_NE(OpenAsTheOnLineListDoes(90, 1102), nullptr);
    ILogicGroupLink* link = FindFormAs<ILogicGroupLink>(LogicDeviceFormName);
    ASSERT_NE(link, nullptr);
    const std::size_t asked = Sent(0xDA1C);
    TSimDevice& device = *bus.FindDevice(1, 90);
    device.FailFrom(0xDA1C, device.RequestCounts[0xDA1C] + 8);
    TestMessages().Clear();
    EXPECT_FALSE(link->ReadControlledGroupMembers(6));
    // Each read names group 6 and its member; member 8 is tried again until the request gives up.
    const std::vector<QByteArray> reads = bus.PayloadsOf(0xDA1C);
    std::vector<int> members;
    for (std::size_t i = asked; i < reads.size(); ++i) {
        const QByteArray& read = reads[i];
        EXPECT_EQ(read.left(2), BytesOf({0, 6}));
        members.push_back(quint8(read.at(2)));
    }
    ASSERT_GT(members.size(), 7u);
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7};
    expected.resize(members.size(), 8);
    EXPECT_EQ(members, expected);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

TEST_F(LogicControlledGroupsTest, AGroupRemarkIsReadFromTheDeviceAndGroupZeroHasNone)
{
    OpenLanguageFile(0);
    LanguageType = 0;
    ASSERT_TRUE(ModifyLogicGroupRemark(1, 90, 500, QStringLiteral("走廊灯")));
    ASSERT_NE(OpenAsTheOnLineListDoes(90, 1102), nullptr);
    ILogicGroupLink* link = FindFormAs<ILogicGroupLink>(LogicDeviceFormName);
    ASSERT_NE(link, nullptr);
    const std::size_t asked = Sent(0xDA30);
    EXPECT_EQ(link->GetLogicGroupRemark(1, 90, 0), "");
    EXPECT_EQ(Sent(0xDA30), asked);
    EXPECT_EQ(link->GetLogicGroupRemark(1, 90, 500), QStringLiteral("走廊灯"));
}

TEST_F(LogicControlledGroupsTest, TheGroupPageCarriesTheDeviceAndTheMemberItemSaysNoGroupIsChosen)
{
    OpenLanguageFile(1);
    LanguageType = 1;
    TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(90, 1102);
    ASSERT_NE(editor, nullptr);
    SaveSearchedDevice(1, 92, 1106, 0, 0, true, QStringLiteral("Prayer"), true);
    editor->page->setCurrentWidget(editor->TabControlledGroup);
    TLogicGroupPage* groups = editor->TabControlledGroup;
    EXPECT_EQ(groups->cboDeviceInQue->currentText(), CurLogicDeviceText);
    const int other = groups->cboDeviceInQue->findText(QStringLiteral("1-92-"), Qt::MatchStartsWith);
    ASSERT_GE(other, 0);
    groups->cboDeviceInQue->setCurrentIndex(other);
    groups->cboDeviceInQueClick();
    EXPECT_EQ(std::pair(CurLogicDeviceID, CurLogicDeviceType), std::pair(quint8(92), quint16(1106)));

    editor->page->setCurrentWidget(editor->tabsheetConfig);
    TLogicConfigPage* table = editor->tabsheetConfig;
    EXPECT_EQ(table->cboDeviceInConfig->currentText(), groups->cboDeviceInQue->currentText());
    ASSERT_EQ(table->cboDayType->count(), 12);
    TestMessages().Clear();
    table->pomnuitemModifyMemberClick();   // no logic number chosen yet
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmLogicDevice", "00068")});
    table->cboDayType->setCurrentIndex(0);
    TestMessages().Clear();
    table->pomnuitemModifyMemberClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmLogicDevice", "00058")});
}

} // namespace

} // namespace test_LogicControlledGroups
