// Key remarks (0xE005): into the key grid of the window that asked, into tmpKey, and what releases the read.
#include "tests/devices/panel/protocol/PanelTestSupport.h"
#include "devices/panel/protocol/zanPanelKeyRemark.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanForm.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "familylinks/zanPanelKeyRemarkEcho.h"

#include <QSqlQuery>
#include <map>

namespace test_PanelKeyRemark {

namespace {

// Delivers key remark replies and checks which window shows them and whether tmpKey keeps them. A
// test names the awaited device with ExpectFrom, records the asked key with AskPanelKeyRemark and
// then passes in the reply with Receive, whose context selects where the remark goes. The ask has
// to come before the reply, or the remark is not taken. The fake windows note what they are shown
// by key number, and StoredRemarks reads the table back as text.
class TKeyGridWindow final : public TZanFormOf<QWidget>, public IPanelKeyRemarkGridLink {
public:
    // The form name comes from the test, so the same class can stand for frmPanel and for frmDMX.
    explicit TKeyGridWindow(const QString& name) : TZanFormOf<QWidget>(nullptr, name) {}
    void ShowKeyRemark(int keyNo, const QString& remark) override { Rows[keyNo] = remark; }
    std::map<int, QString> Rows;
};

// Implements the sender's own link instead of the grid link, so a remark found in its Rows came by
// the remote sender route.
class TRemoteSenderWindow final : public TZanFormOf<QWidget>, public IRemoteSenderKeyRemarkLink {
public:
    TRemoteSenderWindow() : TZanFormOf<QWidget>(nullptr, QStringLiteral("frmRemoteSender")) {}
    void ShowRemoterKeyRemark(int keyNo, const QString& remark) override { Rows[keyNo] = remark; }
    std::map<int, QString> Rows;
};

class TPanelKeyRemark : public TPanelTest {
protected:
    // The reply payload: key, 20 bytes of bus text, remote index.
    static QByteArray RemarkPayload(quint8 key, const QString& remark, quint8 remoteIndex = 0)
    {
        return QByteArray(1, char(key)) + TextToBusBytes(remark).leftJustified(20, ' ') + QByteArray(1, char(remoteIndex));
    }
    // The tmpKey rows as "key/remote index:remark".
    static QStringList StoredRemarks()
    {
        QStringList rows;
        QSqlQuery query(PublicConnection);
        query.exec(QStringLiteral("select KeyIndex, RemodeAddrIndex, Remark, IsHadUpdatedRemark from tmpKey "
                                  "order by KeyIndex, RemodeAddrIndex"));
        while (query.next())
            rows << QStringLiteral("%1/%2:%3%4")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toInt())
                        .arg(query.value(2).toString(), query.value(3).toInt() ? QString() : QStringLiteral(" (not read)"));
        return rows;
    }
};

TEST_F(TPanelKeyRemark, TheAskingWindowShowsTheRemarkAndTmpKeyKeepsIt)
{
    TKeyGridWindow panel(QStringLiteral("frmPanel"));
    ExpectFrom(LedPanel);
    AskPanelKeyRemark(3, false, 0);
    // The Chinese characters test the conversion to bus text and back. The apostrophe would end
    // the string early if the remark were pasted into an SQL statement.
    Receive(LedPanel, 0xE005, RemarkPayload(3, QString::fromUtf8("客厅's lamp")), PanelKeyRemarkContext);
    EXPECT_TRUE(Released(0xE005));
    EXPECT_EQ(PanelReplyKeyRemarkNo, 3);
    EXPECT_EQ(panel.Rows[3], QString::fromUtf8("客厅's lamp")) << "bus text, quotes kept";
    EXPECT_EQ(StoredRemarks(), QStringList{QString::fromUtf8("3/0:客厅's lamp")});

    // A second read of the key replaces the row.
    AskPanelKeyRemark(3, false, 0);
    Receive(LedPanel, 0xE005, RemarkPayload(3, QStringLiteral("Hall")), KeyRemarkStoredOnlyContext);
    // The list still has one entry, so the row of key 3 was updated and no second one added.
    EXPECT_EQ(StoredRemarks(), QStringList{QStringLiteral("3/0:Hall")});
}

TEST_F(TPanelKeyRemark, AClosedWindowOrAnUnlistedDeviceTakesNothing)
{
    ExpectFrom(DMXInput);
    AskPanelKeyRemark(1, false, 0);
    Receive(DMXInput, 0xE005, RemarkPayload(1, QStringLiteral("Stage")), DMXKeyRemarkContext);
    // No frmDMX window is open at this point, so the reply has nowhere to go and the read is not
    // released.
    EXPECT_EQ(LastReplyCommand, -1);
    // With its tmpDevice row gone the panel has no device to file the remark under, and even the
    // context that needs no window takes nothing.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDevice where DeviceID=?"), {LedPanel}));
    ExpectFrom(LedPanel);
    AskPanelKeyRemark(1, false, 0);
    Receive(LedPanel, 0xE005, RemarkPayload(1, QStringLiteral("Stage")), KeyRemarkStoredOnlyContext);
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_TRUE(StoredRemarks().isEmpty());

    // The same reply as at the start is taken once the window exists, which shows that the window
    // alone made the difference.
    TKeyGridWindow dmx(QStringLiteral("frmDMX"));
    ExpectFrom(DMXInput);
    AskPanelKeyRemark(1, false, 0);
    Receive(DMXInput, 0xE005, RemarkPayload(1, QStringLiteral("Stage")), DMXKeyRemarkContext);
    EXPECT_EQ(dmx.Rows[1], "Stage");
}

// A panel's remark is taken only as the answer of the read that waits, and only for a key of its model (the
// LED panel has 8) and a remote index 0..3 on a wireless receiver.
TEST_F(TPanelKeyRemark, OnlyTheAskedKeyOfTheModelsTableIsStored)
{
    constexpr int NotAsked = -1;
    // Keys 0, 9 and 255 and remote index 4 are asked for exactly as the reply brings them, so
    // these cases can fail only on the range check and not on a mismatch with the ask.
    const struct {
        const char* Name;
        quint8 Device;
        int Asked;
        quint8 Key;
        quint8 Remote;
        bool Stored;
    } cases[] = {
        {"nothing asked", LedPanel, NotAsked, 3, 0, false},  {"another key asked", LedPanel, 4, 3, 0, false},
        {"key 0", LedPanel, 0, 0, 0, false},                 {"key 9 of 8", LedPanel, 9, 9, 0, false},
        {"key 255", LedPanel, 255, 255, 0, false},           {"remote index 4", Wireless, 2, 2, 4, false},
        {"the asked key", LedPanel, 3, 3, 0, true},          {"the last key", LedPanel, 8, 8, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpKey")));
        // An ask left over from the case before would otherwise count for this one, above all for
        // the case where nothing is asked.
        IsPanelKeyRemarkAsked = false;
        // -1 lies outside the range of a key byte, so it cannot be confused with an asked key, not
        // even with 255.
        if (c.Asked != NotAsked)
            AskPanelKeyRemark(quint8(c.Asked), c.Device == Wireless, c.Remote);
        ExpectFrom(c.Device);
        // Clears the command noted by an earlier case, so Released reports on this reply alone.
        LastReplyCommand = -1;
        Receive(c.Device, 0xE005, RemarkPayload(c.Key, QStringLiteral("Door"), c.Remote), KeyRemarkStoredOnlyContext);
        EXPECT_EQ(StoredRemarks().size(), c.Stored ? 1 : 0);
        EXPECT_EQ(Released(0xE005), c.Stored);
    }
}

TEST_F(TPanelKeyRemark, WirelessKeysAreKeptPerRemoteAddressAndTheSenderWindowOnlyShows)
{
    ExpectFrom(Wireless);
    AskPanelKeyRemark(2, true, 1);
    // Key 2 is read for two remote addresses. Both rows must remain, as the remote index is part
    // of what identifies a key here.
    Receive(Wireless, 0xE005, RemarkPayload(2, QStringLiteral("Gate"), 1), KeyRemarkStoredOnlyContext);
    AskPanelKeyRemark(2, true, 3);
    Receive(Wireless, 0xE005, RemarkPayload(2, QStringLiteral("Garage"), 3), KeyRemarkStoredOnlyContext);
    // Holds the remote index of the latest reply, 3, and no longer the 1 of the first.
    EXPECT_EQ(RecRemarkRemoteIndex, 3);
    EXPECT_EQ(StoredRemarks(), (QStringList{QStringLiteral("2/1:Gate"), QStringLiteral("2/3:Garage")}));

    TRemoteSenderWindow sender;
    ExpectFrom(LedPanel);
    AskPanelKeyRemark(5, false, 0);
    Receive(LedPanel, 0xE005, RemarkPayload(5, QStringLiteral("Blinds")), RemoteSenderRemarkContext);
    EXPECT_TRUE(Released(0xE005));
    EXPECT_EQ(sender.Rows[5], "Blinds");
    // The two rows are those of the wireless receiver from above. The remark of key 5 released the
    // read and reached the window, but added no third row.
    EXPECT_EQ(StoredRemarks().size(), 2) << "the sender's remark is not stored";
}

} // namespace

} // namespace test_PanelKeyRemark
