// Zone and channel replies: the zone configuration in its three layouts, zone and channel remarks, the
// channel attributes and the wiring table, stored in tmpZone / tmpChns / tmpChnsDistributeTable and shown
// where the context says.
#include "foundation/state/zanTransportState.h"
#include "tests/devices/dimmer/protocol/DimmerDecoderSupport.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/zanDimmerState.h"

namespace test_DimmerZoneChannelReplies {

namespace {

class ZoneChannelReplyTest : public TDimmerDecoderTest {
protected:
    QStringList Zones(quint8 deviceID)
    {
        return Rows(QStringLiteral("select ZoneIndex, QtyChns, IsQueCtrl from tmpZone where DIndex=? order by ZoneIndex"),
                    {DIndexOf(deviceID)});
    }
    QStringList Channels(quint8 deviceID)
    {
        return Rows(QStringLiteral("select ChnsIndex, ZoneIndex, ChnsNO from tmpChns where DIndex=? order by ChnsIndex"),
                    {DIndexOf(deviceID)});
    }
    QStringList Column(quint8 deviceID, const char* column)
    {
        return Rows(QStringLiteral("select %1 from tmpChns where DIndex=? order by ChnsIndex").arg(column),
                    {DIndexOf(deviceID)});
    }
    // The channel page showing zone 1 of the module.
    void ShowZoneOnChannelPage(TFakeQueControl& editor, quint8 deviceID)
    {
        editor.Devices[TQuePage::Channel] = DeviceText(deviceID);
        editor.Zones[TQuePage::Channel] = 1;
    }
};

TEST_F(ZoneChannelReplyTest, ZoneConfigurationLayoutsGiveTheZonesAndTheirChannels)
{
    constexpr quint8 Show240 = 20;
    SaveSearchedDevice(1, Show240, 20, 0, 0, false, QString(), true);
    QByteArray zones512(512, '\0');
    zones512[0] = 2;
    zones512[1] = 1;
    zones512[511] = 2;
    const struct {
        const char* Name;
        quint8 DeviceID;
        QByteArray Frame;
        QStringList Zones;
        QStringList Channels;
    } cases[] = {
        {"old layout: channels of zone 9 and of none are left out", Dimmer12,
         ModuleFrame(Dimmer12, 0x0005, Hex("010A 0000 03  010101 0202 03 09 00 00 00 00 00")),
         {"1|3|1", "2|2|1", "3|1|1"},
         {"1|1|1", "2|1|2", "3|1|3", "4|2|1", "5|2|2", "6|3|1"}},
        {"512 channels, long frame", Show512, LongModuleFrame(Show512, 0x1101, Hex("010C 0000 02") + zones512),
         {"1|1|1", "2|2|1"},
         {"1|2|1", "2|1|1", "512|2|2"}},
        // Zone 1 at positions 1..3, zone 2 at 4..5; position p is byte 11 + p, position 2 holds no channel.
        {"240 channels, zones by position", Show240,
         FrameOf(Show240, 20, 0x0005, Hex("0114 0000 02  01 03  04 05  FF  0A 00 0C C8 C9"), true),
         {"1|2|1", "2|2|1"},
         {"10|1|1", "12|1|2", "200|2|1", "201|2|2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowQueCtrlConfig(Span(c.Frame), 0);
        EXPECT_EQ(Zones(c.DeviceID), c.Zones);
        EXPECT_EQ(Channels(c.DeviceID), c.Channels);
    }
}

TEST_F(ZoneChannelReplyTest, ZoneConfigurationIsStoredAndShownByContext)
{
    const QByteArray threeZones = Hex("010A 0000 03  010101 0202 03 000000000000");
    const QByteArray noZones = Hex("010A 0000 00") + QByteArray(12, '\0');
    const QStringList stored{"1|3|1", "2|2|1", "3|1|1"};

    // The zones as a page was shown them: the count, then "zone|channels" a stored zone.
    const auto shown = [](TFakeQueControl& editor, TQuePage page) {
        QStringList zones;
        const std::optional<TZoneConfigResult>& result = editor.Pages[page].Zones;
        if (!result)
            return zones;
        zones << QString::number(result->Zones);
        for (const TZoneConfigResult::TRow& row : result->Rows)
            zones << row.Zone + '|' + row.Channels;
        return zones;
    };

    // Zone page: stored, counted and listed.
    {
        TFakeQueControl editor(1);
        ShowQueCtrlConfig(Span(ModuleFrame(Dimmer12, 0x0005, threeZones)), 11);
        EXPECT_EQ(Zones(Dimmer12), stored);
        EXPECT_EQ(shown(editor, TQuePage::Zone), (QStringList{"3", "1|3", "2|2", "3|1"}));

        // No zones on the channel page: the count and no zone, the stored zones stay.
        ShowQueCtrlConfig(Span(ModuleFrame(Dimmer12, 0x0005, noZones)), 12);
        EXPECT_EQ(shown(editor, TQuePage::Channel), QStringList{"0"});
        EXPECT_EQ(Zones(Dimmer12), stored);

        // Read twice: one set of rows.
        ShowQueCtrlConfig(Span(ModuleFrame(Dimmer12, 0x0005, threeZones)), 16);
        EXPECT_EQ(shown(editor, TQuePage::Scene).value(0), "3");
        EXPECT_EQ(Zones(Dimmer12), stored);
        EXPECT_EQ(Channels(Dimmer12).size(), 6);

        // The scene page stores a module without zones as it is.
        ShowQueCtrlConfig(Span(ModuleFrame(Dimmer12, 0x0005, noZones)), 16);
        EXPECT_TRUE(Zones(Dimmer12).isEmpty());
        EXPECT_TRUE(Channels(Dimmer12).isEmpty());
    }

    // Without the editor its pages' contexts store nothing; context 1 never does; other contexts store.
    ShowQueCtrlConfig(Span(ModuleFrame(Dimmer12, 0x0005, threeZones)), 11);
    ShowQueCtrlConfig(Span(ModuleFrame(Dimmer12, 0x0005, threeZones)), 1);
    EXPECT_TRUE(Zones(Dimmer12).isEmpty());
    ShowQueCtrlConfig(Span(ModuleFrame(Dimmer12, 0x0005, threeZones)), 0);
    EXPECT_EQ(Zones(Dimmer12), stored);

    // A garbled reply changes nothing: more than 240 zones, or a table cut short (which says so).
    QByteArray tooMany = threeZones;
    tooMany[4] = char(241);
    EXPECT_TRUE(ShowQueCtrlConfig(Span(ModuleFrame(Dimmer12, 0x0005, tooMany)), 0));
    EXPECT_FALSE(ShowQueCtrlConfig(Span(ModuleFrame(Dimmer12, 0x0005, Hex("010A 0000 01 0101"))), 0));
    EXPECT_EQ(Zones(Dimmer12), stored);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

// The DALI module has 64 channels: a reply with zones must carry the zone of each of them. One that stops short (a
// table of 12 channels) is damaged or another module's: the installer is told, the read counts as failed, and
// neither the page nor the working tables change. A module without zones needs no table.
TEST_F(ZoneChannelReplyTest, ZoneConfigurationShorterThanItsTypesTableIsReportedAndChangesNothing)
{
    const auto reply = [](quint8 zones, const QByteArray& zoneOfChannel) {
        return ModuleFrame(DALI, 0x0005, Hex("010D 0000") + char(zones) + zoneOfChannel);
    };
    const QByteArray twelve = Hex("010101010101 020202020202");
    const QByteArray sixtyFour = twelve + QByteArray(52, '\0');
    const QStringList kept{"1|16|1", "2|16|1", "3|32|1"};
    const QString incomplete = QStringLiteral(
        "The zone configuration sent by device 1-13 is incomplete, so its zones were not read. Please read the device "
        "again.");
    const struct {
        const char* Name;
        QByteArray Frame;
        quint16 Context;
        bool Read;
        QStringList Shown;   // the count and "zone|channels" the page was given; none: nothing
        QStringList Stored;
    } cases[] = {
        {"12 of 64 channels, channel page", reply(2, twelve), 12, false, {}, kept},
        {"12 of 64 channels, scene page", reply(2, twelve), 16, false, {}, kept},
        {"12 of 64 channels, backup", reply(2, twelve), 0, false, {}, kept},
        {"63 of 64 channels", reply(2, sixtyFour.chopped(1)), 12, false, {}, kept},
        {"all 64 channels", reply(2, sixtyFour), 12, true, {"2", "1|6", "2|6"}, {"1|6|1", "2|6|1"}},
        {"no zones, no table, channel page", reply(0, {}), 12, true, {"0"}, kept},
        {"no zones, no table, scene page", reply(0, {}), 16, true, {"0"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GiveZones(DALI, 3, QByteArray(16, char(1)) + QByteArray(16, char(2)) + QByteArray(32, char(3)));
        ASSERT_EQ(Zones(DALI), kept);
        TestMessages().Clear();
        TFakeQueControl editor(23);
        const TQuePage page = c.Context == 16 ? TQuePage::Scene : TQuePage::Channel;

        EXPECT_EQ(ShowQueCtrlConfig(Span(c.Frame), c.Context), c.Read);
        QStringList shown;
        if (const std::optional<TZoneConfigResult>& result = editor.Pages[page].Zones) {
            shown << QString::number(result->Zones);
            for (const TZoneConfigResult::TRow& row : result->Rows)
                shown << row.Zone + '|' + row.Channels;
        }
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(Zones(DALI), c.Stored);
        EXPECT_EQ(TestMessages().Messages, c.Read ? QStringList{} : QStringList{incomplete});
    }
}

TEST_F(ZoneChannelReplyTest, ZoneRemarksGoWhereTheContextSays)
{
    GiveZones(Dimmer12, 3, Hex("010101 0202 03 000000000000"));
    const auto remarkFrame = [](quint8 zone, const char* remark) {
        return ModuleFrame(Dimmer12, 0xF00B, QByteArray(1, char(zone)) + QByteArray(remark).leftJustified(20, ' '));
    };
    const auto storedRemarks = [] {
        return Rows("select ZoneIndex, Remark, IsUpdatedRemark from tmpZone where Remark is not null order by ZoneIndex");
    };
    ExpectFrom(Dimmer12);

    // Closed editor: its pages' contexts store nothing.
    Receive(remarkFrame(2, "Hall"), 14);
    EXPECT_TRUE(storedRemarks().isEmpty());

    TFakeQueControl editor(1);
    Receive(remarkFrame(2, " 'Hall' "), 14);
    EXPECT_EQ(editor.Pages[TQuePage::Zone].ZoneRemarks, QStringList{"2-'Hall'"}) << "trimmed, quotes kept";
    Receive(remarkFrame(3, "Stairs"), 13);
    EXPECT_EQ(editor.Pages[TQuePage::Series].ZoneRemarks, QStringList{"3-Stairs"});
    EXPECT_EQ(editor.Pages.size(), 2u) << "each context reaches its own page only";
    Receive(remarkFrame(1, "Bar"), 0);
    Receive(remarkFrame(9, "Nowhere"), 0);
    EXPECT_EQ(storedRemarks(), (QStringList{"1|Bar|1", "2|'Hall'|1", "3|Stairs|1"})) << "zone 9 has no row";

    // A remark cut short is no remark.
    Receive(ModuleFrame(Dimmer12, 0xF00B, Hex("02") + "Cellar"), 14);
    EXPECT_EQ(editor.Pages[TQuePage::Zone].ZoneRemarks, QStringList{"2-'Hall'"});

    // A hidden page is shown nothing; its reply stores all the same.
    editor.Hidden = {TQuePage::Zone};
    Receive(remarkFrame(2, "Lobby"), 14);
    EXPECT_EQ(editor.Pages[TQuePage::Zone].ZoneRemarks, QStringList{"2-'Hall'"});
    EXPECT_EQ(storedRemarks().value(1), "2|Lobby|1");
}

TEST_F(ZoneChannelReplyTest, ChannelRemarksFillTheRowThePageAsked)
{
    GiveZones(Dimmer12, 1, QByteArray(4, char(1)) + QByteArray(8, '\0'));
    const auto remarkOf = [](quint8 deviceID, const QByteArray& channel, const char* remark) {
        ExpectFrom(deviceID);
        RecQueReply(ModuleFrame(deviceID, 0xF00F, channel + QByteArray(remark).leftJustified(20, '\0')), 0xF00F, 0);
    };
    const auto show = [](quint16 context) {
        CurContextCode = context;
        ShowChnsRemark(RecBuf);
    };
    auto editor = std::make_unique<TFakeQueControl>(1);

    remarkOf(Dimmer12, Hex("03"), "Spot");
    editor->ChnsRow = 0;
    show(50);
    EXPECT_EQ(Column(Dimmer12, "Remark"), (QStringList{"", "", "", ""})) << "row 0: not stored";
    editor->ChnsRow = 2;
    show(50);
    EXPECT_EQ(editor->Pages[TQuePage::Channel].ChannelRemarks, QStringList{"2:3|3|Spot"});
    EXPECT_EQ(Rows("select ChnsIndex, Remark, IsHadUpdatedChnsName from tmpChns where Remark<>''"),
              QStringList{"3|Spot|1"});

    // A channel outside the zones gets a row in zone 1.
    remarkOf(Dimmer12, Hex("0B"), "Fan");
    show(0);
    EXPECT_EQ(Rows("select ZoneIndex, Remark from tmpChns where ChnsIndex=11"), QStringList{"1|Fan"});

    // The dialogs' grids: row channel + 1, with that row number.
    TFakeChannelDialog maxLevels("frmEditChnsMaxLevel");
    remarkOf(Dimmer12, Hex("04"), "Wall");
    show(56);
    EXPECT_EQ(maxLevels.Remarks, QStringList{"4|Wall"});

    // Two-byte channel numbers of the 512-channel models.
    remarkOf(Show512, Hex("012C"), "Truss");
    show(0);
    EXPECT_EQ(QueReplyChnsNo, 300);
    EXPECT_EQ(Rows("select Remark from tmpChns where DIndex=? and ChnsIndex=300", {DIndexOf(Show512)}),
              QStringList{"Truss"});

    // The scene page labels the hotel module's channels by kind.
    LanguageType = 1;
    editor.reset();
    TFakeQueControl hotelEditor(1);
    remarkOf(Hotel, Hex("03"), "Bath");
    hotelEditor.ChnsRow = 1;
    show(51);
    EXPECT_EQ(hotelEditor.Pages[TQuePage::Scene].ChannelRemarks, QStringList{"1:3|3-Relay|Bath"});

    // The zone page's channel grid takes the row it asked for; a hidden page is shown nothing, the remark is
    // stored all the same.
    hotelEditor.GridRow = 4;
    show(60);
    EXPECT_EQ(hotelEditor.Pages[TQuePage::Zone].ChannelRemarks, QStringList{"4:3|3-Relay|Bath"});
    remarkOf(Hotel, Hex("03"), "Hall");
    hotelEditor.Hidden = {TQuePage::Zone};
    show(60);
    EXPECT_EQ(hotelEditor.Pages[TQuePage::Zone].ChannelRemarks, QStringList{"4:3|3-Relay|Bath"});
    EXPECT_EQ(Rows("select Remark from tmpChns where DIndex=? and ChnsIndex=3", {DIndexOf(Hotel)}),
              QStringList{"Hall"});
}

TEST_F(ZoneChannelReplyTest, ChannelAttributesAreStoredWithTheirFlagsAndShownInTheirColumn)
{
    GiveZones(Dimmer12, 1, Hex("010101") + QByteArray(9, '\0'));
    const auto rest = [](int count) { return QByteArray(count, '\0'); };
    using TDecoder = void (*)(std::span<const quint8>, quint16);
    const struct {
        const char* Name;
        TDecoder Decoder;
        quint16 Context;
        quint16 Op;
        QByteArray Payload;
        TChnsInfoKind Kind;
        QStringList Shown;
        const char* Stored; // column, flag
        QStringList Values;
    } cases[] = {
        {"maximum levels, at most 100", ShowChnsMaxLevel, 50, 0xF021, Hex("C8 32 64") + rest(9),
         TChnsInfoKind::MaxLevel, {"100", "50", "100"}, "QtyMaxLevel, IsHadUpdatedMaxLevel",
         {"100|1", "50|1", "100|1"}},
        {"upper limits", ShowChnsLimit, 50, 0xF017, Hex("01 0A 14 96") + rest(9), TChnsInfoKind::HighLimit,
         {"10", "20", "100"}, "QtyHighLimit, IsHadUpdatedHighLimit", {"10|1", "20|1", "100|1"}},
        {"fade rates: 0 and above 15 are 15", ShowChnsLimit, 50, 0xF017, Hex("02 00 05 10") + rest(9),
         TChnsInfoKind::FadeRate, {"2.80", "89.45", "2.80"}, "QtyFadeRate, IsHadUpdatedFadeRate",
         {"15|1", "5|1", "15|1"}},
        {"levels on system failure", ShowChnsLimit, 50, 0xF017, Hex("03 65 07 00") + rest(9),
         TChnsInfoKind::SysFail, {"100", "7", "0"}, "QtySysFail, IsHadUpdatedSysFail", {"100|1", "7|1", "0|1"}},
        {"change attributes: any other value is 1", ShowChnsChangeInfo, 66, 0xF089, Hex("0000 05 00 01") + rest(9),
         TChnsInfoKind::ChangeAttribute, {"跳变", "渐变", "跳变"}, "QtyChnsChangeAttribute, IsHadUpdatedChangeAttribute",
         {"1|1", "0|1", "1|1"}},
        {"turn-on delays in seconds", ShowChnsTurnOnDelayTime, 59, 0xF04E, Hex("19 FF 00") + rest(9),
         TChnsInfoKind::TurnOnDelayTime, {"2.5", "25.0", "0.0"}, "QtyTurnOnDelayTime, IsHadUpdatedTurnOnDelayTime",
         {"2.5|1", "25|1", "0|1"}},
        {"power-on delays, at most 60", ShowChnsPowerOnDelayTime, 62, 0xF040, Hex("3D 05 00") + rest(9),
         TChnsInfoKind::PowerOnDelayTime, {"60", "5", "0"}, "QtyPowerOnDelayTime, IsHadUpdatedPowerOnDelayTime",
         {"60|1", "5|1", "0|1"}},
        {"load types without a text of their own", ShowChnsLoadType, 50, 0xF013, Hex("4D 00 58") + rest(9),
         TChnsInfoKind::LoadType, {"未定义负载", "未定义负载", "未定义负载"}, "QtyLoadType, IsHadUpdatedLoadType",
         {"77|1", "0|1", "88|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray frame = ModuleFrame(Dimmer12, c.Op, c.Payload);
        const QString stored = QStringLiteral("select %1 from tmpChns where DIndex=? order by ChnsIndex").arg(c.Stored);
        {
            // Without the editor a display context shows and stores nothing; a frame cut short neither.
            c.Decoder(Span(frame), c.Context);
            EXPECT_NE(Rows(stored, {DIndexOf(Dimmer12)}), c.Values);
            TFakeQueControl editor(1);
            ShowZoneOnChannelPage(editor, Dimmer12);
            c.Decoder(Span(ModuleFrame(Dimmer12, c.Op, c.Payload.left(c.Payload.size() - 1))), c.Context);
            EXPECT_NE(Rows(stored, {DIndexOf(Dimmer12)}), c.Values);
            EXPECT_TRUE(editor.Pages[TQuePage::Channel].Attributes.empty());
        }
        TFakeQueControl editor(1);
        ShowZoneOnChannelPage(editor, Dimmer12);
        c.Decoder(Span(frame), c.Context);
        EXPECT_EQ(editor.Pages[TQuePage::Channel].Attributes[c.Kind].mid(0, 3), c.Shown);
        EXPECT_EQ(Rows(stored, {DIndexOf(Dimmer12)}), c.Values);
    }
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(ZoneChannelReplyTest, LoadTypeDialogShowsTheZoneTheChannelPageShows)
{
    GiveZones(Dimmer12, 1, Hex("010101") + QByteArray(9, '\0'));
    const QByteArray loadTypes = ModuleFrame(Dimmer12, 0xF013, Hex("4D 00 58") + QByteArray(9, '\0'));
    const QString untyped = GetLoadTypeNoteFrmLoadType(0);
    TFakeQueControl editor(1);
    TFakeChannelDialog dialog("frmEditChnsLoadType");

    // Without a zone on the channel page the dialog is shown nothing; the load types are stored all the same.
    ShowChnsLoadType(Span(loadTypes), 54);
    EXPECT_TRUE(dialog.LoadTypes.isEmpty());
    EXPECT_EQ(Column(Dimmer12, "QtyLoadType").mid(0, 3), (QStringList{"77", "0", "88"}));

    ShowZoneOnChannelPage(editor, Dimmer12);
    ShowChnsLoadType(Span(loadTypes), 54);
    EXPECT_EQ(dialog.LoadTypes.mid(0, 3), (QStringList{untyped, untyped, untyped}));
    EXPECT_TRUE(editor.Pages[TQuePage::Channel].Attributes.empty()) << "the dialog's context is not the page's";
}

TEST_F(ZoneChannelReplyTest, LevelsFollowTheModelsRange)
{
    // The 512-channel model keeps 0..255 and shows percent or the raw value.
    QByteArray zones512(512, '\0');
    zones512[0] = 1;
    ShowQueCtrlConfig(Span(LongModuleFrame(Show512, 0x1101, Hex("010C 0000 01") + zones512)), 0);
    TFakeQueControl showEditor(7);
    ShowZoneOnChannelPage(showEditor, Show512);
    const QByteArray maxLevels = LongModuleFrame(Show512, 0x110D, Hex("C8") + QByteArray(511, '\0'));
    ShowChnsMaxLevel(Span(maxLevels), 50);
    EXPECT_EQ(showEditor.Pages[TQuePage::Channel].Attributes[TChnsInfoKind::MaxLevel].value(0), "78");
    ChnsShowStyle = 1;
    ShowChnsMaxLevel(Span(maxLevels), 50);
    EXPECT_EQ(showEditor.Pages[TQuePage::Channel].Attributes[TChnsInfoKind::MaxLevel].value(0), "200");
    EXPECT_EQ(Rows("select QtyMaxLevel from tmpChns where DIndex=?", {DIndexOf(Show512)}), QStringList{"200"});

    // Other contexts store without showing.
    ShowChnsMaxLevel(Span(LongModuleFrame(Show512, 0x110D, Hex("FF") + QByteArray(511, '\0'))), 0);
    EXPECT_EQ(Rows("select QtyMaxLevel from tmpChns where DIndex=?", {DIndexOf(Show512)}), QStringList{"255"});
    EXPECT_EQ(showEditor.Pages[TQuePage::Channel].Attributes[TChnsInfoKind::MaxLevel].value(0), "200");

    // The hotel module has no levels on its relays and its curtain, and delays only on its relays.
    GiveZones(Hotel, 1, QByteArray(9, char(1)));
    TFakeQueControl hotelEditor(1);
    ShowZoneOnChannelPage(hotelEditor, Hotel);
    ShowChnsMaxLevel(Span(ModuleFrame(Hotel, 0xF021, Hex("64 64 64 64 64 64 64 64 64"))), 50);
    EXPECT_EQ(hotelEditor.Pages[TQuePage::Channel].Attributes[TChnsInfoKind::MaxLevel],
              (QStringList{"100", "100", "N/A", "N/A", "N/A", "N/A", "100", "100", "N/A"}));
    // Table 3 of the hotel module: the table number, then channel c at byte c.
    ShowChnsTurnOnDelayTime(Span(ModuleFrame(Hotel, 0xE909, Hex("03 01 02 0A 14 1E 28 07 08 09"))), 59);
    EXPECT_EQ(hotelEditor.Pages[TQuePage::Channel].Attributes[TChnsInfoKind::TurnOnDelayTime],
              (QStringList{"N/A", "N/A", "1.0", "2.0", "3.0", "4.0", "N/A", "N/A", "N/A"}));
    EXPECT_EQ(Rows("select QtyTurnOnDelayTime from tmpChns where DIndex=? order by ChnsIndex", {DIndexOf(Hotel)}),
              (QStringList{"0", "0", "1", "2", "3", "4", "0", "0", "0"}));
}

TEST_F(ZoneChannelReplyTest, WiringTablesByLayout)
{
    TFakeQueControl editor(1);
    TFakeWiringDialog wiring;
    const auto wired = [](quint8 deviceID) {
        return Rows("select DimmerIndex, ChnsIndex from tmpChnsDistributeTable where DIndex=? order by DimmerIndex",
                    {DIndexOf(deviceID)});
    };

    // Old layout: blocks of 64 positions, each block kept beside the others.
    QByteArray block(64, '\0');
    block[0] = 7;
    block[63] = 12;
    ShowChnsDistributeTable(Span(ModuleFrame(Dimmer12, 0xF05A, Hex("01") + block)), 67);
    ShowChnsDistributeTable(Span(ModuleFrame(Dimmer12, 0xF05A, Hex("00") + block)), 67);
    const QStringList rows = wired(Dimmer12);
    ASSERT_EQ(rows.size(), 128);
    EXPECT_EQ(rows.first(), "1|7");
    EXPECT_EQ(rows[64], "65|7");
    EXPECT_EQ(rows.last(), "128|12");
    ShowChnsDistributeTable(Span(ModuleFrame(Dimmer12, 0xF05A, Hex("02") + block)), 0);
    EXPECT_EQ(wired(Dimmer12).size(), 128) << "another context does nothing";

    // DALI: one byte a channel, the table replaced.
    TFakeQueControl daliEditor(23);
    ShowChnsDistributeTable(Span(ModuleFrame(DALI, 0xA013, QByteArray(64, char(3)))), 67);
    ShowChnsDistributeTable(Span(ModuleFrame(DALI, 0xA013, Hex("05") + QByteArray(63, char(4)))), 67);
    EXPECT_EQ(wired(DALI).size(), 64);
    EXPECT_EQ(wired(DALI).first(), "1|5");

    // 512 channels: two bytes a position; the dialog shows its range and nothing is stored. Stored by the
    // backup engine, a channel above 512 is none.
    TFakeQueControl showEditor(7);
    QByteArray table;
    for (int p = 1; p <= 512; ++p)
        table += QueWordBytes(quint16(p == 4 ? 600 : p + 1));
    wiring.From = 3;
    wiring.To = 5;
    const QByteArray reply = LongModuleFrame(Show512, 0x1115, table);
    ShowChnsDistributeTable(Span(reply), 67);
    EXPECT_EQ(wiring.First, 3);
    EXPECT_EQ(wiring.Channels, (std::vector<int>{4, 600, 6}));
    EXPECT_TRUE(wired(Show512).isEmpty());
    EXPECT_TRUE(SaveChnsDistributeTable(1, Show512, Span(reply), 7, 512));
    EXPECT_EQ(wired(Show512).size(), 512);
    EXPECT_EQ(wired(Show512)[3], "4|0");
    EXPECT_FALSE(SaveChnsDistributeTable(1, Show512, Span(reply.left(reply.size() - 3)), 7, 512)) << "cut short";
}

} // namespace

} // namespace test_DimmerZoneChannelReplies
