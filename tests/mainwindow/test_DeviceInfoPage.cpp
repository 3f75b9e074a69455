// The shared device-information page's own rules, on a page of a made-up family: the boxes its parts share, the
// order its controls come in (the tab order the layout files expect), the move button's typing rules, the move's
// checks before anything is sent, and the refresh.
#include "tests/support/TestEnvironment.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanPublicVariant.h"
#include "ui/forms/zanForm.h"
#include "foundation/state/zanUserState.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace test_DeviceInfoPage {

namespace {

constexpr const char* GoodMAC = "5A.56.00.00.00.02.05.01";

// What the shape's database-way move was asked, and what it answers.
struct TStoredMoves {
    QStringList Asked;   // "from>to model title caption"
    bool Succeeds = true;
};
// Shared by the whole file because RecordStoredMove is a plain function with no object to write
// to. A test must reset it before each move, or it sees the requests of the previous one.
TStoredMoves storedMoves;

bool RecordStoredMove(TDeviceAddress from, TDeviceAddress to, const QString& model, const QString& picTitle,
                      const QString& caption)
{
    // A move of 1-20 to 3-5 with model SB-X, title Front and caption Sample is kept as "1-20>3-5
    // SB-X Front Sample". The three texts go in with one arg call, so a percent sign in one of
    // them is not taken for a place to fill.
    storedMoves.Asked << QStringLiteral("%1-%2>%3-%4 %5 %6 %7")
                             .arg(from.SubNetID)
                             .arg(from.DeviceID)
                             .arg(to.SubNetID)
                             .arg(to.DeviceID)
                             .arg(model, picTitle, caption);
    return storedMoves.Succeeds;
}

// The shape most tests start from. The information and the remark name the same box and so share
// it. The boxes grpAddress and grpPic are not named here, yet the tests find them on the page, so
// they come without being asked for.
TDeviceInfoShape SampleShape()
{
    return {
        .Page = "tabsheetSample",
        .InfoBox = "grpDeviceInfo",
        .ModelFirst = true,
        .RemarkBox = "grpDeviceInfo",
        .RemarkLabel = "lblRemark",
        .MACSave = "bitbtnModifyMAC",
        .MACSaveAfterAddress = true,
        .ImageBox = "grpDevicePic",
        .RefreshMenu = true,
        .RefreshNoDeviceText = [] { return QStringLiteral("Nothing to refresh"); },
    };
}

// A family's page: it records what the shared page asks of it.
class TSamplePage final : public TDeviceInfoPage {
public:
    // BuildPage is called here and not left to the base constructor, because it reaches the
    // overridden AddOwnControls, and a virtual call during base construction would miss it. The
    // members below already have their initial values by then, so the lblOwn set while building is
    // kept.
    TSamplePage(QTabWidget* pages, const TDeviceInfoShape& shape) : TDeviceInfoPage(pages, shape) { BuildPage(); }

    // Only counts. The tests expect 0 after NewPage has filled the list and set its index, so
    // choosing by code must not arrive here.
    void cboDeviceInDeviceClick() override { ++Chosen; }
    using TDeviceInfoPage::ShownAddress;

    int Chosen = 0;
    int Holds = 0;
    bool MoveSucceeds = true;
    std::vector<std::pair<int, int>> MovedTo;   // (subnet, device) of each move asked
    int Moved = 0;
    bool ForgetSucceeds = true;
    QStringList Forgotten;
    bool DeviceWay = true;   // false: the page shows the project database and the shared move runs
    QLabel* lblOwn = nullptr;

protected:
    // Called with the part that was just made. The label's parent is the page and not a box, so it
    // shows up in the focus chain but not among the children of grpAddress.
    void AddOwnControls(TDeviceInfoPart after) override
    {
        if (after == TDeviceInfoPart::MAC)
            lblOwn = NewControl<QLabel>("lblOwn", this);
    }
    QWidget* OwnerWindow() const override { return window(); }
    QString MessageCaption() const override { return QStringLiteral("Sample"); }
    // Counts the request and hands back an empty hold, so nothing is really blocked during the
    // tests.
    TBusyHold HoldBusy(QWidget*) override
    {
        ++Holds;
        return {};
    }
    // The fixed address 1-20 is where each move starts from. It does not depend on the labels, so
    // the move tests need not fill them.
    std::optional<TDeviceAddress> WrittenAddress() const override { return TDeviceAddress{1, 20}; }
    bool InDeviceWay() const override { return DeviceWay; }
    bool MoveDevice(TDeviceAddress from, TDeviceAddress to, const QString& model) override
    {
        // In the database way the base class does the move through the shape's MoveStored, and
        // MovedTo stays empty.
        if (!DeviceWay)
            return TDeviceInfoPage::MoveDevice(from, to, model);
        EXPECT_EQ(from.SubNetID, 1);
        EXPECT_EQ(from.DeviceID, 20);
        MovedTo.emplace_back(to.SubNetID, to.DeviceID);
        return MoveSucceeds;
    }
    void DeviceMoved(TDeviceAddress, TDeviceAddress, const QString&) override { ++Moved; }
    bool ForgetReads(const QString& entry) override
    {
        Forgotten << entry;
        return ForgetSucceeds;
    }
};

// Direct children only, so what lies in a nested box is left out. Qt keeps children in the order
// they were added, so comparing these lists checks the order as well as the names.
QStringList ChildNames(const QWidget* box)
{
    QStringList names;
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        names << child->objectName();
    return names;
}

class DeviceInfoPageTest : public TLanguageTest {
protected:
    void SetUp() override
    {
        TLanguageTest::SetUp();
        // The right is a global that some cases switch off, so it is granted anew before each
        // test.
        CurUserIsCanModify = true;
    }
    // A page whose list shows the device 1-20.
    std::unique_ptr<TSamplePage> NewPage(const TDeviceInfoShape& shape)
    {
        auto page = std::make_unique<TSamplePage>(&pages, shape);
        page->cboDeviceInDevice->addItem(QStringLiteral("1-20-Sample"));
        page->cboDeviceInDevice->setCurrentIndex(0);
        return page;
    }
    // The tab widget outlives the pages the tests make. Each page is destroyed at the end of its
    // test or loop turn and takes itself out of its parent, so it is not deleted a second time
    // here.
    QTabWidget pages;
};

TEST_F(DeviceInfoPageTest, PartsNamingOneBoxShareItAndAbsentControlsAreNull)
{
    const TDeviceInfoShape shape = SampleShape();
    const auto page = NewPage(shape);
    EXPECT_EQ(page->objectName(), "tabsheetSample");
    // ModelFirst puts the model ahead of the address, and the remark follows because it shares
    // this box.
    EXPECT_EQ(ChildNames(page->InfoBox),
              QStringList({"lblModel", "lblModelValue", "lblSubNetID", "lblSubNetIDValue", "lblDeviceID",
                           "lblDeviceIDValue", "lblRemark", "editDeviceRemark", "bitbtnModifyDeviceRemark"}));
    // The MAC, the new address and the MAC's save button after it in one group.
    EXPECT_EQ(ChildNames(page->Box("grpAddress")),
              QStringList({"lblMAC", "maskeditMAC", "lblModifySubNetID", "editModifySubNetID", "lblModifyDeviceID",
                           "editModifyDeviceID", "bitbtnModifyObjSubNetIDAndObjDeviceID", "bitbtnModifyMAC"}));
    EXPECT_EQ(ChildNames(page->Box("grpDevicePic")), QStringList({"imgDevice"}));
    EXPECT_EQ(ChildNames(page->Box("grpPic")), QStringList({"lblPicTitle", "bitbtnUpLoadPic", "bitbtnDeletePic"}));
    EXPECT_EQ(page->Box("grpRemark"), nullptr) << "no box is made for a part the shape puts elsewhere";
    // The shape asks for none of these controls, so their pointers stay null and code that uses
    // them for every family has to check first.
    EXPECT_EQ(page->grpSelWayGetDataInDevice, nullptr);
    EXPECT_EQ(page->rdobtnReadFrmDBInDevice, nullptr);
    EXPECT_EQ(page->lblDeviceInDevice, nullptr);
    EXPECT_EQ(page->bitbtnAddNewDevice, nullptr);
    EXPECT_NE(page->pomnuitemRefleshDevice, nullptr);
}

TEST_F(DeviceInfoPageTest, ControlsComeInPartOrderWithTheFamilysOwnAfterTheirPart)
{
    const TDeviceInfoShape shape = SampleShape();
    const auto page = NewPage(shape);
    // The focus chain follows the creation order: the tab order the layout files were made for.
    QStringList chain;
    // The focus chain is a ring, so the walk ends when it is back at the page. It may pass widgets
    // outside the page, which isAncestorOf drops, and Qt's own inner widgets, known by their "qt_"
    // names.
    for (QWidget* w = page->nextInFocusChain(); w != page.get(); w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            chain << w->objectName();
    // The family's lblOwn stands between the MAC field and the new address, although the MAC's
    // save button comes only after the address.
    const QStringList expected{"grpSelDevice", "cboDeviceInDevice", "grpDeviceInfo", "lblModel", "lblModelValue",
                               "lblSubNetID", "lblSubNetIDValue", "lblDeviceID", "lblDeviceIDValue", "lblRemark",
                               "editDeviceRemark", "bitbtnModifyDeviceRemark", "grpAddress", "lblMAC",
                               "maskeditMAC", "lblOwn", "lblModifySubNetID", "editModifySubNetID",
                               "lblModifyDeviceID", "editModifyDeviceID", "bitbtnModifyObjSubNetIDAndObjDeviceID",
                               "bitbtnModifyMAC", "grpDevicePic", "imgDevice", "grpPic", "lblPicTitle",
                               "bitbtnUpLoadPic", "bitbtnDeletePic", "bitbtnClose"};
    EXPECT_EQ(chain, expected);
}

TEST_F(DeviceInfoPageTest, TheShownAddressIsTakenOnlyWhenBothLabelsHoldAByte)
{
    const auto page = NewPage(SampleShape());
    struct Case {
        const char* subNetID;
        const char* deviceID;
        std::optional<std::pair<int, int>> address;
    };
    // The accepted cases are the two ends of a byte, 0 and 255, with blanks around the number
    // allowed. 256 and -1 lie just outside, and an empty or non-numeric text gives no address. One
    // bad label is enough to lose both.
    for (const Case& c : {Case{"1", "20", std::pair{1, 20}}, Case{" 0 ", "255", std::pair{0, 255}},
                          Case{"256", "20", std::nullopt}, Case{"1", "-1", std::nullopt},
                          Case{"", "20", std::nullopt}, Case{"1", "x", std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << c.subNetID << "/" << c.deviceID);
        page->lblSubNetIDValue->setText(QString::fromLatin1(c.subNetID));
        page->lblDeviceIDValue->setText(QString::fromLatin1(c.deviceID));
        const std::optional<TDeviceAddress> shown = page->ShownAddress();
        // Leaves the test on a mismatch, so the comparison below never reads an expected address
        // that is not there.
        ASSERT_EQ(shown.has_value(), c.address.has_value());
        if (shown) {
            EXPECT_EQ(shown->SubNetID, c.address->first);
            EXPECT_EQ(shown->DeviceID, c.address->second);
        }
    }
}

TEST_F(DeviceInfoPageTest, TypingANewAddressSetsTheMoveButtonByTheShapesRule)
{
    struct Case {
        const char* name;
        TAddressTyping typing;
        int firstAddress;
        int firstTypedSubNetID;
        bool subnetEdit;
        const char* typed;
        bool mayModify;
        bool enabled;
        const char* textAfter;
    };
    // EnableOnEdit looks only at the user's right, so even 300 enables the button. EnableWhenValid
    // also wants a number up to 254, so 255 and an empty field disable it. FirstTypedSubNetID
    // raises the lowest subnet alone: with 1 there and FirstAddress 0, a typed 0 is refused as a
    // subnet but taken as a device. PutRight changes the text instead, so 0 becomes the first
    // address 1 and a 7 stays.
    const Case cases[] = {
        {"any edit", TAddressTyping::EnableOnEdit, 0, -1, true, "300", true, true, "300"},
        {"any edit, no right", TAddressTyping::EnableOnEdit, 0, -1, true, "3", false, false, "3"},
        {"an address", TAddressTyping::EnableWhenValid, 0, -1, true, "254", true, true, "254"},
        {"above 254", TAddressTyping::EnableWhenValid, 0, -1, true, "255", true, false, "255"},
        {"empty", TAddressTyping::EnableWhenValid, 0, -1, false, "", true, false, ""},
        {"no right", TAddressTyping::EnableWhenValid, 0, -1, true, "12", false, false, "12"},
        {"subnet 0 below its first", TAddressTyping::EnableWhenValid, 0, 1, true, "0", true, false, "0"},
        {"device 0 keeps the first address", TAddressTyping::EnableWhenValid, 0, 1, false, "0", true, true, "0"},
        {"put right", TAddressTyping::PutRight, 1, -1, false, "0", true, true, "1"},
        {"kept when right", TAddressTyping::PutRight, 1, -1, true, "7", true, true, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDeviceInfoShape shape = SampleShape();
        shape.AddressTyping = c.typing;
        shape.FirstAddress = c.firstAddress;
        shape.FirstTypedSubNetID = c.firstTypedSubNetID;
        CurUserIsCanModify = c.mayModify;
        const auto page = NewPage(shape);
        // The button starts in the opposite state, so a handler that does nothing fails the case.
        page->MoveButton->setEnabled(!c.enabled);
        QLineEdit* edit = c.subnetEdit ? page->NewSubNetEdit : page->NewDeviceIDEdit;
        edit->setText(QLatin1String(c.typed));
        // setText does not emit textEdited, which Qt keeps for the user's own typing, so the
        // signal is sent by hand.
        emit edit->textEdited(edit->text());
        EXPECT_EQ(page->MoveButton->isEnabled(), c.enabled);
        EXPECT_EQ(edit->text(), QLatin1String(c.textAfter));
    }
}

TEST_F(DeviceInfoPageTest, TheMoveAsksTheFamilyOnlyForACheckedAddressAndMAC)
{
    struct Case {
        const char* name;
        const char* subnet;
        const char* device;
        const char* mac;
        bool mayModify;
        bool succeeds;
        bool asked;
        bool buttonAfter;
    };
    // The last three cases each spoil one thing in the first: the address, the MAC or the right.
    // None of them may reach the device, and the button stays enabled for another try. It ends
    // disabled only after a confirmed move.
    const Case cases[] = {
        {"moved", "3", "5", GoodMAC, true, true, true, false},
        {"refused by the device: the button comes back", "3", "5", GoodMAC, true, false, true, true},
        {"an address above 254", "3", "255", GoodMAC, true, true, false, true},
        {"no MAC shown", "3", "5", "", true, true, false, true},
        {"no right", "3", "5", GoodMAC, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TDeviceInfoShape shape = SampleShape();
        CurUserIsCanModify = c.mayModify;
        const auto page = NewPage(shape);
        page->MoveSucceeds = c.succeeds;
        page->NewSubNetEdit->setText(QLatin1String(c.subnet));
        page->NewDeviceIDEdit->setText(QLatin1String(c.device));
        page->maskeditMAC->setText(QLatin1String(c.mac));
        page->MoveButton->setEnabled(true);
        page->bitbtnModifySubNetIDAndDeviceIDClick();
        // Must be an ASSERT, because front() on an empty vector is undefined.
        ASSERT_EQ(page->MovedTo.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(page->MovedTo.front(), std::make_pair(3, 5));
            EXPECT_EQ(page->Holds, 1) << "the window is held busy while the device answers";
        }
        EXPECT_EQ(page->Moved, c.asked && c.succeeds ? 1 : 0) << "only a confirmed move is taken";
        EXPECT_EQ(page->MoveButton->isEnabled(), c.buttonAfter);
    }
}

TEST_F(DeviceInfoPageTest, InTheDatabaseWayTheShapesMoveMovesTheStoredDevice)
{
    for (const bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds ? "moved" : "refused");
        TDeviceInfoShape shape = SampleShape();
        shape.MoveStored = RecordStoredMove;
        const auto page = NewPage(shape);
        page->DeviceWay = false;
        // Clears what the previous turn recorded. Without it the second turn would find two
        // requests.
        storedMoves = {.Asked = {}, .Succeeds = succeeds};
        page->ModelValue->setText(QStringLiteral("SB-X"));
        page->lblPicTitle->setText(QStringLiteral("Front"));
        page->NewSubNetEdit->setText(QStringLiteral("3"));
        page->NewDeviceIDEdit->setText(QStringLiteral("5"));
        page->maskeditMAC->setText(QLatin1String(GoodMAC));
        page->bitbtnModifySubNetIDAndDeviceIDClick();
        // The start comes from WrittenAddress, the target from the two edits, and the texts from
        // the model label, the picture title and MessageCaption. The refused turn must ask just
        // the same; only the count of DeviceMoved differs.
        EXPECT_EQ(storedMoves.Asked, QStringList{"1-20>3-5 SB-X Front Sample"});
        EXPECT_EQ(page->Moved, succeeds ? 1 : 0);
    }
}

TEST_F(DeviceInfoPageTest, TheRefreshForgetsTheListedDeviceThenChoosesItAgain)
{
    const TDeviceInfoShape shape = SampleShape();
    const auto page = NewPage(shape);
    // The refusal comes first, so a Chosen of 0 can only mean that the refresh stopped there.
    page->ForgetSucceeds = false;
    page->pomnuitemRefleshDeviceClick();
    EXPECT_EQ(page->Forgotten, QStringList{"1-20-Sample"});
    EXPECT_EQ(page->Chosen, 0) << "a device whose reads were not forgotten is not read again";

    page->ForgetSucceeds = true;
    page->pomnuitemRefleshDeviceClick();
    EXPECT_EQ(page->Chosen, 1);
    // Both refreshes held the window busy, the refused one too.
    EXPECT_EQ(page->Holds, 2);

    // Index -1 leaves no device chosen. The refresh then shows the shape's RefreshNoDeviceText and
    // forgets nothing, so the count stays at the 2 from before.
    page->cboDeviceInDevice->setCurrentIndex(-1);
    page->pomnuitemRefleshDeviceClick();
    EXPECT_EQ(page->Forgotten.size(), 2);
    EXPECT_EQ(TestMessages().Messages, QStringList{"Nothing to refresh"});
    EXPECT_EQ(TestMessages().Captions, QStringList{"Sample"});
}

} // namespace

} // namespace test_DeviceInfoPage
