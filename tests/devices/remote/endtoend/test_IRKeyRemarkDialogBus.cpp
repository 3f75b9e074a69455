// The key-remark dialog of an IR sender as an installer uses it, against the simulated sender 302 over UDP on
// loopback in both languages: the typed remark, saved with Enter, is what the sender keeps in its two halves and
// what the key's working row holds.
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/dialogs/unitRemoteEditKeyRemark.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QTest>

namespace test_IRKeyRemarkDialogBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Sender = 100;
constexpr quint8 Key = 4;   // shown as 5
// The same number goes to the dialog as text and to the SQL statements as an integer, so both must
// address one row of the working table.
const QString DIndex = QStringLiteral("77");

class IRKeyRemarkDialogBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        sender = &bus.AddDevice(Sub, Sender, 302, "Lounge IR");
    }
    // Looks up the sender's memory under the key's zero-based number and turns the stored bytes
    // back into text; if nothing was kept, the result is empty.
    QString KeptRemark() const
    {
        QByteArray kept = Kept(sender, QByteArray("irkeyremark") + char(Key));
        // Cut before decoding: trimmed() strips only white space, so NUL bytes after the text
        // would stay in the string and break the comparison.
        if (kept.indexOf('\0') >= 0)
            kept.truncate(kept.indexOf('\0'));
        // The remark is kept as GBK bytes: the four characters of 客厅电视 take eight, just as the
        // eight letters and signs of Bob's TV do.
        QStringDecoder gbk("GBK");
        return QString(gbk(kept)).trimmed();
    }
    // An empty list means that no row was found or the statement failed, which never equals the
    // two values a test expects.
    static QStringList Row()
    {
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, QStringLiteral("select Remark, IsHadUpdatedRemark from tmpRemoteKeyInfo "
                                                       "where DIndex=? and KeyIndex=?"),
                                 {DIndex.toInt(), Key}));
        return query.next() ? QStringList{query.value(0).toString(), query.value(1).toString()} : QStringList();
    }
    TSimDevice* sender = nullptr;
};

TEST_F(IRKeyRemarkDialogBus, TheTypedRemarkIsWhatTheSenderAndTheKeysRowKeepInBothLanguages)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        // One remark needs double-byte characters, the other carries an apostrophe, which would
        // end a quoted SQL literal if it were put into the statement text.
        const QString remark = language == 0 ? QStringLiteral("客厅电视") : QStringLiteral("Bob's TV");
        ShowMainWindow(language, {{Sub, Sender, 302}});
        // A key whose remark was never read: its row takes the written remark all the same.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpRemoteKeyInfo")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpRemoteKeyInfo (DIndex, KeyIndex, Remark, "
                                           "IsHadUpdatedRemark) values (?, ?, '', 0)"),
                            {DIndex.toInt(), Key}));
        TfrmRemoteEditKeyRemark& dialog = *new TfrmRemoteEditKeyRemark(mainWindow.get());
        dialog.ReceiveValueFrmSrcForm(Sub, Sender, QStringLiteral("Old"), Key, DIndex, 302);
        dialog.show();
        EXPECT_EQ(dialog.lblCurKeyIDValue->text(), "5");
        const QString model = language == 0 ? QStringLiteral("红外发射器") : QStringLiteral("IR sender");
        EXPECT_EQ(dialog.lblDeviceTypeValue->text(), model) << "the sender's model is named";
        EXPECT_EQ(dialog.editRemark->text(), "Old");
        // The text just loaded does not count as a change; Save becomes available only after the
        // typing below.
        EXPECT_FALSE(dialog.bitbtnSave->isEnabled());

        // The bus keeps the payloads of the first language too, so each pass looks only at those
        // behind this count.
        const std::size_t halves = bus.PayloadsOf(0xD90E).size();
        dialog.editRemark->setFocus();
        dialog.editRemark->selectAll();
        QTest::keyClick(dialog.editRemark, Qt::Key_Delete);
        if (language == 0) {
            // Key clicks cannot produce Chinese characters, so this text arrives as an input
            // method would commit it, in one piece.
            QInputMethodEvent typed;
            typed.setCommitString(remark);
            QCoreApplication::sendEvent(dialog.editRemark, &typed);
        } else {
            QTest::keyClicks(dialog.editRemark, remark);
        }
        EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
        QTest::keyClick(dialog.editRemark, Qt::Key_Return);

        const std::vector<QByteArray> sent = bus.PayloadsOf(0xD90E);
        ASSERT_EQ(sent.size(), halves + 2);
        // The first byte is the key, the second the half: 04 00 and then 04 01 for key 4.
        EXPECT_EQ(sent[halves].left(2), QByteArray::fromHex("0400"));
        EXPECT_EQ(sent[halves + 1].left(2), QByteArray::fromHex("0401"));
        EXPECT_EQ(KeptRemark(), remark);
        // The row started with an empty remark and 0; a complete save sets both columns.
        EXPECT_EQ(Row(), (QStringList{remark, "1"}));
        // Both halves have to be read, 0 before 1, before IRCodeText is compared with the whole
        // remark.
        ASSERT_TRUE(ReadRemoteKeyRemark(Sub, Sender, 302, Key, 0, 0));
        ASSERT_TRUE(ReadRemoteKeyRemark(Sub, Sender, 302, Key, 1, 0));
        // Quote characters come back as they were typed.
        EXPECT_EQ(IRCodeText.trimmed(), remark) << "read back from the sender";
        EXPECT_FALSE(dialog.bitbtnSave->isEnabled());
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        mainWindow.reset();   // the dialog goes with its owner
    }
}

TEST_F(IRKeyRemarkDialogBus, AHalfTheSenderDoesNotTakeLeavesTheRowAndEnablesTheSaveAgain)
{
    ShowMainWindow(1, {{Sub, Sender, 302}});
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpRemoteKeyInfo")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpRemoteKeyInfo (DIndex, KeyIndex, Remark, IsHadUpdatedRemark) "
                                       "values (?, ?, 'Old', 1)"),
                        {DIndex.toInt(), Key}));
    sender->FailFrom(0xD90E, 2);
    TfrmRemoteEditKeyRemark& dialog = *new TfrmRemoteEditKeyRemark(mainWindow.get());
    dialog.ReceiveValueFrmSrcForm(Sub, Sender, QStringLiteral("Old"), Key, DIndex, 302);
    dialog.show();
    dialog.editRemark->setFocus();
    // Nothing is selected first, so the typing adds to the loaded text; the change is also what
    // enables Save for the click.
    QTest::keyClicks(dialog.editRemark, " lamp");
    QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
    // Remark and flag are written only after the sender took both halves; otherwise the row would
    // show a remark the sender does not hold.
    EXPECT_EQ(Row(), (QStringList{"Old", "1"}));
    // The user can try again without having to change the text once more.
    EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
}

} // namespace

} // namespace test_IRKeyRemarkDialogBus
