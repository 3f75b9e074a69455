// The card reader window's card page against the simulated 2600 on the fake clock: what a read sends, what the
// answers show, and what an error, a silent reader or a missing device leave untouched; the card answer's
// decoding on its own.
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/room/card/unitCard.h"
#include "devices/room/card/unitCardDevicePage.h"
#include "devices/room/card/unitCardPage.h"
#include "devices/room/card/zanCardAnswer.h"
#include "devices/room/zanRoomFamily.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomHvac.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace test_CardReader {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Reader = 50;

// A card answer frame (from its length byte on) carrying `payload`.
QByteArray CardFrame(const QByteArray& payload)
{
    QByteArray frame = QByteArray::fromHex("00010a0a28" "20d8" "01fe") + payload + QByteArray(2, '\0');
    frame[0] = char(frame.size());
    return frame;
}

QByteArray Card(std::initializer_list<quint8> head, const QByteArray& number)
{
    return BytesOf(head) + number;
}

TEST(CardAnswer, DecodesTheFieldsTheWindowShows)
{
    const QByteArray id = QByteArray::fromHex("00010aff10203040");
    struct TCase {
        const char* name;
        QByteArray payload;
        TCardAnswerKind kind;
        QString number;
    };
    const QByteArray head = BytesOf({2, 0, 0}) + id + BytesOf({6});
    const TCase cases[] = {
        {"number cut at its first zero byte", head + QByteArray("1234\0" "AB\x01Z\x7f", 10), TCardAnswerKind::Card,
         QStringLiteral("1234")},
        {"number filling all ten bytes", head + QByteArray("0123456789"), TCardAnswerKind::Card,
         QStringLiteral("0123456789")},
        {"number never written", head + QByteArray(10, '\xff'), TCardAnswerKind::Card, QString()},
        {"no card", BytesOf({0xF1}), TCardAnswerKind::NoCard, QString()},
        {"unreadable card", BytesOf({0xF2}), TCardAnswerKind::CardError, QString()},
        {"one number byte missing", head + QByteArray("123456789"), TCardAnswerKind::TooShort, QString()},
        {"empty", QByteArray(), TCardAnswerKind::TooShort, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray frame = CardFrame(c.payload);
        const TCardAnswer answer = DecodeCardAnswer(TFrameView(frame));
        EXPECT_EQ(answer.Kind, c.kind);
        EXPECT_EQ(answer.CardNumber, c.number);
        if (c.kind == TCardAnswerKind::Card) {
            EXPECT_EQ(CardIDText(answer.ID), QStringLiteral("00-01-0A-FF-10-20-30-40"));
            EXPECT_EQ(answer.CardType, 2);
            EXPECT_EQ(answer.CardKind, 6);
        }
    }
    // A frame whose length byte claims less than it carries is read only to its length.
    QByteArray cut = CardFrame(head + QByteArray("1234567890"));
    cut[0] = char(cut.size() - 3);
    EXPECT_EQ(DecodeCardAnswer(TFrameView(cut)).Kind, TCardAnswerKind::TooShort);
}

class CardWindow : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimRoomKinds();
        RegisterRoomFamily();
        PresetSimRoomHvacDevice(bus.AddDevice(Sub, Reader, SimCardReaderType, "Door"));
        SetBusTransport(&loop);
        window = new TfrmCard();
        page = window->tabCard;
    }
    void TearDown() override
    {
        delete window;
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // The device page showing the reader, as choosing it leaves the page (without its remark and MAC reads).
    void ChooseReader(quint8 deviceID = Reader)
    {
        TCardDevicePage* device = window->tabsheetDevice;
        device->cboDeviceInDevice->addItem(QStringLiteral("%1-%2-Card reader").arg(Sub).arg(deviceID));
        device->cboDeviceInDevice->setCurrentIndex(device->cboDeviceInDevice->count() - 1);
        device->lblSubNetIDValue->setText(QString::number(Sub));
        device->lblDeviceIDValue->setText(QString::number(deviceID));
    }
    QStringList Sent() const
    {
        QStringList sent;
        for (const QByteArray& frame : loop.Frames) {
            const TSent s(frame);
            sent << QStringLiteral("%1:%2").arg(s.View.OperationCode(), 4, 16, QLatin1Char('0'))
                        .arg(QString::fromLatin1(s.Payload.toHex()));
        }
        return sent;
    }
    void ShowSomeCard()
    {
        page->editRoomNo->setText(QStringLiteral("kept"));
        page->cboCardKind->setCurrentIndex(4);
        page->editCardNum->setText(QStringLiteral("9"));
    }
    void ExpectSomeCardKept()
    {
        EXPECT_EQ(page->editRoomNo->text(), QStringLiteral("kept"));
        EXPECT_EQ(page->cboCardKind->currentIndex(), 4);
        EXPECT_EQ(page->editCardNum->text(), QStringLiteral("9"));
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    TfrmCard* window = nullptr;
    TCardPage* page = nullptr;
};

TEST_F(CardWindow, ReadingShowsTheReaderTypeAndThePresentedCard)
{
    ChooseReader();
    page->btnReadClick();
    EXPECT_EQ(Sent(), (QStringList{"20db:", "20d7:2020"}));
    EXPECT_EQ(page->lbCardReadType->text(), QStringLiteral("RF Card Reader!"));
    EXPECT_EQ(page->editRoomNo->text(), QStringLiteral("00-01-0A-FF-10-20-30-40"));
    EXPECT_EQ(page->cboCardType->currentText(), Text("frmCard", "00021"));
    EXPECT_EQ(page->cboCardKind->currentText(), Text("frmCard", "00012"));
    EXPECT_EQ(page->editCardNum->text(), QStringLiteral("1234"));
    EXPECT_TRUE(page->btnRead->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // An IC reader with a card of a kind the list lacks: the kind shows none rather than another's text.
    bus.FindDevice(Sub, Reader)->Memory[SimCardReaderKind] = BytesOf({1});
    QByteArray card = Card({1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, QByteArray(10, '\0'));
    bus.FindDevice(Sub, Reader)->Memory[SimCardPresented] = card;
    page->btnReadClick();
    EXPECT_EQ(page->lbCardReadType->text(), QStringLiteral("IC Card Reader!"));
    EXPECT_EQ(page->editRoomNo->text(), QStringLiteral("01-02-03-04-05-06-07-08"));
    EXPECT_EQ(page->cboCardType->currentIndex(), 0);
    EXPECT_EQ(page->cboCardKind->currentIndex(), -1);
    EXPECT_EQ(page->editCardNum->text(), QString());
}

TEST_F(CardWindow, ErrorsSilenceAndNoDeviceChangeNoField)
{
    ShowSomeCard();
    // No device on the device page: the message, nothing sent.
    page->btnReadClick();
    EXPECT_TRUE(loop.Frames.empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "00296")});
    ExpectSomeCardKept();

    struct TCase {
        quint8 code;
        const char* key;
    };
    ChooseReader();
    for (const TCase c : {TCase{0xF1, "00030"}, TCase{0xF2, "00031"}}) {
        SCOPED_TRACE(c.key);
        TestMessages().Clear();
        bus.FindDevice(Sub, Reader)->Memory[SimCardPresented] = BytesOf({c.code});
        page->btnReadClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmCard", c.key)});
        ExpectSomeCardKept();
    }

    // A reader that does not answer: four tries of the type read, its time-out text, the card not asked.
    TestMessages().Clear();
    loop.Frames.clear();
    ChooseReader(Reader + 1);
    page->btnReadClick();
    EXPECT_EQ(Sent(), (QStringList{"20db:", "20db:", "20db:", "20db:"}));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00959")});
    ExpectSomeCardKept();
    EXPECT_TRUE(page->btnRead->isEnabled());
}

} // namespace

} // namespace test_CardReader
