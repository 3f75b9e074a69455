// The dimmer dialogs' grid editors worked by hand against the simulated modules in this process: whatever way an
// editor is left (Tab, Shift+Tab, a click on another row, Enter), the save writes the value typed into its own
// row's byte and nothing else; a value out of range is refused at the cell with the range message; and the scene
// levels editor changes exactly the channels edited, which the module then reads back.

#include "tests/devices/dimmer/editor/DialogGridEdits.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanQueRequests.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace test_DialogGridEdits {

namespace {

class DialogGridEdits : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        TestMessages().Clear();
        TestMessages().DefaultAnswer = false;
    }
};

TEST_F(DialogGridEdits, AnEditLeftAnyWayIsWrittenIntoItsOwnRowAndNothingElse)
{
    for (const TGridEditCase& c : GridEditCases())
        for (const TLeave leave : EveryLeave)
            RunGridEdit(bus, c, leave);
}

TEST_F(DialogGridEdits, AnEditStillInItsEditorIsWrittenWhenTheDialogIsClosedFromItWithYes)
{
    for (const TGridEditCase& c : GridEditCases())
        RunGridEditClosedWithYes(bus, c);
}

TEST_F(DialogGridEdits, SceneLevelsChangeExactlyTheChannelsEdited)
{
    // Zone 1 holds all twelve channels; scene 1 has the levels 5, 10 .. 60 at first, the scene page shows what it
    // holds.
    const std::vector<quint8> oneZone(12, 1);
    PresetSimZones(*bus.FindDevice(1, Dimmer12), oneZone);
    StoreWorkingChannels(Dimmer12, std::vector<int>(12, 1), "Remark", "IsHadUpdatedChnsName", std::vector<int>(12, 0));
    QByteArray stored;
    for (int c = 1; c <= 12; ++c)
        stored += char(5 * c);
    const struct {
        const char* Name;
        std::vector<std::pair<int, int>> Typed;   // channel, level
    } cases[] = {{"channel 3", {{3, 60}}}, {"channels 1 and 12", {{1, 99}, {12, 1}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFakeQueControl editor(1);
        editor.Rows[int(TQueGrid::Scenes)] = {{"1", "", "0:02"}};
        for (int ch = 1; ch <= 12; ++ch)
            editor.Rows[int(TQueGrid::SceneLevels)] << QStringList{QString::number(ch), "",
                                                                   QString::number(quint8(stored[ch - 1]))};
        TfrmEditQueBright dialog(nullptr);
        ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), 1, Dimmer12, "1-", 1, 1, 1, QString()));
        ShowActive(&dialog);
        QByteArray levels = stored;
        for (const auto& [channel, level] : c.Typed) {
            ClickCell(dialog.strgrdQueBright, 3, channel);
            // The level editor opens on the channel clicked, at its stored level.
            const int storedLevel = quint8(stored[channel - 1]);
            EXPECT_EQ(dialog.CurChannelRow(), channel);
            EXPECT_EQ(dialog.editBright->text(), QString::number(storedLevel));
            EXPECT_EQ(dialog.scrbarBright->value(), storedLevel);
            TypeOver(QString::number(level));
            QTest::keyClick(Focused(), Qt::Key_Tab);
            levels[channel - 1] = char(level);
        }
        bus.Requests.clear();
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        ASSERT_EQ(bus.PayloadsOf(0x0008), std::vector<QByteArray>{Bytes({1, 1, 0, 2}) + levels});

        // Read from the module again: its levels are the ones typed, the others as they were.
        ASSERT_TRUE(ExecSQL("delete from tmpQueBright"));
        ASSERT_TRUE(ReadQueOfZone(1, 1, 1, Dimmer12, 94, false, 12));
        SettleSceneLevels();
        QStringList readBack;
        QStringList expected;
        for (int ch = 1; ch <= 12; ++ch)
            expected << QString::number(quint8(levels[ch - 1]));
        for (const QString& level : Rows("select QtyBright from tmpQueBright where DIndex=? and QueIndex=1 "
                                         "order by ChnsIndex", {DIndexOf(Dimmer12)}))
            readBack << level;
        EXPECT_EQ(readBack, expected);
        stored = levels;
    }
}

// A click on a level cell chooses the channel and opens the level editor at the stored level, under the pointer;
// clicks that then land on its bar (groove or arrows, once or twice) and the wheel change nothing. Only a key or
// a drag of the handle changes the level.
TEST_F(DialogGridEdits, ALevelCellClickOpensTheEditorAtTheStoredLevelAndOnlyAKeyOrADragChangesIt)
{
    TFakeQueControl editor(1);
    PrepareSceneOne(bus, editor);
    const std::unique_ptr<TZanDialogFrame> frame = OpenSceneOne();
    auto& dialog = static_cast<TfrmEditQueBright&>(*frame);
    ShowActive(&dialog);
    ClickCell(dialog.strgrdQueBright, 3, 2);
    QScrollBar* bar = dialog.scrbarBright;
    ASSERT_TRUE(bar->isVisibleTo(&dialog));
    EXPECT_EQ(bar->value(), 20);
    EXPECT_EQ(dialog.editBright->text(), "20");

    const int middle = bar->height() / 2;
    for (const QPoint at : {QPoint(2, middle), QPoint(bar->width() - 3, middle), QPoint(bar->width() * 3 / 4, middle),
                            QPoint(bar->width() / 8 + 12, middle)}) {
        SCOPED_TRACE(at.x());
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        QTest::mouseDClick(bar, Qt::LeftButton, {}, at);
        QWheelEvent wheel(at, bar->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        EXPECT_EQ(bar->value(), 20);
    }
    EXPECT_EQ(dialog.strgrdQueBright->Cells(3, 2), "20");

    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(std::abs(bar->value() - 20), 1);
    const int keyed = bar->value();

    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QPoint handle =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    QTest::mouseMove(bar, handle + QPoint(bar->width() / 4, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, handle + QPoint(bar->width() / 4, 0));
    EXPECT_GT(bar->value(), keyed + 5);
}

} // namespace

} // namespace test_DialogGridEdits
