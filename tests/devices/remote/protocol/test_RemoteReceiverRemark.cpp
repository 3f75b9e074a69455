// The remote family's view of the IR receiver records (context 1810) as the reply display hands them over once
// the family registered: the receiver's remark goes into the open IR sender editor's grid, nothing is stored.
#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/zanRemoteFamily.h"
#include "devices/remote/protocol/zanRemoteReceiverRemark.h"
#include "mainwindow/zanReplyDisplay.h"
#include "ui/forms/zanForm.h"

#include <map>
#include <vector>

namespace test_RemoteReceiverRemark {

namespace {

class TRemoteSenderWindow final : public TZanFormOf<QWidget>, public IRemoteEnvironLink {
public:
    TRemoteSenderWindow() : TZanFormOf<QWidget>(nullptr, RemoteSenderFormName) {}
    void ShowEnvironRemark(int row, const QString& remark) override { Rows[row] = remark; }
    std::map<int, QString> Rows;
};

class RemoteReceiverRemarkTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterRemoteFamily();
    }
    void TearDown() override
    {
        ClearReplyEntries();
        ClearRemarkContextViews();
        TCommTest::TearDown();
    }
};

TEST_F(RemoteReceiverRemarkTest, IRReceiverRecordFillsTheRemoteSenderOnly)
{
    TRemoteSenderWindow sender;
    std::vector<quint8> record(24, 0);
    record[1] = 2;
    const QByteArray remark = QByteArray("Sofa").leftJustified(20, ' ');
    std::copy(remark.begin(), remark.end(), record.begin() + 4);
    ShowDeviceRemark(record, IRReceiverRemarkContext);
    EXPECT_EQ(sender.Rows, (std::map<int, QString>{{3, QStringLiteral("Sofa")}}));
    EXPECT_TRUE(ListedDevices().empty());

    record.resize(10);   // too short to be a record
    ShowDeviceRemark(record, IRReceiverRemarkContext);
    EXPECT_EQ(sender.Rows.size(), 1u);
    EXPECT_TRUE(ListedDevices().empty());
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

} // namespace

} // namespace test_RemoteReceiverRemark
