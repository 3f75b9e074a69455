// The control-object dialog of an IR sender as an installer uses it, against the simulated 302 over UDP on
// loopback with every family registered, in both languages: it opens on what the sender keeps, what is typed and
// saved is what the sender keeps and shows on the next opening, and the opener reads again only after a write the
// sender took.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/dialogs/unitSetControlObject.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace test_IRControlObjectBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Sender = 100;

class IRControlObjectBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        sender = &bus.AddDevice(Sub, Sender, 302, "Hall sender");
        // A two-key object on keys 7 and 8, the load on, waiting 20 s, threshold 6, drawing 3 now.
        sender->Memory["irctrlkeys"] = BytesOf({7, 8});
        sender->Memory["irctrlstate"] = BytesOf({1, 0});
        sender->Memory["irctrltime"] = BytesOf({20, 6});
        sender->Memory["irctrlcurrent"] = BytesOf({3});
    }

    // The dialog as the sender page opens it; `use` runs while it is up. Whether it showed.
    bool ThroughDialog(const std::function<void(TfrmSetControlObject&)>& use)
    {
        return ThroughModalDialog<TfrmSetControlObject>(
            [&] {
                TfrmSetControlObject dialog(mainWindow.get());
                dialog.ReadAgainOnClose = [this] { ++readsAgain; };
                dialog.LoadControlObject(Sub, Sender, QStringLiteral("IR sender"), 302);
                dialog.exec();
            },
            use, [](TfrmSetControlObject& dialog) { QTest::mouseClick(dialog.btnExit, Qt::LeftButton); });
    }
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    static QString Text(const char* key) { return GetLanguageText("frmSetControlObject", key); }

    TSimDevice* sender = nullptr;
    int readsAgain = 0;
};

TEST_F(IRControlObjectBus, WhatIsSavedIsWhatTheSenderKeepsAndShowsNextTime)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        sender->Memory["irctrlkeys"] = BytesOf({7, 8});
        sender->Memory["irctrltime"] = BytesOf({20, 6});
        ShowMainWindow(language, {{Sub, Sender, 302}});
        readsAgain = 0;
        const QString time = QString::number(30 + language);
        ASSERT_TRUE(ThroughDialog([&](TfrmSetControlObject& dialog) {
            EXPECT_EQ(dialog.windowTitle(), Text("00000"));
            EXPECT_TRUE(dialog.rbDouble->isChecked());
            EXPECT_EQ(dialog.editKeyOne->text(), "7");
            EXPECT_EQ(dialog.editKeyTwo->text(), "8");
            EXPECT_TRUE(dialog.editKeyTwo->isVisible());
            EXPECT_EQ(dialog.labKeyOne->text(), Text("00016"));
            EXPECT_EQ(dialog.lalStat->text(), Text("00014"));
            EXPECT_EQ(dialog.editTimeValue->text(), "20");
            EXPECT_EQ(dialog.editEleValue->text(), "6");
            EXPECT_EQ(dialog.lblNewEleValue->text(), "3");

            QTest::mouseClick(dialog.rbSingle, Qt::LeftButton);
            EXPECT_FALSE(dialog.editKeyTwo->isVisible());
            Type(dialog.editKeyOne, QStringLiteral("9"));
            QTest::mouseClick(dialog.btnModifily, Qt::LeftButton);
            Type(dialog.editTimeValue, time);
            QTest::mouseClick(dialog.btnSaveTimeEle, Qt::LeftButton);
        }));
        const std::vector<QByteArray> keys = bus.PayloadsOf(0xD960);
        ASSERT_GE(keys.size(), 2u);
        EXPECT_EQ(keys[keys.size() - 2], BytesOf({0, 9}));
        EXPECT_EQ(keys.back(), BytesOf({1, 0})) << "a single key sends 0 as the second";
        EXPECT_EQ(Kept(sender, "irctrlkeys"), BytesOf({9, 0}));
        EXPECT_EQ(Kept(sender, "irctrltime"), BytesOf({quint8(time.toInt()), 6}));
        EXPECT_EQ(readsAgain, 1);

        ASSERT_TRUE(ThroughDialog([&](TfrmSetControlObject& dialog) {
            EXPECT_TRUE(dialog.rbSingle->isChecked()) << "second key 0: one key";
            EXPECT_FALSE(dialog.editKeyTwo->isVisible());
            EXPECT_EQ(dialog.labKeyOne->text(), Text("00009"));
            EXPECT_EQ(dialog.editKeyOne->text(), "9");
            EXPECT_EQ(dialog.editTimeValue->text(), time);
        }));
        EXPECT_EQ(readsAgain, 1) << "nothing written, nothing read again";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        mainWindow.reset();
    }
}

TEST_F(IRControlObjectBus, AFailedOrUnfitWriteSendsNoMoreAndTheOpenerDoesNotReadAgain)
{
    ShowMainWindow(1, {{Sub, Sender, 302}});
    sender->FailFrom(0xD960, 1);
    QString saveCaption;
    ASSERT_TRUE(ThroughDialog([&](TfrmSetControlObject& dialog) {
        saveCaption = dialog.btnModifily->text().remove(QLatin1Char('&'));
        QTest::mouseClick(dialog.btnModifily, Qt::LeftButton);
        EXPECT_TRUE(dialog.btnModifily->isEnabled());
        // A field that holds no number gets the message and sends nothing; what was typed stays.
        const std::size_t sent = bus.PayloadsOf(0xD972).size();
        dialog.editTimeValue->setText(QStringLiteral("x"));
        QTest::mouseClick(dialog.btnSaveTimeEle, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(0xD972).size(), sent);
        EXPECT_EQ(dialog.editTimeValue->text(), "x");
    }));
    for (const QByteArray& payload : bus.PayloadsOf(0xD960))
        EXPECT_EQ(payload, BytesOf({0, 7})) << "the second key is not sent after the first failed";
    EXPECT_EQ(Kept(sender, "irctrlkeys"), BytesOf({7, 8}));
    EXPECT_EQ(readsAgain, 0);
    ASSERT_EQ(TestMessages().Messages.size(), 2);
    // The write's time-out names the press that timed out (the sender and the Save), no read of keys.
    const QString timeOut = TestMessages().Messages[0];
    EXPECT_TRUE(timeOut.startsWith(QStringLiteral("%1-%2 ").arg(Sub).arg(Sender)) && timeOut.contains(saveCaption))
        << timeOut.toStdString();
    EXPECT_EQ(TestMessages().Messages[1], GetLanguageText("public", "99904"));
}

} // namespace

} // namespace test_IRControlObjectBus
