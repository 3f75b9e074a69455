// The RS232/RS485 converter window against the simulated 1011 (switch converter) and 1012 on the fake clock: the
// entry from the menu and from the list, the transform type that decides the group page, the group page's lists
// and the device page's stored remark and MAC.
#include "tests/devices/converter/protocol/Rs485SimTestSupport.h"
#include "tests/support/LayoutScreen.h"
#include "devices/converter/dialogs/unit485To232Group.h"
#include "devices/converter/pages/unitRS232To485.h"
#include "devices/converter/pages/unitRS232To485DevicePage.h"
#include "devices/converter/pages/unitRS232To485GroupPage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanFormLayout.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace test_RS232To485Window {

namespace {

using namespace rs485_sim;

// Each test gets a new window on top of the base fixture's simulated bus and fake clock. The tests
// drive the window's public widgets, then compare three things: what the widgets show, what the
// working tables hold, and which frames loop recorded.
class RS232To485Window : public TRs485SimTest {
protected:
    void SetUp() override
    {
        TRs485SimTest::SetUp();
        // Entry and the calls that open the window take the model text from the working rows. In
        // SQL a null Model would turn the whole concatenated entry into null.
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Model=(select Model from defDeviceType where "
                                           "defDeviceType.DeviceType=tmpDevice.DeviceType)")));
        // Switch rows outlive a window, as the language test below relies on, so each test starts
        // from an empty table and its first visit to the group page has to ask the converter.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmp485To232SwitchBaseInfo")));
        CurUserIsCanModify = true;
        window = new TfrmRS232To485();
        // Dropped here so that the exact comparisons of SentOps count from the window's entry and
        // not from the set-up.
        loop.Frames.clear();
    }
    void TearDown() override
    {
        // The window goes before the base fixture whose bus, clock and database it works with. A
        // test that rebuilds the window leaves the new one in the same pointer, so it is freed
        // here too.
        delete window;
        TRs485SimTest::TearDown();
    }
    static QString Entry(quint8 deviceID)
    {
        // Builds the text the device lists show, for example "1-130-" followed by the model for
        // the switch converter.
        return Field(QStringLiteral("select SubNetID || '-' || DeviceID || '-' || Model from tmpDevice where DeviceID=?"),
                     {deviceID});
    }
    static QString TransformNote(int id)
    {
        // The column name depends on the language in use and cannot be a bound parameter, so it is
        // inserted into the text, while the id is bound.
        return Field(QStringLiteral("select %1 from defBus485And232Transform where ID=?").arg(LanguageNoteColumn()), {id});
    }
    // The operation codes sent, in order.
    QList<quint16> SentOps() const
    {
        // There is one entry for each frame on the wire, so a request that is repeated for want of
        // an answer appears repeatedly.
        QList<quint16> ops;
        for (const QByteArray& frame : loop.Frames)
            ops << TSent(frame).View.OperationCode();
        return ops;
    }
    bool GroupPageShown() const
    {
        // Asks the tab and not the page widget: isVisible on the page would also be false while
        // the window is not shown or another tab is in front.
        return window->pageTransfor->isTabVisible(window->pageTransfor->indexOf(window->tabsheetGroup));
    }
    static QStringList Column(const QTableWidget* grid, int column)
    {
        QStringList cells;
        // A cell without an item counts as an empty string, which keeps list positions equal to
        // row numbers. Comparing the whole list therefore checks row count, order and text at
        // once.
        for (int row = 0; row < grid->rowCount(); ++row)
            cells << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
        return cells;
    }
    void StoreRemarkAndMAC(quint8 deviceID)
    {
        // The two flags mark the values as already read, so the window takes them from the row and
        // leaves out the 0x000E and 0xF003 requests that its refresh sends.
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Remark='Projector', MAC='90.86.0.0.0.0.130.1', "
                                           "IsHadUpdatedRemark=1, IsHadUpdatedMAC=1 where DeviceID=?"),
                            {deviceID}));
    }

    // Owned by the fixture. A test that deletes it must assign a new window, because TearDown
    // deletes whatever it points to.
    TfrmRS232To485* window = nullptr;
};

TEST_F(RS232To485Window, FromTheMenuEveryConverterIsListedAndNoneChosen)
{
    // Zero addresses and an empty model are the entry without a device, as opposed to the calls
    // below that name one.
    window->ReceiveValueFrmSrcForm(0, 0, QString());
    const QComboBox* devices = window->tabsheetDevice->cboDeviceInDevice;
    ASSERT_EQ(devices->count(), 2);
    EXPECT_EQ(devices->itemText(0), Entry(Switches));
    EXPECT_EQ(devices->itemText(1), Entry(Plain));
    EXPECT_EQ(devices->currentIndex(), -1);
    EXPECT_FALSE(GroupPageShown()) << "no converter to offer it for";
    // Only the switch converter is asked for its transform type, which the working row then keeps.
    EXPECT_EQ(SentOps(), QList<quint16>{0xF816});
    // 255 is the type that shows the group page once its converter is chosen. Here the page stays
    // hidden only because the list has no selection.
    EXPECT_EQ(Field(QStringLiteral("select BusTo232TransType from tmpDevice where DeviceID=130")), QStringLiteral("255"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(RS232To485Window, TheTransformTypesAreReadUpToTheFirstSilentConverter)
{
    bus.AddDevice(Sub, 132, SimSwitchConverterType, "Second");
    // The window lists what the working table holds and the simulator answers for what is on the
    // bus, so the third converter has to be in both. It gets index 3 to come after the silent one.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) "
                                       "select 3, 1, 132, 1011, Model from tmpDevice where DIndex=1")));
    Device(Switches).Silent = true;
    window->ReceiveValueFrmSrcForm(0, 0, QString());
    QList<quint8> asked;
    for (const QByteArray& frame : loop.Frames)
        asked << TSent(frame).View.TargetDeviceID();
    // All four frames are the one unanswered request and its repeats to 130; nothing is addressed
    // to 132.
    EXPECT_EQ(asked, (QList<quint8>{Switches, Switches, Switches, Switches})) << "the converter behind is not asked";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "silently";
    EXPECT_EQ(window->tabsheetDevice->cboDeviceInDevice->count(), 3);
}

TEST_F(RS232To485Window, ItsEntryKeepsTheWindowOpenWhileItReadsTheTransformTypes)
{
    // The entry asks every switch converter for its transform type before anything else: a close asked while a
    // silent one is waited for (the window opened once more and closed by Escape) is refused, rather than
    // taking the window from under the read.
    OpenLanguageFile(1);
    Device(Switches).Silent = true;
    window->show();
    // Starts as true so that the check below also fails if the scheduled close does not run at
    // all.
    bool closed = true;
    // Runs in the middle of the entry call: waiting for the silent converter moves the fake clock
    // past this moment. The converter being opened is the plain one, yet the switch converter is
    // still asked.
    clock.At(clock.now + 100, [&] { closed = window->close(); });
    window->ReceiveValueFrmSrcForm(Sub, Plain, Field(QStringLiteral("select Model from tmpDevice where DIndex=2")));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TestMessages().Messages.first(), GetLanguageText("public", "99908"));
}

TEST_F(RS232To485Window, TheTransformTypeSavedDecidesTheGroupPage)
{
    StoreRemarkAndMAC(Switches);
    window->ReceiveValueFrmSrcForm(Sub, Switches, Field(QStringLiteral("select Model from tmpDevice where DIndex=1")));
    TRs485DevicePage* page = window->tabsheetDevice;
    EXPECT_EQ(page->editDeviceRemark->text(), QStringLiteral("Projector"));
    EXPECT_EQ(SentOps(), QList<quint16>{0xF816}) << "remark and MAC from the working row";
    EXPECT_TRUE(GroupPageShown());
    EXPECT_TRUE(page->grpBus232->isEnabled());
    EXPECT_EQ(page->cboCurType->currentText(), TransformNote(255));
    EXPECT_EQ(window->tabsheetGroup->cboDeviceInGroup->count(), 1);

    struct Case {
        int type;
        bool groupPage;
        // The converter starts at 255, so the order 0 then 255 makes both steps a real change: the
        // first hides the group page and empties its list, the second brings both back.
        int groupList;
    } cases[] = {{0, false, 0}, {255, true, 1}};
    for (const Case& c : cases) {
        loop.Frames.clear();
        const qint64 clicked = clock.now;
        page->cboCurType->setCurrentIndex(page->cboCurType->findText(TransformNote(c.type)));
        // The handler is called directly, so the save does not depend on whether a selection made
        // by code has enabled the button.
        page->bitbtnSaveCurTypeClick();
        ASSERT_EQ(loop.Frames.size(), 1u);
        // The type travels as a single byte, so 255 is sent as 0xFF.
        EXPECT_EQ(TSent(loop.Frames[0]).Payload, QByteArray(1, char(c.type)));
        EXPECT_GE(loop.SentAt.back() - clicked, 2000) << "after the converter's pause";
        EXPECT_EQ(Device(Switches).Memory[SimRs485TypeSlot], QByteArray(1, char(c.type)));
        EXPECT_EQ(GroupPageShown(), c.groupPage) << c.type;
        EXPECT_EQ(window->tabsheetGroup->cboDeviceInGroup->count(), c.groupList) << c.type;
        EXPECT_FALSE(page->bitbtnSaveCurType->isEnabled()) << "saved";
    }

    // A refused write changes neither the row nor the pages.
    Device(Switches).RefuseWrites = true;
    // The loop ended with 255 saved. Choosing 0 would hide the group page, so a page still shown
    // proves that the refusal was respected.
    page->cboCurType->setCurrentIndex(page->cboCurType->findText(TransformNote(0)));
    page->bitbtnSaveCurTypeClick();
    EXPECT_TRUE(GroupPageShown());
    EXPECT_EQ(Field(QStringLiteral("select BusTo232TransType from tmpDevice where DeviceID=130")), QStringLiteral("255"));
    EXPECT_TRUE(page->bitbtnSaveCurType->isEnabled()) << "to try again";
}

TEST_F(RS232To485Window, AConverterWithoutSwitchesHasNoTransformType)
{
    StoreRemarkAndMAC(Plain);
    window->ReceiveValueFrmSrcForm(Sub, Plain, Field(QStringLiteral("select Model from tmpDevice where DIndex=2")));
    EXPECT_EQ(window->tabsheetDevice->cboDeviceInDevice->currentText(), Entry(Plain));
    // With the box disabled and its list without a selection, there is no type that could be saved
    // for this converter.
    EXPECT_FALSE(window->tabsheetDevice->grpBus232->isEnabled());
    EXPECT_EQ(window->tabsheetDevice->cboCurType->currentIndex(), -1);
    EXPECT_FALSE(GroupPageShown());
}

TEST_F(RS232To485Window, TheRefreshReadsRemarkAndMACAgain)
{
    StoreRemarkAndMAC(Switches);
    window->ReceiveValueFrmSrcForm(Sub, Switches, Field(QStringLiteral("select Model from tmpDevice where DIndex=1")));
    loop.Frames.clear();
    window->tabsheetDevice->pomnuitemRefleshDevice->trigger();
    // The stored flags still say that both values are known, so these two requests show that the
    // refresh disregards them. The text alone would prove nothing, as the stored remark equals the
    // simulated one.
    EXPECT_EQ(SentOps(), (QList<quint16>{0x000E, 0xF003}));
    EXPECT_EQ(window->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Projector")) << "the simulator's remark";
}

TEST_F(RS232To485Window, AStatusReadInOneLanguageIsShownInTheLanguageInUse)
{
    // Read while the program speaks English, shown again (from the working rows) after a switch to Chinese.
    const auto groupStatuses = [this](quint8 language) {
        // Set before the window is built, so that texts filled in during construction already
        // follow this language.
        LanguageType = language;
        delete window;
        window = new TfrmRS232To485();
        window->ReceiveValueFrmSrcForm(Sub, Switches, Field(QStringLiteral("select Model from tmpDevice where DIndex=1")));
        window->pageTransfor->setCurrentWidget(window->tabsheetGroup);
        return Column(window->tabsheetGroup->strgrdSwitchInfoOfCurGroup, 2);
    };
    EXPECT_EQ(groupStatuses(1), (QStringList{"On only", "On only"}));
    loop.Frames.clear();
    // The second window would repeat "On only" if the working rows kept the caption shown and not
    // a value independent of the language.
    EXPECT_EQ(groupStatuses(0), (QStringList{"仅开", "仅开"}));
    // Only these reads are looked for, because entering the window may still send other requests,
    // such as the one for the transform type.
    for (const quint16 read : {0xF800, 0xF804, 0xF808, 0xF80C})
        EXPECT_FALSE(SentOps().contains(read)) << "the switches and groups are not read again: " << read;
}

TEST_F(RS232To485Window, TheGroupPageListsTheGroupsAndTheirOnOnlySwitches)
{
    StoreRemarkAndMAC(Switches);
    window->ReceiveValueFrmSrcForm(Sub, Switches, Field(QStringLiteral("select Model from tmpDevice where DIndex=1")));
    window->pageTransfor->setCurrentWidget(window->tabsheetGroup);
    TRs485GroupPage* page = window->tabsheetGroup;
    EXPECT_EQ(page->cboDeviceInGroup->currentText(), Entry(Switches)) << "the device carried over";
    EXPECT_EQ(Column(page->strgrdGroup, 0), (QStringList{"1", "2"}));
    // Without a click the first group is the current one. It holds switches 3 and 7, and group 2,
    // in grid row 1, holds switch 4.
    EXPECT_EQ(Column(page->strgrdSwitchInfoOfCurGroup, 0), (QStringList{"3", "7"}));
    EXPECT_EQ(Column(page->strgrdSwitchInfoOfCurGroup, 1), (QStringList{"Switch 3", "Switch 7"}));
    EXPECT_EQ(Column(page->strgrdSwitchInfoOfCurGroup, 4), (QStringList{"AB", "0D,0A"}));
    EXPECT_EQ(Column(page->strgrdSwitchInfoOfCurGroup, 5), (QStringList{"N/A", "N/A"}));
    page->strgrdGroup->setCurrentCell(1, 0);
    EXPECT_EQ(Column(page->strgrdSwitchInfoOfCurGroup, 0), QStringList{"4"});

    // Read once: showing group 1 again asks the converter nothing; the refresh reads the groups again.
    loop.Frames.clear();
    page->strgrdGroup->setCurrentCell(0, 0);
    EXPECT_TRUE(loop.Frames.empty());
    page->mnuitemRefreshInGroup->trigger();
    // One request is enough here: the refresh renews the groups without reading each switch's
    // details again.
    EXPECT_EQ(SentOps(), QList<quint16>{0xF80C});
    EXPECT_EQ(Column(page->strgrdGroup, 0), (QStringList{"1", "2"}));

    // The groups dialog opens for the chosen converter with its groups; closed unsaved, nothing is read again.
    TestMessages().Clear();
    loop.Frames.clear();
    QString shownGroups;
    // Queued before the click, because the click does not return until the modal dialog closes.
    // The timer fires inside the dialog's own event loop, notes the labels and rejects it. If no
    // such dialog is up, shownGroups stays empty and the comparison fails.
    QTimer::singleShot(0, window, [&shownGroups] {
        if (auto* dialog = qobject_cast<Tfrm485To232Group*>(QApplication::activeModalWidget())) {
            shownGroups = dialog->lblCurDeviceIDValue->text() + "/" + dialog->lblMaxGroupValue->text();
            dialog->reject();
        }
    });
    page->btnEditGroup->click();
    EXPECT_EQ(shownGroups, "130/2");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_TRUE(page->btnEditGroup->isEnabled());
}

// On a 1280x800 screen, in both languages, the group page's grids show every column whole inside the grid: no
// sideways scrolling, no caption cut.
TEST_F(RS232To485Window, TheGroupPageGridsFitTheirWidthAt1280x800)
{
    // Has to live until the end of the test, as every window built below is laid out for this
    // screen.
    const TLayoutScreenScope screen(QSize(1280, 800));
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        LanguageType = language;
        delete window;
        window = new TfrmRS232To485();
        window->ReceiveValueFrmSrcForm(Sub, Switches, Field(QStringLiteral("select Model from tmpDevice where DIndex=1")));
        window->pageTransfor->setCurrentWidget(window->tabsheetGroup);
        // Shown before measuring, since the layout gives the grids their final width only then.
        window->show();
        TRs485GroupPage* page = window->tabsheetGroup;
        ASSERT_EQ(page->strgrdSwitchInfoOfCurGroup->rowCount(), 2);
        for (QTableWidget* grid : {page->strgrdGroup, page->strgrdSwitchInfoOfCurGroup}) {
            SCOPED_TRACE(grid->objectName().toStdString());
            int columns = 0;
            for (int column = 0; column < grid->columnCount(); ++column) {
                EXPECT_GE(grid->columnWidth(column), HeaderCaptionWidth(grid->horizontalHeader(), column)) << column;
                columns += grid->columnWidth(column);
            }
            // The frame takes its width on both sides: a grid 400 wide with a frame of 1 leaves
            // 398 for the columns together.
            EXPECT_LE(columns, grid->width() - 2 * grid->frameWidth());
        }
    }
}

TEST_F(RS232To485Window, TheWindowStaysOpenWhileTheGroupsDialogReadsItsSwitches)
{
    // The dialog, which the window owns, reads the status of a grouped switch not read yet before it shows: a close
    // asked meanwhile is refused rather than taking the dialog away from under its read.
    OpenLanguageFile(1);
    window->ReceiveValueFrmSrcForm(Sub, Switches, Field(QStringLiteral("select Model from tmpDevice where DIndex=1")));
    window->show();
    window->pageTransfor->setCurrentWidget(window->tabsheetGroup);
    // Only after the group page has filled the table is there a row to mark as unread. The
    // converter also falls silent after that, so the dialog's read is the one left waiting.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmp485To232SwitchBaseInfo set IsHadUpdatedStatus=0 where SwitchID=3")));
    Device(Switches).Silent = true;
    bool closed = true;
    clock.At(clock.now + 100, [&] { closed = window->close(); });
    window->tabsheetGroup->btnEditGroup->click();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window->isVisible());
    // value(0) yields an empty string when no message came, so the comparison fails normally where
    // first() on an empty list would not be allowed.
    EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("public", "99908"));
}

} // namespace

} // namespace test_RS232To485Window
