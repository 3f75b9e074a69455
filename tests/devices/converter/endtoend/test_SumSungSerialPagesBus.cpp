// The area-24 converter window's serial pages as an installer drives them, against the simulated 1013 over UDP on
// loopback, in Chinese and in English: a bus-to-RS232 trigger edited in the trigger option dialog with clicks and
// keys and saved, then read back from the converter; an RS485-to-bus command's bus object written through the
// control-target editor (0xDA57) and read back. Exactly what was edited is sent.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "tests/support/ModalDialogShows.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/dialogs/unitRs232To485Option.h"
#include "devices/converter/pages/unitSumSung485ToBusPage.h"
#include "devices/converter/pages/unitSumSungConvertToZanBus.h"
#include "devices/converter/pages/zanBusToSerialPage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_SumSungSerialPagesBus {

namespace {

// Drives the converter window of the simulated 1013 the way a user does, and checks each edit in
// three places: the request payload, the grid cell and a later read. Each test runs its whole
// course once per language. OpenGateway presets the converter and opens the window, the test edits
// through a dialog, and CloseEditor clears the windows away for the next pass. The simulated bus
// is shared by both passes, so the preset has to come before the window reads anything.
constexpr quint8 Sub = 1;
constexpr quint8 Gateway = 132;   // 1013

const QString FormName = QStringLiteral("frmSumSungConvertToZanBus");

class SumSungSerialPagesBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the simulated kinds are registered before the demo
        // converters that rely on them are added.
        TEditorBusTest::SetUp();
        RegisterSimTargetWriteKinds();
        RegisterSimConverterKinds();
        AddSimDemoConverters(bus);
    }
    TfrmSumSungConvertToZanBus* OpenGateway(quint8 language)
    {
        // The preset undoes what the previous language pass wrote. Without it the second pass of
        // the object test would read scene 20 where it expects 12.
        PresetSimConverter(*bus.FindDevice(Sub, Gateway));
        ShowMainWindow(language, {{Sub, Gateway, 1013}});
        // A fatal assertion inside ShowMainWindow leaves only that function, so the failure is
        // tested here and handed on as nullptr, which the callers assert on.
        if (HasFatalFailure())
            return nullptr;
        return DoubleClick<TfrmSumSungConvertToZanBus>(Sub, Gateway, FormName);
    }
    void CloseEditor(TfrmSumSungConvertToZanBus* editor)
    {
        QTest::keyClick(editor, Qt::Key_Escape);
        // No event loop is running here to carry out deferred deletes, so they are delivered by
        // hand before FindForm looks for the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(FormName), nullptr);
        mainWindow.reset();
    }
    static void ClickRow(TZanStringGrid* grid, int row)
    {
        // The grid row is turned into the model's row first, and the click lands in the middle of
        // column 1. It goes to the viewport, which is the widget that takes an item view's mouse
        // events.
        const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The list's item chosen with the arrow keys.
    static void ArrowTo(QComboBox* combo, int index)
    {
        GiveFocus(combo);
        // At most four presses, so an item that cannot be reached ends the loop instead of hanging
        // the test. The caller is not told and has to check the result. Going from index 0 to 1
        // takes one Down.
        for (int presses = 0; presses < 4 && combo->currentIndex() != index; ++presses)
            QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    static QString Switch(const QString& number)
    {
        // Builds the cell text in the current language: the number, then the translated word in
        // brackets.
        return number + '(' + GetLanguageText("public", "99843") + ')';
    }
    static QString State(quint8 state)
    {
        return GetUniversalSwitchStatusNoteFrmID(state) + '(' + GetLanguageText("public", "99844") + ')';
    }
};

TEST_F(SumSungSerialPagesBus, ATriggerEditedInTheOptionDialogIsWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        auto* editor = OpenGateway(language);
        ASSERT_NE(editor, nullptr);
        TBusToSerialPage* page = editor->tabRs232To485;
        ASSERT_TRUE(editor->IsPageShown(TConverterPageRole::BusToRs232));
        editor->pagel->setCurrentWidget(page);
        TZanStringGrid* triggers = page->CommandGrid;
        ASSERT_EQ(triggers->RowCount(), 6);
        EXPECT_EQ(triggers->Cells(4, 1), Switch("1"));
        EXPECT_EQ(triggers->Cells(5, 1), State(255));

        // Command 2 becomes universal switch 9, on: the one trigger goes to the converter.
        bus.Requests.clear();
        const bool shown = ThroughModalDialog<TfrmRs232To485Option>(page->EditOption, [&](TfrmRs232To485Option& d) {
            EXPECT_EQ(d.strGrd->RowCount(), 6);
            ClickRow(d.strGrd, 2);
            ArrowTo(d.cboKind, 1);
            // A failed assertion here returns from the lambda only, not from the test.
            ASSERT_TRUE(d.editParm1->isVisible());
            RetypeAndLeave(d.editParm1, QStringLiteral("9"));
            ArrowTo(d.cboOnOff, 1);
            QTest::keyClick(d.cboOnOff, Qt::Key_Tab);
            // Just row 2 may be marked, which is why a single trigger is sent on saving.
            EXPECT_EQ(d.MarkedRows(), QList<int>{2});
            QTest::mouseClick(d.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_FALSE(d.HasUnsavedChange());
        });
        ASSERT_TRUE(shown);
        // The payload holds command 02, switch 09 and state ff for on.
        EXPECT_EQ(bus.PayloadsOf(0xE422), std::vector<QByteArray>{QByteArray::fromHex("025809ff")});
        // The list was emptied before the dialog opened, so the reads made while opening the
        // window are not counted.
        EXPECT_EQ(bus.Requests.size(), 1u);
        EXPECT_EQ(triggers->Cells(4, 2), Switch("9"));

        // Read back from the converter.
        triggers->SetCells(4, 2, QString());
        page->Refresh->trigger();
        EXPECT_EQ(triggers->Cells(4, 2), Switch("9"));
        EXPECT_EQ(triggers->Cells(5, 2), State(255));
        EXPECT_EQ(triggers->Cells(4, 1), Switch("1")) << "the trigger nobody touched stays";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        CloseEditor(editor);
    }
}

TEST_F(SumSungSerialPagesBus, AnRs485ToBusObjectIsWrittenThroughTheTargetEditorAndReadBack)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        auto* editor = OpenGateway(language);
        ASSERT_NE(editor, nullptr);
        TSumSung485ToBusPage* page = editor->tab485Tobus;
        editor->pagel->setCurrentWidget(page);
        EXPECT_EQ(page->cboDevice485Bus->currentText(), editor->Converter().DeviceText);
        EXPECT_EQ(page->strgrdCMD485Bus->Cells(2, 1), QStringLiteral("Scene one"));
        EXPECT_EQ(page->strgridCMDs4b->Cells(3, 1), QStringLiteral("12"));

        bus.Requests.clear();
        EXPECT_TRUE(WriteSceneAsFirstTarget(page->btnCmds4b, 20));
        // The two adjacent literals join into nine bytes: command 1, object 1, then the seven
        // bytes of the object, where hex 14 is scene 20.
        EXPECT_EQ(bus.PayloadsOf(0xDA57), std::vector<QByteArray>{QByteArray::fromHex("0101550114010200" "00")});
        EXPECT_EQ(bus.Requests.size(), 1u);
        EXPECT_EQ(page->strgridCMDs4b->Cells(3, 1), QStringLiteral("20"));

        // Emptied for the same reason as in the trigger test: only a real read can bring 20 back.
        page->strgridCMDs4b->SetCells(3, 1, QString());
        page->MenuItem1->trigger();
        EXPECT_EQ(page->strgridCMDs4b->Cells(3, 1), QStringLiteral("20"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        CloseEditor(editor);
    }
    // The simulated bus outlives the editor, so the last pass's object can still be read from it.
    // It equals the payload without its two leading numbers.
    EXPECT_EQ(SimConverterObject(*bus.FindDevice(Sub, Gateway), 0xDA57, 1, 1), QByteArray::fromHex("55011401020000"));
}

} // namespace

} // namespace test_SumSungSerialPagesBus
