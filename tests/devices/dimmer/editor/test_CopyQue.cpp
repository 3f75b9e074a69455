// The standard scene set written into a simulated relay or dimmer module, in both languages: the window lists the
// relay modules and then the dimmer modules found, and sends exactly the table of its set for the chosen one.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dialogs/unitCopyQue.h"

#include <QComboBox>
#include <QPushButton>

namespace test_CopyQue {

namespace {

constexpr quint8 Relay429 = 62;
constexpr quint8 Dimmer6 = 64;    // a 6-channel dimmer with sequences (type 27)
constexpr quint8 Dimmer17 = 65;   // type 17: no sequences

// The parameter is the language number, so each test runs once per language. The modules are put
// in place before the window is created, because it fills its device list at that moment.
class CopyQue : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        OpenLanguageFile(GetParam());
        AddModule(Relay429, 429);
        // The simulated 12-channel dimmer answers for the types the simulator does not keep.
        ASSERT_TRUE(ExecSQL("insert or ignore into defDeviceType(DeviceType,Model,ModelEng,DescribeInChn,"
                            "DescribeInEng,DeviceArea,MaxValue,PicName) values(17,'T17','T17','','',1,6,'')"));
        using TTarget = std::pair<quint8, int>;
        // The module joins the bus as type 7, and only its row in tmpDevice is then changed to the
        // type under test. The model name is looked up to match, which for type 17 relies on the
        // row inserted above.
        for (const auto& [id, type] : {TTarget{Dimmer6, 27}, TTarget{Dimmer17, 17}}) {
            AddModule(id, 7);
            ASSERT_TRUE(ExecSQL("update tmpDevice set DeviceType=?,Model=(select Model from defDeviceType where "
                                "DeviceType=?) where DeviceID=?",
                                {type, type, id}));
        }
        // Zone 1 of the 6-channel dimmer has no sequence yet.
        bus.FindDevice(1, Dimmer6)->Memory[QByteArray("seqcount") + char(1)] = QByteArray(1, '\0');
        window = dynamic_cast<TfrmCopyQue*>(CreateRegisteredForm(QString::fromLatin1(CopyQueFormName)));
        ASSERT_NE(window, nullptr);
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // The language is global, so it is set back to 1 for the tests that follow.
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }

    // Entries start with subnet and device number, such as "1-62-". The closing dash keeps a
    // number from matching a longer one that begins with the same digits. The requests are cleared
    // before the click, so each check afterwards sees this copy alone.
    void CopyTo(quint8 deviceID)
    {
        for (int i = 0; i < window->cboObjDevice->count(); ++i)
            if (window->cboObjDevice->itemText(i).startsWith(QStringLiteral("1-%1-").arg(deviceID)))
                window->cboObjDevice->setCurrentIndex(i);
        bus.Requests.clear();
        window->BitBtn1->click();
    }
    QList<quint16> Ops() const
    {
        QList<quint16> ops;
        for (const QByteArray& frame : bus.Requests)
            ops << TFrameView(frame).OperationCode();
        return ops;
    }
    static QByteArray Times(int n, const char* hex) { return Hex(hex).repeated(n); }

    TfrmCopyQue* window = nullptr;
};

TEST_P(CopyQue, ListsRelaysBeforeDimmers)
{
    QStringList addresses;
    for (int i = 0; i < window->cboObjDevice->count(); ++i)
        addresses << window->cboObjDevice->itemText(i).section('-', 1, 1);
    const qsizetype relay = addresses.indexOf(QString::number(Relay429));
    // A missing relay would give -1 and pass the comparison below, so it is ruled out first. The
    // position also serves as the index in the box, since both lists run in step.
    ASSERT_GE(relay, 0);
    EXPECT_LT(relay, addresses.indexOf(QString::number(Dimmer12)));
    EXPECT_TRUE(window->cboObjDevice->itemText(relay).contains(LanguageType == 0 ? "(备注:" : "(Remark:"));
    // A device found later is not listed by the window created before.
    AddModule(66, 429);
    window->hide();
    window->show();
    EXPECT_EQ(window->cboObjDevice->count(), addresses.size());
}

TEST_P(CopyQue, RelayGetsTwoScenesAndItsDelays)
{
    CopyTo(Relay429);
    // The order matters as much as the content: the two scenes follow the 0x0006 write, and the
    // delays come after them.
    EXPECT_EQ(Ops(), (QList<quint16>{0x0006, 0x0008, 0x0008, 0xF04F, 0xF041}));
    // 3E is 62, the relay's own device number, so this payload depends on the module chosen.
    EXPECT_EQ(bus.PayloadsOf(0x0006), std::vector<QByteArray>{Hex("013E01") + Times(4, "01")});
    // Scene 0 has all four channels at 0 and scene 1 has them at hex 64, which is 100. The delays
    // below rise in tens: 10, 20, 30 and 40.
    EXPECT_EQ(bus.PayloadsOf(0x0008),
              (std::vector<QByteArray>{Hex("01000000") + Times(4, "00"), Hex("01010000") + Times(4, "64")}));
    EXPECT_EQ(bus.PayloadsOf(0xF04F), std::vector<QByteArray>{Hex("0A141E28")});
    EXPECT_EQ(bus.PayloadsOf(0xF041), std::vector<QByteArray>{Times(4, "00")});
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmCopyQue", "00003")});
    EXPECT_EQ(window->windowTitle(), GetLanguageText("frmCopyQue", "00001"));
}

TEST_P(CopyQue, DimmerGetsScenesLimitsAndASequenceThroughThem)
{
    CopyTo(Dimmer6);
    std::vector<QByteArray> scenes{Hex("01000000") + Times(6, "00")};
    // Scene 0 is dark, scenes 1 to 6 each light a single channel at 100, and scene 7 lights all of
    // them. Six channels thus give eight scenes.
    for (int k = 1; k <= 6; ++k) {
        QByteArray levels = Times(6, "00");
        levels[k - 1] = char(100);
        scenes.push_back(Hex("01") + char(k) + Hex("0001") + levels);
    }
    scenes.push_back(Hex("01070003") + Times(6, "64"));
    EXPECT_EQ(bus.PayloadsOf(0x0008), scenes);
    EXPECT_EQ(bus.PayloadsOf(0xF018),
              (std::vector<QByteArray>{Hex("00") + Times(6, "00"), Hex("01") + Times(6, "64")}));
    EXPECT_EQ(bus.PayloadsOf(0xF022), std::vector<QByteArray>{Times(6, "64")});
    // This write appears because the set-up gave zone 1 a sequence count of 0. The dimmer tried
    // next already has sequences and does not get it.
    EXPECT_EQ(bus.PayloadsOf(0xF069), std::vector<QByteArray>{Hex("0101")});
    EXPECT_EQ(bus.PayloadsOf(0x0018), std::vector<QByteArray>{Hex("0101020700")});
    std::vector<QByteArray> steps;
    // Step k calls scene k, so the number stands twice in the payload. The first six steps carry
    // hex 000A, which is 10, and the last one 001E, which is 30.
    for (int k = 1; k <= 7; ++k)
        steps.push_back(Hex("0101") + char(k) + char(k) + (k == 7 ? Hex("001E") : Hex("000A")));
    EXPECT_EQ(bus.PayloadsOf(0x0016), steps);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmCopyQue", "00003")});

    // Zone 1 of the 12-channel dimmer has sequences: sequence 1 is overwritten, none created.
    CopyTo(Dimmer12);
    EXPECT_TRUE(bus.PayloadsOf(0xF069).empty());
    // The counts grow with the channels: twelve single-channel scenes and the full one make 13
    // steps, hex 0D, and the dark scene 0 makes 14 scenes.
    EXPECT_EQ(bus.PayloadsOf(0x0018), std::vector<QByteArray>{Hex("0101020D00")});
    EXPECT_EQ(bus.PayloadsOf(0x0016).size(), 13u);
    EXPECT_EQ(bus.PayloadsOf(0x0008).size(), 14u);

    // Type 17 stops after the maximum levels.
    CopyTo(Dimmer17);
    EXPECT_EQ(Ops().back(), 0xF022);
    EXPECT_EQ(Ops().count(0xF067), 0);
}

TEST_P(CopyQue, StopsAtTheFirstUnansweredWrite)
{
    // The relay answers the first scene and fails from the second on. The delays would come next
    // in the order, so their absence shows that the copy ended there.
    bus.FindDevice(1, Relay429)->FailFrom(0x0008, 2);
    CopyTo(Relay429);
    EXPECT_EQ(Ops().count(0xF04F), 0);
    EXPECT_FALSE(TestMessages().Messages.contains(GetLanguageText("frmCopyQue", "00003")));
    EXPECT_TRUE(window->BitBtn1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CopyQue, ::testing::Values(0, 1));

} // namespace

} // namespace test_CopyQue
