// A device's answer that the project cannot store (its disk full) ends the request that waits for it as a failure with
// one message naming the project and the disk's reason, at once and without another try, not as a time-out; a store
// another device's frame fails meanwhile is not the request's, which takes its answer; a read's store batch whose
// commit fails loses what the read stored and says so, in the wait that commits it or at its end.

#include "tests/support/CommTestSupport.h"
#include "tests/support/FullProjectDisk.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanLanguage.h"

#include <QDir>

namespace test_ReplyStoreFailure {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
constexpr quint8 Other = 21;
constexpr quint16 Op = 0x1234;

class ReplyStoreFailureTest : public TScriptedDeviceTest {
protected:
    // The unit of the scripted devices: it stores a row for every frame of `storedFrom`, and marks the expected
    // device's answer once stored (unless its store failed).
    void StoreRowsOf(quint8 storedFrom)
    {
        RegisterReplyEntry({6}, [storedFrom](const QByteArray& frame, quint16 op, quint16) {
            const TFrameView view(frame);
            if (view.SourceDeviceID() == storedFrom && !StoreRow(view.SourceDeviceID()))
                return;
            if (view.SourceSubNetID() == CurSubNetID && view.SourceDeviceID() == CurDeviceID)
                LastReplyCommand = op;
        });
    }
    static bool StoreRow(int id)
    {
        return ExecSQL("insert into tblPic (SubNetID, DeviceID, PicName) values (?, ?, 'stored')", {Sub, id});
    }
    static int StoredRows()
    {
        QSqlQuery rows(PublicConnection);
        return rows.exec("select count(*) from tblPic where PicName='stored'") && rows.next() ? rows.value(0).toInt()
                                                                                               : -1;
    }
    static bool Read()
    {
        return RunDeviceRequest([] { return DeviceRequest(Sub, Dev, Op); },
                                {.Name = QStringLiteral("Read"), .TimeoutText = QStringLiteral("Read timed out!")});
    }
    static QString Said() { return (TestMessages().Messages + TestMessages().Errors).join('\n'); }
    // One message, naming the project and the full disk.
    static void ExpectOneStoreFailureSaid()
    {
        ASSERT_EQ(TestMessages().Messages.size() + TestMessages().Errors.size(), 1) << Said().toStdString();
        EXPECT_TRUE(Said().contains(QDir::toNativeSeparators(PublicConnection.databaseName()))
                    && Said().contains(TFullProjectDisk::Reason()) && !Said().contains("timed out"))
            << Said().toStdString();
    }
};

TEST_F(ReplyStoreFailureTest, AnAnswerTheProjectCannotStoreFailsTheRequestAtOnceNamingTheDisk)
{
    StoreRowsOf(Dev);
    AnswerFromAt(10, Sub, Dev, Op + 1, {});
    const TFullProjectDisk full(PublicConnection.databaseName());
    ASSERT_TRUE(full.IsFull());
    EXPECT_FALSE(Read());
    EXPECT_EQ(transport.Frames.size(), 1u) << "the device answered: it is not asked again";
    ExpectOneStoreFailureSaid();
    EXPECT_EQ(StoredRows(), 0);
}

TEST_F(ReplyStoreFailureTest, AnotherDevicesStoreThatFailsMeanwhileLeavesTheRequestItsAnswer)
{
    StoreRowsOf(Other);
    AnswerFromAt(10, Sub, Other, 0xE3E5, {});
    AnswerFromAt(20, Sub, Dev, Op + 1, {});
    const TFullProjectDisk full(PublicConnection.databaseName());
    EXPECT_TRUE(Read());
    EXPECT_EQ(Said(), "");
    EXPECT_EQ(StoredRows(), 0) << "the other device's store went through: nothing failed meanwhile";
}

TEST_F(ReplyStoreFailureTest, AStoreBatchWhoseCommitFailsLosesTheReadAndSaysSo)
{
    StoreRowsOf(0);   // the answers store nothing of their own: the batch holds what the read wrote
    // In the wait that commits it: a device that answers after StoreBatchWaitMs.
    {
        const TStoreBatch batch;
        ASSERT_TRUE(StoreRow(Dev));   // in the batch's transaction: nothing is written yet
        AnswerFromAt(StoreBatchWaitMs + 200, Sub, Dev, Op + 1, {});
        const TFullProjectDisk full(PublicConnection.databaseName());
        EXPECT_FALSE(Read());
        ExpectOneStoreFailureSaid();
    }
    EXPECT_EQ(StoredRows(), 0);
    // At its end, with no request waiting.
    TestMessages().Clear();
    {
        const TFullProjectDisk full(PublicConnection.databaseName());
        const TStoreBatch batch;
        ASSERT_TRUE(StoreRow(Dev));
    }
    ExpectOneStoreFailureSaid();
    EXPECT_EQ(StoredRows(), 0);
}

} // namespace

} // namespace test_ReplyStoreFailure
