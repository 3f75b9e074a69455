// The key-mode dialog of an IR receiver as an installer uses it: opened by name over the main window (the IR
// editor's receiver page hands it the page's modes in KeyModeBuf) against the simulated receiver 303 over UDP on
// loopback, in both languages: what is chosen with the keyboard and saved is exactly what the receiver keeps.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/dialogs/unitSetModeNew.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "ui/forms/zanFamilyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <set>

namespace test_IRKeyModeDialogBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Receiver = 101;

class IRKeyModeDialogBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        receiver = &bus.AddDevice(Sub, Receiver, 303, "Hall receiver");
    }

    // Shows the dialog as the receiver page opens it and runs `use` on it once it is up; false when it never was.
    bool ThroughDialog(quint8 language, const TBytes8From0& pageModes, const std::function<void(TfrmSetModeNew&)>& use)
    {
        ShowMainWindow(language, {{Sub, Receiver, 303}});
        KeyModeBuf = pageModes;
        return ThroughModalDialog<TfrmSetModeNew>(
            [this] {
                RunFamilyDialog<ISetModeNewEntry>(SetModeNewFormName, mainWindow.get(), [](ISetModeNewEntry& dialog) {
                    return dialog.ReceiveValueFrmSrcForm(Sub, Receiver, 0, 303, QStringLiteral("IR receiver"));
                });
            },
            use, [](TfrmSetModeNew& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    }
    static void Choose(QComboBox* list, Qt::Key key)
    {
        list->setFocus();
        QTest::keyClick(list, key);
        QTest::keyClick(list, Qt::Key_Tab);
    }
    std::vector<QByteArray> Sent() const { return bus.PayloadsOf(0xD942); }
    quint8 KeptMode(int key) const
    {
        const QByteArray kept = Kept(receiver, QByteArray("irrkmode") + char(key));
        return kept.isEmpty() ? 0xFF : quint8(kept[0]);
    }

    TSimDevice* receiver = nullptr;
};

TEST_F(IRKeyModeDialogBus, TheChosenModesAreWhatTheReceiverKeepsAndReadsBackInBothLanguages)
{
    struct TCase {
        quint8 Language;
        bool SameMode;
        int Key;           // the list changed, from 0
        TBytes8From0 Expected;
    };
    // Language 0: key 1 one down, key 5 keeps its 7 (shown at position 6); language 1: the same-mode box makes
    // key 3's change every key's.
    for (const TCase c : {TCase{0, false, 0, {1, 1, 2, 3, 7, 5, 0, 1}}, TCase{1, true, 2, {3, 3, 3, 3, 3, 3, 3, 3}}}) {
        SCOPED_TRACE(int(c.Language));
        const std::size_t before = Sent().size();
        ASSERT_TRUE(ThroughDialog(c.Language, {0, 1, 2, 3, 7, 5, 0, 1}, [&](TfrmSetModeNew& dialog) {
            EXPECT_EQ(dialog.windowTitle(), GetLanguageText("frmSetModeNew", "00000"));
            EXPECT_EQ(dialog.cboKeyMode[4]->currentIndex(), 6);
            for (QComboBox* list : dialog.cboKeyMode)
                EXPECT_EQ(list->count(), 7) << "modes 0..5 and 7";
            if (c.SameMode) {
                dialog.chbSameMode->setFocus();
                QTest::keyClick(dialog.chbSameMode, Qt::Key_Space);
            }
            Choose(dialog.cboKeyMode[size_t(c.Key)], Qt::Key_Down);
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
        }));
        const std::vector<QByteArray> sent = Sent();
        ASSERT_EQ(sent.size(), before + 8);
        for (int key = 0; key < 8; ++key) {
            EXPECT_EQ(sent[before + size_t(key)], BytesOf({quint8(key), c.Expected[size_t(key)]})) << key;
            EXPECT_EQ(KeptMode(key), c.Expected[size_t(key)]) << key;
            ASSERT_TRUE(ReadRemoteD940(Sub, Receiver, quint8(key)));
            EXPECT_EQ(IRReceiveMode, c.Expected[size_t(key)]) << "read back " << key;
        }
        EXPECT_EQ(KeyModeBuf, c.Expected) << "what the opener shows";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        mainWindow.reset();
    }
}

TEST_F(IRKeyModeDialogBus, AKeyTheReceiverDoesNotTakeEndsTheSaveAndAKeyWithoutAModeSendsNothing)
{
    receiver->FailFrom(0xD942, 4);
    ASSERT_TRUE(ThroughDialog(1, {0, 0, 0, 0, 0, 0, 0, 0}, [&](TfrmSetModeNew& dialog) {
        dialog.chbSameMode->setChecked(true);
        Choose(dialog.cboKeyMode[0], Qt::Key_Down);
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
    }));
    std::set<int> keysSent;
    for (const QByteArray& payload : Sent())
        keysSent.insert(quint8(payload[0]));
    EXPECT_EQ(keysSent, (std::set<int>{0, 1, 2, 3})) << "key 4 tried (with its retries), keys 5 to 8 not sent";
    const std::size_t sentBefore = Sent().size();
    EXPECT_EQ(KeyModeBuf, (TBytes8From0{1, 1, 1, 0, 0, 0, 0, 0})) << "only the written keys shown";
    EXPECT_EQ(KeptMode(4), 0xFF);

    // A stored 6 is offered by no list: the key has no mode and the save says so instead of sending.
    TestMessages().Clear();
    ASSERT_TRUE(ThroughDialog(0, {0, 6, 0, 0, 0, 0, 0, 0}, [&](TfrmSetModeNew& dialog) {
        EXPECT_EQ(dialog.cboKeyMode[1]->currentIndex(), -1);
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        EXPECT_EQ(dialog.cboKeyMode[1]->currentIndex(), -1);
    }));
    EXPECT_EQ(Sent().size(), sentBefore);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetModeNew", "00001")});
}

TEST(IRKeyModePositions, ModeSevenTakesTheListPlaceOfTheUnlistedSix)
{
    for (const quint8 mode : {0, 1, 5, 7})
        EXPECT_EQ(KeyModeOfListPosition(KeyModeListPosition(mode)), mode);
    EXPECT_EQ(KeyModeListPosition(7), 6);
    EXPECT_EQ(KeyModeListPosition(6), -1);
}

} // namespace

} // namespace test_IRKeyModeDialogBus
