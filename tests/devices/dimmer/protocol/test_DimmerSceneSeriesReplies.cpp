// Scene and sequence replies: levels and run times of the pending scene, scene remarks, the status of the
// sequence places, sequence modes, steps and remarks, stored in tmpQue / tmpQueBright / tmpSeries / tmpStep
// and shown where the context says.
#include "tests/devices/dimmer/protocol/DimmerDecoderSupport.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"

namespace test_DimmerSceneSeriesReplies {

namespace {

class SceneSeriesReplyTest : public TDimmerDecoderTest {
protected:
    void SetUp() override
    {
        TDimmerDecoderTest::SetUp();
        // Zone 2 of the dimmer holds channels 4 and 5.
        GiveZones(Dimmer12, 2, Hex("010101 0202") + QByteArray(7, '\0'));
    }
    static void Pending(quint8 deviceID, quint8 zone, quint16 scene)
    {
        ExpectFrom(deviceID);
        QueReqZoneNo = zone;
        QueReqQueNo = scene;
    }
    static QStringList Levels(quint8 deviceID, const char* table = "tmpQueBright")
    {
        return Rows(QStringLiteral("select QueIndex, ChnsIndex, QtyBright, IsHadUpdatedQtyBright from %1 "
                                   "where DIndex=? order by QueIndex, ChnsIndex")
                        .arg(table),
                    {DIndexOf(deviceID)});
    }
    static QStringList RunTimes(quint8 deviceID)
    {
        return Rows("select ZoneIndex, QueIndex, QtyRunTimeMinute, QtyRunTimeSecond, QtyRunTimeTenthSecond, "
                    "IsHadUpdatedRunTime from tmpQue where DIndex=? order by ZoneIndex, QueIndex",
                    {DIndexOf(deviceID)});
    }
    static QByteArray SequenceStatus(const QByteArray& payload) { return ModuleFrame(Dimmer12, 0xF068, payload); }
};

TEST_F(SceneSeriesReplyTest, SceneLevelsOfThePendingSceneAreStoredByContext)
{
    // Zone 2, scene 3, run time 65 s, then one level a channel (channels 4 and 5: 0x64 and 0x7F).
    const QByteArray scene = ModuleFrame(Dimmer12, 0x0001, Hex("02 03 0041 0A0B0C 64 7F 00000000000000"));

    Pending(Dimmer12, 2, 4);
    Receive(scene, 94);
    EXPECT_TRUE(Levels(Dimmer12).isEmpty()) << "another scene is pending";

    Pending(Dimmer12, 2, 3);
    Receive(scene, 0);
    EXPECT_TRUE(Levels(Dimmer12).isEmpty()) << "an unlisted context stores nothing";
    Receive(scene, 94);
    EXPECT_EQ(Levels(Dimmer12), (QStringList{"3|4|100|1", "3|5|100|1"})) << "at most 100";
    EXPECT_EQ(QueReplyQueNo, 3);

    // The scene page: the run time in the scene's row (the first scene the page lists is in row 1), stored with
    // the levels; a scene outside the rows shown is refused and the read goes on waiting.
    TFakeQueControl editor(1);
    editor.FirstScene = 2;
    Pending(Dimmer12, 2, 3);
    Receive(scene, 93);
    EXPECT_EQ(editor.Pages[TQuePage::Scene].SceneRunTimes, QStringList{"2:3|1:05"});
    EXPECT_EQ(RunTimes(Dimmer12), QStringList{"2|3|1|5|0|1"});
    editor.FirstScene = 4;
    Pending(Dimmer12, 2, 3);
    Receive(scene, 93);
    EXPECT_EQ(QueReplyQueNo, 0xFFFF);

    // Scene 0 is all off and is echoed as scene 1.
    Pending(Dimmer12, 2, 0);
    Receive(ModuleFrame(Dimmer12, 0x0001, Hex("02 00 0000")), 94);
    EXPECT_EQ(Levels(Dimmer12).mid(0, 2), (QStringList{"0|4|0|1", "0|5|0|1"}));
    EXPECT_EQ(QueReplyQueNo, 1);

    // The scene-level dialog gets its editing copy.
    TFakeChannelDialog levelDialog("frmEditQueBright");
    Pending(Dimmer12, 2, 3);
    Receive(scene, 99);
    EXPECT_EQ(Levels(Dimmer12, "tmpEditQueBright"), (QStringList{"3|4|100|1", "3|5|100|1"}));

    // Levels cut short store nothing.
    Pending(Dimmer12, 2, 7);
    Receive(ModuleFrame(Dimmer12, 0x0001, Hex("02 07 0000 0A0B0C 64")), 94);
    EXPECT_EQ(Rows("select count(*) from tmpQueBright where QueIndex=7"), QStringList{"0"});
}

TEST_F(SceneSeriesReplyTest, HotelLevelsAndShowControllerRunTimes)
{
    GiveZones(Hotel, 1, QByteArray(9, char(1)));
    Pending(Hotel, 1, 5);
    Receive(ModuleFrame(Hotel, 0x0001, Hex("01 05 0000 32 96 64 32 64 00 32 32 03")), 94);
    EXPECT_EQ(Rows("select QtyBright from tmpQueBright where DIndex=? order by ChnsIndex", {DIndexOf(Hotel)}),
              (QStringList{"50", "100", "100", "0", "100", "0", "50", "50", "0"}));

    // Run times in tenths, at most 60:00.0; levels of the 512-channel model up to 255.
    QByteArray zones512(512, '\0');
    zones512[0] = 1;
    ShowQueCtrlConfig(Span(LongModuleFrame(Show512, 0x1101, Hex("010C 0000 01") + zones512)), 0);
    const struct {
        quint16 Scene;
        QByteArray Tenths;
        const char* Stored;
    } runTimes[] = {{300, Hex("8CA1"), "1|300|60|0|0|1"}, {301, Hex("8C9F"), "1|301|59|59|9|1"}};
    for (const auto& c : runTimes) {
        Pending(Show512, 1, c.Scene);
        Receive(LongModuleFrame(Show512, 0x1119, Hex("01") + QueWordBytes(c.Scene) + c.Tenths + Hex("C8")), 310);
        EXPECT_EQ(RunTimes(Show512).last(), c.Stored);
    }
    EXPECT_EQ(Levels(Show512), (QStringList{"300|1|200|1", "301|1|200|1"}));

    // The DALI module keeps the fade time index as its seconds and shows its text.
    TFakeQueControl daliEditor(23);
    daliEditor.FirstScene = 1;
    Pending(DALI, 1, 2);
    Receive(ModuleFrame(DALI, 0x0001, Hex("01 02 00 00")), 93);
    EXPECT_EQ(daliEditor.Pages[TQuePage::Scene].SceneRunTimes, QStringList{"2:2|90.51"});
    EXPECT_EQ(RunTimes(DALI), QStringList{"1|2|0|15|0|1"});
}

TEST_F(SceneSeriesReplyTest, SceneRemarksAreStoredWhereTheyAreShown)
{
    const auto remarkOf = [](quint16 scene) {
        return ModuleFrame(Dimmer12, 0xF025, Hex("02") + char(scene) + QByteArray("Dinner").leftJustified(20, ' '));
    };
    const auto remarks = [] { return Rows("select QueIndex, Remark, IsHadUpdatedQueName, IsQueCtrl from tmpQue"); };

    Pending(Dimmer12, 2, 3);
    Receive(remarkOf(3), 90);
    EXPECT_TRUE(remarks().isEmpty()) << "the scene page is closed";
    Receive(remarkOf(3), 0);
    EXPECT_EQ(remarks(), QStringList{"3|Dinner|1|1"});

    TFakeQueControl editor(1);
    editor.FirstScene = 1;
    editor.GridRow = 4;
    Pending(Dimmer12, 2, 3);
    Receive(remarkOf(3), 90);
    Receive(remarkOf(3), 91);
    EXPECT_EQ(editor.Pages[TQuePage::Scene].SceneRemarks, QStringList{"3:3-Dinner"});
    EXPECT_EQ(editor.Pages[TQuePage::Series].SceneRemarks, QStringList{"4:3-Dinner"});
}

TEST_F(SceneSeriesReplyTest, SequenceStatusBitsAreReadLeastSignificantFirst)
{
    // Ten places: sequences 1, 3 and 10 in use.
    ShowSeriesStatus(Span(SequenceStatus(Hex("01 0A 05 02"))), 0);
    EXPECT_EQ(SeqStatusByte, 10);
    EXPECT_EQ(SeqStatusBytes, (std::vector<quint8>{1, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
    const QStringList stored = Rows("select SeriesIndex, SeriesStatus, SeriesStatusNote, IsQueCtrl from tmpSeries "
                                    "where ZoneIndex=1 order by SeriesIndex");
    ASSERT_EQ(stored.size(), 10);
    EXPECT_EQ(stored[0], "1|1|使用中|1");
    EXPECT_EQ(stored[1], "2|0|空闲|1");
    EXPECT_EQ(stored[9], "10|1|使用中|1");

    // Eight places need one status byte, ten need two.
    SeqStatusByte = 0;
    ShowSeriesStatus(Span(SequenceStatus(Hex("02 08 FF"))), 0);
    EXPECT_EQ(SeqStatusByte, 8);
    ShowSeriesStatus(Span(SequenceStatus(Hex("03 0A FF"))), 0);
    EXPECT_EQ(SeqStatusByte, 8) << "ten places with one status byte are ignored";

    // The sequence page of that zone lists the sequences in use.
    TFakeQueControl editor(1);
    editor.Zones[TQuePage::Series] = 1;
    ShowSeriesStatus(Span(SequenceStatus(Hex("02 0A 05 02"))), 139);
    EXPECT_EQ(editor.SeriesListed, -1) << "another zone";
    ShowSeriesStatus(Span(SequenceStatus(Hex("01 0A 05 02"))), 139);
    EXPECT_EQ(editor.SeriesListed, 10);
    EXPECT_EQ(editor.Pages[TQuePage::Series].SeriesInUse, (std::vector<int>{1, 3, 10}));
    ShowSeriesStatus(Span(SequenceStatus(Hex("01 0A 00 00"))), 139);
    EXPECT_EQ(editor.Pages[TQuePage::Series].SeriesInUse, std::vector<int>{});

    // The add dialog counts them.
    TFakeSeriesCountDialog addDialog("frmAddNewSeries");
    ShowSeriesStatus(Span(SequenceStatus(Hex("01 0A 05 02"))), 140);
    EXPECT_EQ(addDialog.Used, 3);
    EXPECT_EQ(addDialog.Free, 7);
}

TEST_F(SceneSeriesReplyTest, SequenceModesAndStepsByModuleKind)
{
    const auto modes = [] {
        return Rows("select DIndex, SeriesIndex, Mode, QtyTotalStep, QtyRunTimes, SeriesStatus, "
                    "IsHadUpdatedModeAndTotalStep from tmpSeries order by DIndex, SeriesIndex");
    };
    // Zone 1, sequence 2, mode 3, 120 steps, no repeat count.
    ShowSeries(Span(ModuleFrame(Dimmer12, 0x0013, Hex("01 02 03 78 00"))), 0);
    ShowSeries(Span(ModuleFrame(Relay4, 0x0013, Hex("01 02 03 78 05"))), 0);
    const QString endless = GetLanguageText("public", "99829");
    ASSERT_FALSE(endless.isEmpty());
    EXPECT_EQ(modes(), (QStringList{QStringLiteral("%1|2|3|99|%2|1|1").arg(DIndexOf(Dimmer12)).arg(endless),
                                    QStringLiteral("%1|2|3|4|5|1|1").arg(DIndexOf(Relay4))}));

    // A module without sequences of its own stores nothing but still fills the sequence page.
    TFakeQueControl editor(1);
    editor.Zones[TQuePage::Series] = 1;
    editor.GridRow = 2;
    ShowSeries(Span(ModuleFrame(Hotel, 0x0013, Hex("01 02 01 05 01"))), 133);
    EXPECT_EQ(modes().size(), 2);
    EXPECT_EQ(editor.Pages[TQuePage::Series].SeriesModes,
              QStringList{QStringLiteral("2:顺序|1|5|%1").arg(GetSeriesNoteFrmStatus(1))});

    // Steps: scene and interval; relay modules never show 0 seconds; intervals at most 60:00.0.
    TFakeQueControl relayEditor(6);
    ShowStep(Span(ModuleFrame(Dimmer12, 0x0015, Hex("01 02 03 64 8C9F"))), 0);
    ShowStep(Span(ModuleFrame(Relay4, 0x0015, Hex("01 02 03 05 04B0"))), 134);
    ShowStep(Span(ModuleFrame(Show512, 0x0015, Hex("01 02 01 0401 FFFF"))), 0);
    EXPECT_EQ(Rows("select DIndex, StepIndex, QueIndex, QtyIntervalMinute, QtyIntervalSecond, QtyIntervalTenthSecond "
                   "from tmpStep order by DIndex"),
              (QStringList{QStringLiteral("%1|3|0|59|59|9").arg(DIndexOf(Dimmer12)),
                           QStringLiteral("%1|1|0|60|0|0").arg(DIndexOf(Show512))}));
    EXPECT_EQ(relayEditor.Pages[TQuePage::Series].SeriesSteps, QStringList{"3:5|2:01.0"});

    // Remarks: the relay modules keep theirs in the sequence grid only.
    const QByteArray remark = QByteArray("Wave").leftJustified(20, ' ');
    ShowSeriesRemark(Span(ModuleFrame(Dimmer12, 0xF029, Hex("01 02") + remark)), 130);
    relayEditor.GridRow = 2;
    ShowSeriesRemark(Span(ModuleFrame(Relay4, 0xF029, Hex("01 02") + remark)), 130);
    EXPECT_EQ(Rows("select DIndex, Remark, IsHadUpdatedSeriesName from tmpSeries where Remark is not null"),
              QStringList{QStringLiteral("%1|Wave|1").arg(DIndexOf(Dimmer12))});
    EXPECT_EQ(editor.Pages[TQuePage::Series].SeriesRemarks, QStringList{"2:2|Wave"});
    EXPECT_EQ(relayEditor.Pages[TQuePage::Series].SeriesRemarks, QStringList{"2:2|Wave"});
}

TEST_F(SceneSeriesReplyTest, TheZoneThatHoldsTheSequences)
{
    ExpectFrom(Dimmer12);
    Receive(ModuleFrame(Dimmer12, 0x001D, Hex("02")), 0);
    EXPECT_EQ(Rows("select ZoneIndex, IsHadSeriesForKorvex from tmpZone where DIndex=? order by ZoneIndex",
                   {DIndexOf(Dimmer12)}),
              (QStringList{"1|0", "2|1"}));
}

} // namespace

} // namespace test_DimmerSceneSeriesReplies
