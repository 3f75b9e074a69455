// The dimmer family's answers that the dispatcher takes before it routes by device area, as RegisterDimmerFamily
// registers them: a channel's level set and the load output test's channel remark read and write. (The power-on
// restore answers: test_PowerOnResumeStore.)
#include "tests/support/OwnCodeTestSupport.h"
#include "devices/dimmer/load/zanViewLoadPstLink.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <memory>

namespace test_DimmerOwnCodes {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
constexpr quint16 RelayType = 423;   // device area 6

// The load output test as the step sees it: open while it exists.
class TFakeViewLoadPst final : public TZanFormOf<QWidget>, public IViewLoadPstLink {
public:
    TFakeViewLoadPst() : TZanFormOf<QWidget>(nullptr, ViewLoadPstFormName) {}
    QString ChannelText() const override { return Channel; }
    void ShowChannelRemark(const QString& remark) override { Remark = remark; }
    void SetTestedDevice(quint8, quint8) override {}
    QString Channel = QStringLiteral("3");
    QString Remark;
};

QByteArray RemarkBytes(const QByteArray& text)
{
    return text.leftJustified(20, '\0', true);
}

class DimmerOwnCodesTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterDimmerFamily();
        CurSubNetID = Sub;
        CurDeviceID = Dev;
    }
    void TearDown() override
    {
        ClearReplyEntries();
        TCommTest::TearDown();
    }
};

TEST_F(DimmerOwnCodesTest, ALevelSetIsConfirmedByTheModuleAsked)
{
    TOwnCodeOutcomes module(RelayType);
    EXPECT_EQ(module.Outcome(Sub, Dev, 0x0032), "marked");
    EXPECT_EQ(module.Outcome(Sub, 21, 0x0032), "routed");
}

TEST_F(DimmerOwnCodesTest, TheOpenLoadOutputTestShowsTheRemarkOfItsChannel)
{
    TOwnCodeOutcomes module(RelayType);
    auto view = std::make_unique<TFakeViewLoadPst>();
    const QByteArray payload = QByteArray(1, '\x03') + RemarkBytes("Lamp");
    EXPECT_EQ(module.Outcome(Sub, Dev, 0xF00F, payload), "marked+routed") << "the family's entry sees it too";
    EXPECT_EQ(view->Remark, QStringLiteral("Lamp"));
    EXPECT_EQ(QueReplyChnsNo, 3);

    view->Remark.clear();
    EXPECT_EQ(module.Outcome(Sub, Dev, 0xF00F, QByteArray(1, '\x04') + RemarkBytes("Fan")), "marked+routed");
    EXPECT_TRUE(view->Remark.isEmpty()) << "another channel's remark";
    EXPECT_EQ(QueReplyChnsNo, 4);
    EXPECT_EQ(module.Outcome(Sub, 21, 0xF00F, payload), "routed");
    EXPECT_EQ(module.Outcome(Sub, Dev, 0xF011), "marked") << "the remark write";
    EXPECT_EQ(module.Outcome(Sub, 21, 0xF011), "routed");

    view->Channel = QStringLiteral("0");
    EXPECT_EQ(module.Outcome(Sub, Dev, 0xF00F, payload), "ignored") << "no channel from 1 to 255 chosen";
    EXPECT_TRUE(view->Remark.isEmpty());

    view.reset();
    EXPECT_EQ(module.Outcome(Sub, Dev, 0xF00F, payload), "routed") << "while the window is closed";
    EXPECT_EQ(module.Outcome(Sub, Dev, 0xF011), "routed");
}

} // namespace

} // namespace test_DimmerOwnCodes
