// The key-remark reply 0xE005 of an IR receiver, dispatched as the program routes it (device area 13) with the
// IR and panel families registered: the panel family's decoder shows it in the IR editor's receiver grid
// (context 1000, nothing stored) or stores it (any other context).
#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanDispatcher.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "devices/panel/zanPanelFamily.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/zanRemoteFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanForm.h"

#include <map>

namespace test_IRWithPanelFamily {

namespace {

// Sends the same 0xE005 frame through the dispatcher under context 1000 and then under 310, and
// checks where the remark arrives. The window here takes the editor's place: it carries the
// editor's form name, receives the remark through the link interface and keeps it by key number.
// The fixture registers both families and the sending device, Receive sets the context and
// dispatches, and StoredRemarks shows what reached the table.
class TRemoteSenderWindow final : public TZanFormOf<QWidget>, public IRemoteSenderKeyRemarkLink {
public:
    TRemoteSenderWindow() : TZanFormOf<QWidget>(nullptr, RemoteSenderFormName) {}
    void ShowRemoterKeyRemark(int keyNo, const QString& remark) override { Rows[keyNo] = remark; }
    std::map<int, QString> Rows;
};

class IRWithPanelFamilyTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterPanelFamily();
        RegisterRemoteFamily();
        // The address 1/50 and the type 303 appear again in the current device and in the frame
        // that Receive builds, so change them together.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(4, 1, 50, 303)")));
        CurSubNetID = 1;
        CurDeviceID = 50;
    }
    void TearDown() override
    {
        // The registrations are global and would otherwise reach into later tests.
        ClearReplyEntries();
        RegisterPanelKeyRemarkView({});
        TCommTest::TearDown();
    }
    static void Receive(quint16 context)
    {
        CurContextCode = context;
        // Reset so that 0xE005 afterwards proves that this very frame was handled.
        LastReplyCommand = -1;
        const QByteArray frame =
            DeviceFrame(1, 50, 303, 0xE005, QByteArray(1, char(3)) + QByteArray("Lamp").leftJustified(20, ' '));
        DispatchFrame(frame, int(frame.size()), false);
    }
    static QString StoredRemarks()
    {
        QString out;
        // The whole table becomes one string, "3:Lamp" for a single row and empty for none.
        GetSearchResultFrmDB(QStringLiteral("select group_concat(KeyIndex || ':' || Remark) as v from tmpKey"),
                             QStringLiteral("v"), QString(), out);
        return out;
    }
};

TEST_F(IRWithPanelFamilyTest, TheEditorsContextShowsTheRemarkInRowKeyNoAndStoresNothing)
{
    TRemoteSenderWindow editor;
    Receive(1000);
    EXPECT_EQ(LastReplyCommand, 0xE005);
    EXPECT_EQ(editor.Rows, (std::map<int, QString>{{3, QStringLiteral("Lamp")}}));
    EXPECT_EQ(StoredRemarks(), QString());

    // The editor is still open, so it is the context that sends the remark to the table, not the
    // lack of a window.
    Receive(310);
    EXPECT_EQ(LastReplyCommand, 0xE005);
    EXPECT_EQ(editor.Rows.size(), 1u);
    EXPECT_EQ(StoredRemarks(), QStringLiteral("3:Lamp"));
}

} // namespace

} // namespace test_IRWithPanelFamily
