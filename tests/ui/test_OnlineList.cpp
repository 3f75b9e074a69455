/*
 * Exercises the helpers that look up and change device rows in the main window's and the search
 * window's lists. The helpers get no list pointer: they find a window by its form name and the
 * list in it by its object name, so each test creates a window under the expected names. Rows are
 * matched by sub-net, device and model, and in some calls by remark. One test also changes the
 * rows directly, to show that the lookup index does not go stale.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanForm.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanProgramState.h"
#include "ui/grids/zanListView.h"
#include "ui/deviceviews/zanOnlineList.h"

#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

namespace test_OnlineList {

namespace {

// A stand-in for a window that holds a device list, found by the helpers through the registry.
class TListWindow : public TZanFormOf<QWidget> {
public:
    // Both names must be the ones the helpers look for, otherwise they act as if the window were
    // closed. The second image gives the icon tests a valid index 1.
    TListWindow(const QString& formName, const QString& listName) : TZanFormOf<QWidget>(nullptr, formName)
    {
        List = new QTreeWidget(this);
        List->setObjectName(listName);
        SetUpListView(List, {"", "SubNet", "Device", "Model", "Remark", "Description"});
        SetListImages(List, {QIcon(), QIcon(QPixmap(8, 8))});
    }
    // Appends a row with the texts exactly as given, outer blanks included, so tests can check
    // which comparisons trim them. Sub-items 0 to 3 are sub-net, device, model and remark;
    // sub-item 4, the description, stays empty.
    void AddRow(int subNet, int device, const QString& model, const QString& remark = QString())
    {
        auto* row = new QTreeWidgetItem(List);
        SetSubItem(row, 0, QString::number(subNet));
        SetSubItem(row, 1, QString::number(device));
        SetSubItem(row, 2, model);
        SetSubItem(row, 3, remark);
    }
    QStringList Column(int subItem) const
    {
        QStringList texts;
        for (int i = 0; i < List->topLevelItemCount(); ++i)
            texts << SubItem(List->topLevelItem(i), subItem);
        return texts;
    }
    // Owned by the window as its Qt parent, so the list and its rows go when the window is
    // destroyed.
    QTreeWidget* List;
};

class OnlineList : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // With language 1 the model's description is expected from the English column of the
        // device types.
        OpenLanguageFile(1);
    }
};

TEST_F(OnlineList, HelpersDoNothingWhileTheWindowsAreClosed)
{
    EXPECT_EQ(MainOnlineList(), nullptr);
    // With no window there is no list to search: lookups answer null or false, and the updates
    // return without reporting an error.
    EXPECT_FALSE(IsExistDeviceInLsvForSearchDevice(1, 2, "M", "R"));
    SetDeviceOnlineIcon(1, 2, "M", true, 1, true, "R");
    UpdateDeviceInOnlineList(1, 2, true, "R", true, "M");
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(OnlineList, SearchWindowListMatchesAddressModelAndRemark)
{
    TListWindow search("frmSearchDevice", "lsvOnlineDevice");
    search.AddRow(1, 20, " DIM-6 ", "Hall");
    EXPECT_TRUE(IsExistDeviceInLsvForSearchDevice(1, 20, "DIM-6", "Hall"));
    // Blanks around the listed model are ignored, but a trailing blank in the remark asked for
    // makes it a different remark.
    EXPECT_FALSE(IsExistDeviceInLsvForSearchDevice(1, 20, "DIM-6", "Hall "));
    EXPECT_FALSE(IsExistDeviceInLsvForSearchDevice(1, 21, "DIM-6", "Hall"));
    EXPECT_FALSE(IsExistDeviceInLsvForSearchDevice(1, 20, "REL-4", "Hall"));
}

// The sender test looks devices up in an index kept beside the list: whatever changes the rows, the answer
// follows, also after it was asked once (the index was built).
TEST_F(OnlineList, TheSenderTestFollowsEveryChangeOfTheList)
{
    EXPECT_FALSE(IsDeviceInOnlineList(1, 20, "DIM-6")) << "window closed";
    auto main = std::make_unique<TListWindow>("frmMainZanVelmora", "lsvDeviceOnLine");
    main->AddRow(1, 20, " DIM-6 ", "Hall");
    main->AddRow(1, 21, "REL-4");
    EXPECT_TRUE(IsDeviceInOnlineList(1, 20, "DIM-6"));
    // Unlike the search window's test, this one ignores outer blanks in the remark; a partial text
    // such as "Hal" still does not match. Without a remark argument, address and model decide.
    EXPECT_TRUE(IsDeviceInOnlineList(1, 20, "DIM-6", QString(" Hall")));
    EXPECT_FALSE(IsDeviceInOnlineList(1, 20, "DIM-6", QString("Hal")));
    EXPECT_FALSE(IsDeviceInOnlineList(1, 20, "REL-4")) << "another model at that address";

    // One change to the list and the two answers expected after it.
    struct Step {
        const char* Name;
        std::function<void()> Change;
        bool Dim20;   // 1/20 DIM-6 listed afterwards
        bool Rel22;   // 1/22 REL-4 listed afterwards
    };
    QTreeWidget* list = main->List;
    // The steps build on each other, so their order matters. The added 1/22 becomes row 2, moves
    // to 23 and back to 22 (the helper takes the new address before the old one), and is still row
    // 2 when it is deleted. Changing 1/20 to DIM-12 makes the DIM-6 question false until the last
    // step adds such a row again.
    const std::vector<Step> steps = {
        {"row added", [&] { main->AddRow(1, 22, "REL-4"); }, true, true},
        {"address changed", [&] { SetSubItem(list->topLevelItem(2), 1, "23"); }, true, false},
        {"address changed back through the helper",
         [] { EditDeviceInfoForCtrl(true, "1", "22", "1", "23", "REL-4"); }, true, true},
        {"model changed", [] { UpdateDeviceInOnlineList(1, 20, false, QString(), true, "DIM-12"); }, false, true},
        {"image and remark changed", [&] { SetDeviceOnlineIcon(1, 22, "REL-4", true, 1, true, "Stair"); }, false, true},
        {"row removed", [&] { delete list->topLevelItem(2); }, false, false},
        {"sorted", [&] { list->sortItems(2, Qt::AscendingOrder); }, false, false},
        {"emptied", [&] { list->clear(); }, false, false},
        {"filled again", [&] { main->AddRow(1, 20, "DIM-6"); }, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Change();
        // Asking after each step also brings the index up to date, so the next step meets an index
        // already in use.
        EXPECT_EQ(IsDeviceInOnlineList(1, 20, "DIM-6"), step.Dim20);
        EXPECT_EQ(IsDeviceInOnlineList(1, 22, "REL-4"), step.Rel22);
    }

    // Destroys the list together with its index. The next window has the same names, and its list
    // may even be allocated at the same address, yet it must not be answered from the old rows.
    main.reset();
    EXPECT_FALSE(IsDeviceInOnlineList(1, 20, "DIM-6")) << "the window is gone";
    TListWindow another("frmMainZanVelmora", "lsvDeviceOnLine");
    another.AddRow(2, 5, "PANEL");
    EXPECT_TRUE(IsDeviceInOnlineList(2, 5, "PANEL")) << "a new window gets an index of its own";
}

// Row 0 has the address but another model and is passed over. Rows 1 and 2 both match, and just
// row 1 takes the image and remark; -1 shows that an image was never set.
TEST_F(OnlineList, SetDeviceOnlineIconChangesTheFirstMatchingRow)
{
    TListWindow main("frmMainZanVelmora", "lsvDeviceOnLine");
    main.AddRow(1, 20, "REL-4");
    main.AddRow(1, 20, "DIM-6");
    main.AddRow(1, 20, "DIM-6");
    SetDeviceOnlineIcon(1, 20, "DIM-6", true, 1, true, "Hall");
    EXPECT_EQ(main.Column(3), QStringList({"", "Hall", ""}));
    EXPECT_EQ(ItemImageIndex(main.List->topLevelItem(1)), 1);
    EXPECT_EQ(ItemImageIndex(main.List->topLevelItem(0)), -1);
    EXPECT_EQ(ItemImageIndex(main.List->topLevelItem(2)), -1);
}

TEST_F(OnlineList, UpdateDeviceSetsRemarkAndResolvesTheModel)
{
    ASSERT_TRUE(ExecSQL("insert into defDeviceType (DeviceType, Model, DescribeInChn, DescribeInEng) "
                        "values (64900, 'DIM-6', ?, '6-channel dimmer')",
                        {QString::fromUtf8("6路调光器")}));
    // Ties address 1/20 to type 64900, whose entry above supplies the description for DIM-6.
    ASSERT_TRUE(ExecSQL("insert into tmpDevice (SubNetID, DeviceID, DeviceType, Model) values (1, 20, 64900, 'DIM-6')"));
    TListWindow main("frmMainZanVelmora", "lsvDeviceOnLine");
    main.AddRow(1, 20, "REL-4", "old");
    main.AddRow(1, 20, "REL-4", "old");
    main.AddRow(2, 20, "REL-4", "other");

    // The flags say which of the two texts to apply. With the remark alone, the first row at 1/20
    // changes and the second keeps "old".
    UpdateDeviceInOnlineList(1, 20, true, "first only", false, QString());
    EXPECT_EQ(main.Column(3), QStringList({"first only", "old", "other"}));

    // No row has the reported model: the last row of another model takes it, with its description.
    UpdateDeviceInOnlineList(1, 20, true, "Hall", true, "DIM-6");
    EXPECT_EQ(main.Column(2), QStringList({"REL-4", "DIM-6", "REL-4"}));
    // When a model is reported too, the remark reaches both rows at 1/20, not just the one that
    // took the model.
    EXPECT_EQ(main.Column(3), QStringList({"Hall", "Hall", "other"}));
    EXPECT_EQ(main.Column(4), QStringList({"", "6-channel dimmer", ""}));

    // A row has it now: the row of the other model goes.
    UpdateDeviceInOnlineList(1, 20, false, QString(), true, "DIM-6");
    EXPECT_EQ(main.Column(2), QStringList({"DIM-6", "REL-4"}));

    // Once the program is closing, an update leaves the list alone: 2/20 keeps "other".
    IsAppClosing = true;
    UpdateDeviceInOnlineList(2, 20, true, "closing", false, QString());
    EXPECT_EQ(main.Column(3), QStringList({"Hall", "other"}));
}

} // namespace

} // namespace test_OnlineList
