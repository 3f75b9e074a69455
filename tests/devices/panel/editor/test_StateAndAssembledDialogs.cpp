// The key state and combined-keys dialogs against simulated panels: the state block read and written back with
// only the edited keys of the page changed, the refusals before anything is sent (a page beyond the block, a
// save after a failed read, no pattern chosen), a refused write, the closing question, and the key page drawing
// its list again after a new pattern.

#include "tests/devices/panel/editor/PanelKeyPageTestSupport.h"

#include "devices/panel/dialogs/unitEditPanelAssembled.h"
#include "devices/panel/dialogs/unitSetState.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelState.h"

#include <QTimer>
#include <functional>

namespace test_StateAndAssembledDialogs {

namespace {

constexpr quint8 HVACPaged = 49;   // paged HVAC panel 84 (4 keys a page, a 16-byte state block)

void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

QByteArray Counting(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i % 2);
    return bytes;
}

class TStateAndAssembledDialogsTest : public TPanelKeyPageTest {
protected:
    void SetUp() override
    {
        TPanelKeyPageTest::SetUp();
        TestMessages().Clear();
        AddPanel(HVACPaged, 84).Memory["stateset"] = Counting(16);
        requestsBefore = bus.Requests.size();
    }
    void TearDown() override
    {
        TestMessages().Answers.clear();
        TPanelKeyPageTest::TearDown();
    }
    static QString StateName(int id)
    {
        return Rows(QStringLiteral("select %1 from defValid1 where ID=?").arg(LanguageNoteColumn()), {id}).value(0);
    }
    bool OpenStates(TfrmSetState& dialog, quint8 deviceID, quint16 type, quint8 page, quint8 keysPerPage)
    {
        return dialog.ReceiveValueFrmSrcForm(1, deviceID, 0, page, keysPerPage, type, ModelOf(deviceID),
                                             DIndexOf(deviceID));
    }
    template <typename TDialog>
    static void WithDialog(const char* formName, const std::function<void()>& open,
                           const std::function<void(TDialog&)>& act)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName))) {
                shown = true;
                act(*dialog);
                dialog->close();
            }
        });
        open();
        EXPECT_TRUE(shown) << formName;
    }
};

TEST_F(TStateAndAssembledDialogsTest, PageTwoStatesAreShownAndWrittenOverTheBlockAsRead)
{
    bus.FindDevice(1, HVACPaged)->Memory["stateset"][6] = char(9);   // a state the list does not name
    TfrmSetState dialog;
    ASSERT_TRUE(OpenStates(dialog, HVACPaged, 84, 2, 4));
    EXPECT_EQ(Column(dialog.strgrd, 2), (QStringList{StateName(0), StateName(1), QString(), StateName(1)}));
    EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());

    dialog.SelectCell(2);
    Choose(dialog.cboUse, 0);
    dialog.SelectCell(4);   // leaving row 2 writes its cell
    EXPECT_TRUE(dialog.IsRowModified(2));
    EXPECT_FALSE(dialog.IsRowModified(4));
    dialog.bitbtnModifyDevice->click();
    QByteArray expected = Counting(16);
    expected[5] = 0;
    expected[6] = char(9);   // not edited: sent as read
    EXPECT_EQ(PayloadsSince(0xE132), std::vector<QByteArray>{expected});
    EXPECT_FALSE(dialog.HasUnsavedChange());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();

    // Read back: a second dialog shows the state written.
    TfrmSetState again;
    ASSERT_TRUE(OpenStates(again, HVACPaged, 84, 2, 4));
    EXPECT_EQ(again.strgrd->Cells(2, 2), StateName(0));

    // A change left unsaved asks the dialog's own question on closing; No sends nothing.
    requestsBefore = bus.Requests.size();
    TestMessages().Answers = {false};
    again.SelectCell(1);
    Choose(again.cboUse, 1);
    again.show();
    again.close();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmSetState", "00006")});
    EXPECT_EQ(TestMessages().QuestionCaptions, QStringList{Text("frmSetState", "00007")});
    EXPECT_TRUE(PayloadsSince(0xE132).empty());
}

TEST_F(TStateAndAssembledDialogsTest, StatesAreRefusedBeforeAnythingWrongIsSent)
{
    // Page 2 of a panel whose block holds one page of keys: refused before the read.
    {
        TfrmSetState dialog;
        EXPECT_FALSE(OpenStates(dialog, PagedPanel, 249, 2, 4));
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmSetState", "00008")});
        EXPECT_TRUE(PayloadsSince(0xE130).empty());
    }
    // A failed read: the save would clear every page of the panel, so nothing is written.
    TestMessages().Clear();
    bus.FindDevice(1, HVACPaged)->Silent = true;
    {
        TfrmSetState dialog;
        ASSERT_TRUE(OpenStates(dialog, HVACPaged, 84, 1, 4));
        dialog.bitbtnModifyDevice->setEnabled(true);
        dialog.bitbtnModifyDevice->click();
        EXPECT_EQ(TestMessages().Messages, (QStringList{Text("public", "99915"), Text("frmSetState", "00009")}));
        EXPECT_TRUE(PayloadsSince(0xE132).empty());
    }
    // A refused write keeps the row's change and the save button for another try.
    TestMessages().Clear();
    bus.FindDevice(1, HVACPaged)->Silent = false;
    bus.FindDevice(1, HVACPaged)->RefuseWrites = true;
    TfrmSetState dialog;
    ASSERT_TRUE(OpenStates(dialog, HVACPaged, 84, 1, 4));
    dialog.SelectCell(1);
    Choose(dialog.cboUse, 1);
    dialog.bitbtnModifyDevice->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99918")});
    EXPECT_TRUE(dialog.IsRowModified(1));
    EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(dialog.strgrd->Cells(2, 1), StateName(1));
}

TEST_F(TStateAndAssembledDialogsTest, ChosenPatternIsWrittenForThePageAndTheKeyListDrawnAgain)
{
    for (int key = 1; key <= 8; ++key)
        StoreKey(PagedPanel, key, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 2);
    ASSERT_EQ(PanelAssembledValue, 1);
    ASSERT_EQ(PanelAssembledType, 0);

    requestsBefore = bus.Requests.size();
    WithDialog<TfrmEditPanelAssembled>(EditPanelAssembledFormName, [&] { keys->bitbtnEditAssembledClick(); },
                                       [&](TfrmEditPanelAssembled& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("frmEditPanelAssembled", "04450"));
        EXPECT_EQ(dialog.lblCurPageValue->text(), QStringLiteral("2"));
        EXPECT_EQ(dialog.SelectedPattern(), 0);
        EXPECT_FALSE(dialog.Image[0]->pixmap().isNull()) << "the patterns' pictures ship with the program";
        dialog.ImageMouseDown(5);
        // What the frames show: the chosen one green, the others white.
        EXPECT_EQ(dialog.Shape[4]->grab().toImage().pixelColor(1, 1), QColor(0x00, 0x80, 0x00));
        EXPECT_EQ(dialog.Shape[0]->grab().toImage().pixelColor(1, 1), QColor(Qt::white));
        dialog.bitbtnModifyDevice->click();
    });
    EXPECT_EQ(PayloadsSince(0xE112), std::vector<QByteArray>{Bytes({1, 4})});
    EXPECT_EQ(PanelAssembledType, 4);
    EXPECT_EQ(PayloadsSince(0xE110).size(), 1u) << "the key list is read again for the new pattern";
    EXPECT_EQ(bus.FindDevice(1, PagedPanel)->Memory.count(QByteArrayLiteral("assembled") + Bytes({1})), 1u);

    // Clicking the chosen picture again clears the choice: the save says so and sends nothing.
    requestsBefore = bus.Requests.size();
    WithDialog<TfrmEditPanelAssembled>(EditPanelAssembledFormName, [&] { keys->bitbtnEditAssembledClick(); },
                                       [&](TfrmEditPanelAssembled& dialog) {
        EXPECT_EQ(dialog.SelectedPattern(), 4);
        dialog.ImageMouseDown(5);
        EXPECT_EQ(dialog.SelectedPattern(), TfrmEditPanelAssembled::NoPattern);
        dialog.bitbtnModifyDevice->click();
    });
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditPanelAssembled", "04453")});
    EXPECT_TRUE(PayloadsSince(0xE112).empty());
    EXPECT_EQ(PanelAssembledType, 4);

    // A refused write leaves the pattern as it was.
    TestMessages().Clear();
    bus.FindDevice(1, PagedPanel)->RefuseWrites = true;
    WithDialog<TfrmEditPanelAssembled>(EditPanelAssembledFormName, [&] { keys->bitbtnEditAssembledClick(); },
                                       [&](TfrmEditPanelAssembled& dialog) {
        dialog.ImageMouseDown(2);
        dialog.bitbtnModifyDevice->click();
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    });
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99918")});
    EXPECT_EQ(PanelAssembledType, 4);
}

} // namespace

} // namespace test_StateAndAssembledDialogs
