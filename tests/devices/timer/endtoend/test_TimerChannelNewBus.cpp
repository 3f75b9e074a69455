// The newer timers' channel page against the simulated 104 over UDP on loopback, driven as an installer drives it
// from the main window's on-line list, in both languages: channels, days, the mode tree, group members, sensor
// groups, sun times and holiday dates as the timer holds them, nothing asked twice, and what a silent or partly
// answering timer leaves shown.

#include "tests/support/WhenReady.h"
#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"

#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"

#include <QSet>
#include <QTreeWidget>

namespace test_TimerChannelNewBus {

namespace {

using namespace timer_bus;

const QString Gap = QStringLiteral("    ");

class TimerChannelNewBus : public TTimerEditorBusTest {
protected:
    // The editor opened on the 104 from the on-line list, the channel page entered (its device chosen and read).
    TTimerChannelNewPage* OpenPage(quint8 language)
    {
        editor = Open(language, Newer);
        if (!editor)
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannelNew);
        return editor->tabsheetChannelNew;
    }
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static void Click(QTreeWidget* tree, QTreeWidgetItem* node)
    {
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    }
    static QTreeWidgetItem* Mode(TTimerChannelNewPage* page, int mode)
    {
        return page->trvChannelInInNew->topLevelItem(0)->child(mode);
    }
    // A child of a mode by its place: 0 groups, 1 sensor groups, 2 condition, 3 relay start.
    static QTreeWidgetItem* Part(TTimerChannelNewPage* page, int mode, int part)
    {
        return Mode(page, mode)->child(part);
    }
    static QStringList Row(QTreeWidget* list, int row)
    {
        QStringList texts;
        QTreeWidgetItem* item = list->topLevelItem(row);
        for (int c = 0; item && c < list->columnCount(); ++c)
            texts << item->text(c);
        return texts;
    }
    static int Image(const QTreeWidgetItem* node) { return node->data(0, ImageIndexRole).toInt(); }
    std::size_t Frames() const { return bus.Requests.size(); }

    TfrmTimer* editor = nullptr;
};

TEST_F(TimerChannelNewBus, AnInstallerSeesWhatTheTimerHoldsInBothLanguagesAndNothingIsAskedTwice)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TTimerChannelNewPage* page = OpenPage(language);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->cboDeviceInNew->currentText(), editor->tabsheetDevice->cboDeviceInDevice->currentText());
        // The lists are wide enough for their longest texts (a 104's model name is long).
        for (const QComboBox* list : {page->cboDeviceInNew, page->cboChannelInNew, page->cboDayTypeInNew})
            EXPECT_GE(list->width(), list->sizeHint().width()) << list->objectName().toStdString() << " " << list->sizeHint().width();

        // Twelve channels, the last one off.
        QComboBox* channels = page->cboChannelInNew;
        ASSERT_EQ(channels->count(), 12);
        EXPECT_TRUE(channels->itemText(0).startsWith("1-Channel 1"));
        EXPECT_EQ(channels->itemData(0, ImageIndexRole).toInt(), ImageEnabled);
        EXPECT_EQ(channels->itemData(11, ImageIndexRole).toInt(), ImageDisabled);

        // The days of channel 1 with their remarks; typing into the channel list picks nothing.
        channels->setFocus();
        QTest::keyClicks(channels, "5");
        EXPECT_EQ(channels->currentIndex(), -1);
        Choose(channels, 0);
        QComboBox* days = page->cboDayTypeInNew;
        ASSERT_EQ(days->count(), 30);
        const QString rest = GetLanguageText("frmTimer", "04737");
        const QString holiday = GetLanguageText("frmTimer", "04738");
        EXPECT_EQ(days->itemText(0), GetLanguageText("frmTimer", "04736") + "(Office hours)");
        EXPECT_EQ(days->itemText(1), rest);
        EXPECT_TRUE(days->itemText(2).startsWith("    |--" + rest + "1("));
        EXPECT_EQ(days->itemText(5), holiday);
        EXPECT_EQ(days->itemText(6), "    |--" + holiday + "1(New Year)");
        EXPECT_EQ(days->itemText(7), "    |--" + holiday + "2(Spring Festival)");
        EXPECT_TRUE(editor->panShowProcess->isHidden());

        // The working day's tree: twelve modes and the sun node, the first two and the third enabled.
        Choose(days, 0);
        QTreeWidget* tree = page->trvChannelInInNew;
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        EXPECT_TRUE(root->isExpanded());
        EXPECT_TRUE(root->text(0).endsWith(GetLanguageText("public", "99815") + "Office hours"));
        ASSERT_EQ(root->childCount(), 13);
        EXPECT_EQ(Image(root->child(12)), ImageSun);
        EXPECT_TRUE(Mode(page, 0)->text(0).endsWith("Morning"));
        EXPECT_EQ(Image(Mode(page, 2)), ImageEnabled);
        EXPECT_EQ(Image(Mode(page, 3)), ImageDisabled);
        EXPECT_EQ(Image(Part(page, 0, 1)->child(0)), ImageEnabled) << "S1 valid";

        // The night mode's groups: the stair lights in slot 1, no group in slot 2.
        tree->expandItem(Mode(page, 2));
        EXPECT_TRUE(Part(page, 2, 3)->text(0).startsWith(GetLanguageText("frmTimer", "04730") + Gap + Gap));
        tree->expandItem(Part(page, 2, 0));
        QTreeWidgetItem* stairs = Part(page, 2, 0)->child(0);
        EXPECT_EQ(stairs->text(0), "NO.01" + Gap + GetLanguageText("frmTimer", "04735") + "2" + Gap +
                                       GetLanguageText("public", "99815") + "Stair lights");
        QString invalid;
        GetNoteFrmIDInTable("defValid", 0, invalid);
        QTreeWidgetItem* none = Part(page, 2, 0)->child(1);
        EXPECT_EQ(none->text(0), "NO.02" + Gap + GetLanguageText("frmTimer", "04735") + invalid + Gap +
                                     GetLanguageText("public", "99815"));

        // Its 26 members, read one by one.
        Click(tree, stairs);
        QTreeWidget* list = page->lsvDtlInNew;
        ASSERT_EQ(list->topLevelItemCount(), 26);
        EXPECT_EQ(list->columnCount(), 7);
        EXPECT_EQ(Row(list, 0).mid(0, 3), (QStringList{"1", "1", "60"}));
        EXPECT_EQ(Row(list, 25).mid(4), (QStringList{"26", "100", "N/A"}));
        std::size_t before = Frames();
        Click(tree, stairs);
        EXPECT_EQ(list->topLevelItemCount(), 26);
        Click(tree, none);
        EXPECT_EQ(list->topLevelItemCount(), 0);
        EXPECT_EQ(Frames(), before) << "cached members and an empty slot ask nothing";

        // The four sensor kinds of the morning mode.
        const struct {
            int Group;
            std::vector<QStringList> Rows;
        } sensors[] = {
            {0, {{GetLanguageText("frmEditSensorGroup", "05139"), "08:00"},
                 {GetLanguageText("frmEditSensorGroup", "05140"), "12:30"}}},
            {1, {{GetLanguageText("frmEditSensorGroup", "05134"), "7:0-9:0"},
                 {GetLanguageText("frmEditSensorGroup", "05137"), "17:0-19:30"},
                 {GetLanguageText("frmEditSensorGroup", "05138"), "22:0-23:0"}}},
            {2, {{GetLanguageText("frmTimer", "04760"), GetSensorSwitchNoteFrmSensorSwitch(1)},
                 {GetLanguageText("frmEditSensorGroup", "05132"), "1"},
                 {GetLanguageText("frmEditSensorGroup", "05146"),
                  GetLanguageText("public", "99804") + "1," + GetLanguageText("public", "99805") + "40"}}},
            {3, {{GetLanguageText("frmTimer", "04761"), "100"},
                 {GetLanguageText("frmTimer", "04762"), "500"},
                 {GetLanguageText("frmEditSensorGroup", "05132"), "2"},
                 {GetLanguageText("frmTimer", "04764"), GetSensorRelationNoteFrmSensorRelation(42)},
                 {GetLanguageText("frmEditSensorGroup", "05146"),
                  GetLanguageText("public", "99804") + "1," + GetLanguageText("public", "99805") + "41"},
                 {GetLanguageText("frmEditSensorGroup", "05147"),
                  GetLanguageText("public", "99804") + "1," + GetLanguageText("public", "99805") + "42"}}},
        };
        tree->expandItem(Mode(page, 0));
        tree->expandItem(Part(page, 0, 1));
        for (const auto& s : sensors) {
            SCOPED_TRACE(s.Group);
            Click(tree, Part(page, 0, 1)->child(s.Group));
            ASSERT_EQ(list->topLevelItemCount(), int(2 + s.Rows.size()));
            EXPECT_EQ(Row(list, 1)[1], GetSensorTypeNoteFrmSensorType(quint8(std::array{1, 2, 5, 6}[s.Group])));
            for (std::size_t r = 0; r < s.Rows.size(); ++r)
                EXPECT_EQ(Row(list, int(r + 2)), s.Rows[r]);
        }

        // Today's sun times, asked with the date just read (2026-12-12 -> 1A 0C 0C).
        Click(tree, root->child(12));
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(Row(list, 0), (QStringList{"2026-12-12", GetLanguageText("frmTimer", "04733") + Gap + "06:30;" +
                                                              GetLanguageText("frmTimer", "04734") + Gap + "18:00"}));
        ASSERT_FALSE(bus.PayloadsOf(0xD066).empty());
        EXPECT_EQ(bus.PayloadsOf(0xD066).back().left(3), BytesOf({26, 12, 12}));

        // The first holiday's dates: an unset month is no date; the second holiday has none at all.
        Choose(days, 6);
        root = tree->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->childCount(), 14);
        Click(tree, root->child(13));
        EXPECT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(Row(list, 0), (QStringList{"1", "1月1日"}));
        EXPECT_EQ(Row(list, 1), (QStringList{"2", "5月1日"}));
        EXPECT_TRUE(page->grpChannelNew->isEnabled() && editor->panShowProcess->isHidden());
        Choose(days, 7);
        root = tree->topLevelItem(0);
        before = Frames();
        Click(tree, root->child(13));
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(Row(list, 0)[0], GetLanguageText("other", "00052"));
        EXPECT_EQ(Frames(), before) << "the channel's tables were read with the first holiday";

        // The same channel, day and nodes again: nothing is sent.
        before = Frames();
        Choose(channels, 0);
        Choose(days, 0);
        tree->expandItem(Mode(page, 2));
        tree->expandItem(Part(page, 2, 0));
        Click(tree, Part(page, 2, 0)->child(0));
        EXPECT_EQ(list->topLevelItemCount(), 26);
        tree->expandItem(Part(page, 0, 1));
        Click(tree, Part(page, 0, 1)->child(3));
        EXPECT_EQ(list->topLevelItemCount(), 8);
        EXPECT_EQ(Frames(), before);
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();

        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TimerChannelNewBus, HeadingsTellTheirMessageAndBuildNothing)
{
    TTimerChannelNewPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    Choose(page->cboChannelInNew, 0);
    for (const auto& [index, key] : {std::pair{1, "04723"}, std::pair{5, "04724"}}) {
        TestMessages().Clear();
        const std::size_t before = Frames();
        Choose(page->cboDayTypeInNew, index);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmTimer", key)});
        EXPECT_EQ(page->trvChannelInInNew->topLevelItemCount(), 0);
        EXPECT_EQ(Frames(), before);
    }
}

TEST_F(TimerChannelNewBus, ATimerThatAnswersTheRemarkButNotTheEnableGetsNoChannelList)
{
    bus.FindDevice(Sub, Newer)->FailFrom(0xD02C, 1);
    TTimerChannelNewPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cboChannelInNew->count(), 0);
    EXPECT_FALSE(bus.PayloadsOf(0xD054).empty()) << "the remark was asked and answered";
    EXPECT_FALSE(editor->IsBusy());
}

TEST_F(TimerChannelNewBus, TheTypesChannelCountIsWhatIsRead)
{
    ASSERT_TRUE(ExecSQL(QStringLiteral("update defDeviceType set MaxValue=4 where DeviceType=104")));
    TTimerChannelNewPage* page = OpenPage(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(bus.PayloadsOf(0xD054).size(), 4u);
    EXPECT_EQ(page->cboChannelInNew->count(), 4);
}

TEST_F(TimerChannelNewBus, AModeRemarkUnansweredLeavesNoTree)
{
    TTimerChannelNewPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    Choose(page->cboChannelInNew, 0);
    bus.FindDevice(Sub, Newer)->FailFrom(0xD040, 6);   // the sixth mode's remark
    Choose(page->cboDayTypeInNew, 0);
    EXPECT_EQ(page->trvChannelInInNew->topLevelItemCount(), 0);
    EXPECT_FALSE(editor->IsBusy());
}

TEST_F(TimerChannelNewBus, AnUnansweredDateAsksNoSunTimesAndAWaitKeepsTheWindowOpen)
{
    UseRealClock();   // the window is closed from a timer while a request waits
    TTimerChannelNewPage* page = OpenPage(1);
    ASSERT_NE(page, nullptr);
    Choose(page->cboChannelInNew, 0);
    Choose(page->cboDayTypeInNew, 0);
    bus.FindDevice(Sub, Newer)->FailFrom(0xD000, 1);
    // A close tried while the date read waits is refused; the window is still there afterwards.
    bool closed = true;
    WhileARequestWaits(editor, [&] { closed = editor->close(); });
    Click(page->trvChannelInInNew, page->trvChannelInInNew->topLevelItem(0)->child(12));
    EXPECT_FALSE(closed);
    EXPECT_EQ(page->lsvDtlInNew->topLevelItemCount(), 0);
    EXPECT_TRUE(bus.PayloadsOf(0xD066).empty());
    EXPECT_FALSE(editor->IsBusy());
    EXPECT_TRUE(editor->isVisible());
}

// The 103 keeps all five pages: its two channel pages bear names of their own, and the timer chosen on the device
// page is still the one the newer channel page reads after a look at the older page, whose list lacks it.
TEST_F(TimerChannelNewBus, ABuildingTimerReachesTheNewerChannelPageThroughTheOlderOne)
{
    constexpr quint8 Building = 71;
    PresetSimTimer(bus.AddDevice(Sub, Building, 103, "Building timer", QByteArray::fromHex("5A56000000010047")));
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, {{Sub, Older, 101}, {Sub, Newer, 104}, {Sub, Building, 103}});
        editor = DoubleClick<TfrmTimer>(Sub, Building, TimerEditorFormName);
        ASSERT_NE(editor, nullptr);
        QTabWidget* pages = editor->pageTimer;
        ASSERT_EQ(editor->ShownPages().size(), 5u);
        QSet<QString> captions;
        for (int i = 0; i < pages->count(); ++i)
            captions.insert(pages->tabText(i));
        EXPECT_EQ(captions.size(), pages->count()) << "every page has a caption of its own";

        const QString chosen = editor->tabsheetDevice->cboDeviceInDevice->currentText();
        ASSERT_TRUE(chosen.startsWith("1-71-"));
        pages->setCurrentWidget(editor->tabsheetChannel);
        EXPECT_TRUE(editor->tabsheetChannel->cboDeviceInChannel->currentText().isEmpty()) << "an older models' list";
        pages->setCurrentWidget(editor->tabsheetChannelNew);
        TTimerChannelNewPage* page = editor->tabsheetChannelNew;
        EXPECT_EQ(page->cboDeviceInNew->currentText(), chosen);
        ASSERT_EQ(page->cboChannelInNew->count(), 12);
        Choose(page->cboChannelInNew, 0);
        EXPECT_EQ(page->cboDayTypeInNew->count(), 30);
        pages->setCurrentWidget(editor->tabsheetDevice);
        EXPECT_EQ(editor->tabsheetDevice->cboDeviceInDevice->currentText(), chosen);
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

} // namespace test_TimerChannelNewBus

