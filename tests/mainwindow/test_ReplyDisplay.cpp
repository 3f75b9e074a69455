// Remark, MAC and network replies put into the window of their context and into the working tables.
#include "tests/support/CommTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/forms/zanForm.h"
#include "mainwindow/zanReplyDisplay.h"

#include <vector>

namespace test_ReplyDisplay {

namespace {

// Sub and Dev are the address Reply puts into a frame unless a test passes another, such as device
// 21 or 22. The rows inserted into tblDevice write the same 1 and 20 as literals, so both have to
// change together.
constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
constexpr quint16 RelayType = 423;     // no DMX channels
constexpr quint16 ShowType512 = 21;    // has DMX channels and port
// The remark frame carries only the type number, so this text has to be found from type 423 when
// the device is listed.
const QString RelayModel = QStringLiteral("4路继电器电流检测型");

// A window of the given name that records what the reply display hands it.
class TDeviceWindow final : public TZanFormOf<QWidget>,
                            public IDeviceRemarkLink,
                            public IDeviceMACLink,
                            public IDeviceNetInfoLink {
public:
    // No test calls show(): a window counts as open as soon as an object with the right form name
    // exists, so it must be created before the reply that should find it.
    explicit TDeviceWindow(const QString& name) : TZanFormOf<QWidget>(nullptr, name) {}
    void ShowDeviceRemark(const QString& remark) override { Shown << "remark " + remark; }
    void ShowDeviceMAC(const QString& mac) override { Shown << "mac " + mac; }
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override
    {
        Net = info;
        Shown << "net " + info.IP;
    }
    QStringList Shown;
    TDeviceNetInfo Net;
};

std::vector<quint8> Reply(quint16 type, quint16 op, const QByteArray& payload, quint8 s = Sub, quint8 d = Dev)
{
    const QByteArray frame = DeviceFrame(s, d, type, op, payload);
    // The braces pick the constructor that takes two iterators, since a char pointer cannot turn
    // into a quint8; bytes above 0x7F, such as 0xFF, arrive as unsigned values.
    return {frame.begin(), frame.end()};
}

std::vector<quint8> RemarkReply(const QByteArray& remark, quint16 type = RelayType)
{
    // The remark fills 20 bytes, padded with blanks, and the two bytes after it are switch ID and
    // port: "Hall" gives 4 letters, 16 blanks, then 2 and 5. leftJustified does not cut a longer
    // text, so more than 20 bytes would push the switch bytes out of place.
    return Reply(type, 0x000F, remark.leftJustified(20, ' ') + "\x02\x05");
}

QString Field(const QString& sql)
{
    QString out;
    GetSearchResultFrmDB(sql, QStringLiteral("v"), QString(), out);
    return out;
}

class ReplyDisplayTest : public TCommTest {
protected:
    void TearDown() override
    {
        // Registered views outlive a test body, and one of them captures locals by reference. Left
        // in place, it could be called by a later test after those locals are gone.
        ClearRemarkContextViews();
        TCommTest::TearDown();
    }
};

TEST_F(ReplyDisplayTest, RemarkOfAWindowContextGoesToItsOpenWindowAndIsStored)
{
    TDeviceWindow dimmer(QStringLiteral("frmQueControl"));
    ShowDeviceRemark(RemarkReply("Hall"), 3);
    EXPECT_EQ(dimmer.Shown, QStringList{"remark Hall"});
    const std::vector<TListedDevice> devices = ListedDevices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].Remark, QStringLiteral("Hall"));
    EXPECT_EQ(devices[0].Model, RelayModel);
    EXPECT_EQ(devices[0].SwitchID, 2);
    EXPECT_EQ(devices[0].SwitchPort, 5);
    EXPECT_TRUE(devices[0].IsOnLine);
}

TEST_F(ReplyDisplayTest, ClosedWindowStoresNothingAndContextWithoutWindowStores)
{
    TDeviceWindow other(QStringLiteral("frmPanel"));   // open, but not the window of context 7
    // Context 7 belongs to a window that is not open here, so the reply is dropped altogether;
    // context 8 belongs to none, so the same reply is stored without being shown.
    ShowDeviceRemark(RemarkReply("Hall"), 7);
    EXPECT_TRUE(ListedDevices().empty());
    EXPECT_TRUE(other.Shown.isEmpty());

    ShowDeviceRemark(RemarkReply("Hall"), 8);
    ASSERT_EQ(ListedDevices().size(), 1u);
    EXPECT_EQ(ListedDevices()[0].Remark, QStringLiteral("Hall"));
    EXPECT_TRUE(other.Shown.isEmpty());
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(ReplyDisplayTest, DeviceTypePicksTheSecurityWindow)
{
    TDeviceWindow newer(QStringLiteral("frmNewSecu"));
    TDeviceWindow older(QStringLiteral("frmsecurityModule"));
    // Context 0 leaves the choice of window to the type in the frame: 3048 goes to frmNewSecu,
    // 3055 to frmsecurityModule, and 423 to neither but is still stored.
    ShowDeviceRemark(RemarkReply("Alarm", 3048), 0);
    ShowDeviceRemark(RemarkReply("Basic", 3055), 0);
    ShowDeviceRemark(RemarkReply("Relay"), 0);
    EXPECT_EQ(newer.Shown, QStringList{"remark Alarm"});
    EXPECT_EQ(older.Shown, QStringList{"remark Basic"});
    // All three replies come from address 1/20, so the list must tell devices apart by type as
    // well as by address.
    EXPECT_EQ(ListedDevices().size(), 3u);

    // Every newer type shows its MAC in the newer window; a type of another area shows it in neither.
    ShowDeviceMAC(Reply(3048, 0xF004, QByteArray::fromHex("0102030405060708")), 1811);
    ShowDeviceMAC(Reply(3049, 0xF004, QByteArray::fromHex("0807060504030201"), Sub, 21), 1811);
    ShowDeviceMAC(Reply(RelayType, 0xF004, QByteArray::fromHex("0101010101010101"), Sub, 22), 1811);
    EXPECT_EQ(newer.Shown, (QStringList{"remark Alarm", "mac 01.02.03.04.05.06.07.08", "mac 08.07.06.05.04.03.02.01"}));
    EXPECT_EQ(older.Shown, QStringList{"remark Basic"});
    EXPECT_EQ(Field(QStringLiteral("select MAC as v from tmpDevice where DeviceType=3048")),
              QStringLiteral("01.02.03.04.05.06.07.08"));
}

TEST_F(ReplyDisplayTest, ContextsWithTheirOwnTargets)
{
    // 205: the switch position of a listed device; 240: the project's stored remark.
    ShowDeviceRemark(RemarkReply("Lamp"), 8);
    // Clears the 2 and 5 that listing the device has just stored, so that 7/8 below can come only
    // from the reply of context 205.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set SwitchID=0, SwitchPort=0")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblDevice (DIndex, SubNetID, DeviceID, Remark) values (1, 1, 20, 'x')")));
    ShowDeviceRemark(RemarkReply("Stored"), 240);
    EXPECT_EQ(Field(QStringLiteral("select Remark as v from tblDevice")), QStringLiteral("Stored"));
    // Built by hand because RemarkReply fixes the switch bytes at 2 and 5.
    ShowDeviceRemark(Reply(RelayType, 0x000F, QByteArray("Stored").leftJustified(20, ' ') + "\x07\x08"), 205);
    EXPECT_EQ(Field(QStringLiteral("select SwitchID || '/' || SwitchPort as v from tmpDevice")), QStringLiteral("7/8"));
}

TEST_F(ReplyDisplayTest, AFamilysViewTakesItsContextAndDecidesWhetherTheDeviceIsStored)
{
    // The view gets what the routine was given, whatever its length, before anything is read from it.
    QList<qsizetype> given;
    bool store = false;
    RegisterRemarkContextView(177, [&](std::span<const quint8> frame) {
        given << qsizetype(frame.size());
        const TDeviceRemarkReply reply = DeviceRemarkReplyOf(frame);
        EXPECT_EQ(reply.Remark, store ? QStringLiteral("Lamp") : QString());
        return store;
    });
    // Ten bytes are too few to hold a remark, yet the view is still called and reads an empty
    // text.
    ShowDeviceRemark(std::vector<quint8>(10, 0), 177);
    EXPECT_TRUE(ListedDevices().empty()) << "a view that answers false ends the routine";

    store = true;
    TDeviceWindow dimmer(QStringLiteral("frmQueControl"));
    ShowDeviceRemark(RemarkReply("Lamp"), 177);
    ASSERT_EQ(ListedDevices().size(), 1u);
    EXPECT_EQ(ListedDevices()[0].Remark, QStringLiteral("Lamp"));
    EXPECT_EQ(ListedDevices()[0].Model, RelayModel);
    EXPECT_EQ(given, (QList<qsizetype>{10, qsizetype(RemarkReply("Lamp").size())}));

    // A context that names a window keeps it when no family took the context: 3 is the dimmer editor's.
    RegisterRemarkContextView(3, [](std::span<const quint8>) { return true; });
    ShowDeviceRemark(RemarkReply("Hall"), 3);
    EXPECT_TRUE(dimmer.Shown.isEmpty()) << "the family's view shows it in place of the context's window";
    ClearRemarkContextViews();
    ShowDeviceRemark(RemarkReply("Hall"), 3);
    EXPECT_EQ(dimmer.Shown, QStringList{"remark Hall"});
    ShowDeviceRemark(RemarkReply("Gone"), 177);
    EXPECT_EQ(Field(QStringLiteral("select Remark as v from tmpDevice")), QStringLiteral("Gone"))
        << "without a view a context of no window only stores";
}

TEST_F(ReplyDisplayTest, MACIsShownInHexadecimalAndStored)
{
    ShowDeviceRemark(RemarkReply("Hall"), 8);
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblDevice (DIndex, SubNetID, DeviceID) values (1, 1, 20)")));
    TDeviceWindow management(QStringLiteral("frmMACManage"));
    ShowDeviceMAC(Reply(RelayType, 0xF004, QByteArray::fromHex("5A56000000001401")), 10);
    EXPECT_EQ(management.Shown, QStringList{"mac 5A.56.00.00.00.00.14.01"});
    EXPECT_EQ(Field(QStringLiteral("select MAC || '/' || IsHadUpdatedMAC as v from tmpDevice")),
              QStringLiteral("5A.56.00.00.00.00.14.01/1"));

    // Context 240 writes the project's table and, as the last check shows, tmpDevice too: its MAC
    // has moved from the 5A address to the FF one by then.
    ShowDeviceMAC(Reply(RelayType, 0xF004, QByteArray::fromHex("FF00000000000001")), 240);
    EXPECT_EQ(Field(QStringLiteral("select MAC as v from tblDevice")), QStringLiteral("FF.00.00.00.00.00.00.01"));

    // A zero MAC would be visible in the table had this reply been stored; with the window of
    // context 4 closed, the earlier one stays.
    ShowDeviceMAC(Reply(RelayType, 0xF004, QByteArray::fromHex("0000000000000000")), 4);   // dimmer window closed
    EXPECT_EQ(Field(QStringLiteral("select MAC as v from tmpDevice")), QStringLiteral("FF.00.00.00.00.00.00.01"));
}

TEST_F(ReplyDisplayTest, NetworkSettingsWithAndWithoutDMX)
{
    const QByteArray settings = QByteArray::fromHex("0A00000A0A000001564554000005177010193600");
    TDeviceWindow dimmer(QStringLiteral("frmQueControl"));
    ShowDeviceNetInfo(Reply(ShowType512, 0xF038, settings), 5);
    EXPECT_EQ(dimmer.Net.IP, QStringLiteral("10.0.0.10"));
    EXPECT_EQ(dimmer.Net.RouteIP, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(dimmer.Net.IPMACLetters, (std::array<QString, 3>{"V", "E", "L"}));
    EXPECT_EQ(dimmer.Net.IPMACBytes, (std::array<quint8, 3>{0, 0, 5}));
    // The port arrives high byte first: 17 70 is 0x1770, or 6000.
    EXPECT_EQ(dimmer.Net.Port, 6000);
    EXPECT_TRUE(dimmer.Net.HasDMXChannelAndPort);
    EXPECT_EQ(dimmer.Net.DMXChannels, 16);
    EXPECT_EQ(dimmer.Net.DMXPort, 0x1936);

    ShowDeviceRemark(RemarkReply("Hall"), 8);   // a relay at the address, without DMX
    TDeviceWindow gprs(QStringLiteral("frmGPRS"));
    // The same payload as before, but type 423 has no DMX: the flag stays false and the table gets
    // 0 for channels and port, although the bytes hold 16 and 0x1936.
    ShowDeviceNetInfo(Reply(RelayType, 0xF038, settings), 33);
    EXPECT_EQ(gprs.Net.IPMACLetters, (std::array<QString, 3>{"Z", "A", "N"}));
    EXPECT_FALSE(gprs.Net.HasDMXChannelAndPort);
    EXPECT_EQ(Field(QStringLiteral("select IP || ' ' || RouteIP || ' ' || IPMAC1 || IPMAC2 || IPMAC3 || ' ' || IPMAC6"
                                   " || ' ' || Port || ' ' || DMXChannels || ' ' || DMXPort || ' '"
                                   " || IsHadUpdatedNetInfo as v from tmpDevice")),
              QStringLiteral("10.0.0.10 10.0.0.1 VEL 5 6000 0 0 1"));

    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set IP='kept'")));
    ShowDeviceNetInfo(Reply(RelayType, 0xF038, settings), 2);   // panel window closed
    EXPECT_EQ(Field(QStringLiteral("select IP as v from tmpDevice")), QStringLiteral("kept"));
}

TEST_F(ReplyDisplayTest, ShortFramesAreReadOnlyAsFarAsTheyGo)
{
    TDeviceWindow dimmer(QStringLiteral("frmQueControl"));
    // Three bytes end right after the address, so everything read later is missing: the remark
    // comes out empty, MAC and IP as zeros. The empty frame further down goes to a context without
    // a window and must raise no error either.
    const std::vector<quint8> stub{0x0B, Sub, Dev};
    ShowDeviceRemark(stub, 3);
    ShowDeviceMAC(stub, 4);
    ShowDeviceNetInfo(stub, 5);
    EXPECT_EQ(dimmer.Shown, (QStringList{"remark ", "mac 00.00.00.00.00.00.00.00", "net 0.0.0.0"}));
    ShowDeviceRemark({}, 8);
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

} // namespace

} // namespace test_ReplyDisplay
