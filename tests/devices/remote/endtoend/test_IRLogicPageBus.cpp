// The IR editor's logic page as an installer uses it against the simulated remote sensor 305 over UDP on
// loopback, in both languages: the logic functions with their remarks and statuses, the light level, the
// motion sensor's sensitivity and leave delay read; a function's remark and status, the sensitivity and the
// delay written and kept by the sensor.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/QStringPrinting.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/unitRemoteLogicPage.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_IRLogicPageBus {

namespace {

// Runs the real editor against a simulated sensor and checks three places against each other: the
// page's fields and grid, the payloads the bus recorded per command code, and the sensor's own
// memory. The fixture seeds that memory by name, with a zero-based function index appended where a
// value exists per function. Opening the logic tab makes the page read it; clicks then write back.
// Recorded payloads pile up for the length of a test, so checks either take a count beforehand or
// rely on nothing having been sent yet. CurLogicNo is shared with the page and counts from 1,
// while the payloads count functions from 0.
constexpr quint8 Sub = 1;
constexpr quint8 Sensor = 102;

class IRLogicPageBus : public TEditorBusTest {
protected:
    // The remote kinds are registered before a device of type 305 is added, and the memory is
    // filled before any page opens, because the page reads it on opening.
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        sensor = &bus.AddDevice(Sub, Sensor, 305, "Hall remote sensor");
        // Indexes 0 and 2 make functions 1 and 3 valid. The other functions have no entry and show
        // the text of status 0.
        sensor->Memory[QByteArray("irlogicstatus") + char(0)] = BytesOf({1});
        sensor->Memory[QByteArray("irlogicstatus") + char(2)] = BytesOf({1});
        sensor->Memory[QByteArray("irlogicremark") + char(0)] = QByteArray("Hall light").leftJustified(20, ' ');
        // The page shows 115 minus the raw value, so 15 appears as 100.
        sensor->Memory["irsensitivity"] = BytesOf({15});
        // Two bytes, high byte first: 0 * 256 + 45 = 45.
        sensor->Memory["irdepart"] = BytesOf({0, 45});
        // High byte first as well: 0x012C is 1 * 256 + 44 = 300.
        sensor->Memory["irlight"] = BytesOf({0x01, 0x2C});
    }

    // Switching to the tab does the reading, and its results are in the controls when this
    // returns. Gives null if the editor did not open, so callers assert on it before touching the
    // page.
    TRemoteLogicPage* OpenLogicPage(quint8 language)
    {
        auto* editor =
            OpenFromOnlineList<TfrmRemoteSender>(language, Sub, Sensor, 305, QStringLiteral("frmRemoteSender"));
        if (!editor)
            return nullptr;
        editor->pageRemote->setCurrentWidget(editor->tabLogicInfo);
        return editor->tabLogicInfo;
    }
    // Looks the expected text up instead of spelling it out, so one expectation serves both
    // languages.
    static QString StatusNote(int status)
    {
        return GetNoteFrmID(PublicQuery1, QStringLiteral("defValid"), quint8(status));
    }

    // Points to the device that the bus handed out by reference; the fixture does not delete it.
    TSimDevice* sensor = nullptr;
};

TEST_F(IRLogicPageBus, TheFunctionsAndTheMotionSensorAreReadWithTheRemarksOfValidFunctionsOnly)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        // Both language passes share one bus, so the second pass starts with the first one's reads
        // already recorded. The counts taken here limit the checks to the current pass.
        const std::size_t statusReads = bus.PayloadsOf(0xDB32).size();
        const std::size_t remarkReads = bus.PayloadsOf(0xD986).size();
        TRemoteLogicPage* page = OpenLogicPage(language);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->edtsensity->text(), QStringLiteral("100")) << "115 minus the raw 15";
        EXPECT_EQ(page->Edit6->text(), QStringLiteral("45"));
        EXPECT_EQ(page->edtCurrentLighten->text(), QStringLiteral("300"));
        TZanStringGrid* grid = page->StrGridEnviron;
        // Row 0 is the heading, so function n stands in row n and 32 functions need 33 rows.
        ASSERT_EQ(grid->RowCount(), 33) << "32 functions";
        EXPECT_EQ(bus.PayloadsOf(0xDB32).size(), statusReads + 32);
        // Two valid functions, two remark halves each.
        const auto remarks = bus.PayloadsOf(0xD986);
        ASSERT_EQ(remarks.size(), remarkReads + 4);
        // The last remark request is for function 3: index 2 in the second byte, half 1 in the
        // third.
        EXPECT_EQ(remarks.back(), BytesOf({0, 2, 1}));
        EXPECT_EQ(grid->Cells(2, 1).trimmed(), QStringLiteral("Hall light"));
        EXPECT_EQ(grid->Cells(3, 1), StatusNote(1));
        // Function 2 is not valid: it still gets its row, number and status text, but its remark
        // stays empty because none is requested.
        EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("2"));
        EXPECT_EQ(grid->Cells(2, 2), QString());
        EXPECT_EQ(grid->Cells(3, 2), StatusNote(0));
        EXPECT_EQ(grid->Cells(1, 32), QStringLiteral("32"));
        EXPECT_EQ(page->EdtRemark->text().trimmed(), QStringLiteral("Hall light")) << "function 1 chosen";
        EXPECT_EQ(CurLogicNo, 1);
        // The windows of this pass go before the next language opens its own; the page and grid
        // pointers must not be used after this.
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

TEST_F(IRLogicPageBus, ARemarkAndStatusAreWrittenInOrderAndARefusedHalfStopsBeforeTheStatus)
{
    TRemoteLogicPage* page = OpenLogicPage(1);
    ASSERT_NE(page, nullptr);
    // Moving the grid row is enough to move CurLogicNo; the writes below then carry index 2 for
    // function 3.
    page->StrGridEnviron->SetRow(3);
    ASSERT_EQ(CurLogicNo, 3);
    page->EdtRemark->setText(QStringLiteral("Porch"));
    page->cboCurrentStatus->setCurrentIndex(0);
    page->BtnModifyRemark->click();
    const auto halves = bus.PayloadsOf(0xD988);
    ASSERT_EQ(halves.size(), 2u);
    // The 20-character remark travels as two halves of 10 behind a head of 0, function index and
    // half number. "Porch" takes 5 characters of half 0 and spaces fill the rest; half 1 is all
    // spaces, and is still sent so that the kept remark is overwritten in full.
    EXPECT_EQ(halves[0], BytesOf({0, 2, 0}) + QByteArray("Porch").leftJustified(10, ' '));
    EXPECT_EQ(halves[1], BytesOf({0, 2, 1}) + QByteArray(10, ' '));
    // Comparing the whole list also proves that exactly one status was written: index 2, status 0.
    EXPECT_EQ(bus.PayloadsOf(0xDB30), std::vector<QByteArray>{BytesOf({2, 0})});
    EXPECT_EQ(Kept(sensor, QByteArray("irlogicremark") + char(2)), QByteArray("Porch").leftJustified(20, ' '));
    EXPECT_EQ(Kept(sensor, QByteArray("irlogicstatus") + char(2)), BytesOf({0}));
    EXPECT_EQ(page->StrGridEnviron->Cells(3, 3), StatusNote(0));
    EXPECT_EQ(page->StrGridEnviron->Cells(2, 3), QStringLiteral("Porch"));

    // With the status for all, every one of the 32 functions gets it.
    page->chbStatus->setChecked(true);
    page->cboCurrentStatus->setCurrentIndex(1);
    page->BtnModifyRemark->click();
    // One write comes from the first click and 33 from this one: 32 for the functions plus one
    // more, 34 in all. The last carries index 31, function 32.
    ASSERT_EQ(bus.PayloadsOf(0xDB30).size(), 1u + 1 + 32);
    EXPECT_EQ(bus.PayloadsOf(0xDB30).back(), BytesOf({31, 1}));

    // Refused: nothing after the refused half.
    sensor->RefuseWrites = true;
    // The box for all functions is still ticked, so a status step that ran after the refusal would
    // show up as a jump in this count.
    const std::size_t statusWrites = bus.PayloadsOf(0xDB30).size();
    const std::size_t halvesBefore = bus.PayloadsOf(0xD988).size();
    page->BtnModifyRemark->click();
    const auto sent = bus.PayloadsOf(0xD988);
    ASSERT_EQ(sent.size(), halvesBefore + 1) << "a refusal is an answer: no second try";
    EXPECT_EQ(sent.back().at(2), 0) << "half 1 is not sent after half 0 was refused";
    EXPECT_EQ(bus.PayloadsOf(0xDB30).size(), statusWrites) << "no status after a refused half";
}

TEST_F(IRLogicPageBus, TheMotionSensorIsWrittenOnlyWhenItsValuesAreInRange)
{
    TRemoteLogicPage* page = OpenLogicPage(0);
    ASSERT_NE(page, nullptr);
    // Shown 100 goes out as raw 115 - 100 = 15, the reverse of the reading.
    page->edtsensity->setText(QStringLiteral("100"));
    page->Edit6->clear();
    // Typed key by key so that the field's input filter sees each character; the "a" is dropped
    // and "60" remains.
    QTest::keyClicks(page->Edit6, QStringLiteral("6a0"));
    EXPECT_EQ(page->Edit6->text(), QStringLiteral("60")) << "digits only";
    page->btnModifyMoveSensor->click();
    EXPECT_EQ(bus.PayloadsOf(0xD826), std::vector<QByteArray>{BytesOf({15})});
    EXPECT_EQ(bus.PayloadsOf(0xD80C), std::vector<QByteArray>{BytesOf({0, 60})});
    EXPECT_EQ(Kept(sensor, "irsensitivity"), BytesOf({15}));

    TestMessages().Clear();
    // The delay field still holds a valid 60, yet neither value may go out: one bad value holds
    // back both writes. Both counts therefore stay at the 1 left by the first click.
    page->edtsensity->setText(QStringLiteral("0"));
    page->btnModifyMoveSensor->click();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(bus.PayloadsOf(0xD826).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xD80C).size(), 1u) << "nothing sent after a refused value";
    EXPECT_EQ(page->edtsensity->text(), QStringLiteral("0")) << "what was typed stays";

    // An invalid function has no details to open.
    TestMessages().Clear();
    // Function 2 has no status in the sensor's memory, so it counts as invalid.
    page->StrGridEnviron->SetRow(2);
    page->btnEnterDetails->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Invalid status can not be modified!")});
}

// The page opens on function 1, as its labels and status say: Details right away, with no row clicked, acts on that
// function, and an invalid one says why it shows nothing.
TEST_F(IRLogicPageBus, DetailsOnTheFunctionShownAtOpeningSaysAnInvalidOneCannotBeShown)
{
    // Overrides the fixture's valid status for function 1. It has to happen before the page opens,
    // since that is when the statuses are read.
    sensor->Memory[QByteArray("irlogicstatus") + char(0)] = BytesOf({0});
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TRemoteLogicPage* page = OpenLogicPage(language);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->cboCurrentStatus->currentText(), StatusNote(0));
        EXPECT_EQ(page->StrGridEnviron->Row(), 1) << "the function the page shows is the grid's chosen one";
        TestMessages().Clear();
        QTest::mouseClick(page->btnEnterDetails, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Invalid status can not be modified!")});
        // The button stays usable for an invalid function, so that a click can give the reason.
        EXPECT_TRUE(page->btnEnterDetails->isEnabled());
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

// The receiver panel 310 shows the logic page as the receivers do: its sensitivity, leave delay and light level
// answered, its eight functions listed at once, nothing waited for.
TEST_F(IRLogicPageBus, AReceiverPanelsLogicPageIsReadWithoutATimeOut)
{
    TSimDevice& panel = bus.AddDevice(3, 60, SimIRReceiverPanelType, "Porch panel");
    // Shown as 115 - 35 = 80; the light level below is 0x0064, which is 100.
    panel.Memory["irsensitivity"] = BytesOf({35});
    panel.Memory["irdepart"] = BytesOf({0, 20});
    panel.Memory["irlight"] = BytesOf({0x00, 0x64});
    auto* editor =
        OpenFromOnlineList<TfrmRemoteSender>(1, 3, 60, SimIRReceiverPanelType, QStringLiteral("frmRemoteSender"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->pageRemote->isTabVisible(editor->pageRemote->indexOf(editor->tabLogicInfo)));
    // Taken after the editor has opened and before the tab is switched, so that only the logic
    // page's own reads are measured.
    const qint64 skippedBefore = quietClock.SkippedMs();
    TestMessages().Clear();
    editor->pageRemote->setCurrentWidget(editor->tabLogicInfo);
    TRemoteLogicPage* page = editor->tabLogicInfo;
    EXPECT_EQ(page->edtsensity->text(), QStringLiteral("80")) << "115 minus the raw 35";
    EXPECT_EQ(page->Edit6->text(), QStringLiteral("20"));
    EXPECT_EQ(page->edtCurrentLighten->text(), QStringLiteral("100"));
    ASSERT_EQ(page->StrGridEnviron->RowCount(), 9) << "its eight functions";
    EXPECT_EQ(page->StrGridEnviron->Cells(1, 8), QStringLiteral("8"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
    // A read left without an answer would wait out the reply time-out, so staying under half of it
    // shows that no read did.
    EXPECT_LT(quietClock.SkippedMs() - skippedBefore, ReplyTimeoutMs / 2) << "a read waited for an answer";
}

} // namespace

} // namespace test_IRLogicPageBus
