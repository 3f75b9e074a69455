#include "foundation/state/zanProgramState.h"
#include "tests/support/TestEnvironment.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanDigitKeys.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanListView.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace test_UiHelpers {

namespace {

class UiHelpers : public TLanguageTest {};

TEST_F(UiHelpers, ComboSearchByExactTextOrDashFields)
{
    QComboBox combo;
    combo.addItems({" 3-Living room ", "3-Kitchen", "12-Hall-East", "Relay"});

    EXPECT_EQ(GetItemIndexIncboCtrl(&combo, "3-Kitchen", true, 1), 1);
    EXPECT_EQ(GetItemIndexIncboCtrl(&combo, "3-Living room", true, 1), 0); // the item is trimmed
    EXPECT_EQ(GetItemIndexIncboCtrl(&combo, "3-Other", false, 1), 0);
    EXPECT_EQ(GetItemIndexIncboCtrl(&combo, "3-Kitchen-x", false, 2), 1);
    EXPECT_EQ(GetItemIndexIncboCtrl(&combo, "3-Other", false, 2), -1);
    EXPECT_EQ(GetItemIndexIncboCtrl(&combo, "12-hall", false, 2), -1);
    EXPECT_EQ(GetItemIndexIncboCtrl(&combo, "relay", true, 1), -1);

    EXPECT_EQ(GetItemIndexIncbo(&combo, "relay", true, 1), 3);
    EXPECT_EQ(GetItemIndexIncbo(&combo, "12-hall", false, 2), 2);
    EXPECT_EQ(GetItemIndexIncbo(&combo, "3-Living room", true, 1), -1); // the item is not trimmed

    IsAppClosing = true;
    EXPECT_EQ(GetItemIndexIncboCtrl(&combo, "Relay", true, 1), -1);
    EXPECT_EQ(GetItemIndexIncbo(&combo, "Relay", true, 1), 3);
}

TEST_F(UiHelpers, ComboItemTextAndIndex)
{
    QComboBox combo;
    EXPECT_EQ(GetComboIndexOfText(&combo, "x"), 0);
    combo.addItems({"On", "Off"});
    EXPECT_EQ(GetComboIndexOfText(&combo, "OFF"), 1);
    EXPECT_EQ(GetComboIndexOfText(&combo, "Toggle"), 2);
    EXPECT_EQ(GetComboItemText(&combo, 1), "Off");
    EXPECT_EQ(GetComboItemText(&combo, 2), "");
}

// A box that takes digits only drops a letter typed, and leaves the keys that type nothing to its window: Tab moves
// on, Esc closes the dialog.
TEST_F(UiHelpers, ADigitsOnlyBoxLeavesTabAndEscToItsWindow)
{
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    auto* next = new QLineEdit(&dialog);
    AcceptDigitKeysOnly(box);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("1a2"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus()) << "Tab stayed in the box";
    box->setFocus();
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible()) << "Esc stayed in the box";
}

TEST_F(UiHelpers, GaugeShowsGreenAndStepsPastTheEnd)
{
    QWidget window;
    auto* gauge = new TGauge(&window);
    gauge->hide();
    StepGauge(gauge, 5);
    EXPECT_EQ(gauge->Progress(), 0); // hidden: no step

    gauge->SetProgress(40);
    ShowGauge(gauge, true);
    EXPECT_FALSE(gauge->isHidden());
    EXPECT_EQ(gauge->Progress(), 0);
    EXPECT_EQ(gauge->palette().color(QPalette::Highlight), QColor(0, 0x80, 0));

    gauge->SetProgress(99);
    StepGauge(gauge, 5);
    EXPECT_EQ(gauge->Progress(), 104);
    EXPECT_EQ(gauge->value(), 100);
    StepGauge(gauge, 5);
    EXPECT_EQ(gauge->Progress(), 104);

    IsAppClosing = true;
    ShowGauge(gauge, false);
    EXPECT_FALSE(gauge->isHidden());
    ShowGauge(nullptr, true);
}

TEST_F(UiHelpers, GaugeShowsItsEndsAtOnceAndTheLatestValueAtMostEveryInterval)
{
    QWidget window;
    auto* gauge = new TGauge(&window);
    ShowGauge(gauge, true);   // 0: an end, shown at once
    QElapsedTimer clock;
    clock.start();
    for (int progress = 1; progress <= 30; ++progress)
        gauge->SetProgress(progress);
    if (clock.elapsed() < GaugeShowIntervalMs) {
        EXPECT_EQ(gauge->value(), 0) << "a value within the interval waits";
        EXPECT_EQ(gauge->Progress(), 30);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return gauge->value() == 30; }, 5 * GaugeShowIntervalMs))
        << "the latest value is shown when the interval ends";
    gauge->SetProgress(31);
    gauge->SetProgress(100);
    EXPECT_EQ(gauge->value(), 100) << "full is shown at once";
}

TEST_F(UiHelpers, ClearAndCopyKeepTheFixedCells)
{
    TZanStringGrid source;
    source.SetColCount(3);
    source.SetRowCount(3);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            source.SetCells(c, r, QString("%1,%2").arg(c).arg(r));

    TZanStringGrid target;
    target.SetColCount(2);
    target.SetRowCount(2);
    target.SetCells(1, 0, "Title");
    CopyGridCells(&source, &target);
    EXPECT_EQ(target.RowCount(), 3);
    EXPECT_EQ(target.Cells(1, 0), "Title");
    EXPECT_EQ(target.Cells(1, 2), "1,2");
    EXPECT_EQ(target.Cells(0, 1), "");

    ClearGridCells(&source);
    EXPECT_EQ(source.Cells(1, 1), "");
    EXPECT_EQ(source.Cells(2, 2), "");
    EXPECT_EQ(source.Cells(2, 0), "2,0");
    EXPECT_EQ(source.Cells(0, 2), "0,2");
}

TEST_F(UiHelpers, MoveListItemMovesAndRenumbers)
{
    QTreeWidget list;
    SetUpListView(&list, {"", "No.", "Name"});
    for (const char* name : {"a", "b", "c"}) {
        auto* item = new QTreeWidgetItem(&list);
        SetSubItem(item, 1, name);
    }
    auto names = [&list] {
        QStringList result;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            result << SubItem(list.topLevelItem(i), 0) + SubItem(list.topLevelItem(i), 1);
        return result;
    };

    MoveListItem(&list, list.topLevelItem(2), true, false, 1); // up
    EXPECT_EQ(names(), QStringList({"1a", "2c", "3b"}));
    EXPECT_EQ(SubItem(list.currentItem(), 1), "c");

    MoveListItem(&list, list.topLevelItem(0), false, false, 2); // down: counted with the item still in place
    EXPECT_EQ(names(), QStringList({"1c", "2a", "3b"}));

    MoveListItem(&list, list.topLevelItem(0), true, false, 0);  // the first cannot go up
    MoveListItem(&list, list.topLevelItem(2), false, false, 4); // the last cannot go down
    EXPECT_EQ(names(), QStringList({"1c", "2a", "3b"}));
}

TEST_F(UiHelpers, ListViewImageIndexShowsTheImage)
{
    QTreeWidget list;
    SetUpListView(&list, {"", "SubNet"});
    QPixmap green(16, 16);
    green.fill(Qt::green);
    SetListImages(&list, {QIcon(), QIcon(green)});
    auto* item = new QTreeWidgetItem(&list);
    EXPECT_EQ(ItemImageIndex(item), -1);
    SetItemImageIndex(item, 1);
    EXPECT_EQ(ItemImageIndex(item), 1);
    EXPECT_FALSE(item->icon(0).isNull());
    SetItemImageIndex(item, 7);
    EXPECT_TRUE(item->icon(0).isNull());
}

} // namespace

} // namespace test_UiHelpers
