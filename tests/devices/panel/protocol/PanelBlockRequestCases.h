/*
 * Lists the panel requests as a table of cases, each tying a call to the frame it puts on the bus
 * and to what the reply leaves in globals, working tables or the window. PanelBlockCases joins the
 * settings cases and the HVAC cases, to be sent in order to the devices AddSimPanels creates. The
 * order matters: a read expects the bytes of the last write before it, and some writes use globals
 * filled by an earlier case. PanelOptionBuf and PanelPageFlags serve more than one block, so a
 * Check has to run before later cases are sent. ExpectPanelRequestFrame compares a captured frame
 * with its case.
 */
#pragma once
// Every request of the panel's settings blocks and HVAC page, each with the frame it must send to a simulated
// panel (or the DMX input module) and what the reply entry must have stored once the device answered. Writes
// come before the reads of the same block, so the table writes each block and reads it back; the payload
// lengths that depend on the device type are cases of their own. The same table runs in this process (fake
// clock) and over the real UDP way.

#include "tests/devices/panel/protocol/PanelTestSupport.h"
#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanTransportState.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "ui/forms/zanForm.h"

#include <QLineEdit>
#include <array>
#include <functional>
#include <vector>

// The calls sit inside functions, so building the table sends nothing and changes no global; that
// happens when the case's turn comes.
struct TPanelBlockCase {
    const char* Name;
    // Also prepares the globals that the request reads or its reply fills, where a case needs
    // that, and returns what the request function returned.
    std::function<bool()> Send;
    quint8 DeviceID;   // the target on sub-net 1
    quint16 Op;
    // The bytes after the frame's header, in sending order; empty for a request without arguments.
    QByteArray Payload;
    // Left empty where there is nothing stored to check. Calling an empty std::function throws, so
    // test it before the call.
    std::function<void()> Check{};   // what the reply entry stored
};

// fromHex skips characters that are not hexadecimal digits, so the blanks in "50 14 01 012C" only
// group the bytes for the reader.
inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// The simulated devices of the table: the panels and the module of PanelTestSupport.h that the simulator knows.
inline void AddSimPanels(TSimBus& bus)
{
    RegisterSimPanelKinds();
    // The type given here is the device's own. The types passed to requests in the table, such as
    // 59 or 87, only shape the payload, which is why one simulated panel can take the cases of
    // many types.
    for (quint8 panel : {LedPanel, HotelPanel, HVACPanel, DMXInput})
        bus.AddDevice(1, panel, TypeOfTestPanel(panel));
}

// The panel window as far as the LED block's remote addresses show in it (context 1750).
class TRemoteAddrWindow final : public TZanFormOf<QWidget> {
public:
    // The form name and the object names editRemoteAddr1 to editRemoteAddr4 stand in for the real
    // window. Nothing in this class sets the texts; they are expected to come from the reply to
    // ReadPanelLEDLevel. The edits are children of the window, which deletes them.
    TRemoteAddrWindow() : TZanFormOf<QWidget>(nullptr, QStringLiteral("frmPanel"))
    {
        for (int i = 0; i < 4; ++i) {
            Edits[std::size_t(i)] = new QLineEdit(this);
            Edits[std::size_t(i)]->setObjectName(QStringLiteral("editRemoteAddr%1").arg(i + 1));
        }
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const QLineEdit* edit : Edits)
            texts << edit->text();
        return texts;
    }
    std::array<QLineEdit*, 4> Edits{};
};

// Bytes 0..n-1 of a buffer, as hexadecimal text for readable failures.
template <typename TBuffer>
std::string HexOf(const TBuffer& buffer, std::size_t from, std::size_t count)
{
    // Reads through operator[] with the index as given, so it also serves arrays that count from
    // 1; `from` is then the array's own first index. The range must lie within the buffer, since
    // its size is not checked here.
    QByteArray bytes;
    for (std::size_t i = from; i < from + count; ++i)
        bytes.append(char(buffer[i]));
    return bytes.toHex(' ').toStdString();
}

// Reads one integer the DMX replies stored for the module. With keyIndex 0 no KeyIndex condition
// is added, which suits tmpDevice; channels 1 to 8 pick their row of tmpKey.
inline int DMXInputValue(const char* column, const char* table, int keyIndex = 0)
{
    const QString where = keyIndex ? QStringLiteral(" and KeyIndex=%1").arg(keyIndex) : QString();
    // The column is renamed V so that one field name serves every query. The row is tied to the
    // module through its DIndex, looked up by device number alone.
    return GetIntFrmSQL(QStringLiteral("select %1 as V from %2 where DIndex=(select DIndex from tmpDevice where "
                                       "DeviceID=%3)%4")
                            .arg(QLatin1String(column), QLatin1String(table))
                            .arg(int(DMXInput))
                            .arg(where),
                        QStringLiteral("V"));
}

// The window is captured by reference, so it must outlive the returned cases. Where a block is
// written more than once, the last write is the one read back: the six bytes of type 77 come after
// the seven of type 87, so the seventh page flag must read 00 and not 07.
inline std::vector<TPanelBlockCase> PanelSettingsCases(const TRemoteAddrWindow& window)
{
    // The start address 300 as 01 2C, high byte first, followed by eight thresholds. The cases
    // copy the block with [=], because this local is gone by the time they run.
    const QByteArray dmxBlock = Hex("012C 00 64 63 0A 0B 0C 0D 0E");
    // Type 83 has its own lamp layout: from 1, 2, 3, 9 it sends 01 02 00 14 03, with the third
    // value at the end and the 9 left out. In the room number the outer spaces are trimmed, "12"
    // takes two bytes and the first Chinese character two more (D6 D0). The second character would
    // need two bytes where one is left, so a blank (20) fills the field.
    return {
        // ---- LED block: levels, key lock and four remote addresses ----
        {"ModifyPanelLEDLevel", [] { return ModifyPanelLEDLevel(1, LedPanel, 80, 20, 1, {300, 2, 3, 0xFFFF}); },
         LedPanel, 0xE012, Hex("50 14 01 012C 0002 0003 FFFF")},
        {"ReadPanelLEDLevel for the remote addresses", [] { return ReadPanelLEDLevel(1, LedPanel, 1750); }, LedPanel,
         0xE010, {}, [&window] {
             EXPECT_EQ(CurContextCode, 1750);
             // The last address was sent as FFFF and must come back unsigned, as 65535.
             EXPECT_EQ(window.Texts(), QStringList({"300", "2", "3", "65535"}));
         }},
        // ---- State and adjust-save buffers: as many bytes as the caller sized them for ----
        {"ModifyPanelStateSet", [] { return ModifyPanelStateSet(1, LedPanel, Hex("010203")); }, LedPanel, 0xE132,
         Hex("010203")},
        {"ReadPanelStateSet",
         [] {
             // The buffer's size sets how many bytes are taken from the reply, so it is sized to
             // the three bytes written just before. The zeros make sure the values found
             // afterwards come from the reply.
             StateSetBuf.assign(3, 0);
             return ReadPanelStateSet(1, LedPanel);
         },
         LedPanel, 0xE130, {}, [] { EXPECT_EQ(StateSetBuf, TByteDynArray({1, 2, 3})); }},
        {"ModifyPanelAdjustSave", [] { return ModifyPanelAdjustSave(1, LedPanel, Hex("0708")); }, LedPanel, 0xE136,
         Hex("0708")},
        {"ReadPanelAdjustSave of type 59 sends its value",
         [] {
             // Two bytes match the 07 08 written before. Type 59 sends the last argument, 2, as
             // its payload; the type 172 case that follows still sends the request, but with an
             // empty payload.
             AdjustSaveBuf.assign(2, 0);
             return ReadPanelAdjustSave(1, LedPanel, 59, 2);
         },
         LedPanel, 0xE134, Hex("02"), [] { EXPECT_EQ(AdjustSaveBuf, TByteDynArray({7, 8})); }},
        {"ReadPanelAdjustSave of other types sends nothing", [] { return ReadPanelAdjustSave(1, LedPanel, 172, 2); },
         LedPanel, 0xE134, {}},
        // ---- Pages shown: 7 values for 87 and 149, 6 for others ----
        {"savePageShowInfo of type 87", [] { return savePageShowInfo(1, LedPanel, Hex("01020304050607"), 87); },
         LedPanel, 0xE12E, Hex("01020304050607")},
        {"savePageShowInfo of type 77", [] { return savePageShowInfo(1, LedPanel, Hex("01020304050607"), 77); },
         LedPanel, 0xE12E, Hex("010203040506")},
        {"ReadPageShowInfo", [] { return ReadPageShowInfo(1, LedPanel); }, LedPanel, 0xE12C, {},
         [] { EXPECT_EQ(HexOf(PanelPageFlags, 1, 7), "01 02 03 04 05 06 00"); }},
        // ---- Lamp delay and menu pages ----
        {"ModifyLampDelayOfCondition of type 83 drops D",
         [] { return ModifyLampDelayOfCondition(1, LedPanel, 1, 2, 3, 9, 83); }, LedPanel, 0xE13A, Hex("0102001403")},
        {"ModifyLampDelayOfCondition", [] { return ModifyLampDelayOfCondition(1, LedPanel, 1, 2, 3, 4, 172); },
         LedPanel, 0xE13A, Hex("01020304")},
        {"ReadLampDelayOfCondition mode 0", [] { return ReadLampDelayOfCondition(1, LedPanel, 0); }, LedPanel, 0xE138,
         {}, [] { EXPECT_EQ(HexOf(PanelLampBytes, 1, 4), "01 02 03 04"); }},
        {"ModifyLampDelayOfConditionMulti sends five bytes",
         [] { return ModifyLampDelayOfConditionMulti(1, LedPanel, Hex("0B0C0D0E0F10")); }, LedPanel, 0x1920,
         Hex("0B0C0D0E0F")},
        {"ReadLampDelayOfCondition mode 1", [] { return ReadLampDelayOfCondition(1, LedPanel, 1); }, LedPanel, 0x191E,
         {}, [] { EXPECT_EQ(HexOf(PanelPageFlags, 1, 5), "0b 0c 0d 0e 0f"); }},
        // ---- Room number and hotel card: bus text in 5 bytes, never half a character ----
        {"ReadModifyRoomNumber mode 1",
         [] { return ReadModifyRoomNumber(1, HotelPanel, 1, QStringLiteral(" 12\u4E2D\u6587 ")); }, HotelPanel, 0xE482,
         Hex("3132D6D020")},
        {"ReadModifyRoomNumber mode 0", [] { return ReadModifyRoomNumber(1, HotelPanel, 0, {}); }, HotelPanel, 0xE480,
         {}, [] { EXPECT_EQ(HexOf(RecBuf, 9, 5), "31 32 d6 d0 20"); }},
        {"ReadModifyHotelCardInfo mode 1",
         [] { return ReadModifyHotelCardInfo(1, HotelPanel, 1, 3, QStringLiteral("A1")); }, HotelPanel, 0xE488,
         Hex("03 4131202020")},
        {"ReadModifyHotelCardInfo mode 0", [] { return ReadModifyHotelCardInfo(1, HotelPanel, 0, 0, {}); },
         HotelPanel, 0xE486, {}, [] { EXPECT_EQ(HexOf(RecBuf, 9, 6), "03 41 31 20 20 20"); }},
        {"SendHotelCard", [] { return SendHotelCard(1, HotelPanel); }, HotelPanel, 0xE484, {}},
        // ---- Music page ----
        {"saveMusicPanel", [] { return saveMusicPanel(1, LedPanel, 1, 2, 3, 4); }, LedPanel, 0x190D, Hex("01020304")},
        {"ReadInfoOfMusicPanel", [] { return ReadInfoOfMusicPanel(1, LedPanel); }, LedPanel, 0x190B, {},
         [] { EXPECT_EQ(HexOf(PanelOptionBuf, 0, 4), "01 02 03 04"); }},
        // ---- Remote options: the payload by device type ----
        {"ModifyRemoteOption of type 113: option 2 alone",
         [] {
             // Options 2 and 3 are globals, set here once and used by the remote option writes
             // below; option 1 is the argument 5. So type 113 sends 07, type 59 sends 00 07, type
             // 79 sends 05 07, type 172 sends 05 and type 86 sends 05 07 08. Moving this case down
             // would change what the others send.
             RemoteOption2 = 7;
             RemoteOption3 = 8;
             return ModifyRemoteOption(1, LedPanel, 5, 113);
         },
         LedPanel, 0xE0E2, Hex("07")},
        {"ModifyRemoteOption of type 59", [] { return ModifyRemoteOption(1, LedPanel, 5, 59); }, LedPanel, 0xE0E2,
         Hex("0007")},
        {"ModifyRemoteOption of type 79", [] { return ModifyRemoteOption(1, LedPanel, 5, 79); }, LedPanel, 0xE0E2,
         Hex("0507")},
        {"ModifyRemoteOption of type 270", [] { return ModifyRemoteOption(1, LedPanel, 5, 270); }, LedPanel, 0xE0E2,
         Hex("0507")},
        {"ModifyRemoteOption of type 286", [] { return ModifyRemoteOption(1, LedPanel, 5, 286); }, LedPanel, 0xE0E2,
         Hex("0507")},
        {"ModifyRemoteOption of type 172", [] { return ModifyRemoteOption(1, LedPanel, 5, 172); }, LedPanel, 0xE0E2,
         Hex("05")},
        {"ModifyRemoteOption of type 86", [] { return ModifyRemoteOption(1, LedPanel, 5, 86); }, LedPanel, 0xE0E2,
         Hex("050708")},
        {"ReadRemoteOption",
         [] {
             // Cleared so that the values must come from the reply. The read expects all three
             // options, so the type 86 write, which sends all three, has to stay the last one
             // before it.
             RemoteOption1 = RemoteOption2 = RemoteOption3 = 0;
             return ReadRemoteOption(1, LedPanel);
         },
         LedPanel, 0xE0E0, {},
         [] { EXPECT_EQ(HexOf(std::array{RemoteOption1, RemoteOption2, RemoteOption3}, 0, 3), "05 07 08"); }},
        // ---- DMX input module: start address and thresholds into the working tables ----
        {"ModifyDMXStartAddr", [=] { return ModifyDMXStartAddr(1, DMXInput, dmxBlock); }, DMXInput, 0xEFF6, dmxBlock},
        {"ReadDMXStartAddr", [] { return ReadDMXStartAddr(1, DMXInput, 450); }, DMXInput, 0xEFF4, {}, [] {
             EXPECT_EQ(DMXInputValue("DMXChannelStartAddr", "tmpDevice"), 300);
             // The reply must also set the updated mark, here for the start address and in the
             // loop for each channel's threshold.
             EXPECT_EQ(DMXInputValue("IsHadUpdatedChannelStartAddr", "tmpDevice"), 1);
             // The thresholds sent were 00 64 63 0A to 0E, that is 0, 100, 99 and 10 to 14. Both 0
             // and 100 are stored as 50, while 99 and the others are kept as sent.
             const int expected[] = {50, 50, 99, 10, 11, 12, 13, 14};
             for (int channel = 1; channel <= 8; ++channel) {
                 EXPECT_EQ(DMXInputValue("TarryValue", "tmpKey", channel), expected[channel - 1]) << channel;
                 EXPECT_EQ(DMXInputValue("IsHadUpdatedTarryValue", "tmpKey", channel), 1) << channel;
             }
         }},
    };
}

inline std::vector<TPanelBlockCase> PanelAirCases()
{
    // The leading AA must not reach the bus, as sending starts at index 1: type 77 sends ten
    // bytes, up to 0A, and type 87 eleven, up to 0B. The reply is stored from index 2 of
    // PanelAirOptions, because index 1 holds the temperature type.
    const QByteArray options = Hex("AA 0102030405060708090A0B");
    // For each block the longest write comes last, so the read after it can check every byte: type
    // 149 for the base block, 86 for the mode block and power saving, 87 for the control options.
    // Connection 3 is sent with FF but must be stored as 254, and it is found at index 2, because
    // AirConnStates counts from 0 and the connection numbers from 1.
    return {
        // ---- Base block: 4 bytes, 5 for 88, 6 for the long HVAC panels ----
        {"ModifySignINBase of type 100",
         [] {
             // Fills the global that the type 88 and type 149 cases send as well. From the same
             // six values type 100 sends four, type 88 five and type 149 all six.
             AirSignInBase = {1, 2, 3, 4, 5, 6};
             return ModifySignINBase(1, HVACPanel, 100);
         },
         HVACPanel, 0xE0E6, Hex("01020304")},
        {"ModifySignINBase of type 88", [] { return ModifySignINBase(1, HVACPanel, 88); }, HVACPanel, 0xE0E6,
         Hex("0102030405")},
        {"ModifySignINBase of type 149", [] { return ModifySignINBase(1, HVACPanel, 149); }, HVACPanel, 0xE0E6,
         Hex("010203040506")},
        {"ReadSignINBase",
         [] {
             // Cleared before the read, so the six bytes checked cannot be the ones the write
             // cases left in the same global.
             AirSignInBase = {};
             return ReadSignINBase(1, HVACPanel);
         },
         HVACPanel, 0xE0E4, {}, [] { EXPECT_EQ(HexOf(AirSignInBase, 0, 6), "01 02 03 04 05 06"); }},
        // ---- Connection states by number ----
        {"SaveAirSetConn", [] { return SaveAirSetConn(1, HVACPanel, 3, 7, 0xFF, 9); }, HVACPanel, 0xE0EA,
         Hex("0307FF09")},
        {"ReadAirConnState", [] { return ReadAirConnState(1, HVACPanel, 3); }, HVACPanel, 0xE0E8, Hex("03"),
         [] { EXPECT_EQ(AirConnStates[2], (TAirConnState{3, 7, 254, 9, 1})); }},
        {"ReadAirSetConn", [] { return ReadAirSetConn(1, HVACPanel); }, HVACPanel, 0xE0F0, {}},
        // ---- Mode block: 5 bytes, 6 for 79 and its kin, 8 for the long HVAC panels ----
        {"SaveAirSetTem of type 77", [] { return SaveAirSetTem(1, HVACPanel, {1, 2, 3, 4, 5, 6, 7, 8}, 77); },
         HVACPanel, 0xE0EE, Hex("0102030405")},
        {"SaveAirSetTem of type 79", [] { return SaveAirSetTem(1, HVACPanel, {1, 2, 3, 4, 5, 6, 7, 8}, 79); },
         HVACPanel, 0xE0EE, Hex("010203040506")},
        {"SaveAirSetTem of type 88", [] { return SaveAirSetTem(1, HVACPanel, {1, 2, 3, 4, 5, 6, 7, 8}, 88); },
         HVACPanel, 0xE0EE, Hex("010203040506")},
        {"SaveAirSetTem of type 604", [] { return SaveAirSetTem(1, HVACPanel, {1, 2, 3, 4, 5, 6, 7, 8}, 604); },
         HVACPanel, 0xE0EE, Hex("010203040506")},
        {"SaveAirSetTem of type 605", [] { return SaveAirSetTem(1, HVACPanel, {1, 2, 3, 4, 5, 6, 7, 8}, 605); },
         HVACPanel, 0xE0EE, Hex("010203040506")},
        {"SaveAirSetTem of type 86", [] { return SaveAirSetTem(1, HVACPanel, {1, 2, 3, 4, 5, 6, 7, 8}, 86); },
         HVACPanel, 0xE0EE, Hex("0102030405060708")},
        {"ReadAirSetTem", [] { return ReadAirSetTem(1, HVACPanel); }, HVACPanel, 0xE0EC, {},
         [] { EXPECT_EQ(HexOf(AirSignInMode, 0, 10), "01 02 03 04 05 06 07 08 00 00"); }},
        {"SaveAirRouteState", [] { return SaveAirRouteState(1, HVACPanel, 1); }, HVACPanel, 0xE0F2, Hex("01")},
        // ---- Objects by type and order ----
        {"SaveAirObjInfoToDevice",
         [] { return SaveAirObjInfoToDevice(1, HVACPanel, {2, 5, 0x59, 1, 0xFF, {10, 20, 30, 40}}); }, HVACPanel,
         0xE0F6, Hex("02 05 59 01 FF 0A141E28"), [] {
             // This write has a check of its own: both confirm globals must be back at 255 once
             // the request is over.
             EXPECT_EQ(RecConfirmSubNetID, 255) << "cleared again at the end";
             EXPECT_EQ(RecConfirmDeviceID, 255);
         }},
        {"ReadAirObjInfo", [] { return ReadAirObjInfo(1, HVACPanel, 2, 5); }, HVACPanel, 0xE0F4, Hex("0205"), [] {
             EXPECT_EQ(AirObjReplyNo, 2);
             EXPECT_EQ(AirObjReplyNo2, 5);
             // The row holds what was sent in another form: type 0x59 is 89, the bytes 0A 14 1E 28
             // are 10, 20, 30 and 40, and device FF is stored as 254. Asking for a count of
             // exactly 1 also fails if the reply added a second row.
             EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as N from tmpAirObjInfo where Type=2 and "
                                                   "OrderID=5 and SubNetID=1 and DeviceID=254 and ObjType=89 and "
                                                   "Parm1=10 and Parm2=20 and Parm3=30 and Parm4=40"),
                                    QStringLiteral("N")),
                       1);
         }},
        // ---- Board, bitmaps, temperature type, control options, time type ----
        {"SaveBroadAirInfo", [] { return SaveBroadAirInfo(1, HVACPanel, 1, 2, 3); }, HVACPanel, 0xE0FA,
         Hex("010203")},
        {"ReadBroadAirInfo", [] { return ReadBroadAirInfo(1, HVACPanel); }, HVACPanel, 0xE0F8, {},
         [] { EXPECT_EQ(HexOf(AirBoardInfo, 0, 4), "01 02 03 01"); }},
        {"SaveAirBmpDefOrSet sends three bytes", [] { return SaveAirBmpDefOrSet(1, HVACPanel, Hex("01020304")); },
         HVACPanel, 0xE11C, Hex("010203")},
        {"ReadAirBmpDefOrSet", [] { return ReadAirBmpDefOrSet(1, HVACPanel); }, HVACPanel, 0xE11A, {},
         [] { EXPECT_EQ(HexOf(AirBmpState, 1, 3), "01 02 03"); }},
        {"ModifilyAirTemTypeOption", [] { return ModifilyAirTemTypeOption(1, HVACPanel, 1); }, HVACPanel, 0xE122,
         Hex("01")},
        {"ReadAirOptionTemType", [] { return ReadAirOptionTemType(1, HVACPanel); }, HVACPanel, 0xE120, {},
         [] { EXPECT_EQ(PanelAirOptions[1], 1); }},
        {"ModifilyAirControlOption of type 77: data[1..10]",
         [=] { return ModifilyAirControlOption(1, HVACPanel, options, 77); }, HVACPanel, 0xE126,
         Hex("0102030405060708090A")},
        {"ModifilyAirControlOption of type 87: data[1..11]",
         [=] { return ModifilyAirControlOption(1, HVACPanel, options, 87); }, HVACPanel, 0xE126,
         Hex("0102030405060708090A0B")},
        {"ReadAirOptionControl", [] { return ReadAirOptionControl(1, HVACPanel); }, HVACPanel, 0xE124, {},
         [] { EXPECT_EQ(HexOf(PanelAirOptions, 2, 11), "01 02 03 04 05 06 07 08 09 0a 0b"); }},
        {"SaveAirTimeType sends two bytes", [] { return SaveAirTimeType(1, HVACPanel, Hex("010203")); }, HVACPanel,
         0xE12A, Hex("0102")},
        {"ReadAirTimeType", [] { return ReadAirTimeType(1, HVACPanel); }, HVACPanel, 0xE128, {},
         [] { EXPECT_EQ(HexOf(AirTimeType, 0, 2), "01 02"); }},
        // ---- IR options, IR auto control, power saving, temperature sensors ----
        {"ModifyAirControlOptionIR", [] { return ModifyAirControlOptionIR(1, HVACPanel, Hex("010203040506070809")); },
         HVACPanel, 0x1902, Hex("010203040506070809")},
        {"ReadAirOptionTemTypeIR", [] { return ReadAirOptionTemTypeIR(1, HVACPanel); }, HVACPanel, 0x1900, {},
         [] { EXPECT_EQ(HexOf(PanelOptionBuf, 0, 9), "01 02 03 04 05 06 07 08 09"); }},
        {"SetAirIRAutoControl", [] { return SetAirIRAutoControl(1, HVACPanel, 1); }, HVACPanel, 0x1908, Hex("01")},
        {"ReadAirIRAutoControl", [] { return ReadAirIRAutoControl(1, HVACPanel); }, HVACPanel, 0x1906, {},
         [] { EXPECT_EQ(AirIRAutoControl, 1); }},
        {"ModifyAirPowerSave of type 87: the second byte 0", [] { return ModifyAirPowerSave(1, HVACPanel, 1, 2, 87); },
         HVACPanel, 0x1911, Hex("0100")},
        {"ModifyAirPowerSave of type 100: one byte", [] { return ModifyAirPowerSave(1, HVACPanel, 1, 2, 100); },
         HVACPanel, 0x1911, Hex("01")},
        {"ModifyAirPowerSave of type 86", [] { return ModifyAirPowerSave(1, HVACPanel, 1, 2, 86); }, HVACPanel, 0x1911,
         Hex("0102")},
        {"ReadAirPowerSave", [] { return ReadAirPowerSave(1, HVACPanel); }, HVACPanel, 0x190F, {},
         [] { EXPECT_EQ(HexOf(AirPowerSave, 0, 2), "01 02"); }},
        {"ModifyAirTempSensors sends the first 25 bytes",
         [] {
             // AirTempSensors counts from 1, and each entry gets its own index as its value. The
             // payload therefore ends at 0x19, which is 25, and any shift or extra byte shows at
             // once.
             for (std::size_t i = 1; i <= AirTempSensors.size(); ++i)
                 AirTempSensors[i] = quint8(i);
             return ModifyAirTempSensors(1, HVACPanel);
         },
         HVACPanel, 0x1915, Hex("0102030405060708090A0B0C0D0E0F10111213141516171819")},
        {"ReadAirTempSensors",
         [] {
             // EE is not among the values 1 to 25 that were written, so an entry the reply did not
             // touch can be told from one it did.
             AirTempSensors.Fill(0xEE);
             return ReadAirTempSensors(1, HVACPanel);
         },
         HVACPanel, 0x1913, {},
         [] {
             // One entry more than the reply carries is compared, so a copy that runs past the 25
             // bytes is noticed.
             EXPECT_EQ(HexOf(AirTempSensors, 1, 26),
                       "01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17 18 19 ee")
                 << "the 25 bytes read, the rest left alone";
         }},
    };
}

// The window is passed on by reference into the settings cases and has to live as long as the
// table is used.
inline std::vector<TPanelBlockCase> PanelBlockCases(const TRemoteAddrWindow& window)
{
    std::vector<TPanelBlockCase> cases = PanelSettingsCases(window);
    // The settings cases stay in front and the HVAC cases keep their own order. Moving is fine
    // because the temporary vector lives until the loop ends and is not used again.
    for (TPanelBlockCase& c : PanelAirCases())
        cases.push_back(std::move(c));
    return cases;
}

// Checks the request frame (from its length byte on) against the case.
inline void ExpectPanelRequestFrame(const QByteArray& frame, const TPanelBlockCase& c)
{
    const TFrameView view(frame);
    EXPECT_EQ(view.OperationCode(), c.Op);
    // Sub-net 1 is fixed, as the requests in the table are all sent there; only the device number
    // varies.
    EXPECT_EQ(view.TargetSubNetID(), 1);
    EXPECT_EQ(view.TargetDeviceID(), c.DeviceID);
    // Both sides are turned into hexadecimal text, so a failure prints readable bytes, and a
    // payload that is too long or too short fails as well as one with a wrong value.
    EXPECT_EQ(PayloadOf(view).toHex(' ').toStdString(), c.Payload.toHex(' ').toStdString());
}
