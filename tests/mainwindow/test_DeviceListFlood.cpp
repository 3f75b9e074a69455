// A bus of a thousand devices announcing themselves at once: the main window's on-line list takes each device
// once, with its texts, while the window's own events keep their turn; the list's columns end fitted.

#include "tests/mainwindow/MainWindowTestSupport.h"
#include "comm/transport/zanCommState.h"
#include "comm/frames/zanFrame.h"
#include "comm/transport/zanUDPDatagram.h"
#include "comm/transport/zanUDPReceive.h"
#include "comm/transport/zanUDPTransport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/deviceviews/zanOnlineList.h"
#include "foundation/state/zanTransportState.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

namespace test_DeviceListFlood {

namespace {

constexpr int Devices = 1000;
constexpr int Burst = 100;   // at once: what the system's smallest socket buffer surely holds
constexpr quint16 RelayType = 423;

class DeviceListFlood : public TMainWindowTest {
protected:
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        main->show();
        QApplication::setActiveWindow(main.get());
        ASSERT_TRUE(main->IsActiveForm()) << "the main window lists what devices announce only while active";
        PCIPAddr = QStringLiteral("127.0.0.1");
        PCIPBytes = {127, 0, 0, 1};
        ASSERT_TRUE(transport.Bind());
        UDPSocket = transport.Socket();
        receive = std::make_unique<TUDPReceive>(UDPSocket);
        ASSERT_TRUE(gateway.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    }
    void TearDown() override
    {
        receive.reset();
        UDPSocket = nullptr;
        TMainWindowTest::TearDown();
    }
    static quint8 SubNetOf(int device) { return quint8(1 + device / 250); }
    static quint8 DeviceIDOf(int device) { return quint8(1 + device % 250); }
    static QString RemarkOf(int device) { return QStringLiteral("Room %1").arg(device); }

    // Device n's unasked search answer (0x000F to everyone), as the gateway forwards it.
    void Announce(int device)
    {
        QByteArray remark = RemarkOf(device).toLatin1().leftJustified(20, '\0');
        const QByteArray frame = BuildFrameFrom({SubNetOf(device), DeviceIDOf(device), RelayType},
                                                reinterpret_cast<const quint8*>(remark.constData()),
                                                int(remark.size()), 0x000F, 255, 255, false);
        ASSERT_EQ(gateway.writeDatagram(BuildDatagram({127, 0, 0, 2}, frame), QHostAddress(QStringLiteral("127.0.0.1")),
                                        transport.Socket()->localPort()),
                  BuildDatagram({127, 0, 0, 2}, frame).size());
    }
    // Every device announces itself, a burst at a time; the list is read once each burst was taken in.
    void Flood()
    {
        for (int first = 0; first < Devices; first += Burst) {
            const int listedBefore = List()->topLevelItemCount();
            for (int device = first; device < first + Burst; ++device)
                Announce(device);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !UDPSocket->hasPendingDatagrams(); }, 10000));
            QTest::qWait(1);
            if (listedBefore == Devices)
                continue;
            ASSERT_TRUE(QTest::qWaitFor([&] { return List()->topLevelItemCount() >= first + Burst; }, 10000))
                << List()->topLevelItemCount() << " listed after " << first + Burst << " announced";
        }
    }

    TUDPTransport transport{0};
    std::unique_ptr<TUDPReceive> receive;
    QUdpSocket gateway;
};

TEST_F(DeviceListFlood, EveryDeviceIsListedOnceWithItsTextsAndTheWindowKeepsItsTurn)
{
    // The window's own events meanwhile: one posted when the first device of the flood is listed runs before the
    // burst it belongs to is through.
    int listedWhenTheWindowHadItsTurn = -1;
    const QMetaObject::Connection firstRow =
        QObject::connect(List()->model(), &QAbstractItemModel::rowsInserted, main.get(), [&] {
            if (listedWhenTheWindowHadItsTurn < 0) {
                listedWhenTheWindowHadItsTurn = 0;
                QTimer::singleShot(0, main.get(), [&] { listedWhenTheWindowHadItsTurn = List()->topLevelItemCount(); });
            }
        });
    Flood();
    QObject::disconnect(firstRow);
    EXPECT_GT(listedWhenTheWindowHadItsTurn, 0);
    EXPECT_LT(listedWhenTheWindowHadItsTurn, Burst);

    ASSERT_EQ(List()->topLevelItemCount(), Devices);
    const QString model = GetModelFrmDeviceType(RelayType);
    QSet<QString> addresses;
    for (int row = 0; row < Devices; ++row) {
        const QStringList texts = Row(row, 4);
        addresses << texts[0] + "/" + texts[1];
        EXPECT_EQ(texts[2], model);
        const int device = (texts[0].toInt() - 1) * 250 + texts[1].toInt() - 1;
        EXPECT_EQ(texts[3], RemarkOf(device)) << texts.join('|').toStdString();
    }
    EXPECT_EQ(addresses.size(), Devices) << "each address once";
    EXPECT_TRUE(IsDeviceInOnlineList(SubNetOf(Devices - 1), DeviceIDOf(Devices - 1), model));
    EXPECT_EQ(GetIntFrmSQL("select count(*) as n from tmpDevice", "n"), Devices);

    // The same thousand again: nothing more.
    Flood();
    EXPECT_EQ(List()->topLevelItemCount(), Devices);
    EXPECT_EQ(GetIntFrmSQL("select count(*) as n from tmpDevice", "n"), Devices);
    EXPECT_EQ(main->StatusPanel(3), QStringLiteral("Devices on line:%1").arg(Devices));

    // Once the stream is over the list is painted again and its columns are fitted as a refill would fit them.
    // While a refit is due the list is not painted: painted again, it has had its last refit.
    EXPECT_TRUE(QTest::qWaitFor([this] { return List()->updatesEnabled(); }, 10000));
    std::vector<int> widths;
    for (int column = 0; column < List()->columnCount(); ++column)
        widths.push_back(List()->columnWidth(column));
    RefitListColumns(List());
    for (int column = 0; column < List()->columnCount(); ++column)
        EXPECT_EQ(List()->columnWidth(column), widths[std::size_t(column)]) << "column " << column;
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('/').toStdString();
}

} // namespace

} // namespace test_DeviceListFlood
