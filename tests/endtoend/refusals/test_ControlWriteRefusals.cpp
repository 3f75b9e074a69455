// The writes of the logic, security, IR and converter families and the main window's own device writes
// against a device that refuses whatever it is asked: each must end as failed on that one answer, at once.
#include "tests/endtoend/refusals/WriteRefusalsFixture.h"
#include "comm/requests/zanKeyRemarkRequests.h"
#include "comm/requests/zanMACRequests.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "comm/requests/zanSharedClockRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueWarn.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/remote/protocol/unitUDPSentconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRGroupRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/ammeter/zanAmmeterTimerRequests.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"

#include <QDate>

namespace test_ControlWriteRefusals {

namespace {

using namespace write_refusals;

constexpr quint16 Logic = 60051, Meter = 60019, GPRS = 60033;

TEST_F(WriteRefusalsTest, LogicWritesEndOnTheFirstRefusal)
{
    ExpectEachEndsOnTheRefusal({
        {"logic", "ModifyLogicSunriseAndSunDown", Logic,
         [] { return ModifyLogicSunriseAndSunDown(Sub, Dev, 22, 30, 114, 10, 8, 0); }},
        {"logic", "ModifyLogicHolidayDate", Logic,
         [] { return ModifyLogicHolidayDate(Sub, Dev, 1, TLogicHolidayDates{.Valid = 1}); }},
        {"logic", "ModifyLogicHolidayMode", Logic, [] { return ModifyLogicHolidayMode(Sub, Dev, 1, 1, 2, 3); }},
        {"logic", "ModifyLogicHolidayRemark", Logic,
         [] { return ModifyLogicHolidayRemark(Sub, Dev, 1, QStringLiteral("Holiday")); }},
        {"logic", "ModifyLogicUVSwitchRemark", Logic,
         [] { return ModifyLogicUVSwitchRemark(Sub, Dev, 1, 0, QStringLiteral("Switch"), 1); }},
        {"logic", "SaveObjCount", Logic, [] { return SaveObjCount(Sub, Dev, 1, 0, 0, 1); }},
        {"logic", "ModifilyRemark", Logic, [] { return ModifilyRemark(Sub, Dev, 1, 0, QStringLiteral("Object")); }},
        {"logic", "ModifyLogicTablePart", Logic,
         [] {
             TLogicImageFor1102 block{};
             block.LogicNO = 1;
             block.LogicTableNo = 1;
             return ModifyLogicTablePart(Sub, Dev, block, Logic);
         }},
        {"logic", "ModiflyLogicTableRemark", Logic,
         [] { return ModiflyLogicTableRemark(Sub, Dev, 1, 1, QStringLiteral("Block")); }},
        {"logic", "ModifyLogicNORemark", Logic, [] { return ModifyLogicNORemark(Sub, Dev, 1, QStringLiteral("No")); }},
    });
}

TEST_F(WriteRefusalsTest, SecurityModuleWritesEndOnTheFirstRefusal)
{
    ExpectEachEndsOnTheRefusal({
        {"security", "ModifySecurityDA06", Security, [] { return ModifySecurityDA06(Sub, Dev, 1, 8, 0, 18, 0); }},
        {"security", "ModifySecurity0108", Security,
         [] { return ModifySecurity0108(Sub, Dev, 1, TBytes<37>{}, false); }},
        {"security", "ModifySecurity0114", Security, [] { return ModifySecurity0114(Sub, Dev, TBytes<8>{}); }},
        {"security", "ModifySecurity011C", Security, [] { return ModifySecurity011C(Sub, Dev, TBytes<10>{}); }},
        {"security", "ModifySecurity0122", Security, [] { return ModifySecurity0122(Sub, Dev, 1, TBytes<10>{}); }},
        {"security", "ModifySecurity014E", Security,
         [] { return ModifySecurity014E(Sub, Dev, 1, QStringLiteral("Area")); }},
        {"security", "WriteGPRSSendMessage", Security,
         [] {
             // The message times as the open module window holds them.
             for (TAutoStruct& slot : SecurityModeTimes) {
                 slot.FirstText = QStringLiteral("8:00");
                 slot.SecondText = QStringLiteral("18:30");
             }
             return WriteGPRSSendMessage(Sub, Dev, 1, 0);
         }},
        {"security", "SendNewSecurityBypass", Security,
         [] { return SendNewSecurityBypass(Sub, Dev, QByteArray("\x01\x00\x01", 3), QStringLiteral("Bypass")); }},
    });
}

// The newer modules' pages write each record through one request of the record's code and length.
TEST_F(WriteRefusalsTest, NewerSecurityModuleWritesEndOnTheFirstRefusal)
{
    struct TRecordWrite {
        const char* name;
        quint16 op;
    };
    const TRecordWrite writes[] = {
        {"area settings 0x024A", 0x024A},   {"area delays 0x0252", 0x0252},   {"dial delay 0x0256", 0x0256},
        {"GPRS dialling 0x025A", 0x025A},   {"messages 0x025E", 0x025E},      {"leave option 0x0266", 0x0266},
        {"vacation period 0x0114", 0x0114},
    };
    std::vector<TWriteRow> rows;
    for (const TRecordWrite& write : writes)
        rows.push_back({"security", write.name, Security, [op = write.op] {
                            QByteArray record(NewSecurityPayloadLength(op), '\0');
                            record[0] = 1;   // the area
                            return SendNewSecurityOperation(Sub, Dev, op, record, QString(), QStringLiteral("Area"));
                        }});
    ExpectEachEndsOnTheRefusal(rows);
}

TEST_F(WriteRefusalsTest, MeterAndGPRSWritesEndOnTheFirstRefusal)
{
    const QString timeOut = QStringLiteral("Time out");
    ExpectEachEndsOnTheRefusal({
        // (The power calibrations 0xD914 and 0xD918 are answered with the adjusted value alone, which may hold
        // any byte: there is no refusal to tell.)
        {"security", "ModifyAmmeterVoltageRange", Meter,
         [] { return ModifyAmmeterVoltageRange(Sub, Dev, 0, true, 180, 250); }, -1, 1},
        {"security", "ModifyAmmeterTimer", Meter, [] { return ModifyAmmeterTimer(Sub, Dev, 1, 2); }},
        {"security", "ReadOrModifyAmmeterPeriod, the write", Meter,
         [] {
             AmmeterPeriods.assign(2, TAmmeterPeriod{1, 8, 0, 18, 0, 1, 0});   // the periods the window holds
             return ReadOrModifyAmmeterPeriod(Sub, Dev, 1, 1);
         }},
        {"security", "ModifyGPRSSimpleControl", GPRS,
         [&] { return ModifyGPRSSimpleControl(Sub, Dev, QByteArray(438, '\0'), timeOut); }},
        {"security", "ModifyGPRSSimpleQuery", GPRS,
         [&] { return ModifyGPRSSimpleQuery(Sub, Dev, QByteArray(448, '\0'), timeOut); }},
        {"security", "ModifyGPRSMessageCentre", GPRS,
         [&] { return ModifyGPRSMessageCentre(Sub, Dev, QStringLiteral("13800"), timeOut); }},
        {"security", "ModifyGPRSDateTime", GPRS,
         [&] { return ModifyGPRSDateTime(Sub, Dev, QDate(2026, 12, 15), 12, 30, 0, timeOut); }},
        // (A report part's write 0xC062 is answered with the part it took and no status.)
        {"security", "ModifyGPRSTransferNumbers", GPRS,
         [] { return ModifyGPRSTransferNumbers(Sub, Dev, QByteArray()); }},
        {"security", "ModifyGPRSTempNumbers", GPRS,
         [&] { return ModifyGPRSTempNumbers(Sub, Dev, QByteArray(), timeOut); }},
    });
}

TEST_F(WriteRefusalsTest, IRWritesEndOnTheFirstRefusal)
{
    ExpectEachEndsOnTheRefusal({
        {"remote", "ModifyMoveSensorSensitivity", Remote,
         [] { return ModifyMoveSensorSensitivity(Sub, Dev, QStringLiteral("50")); }},
        // (The move-sensing delay 0xD80C is answered with the delay the sensor now keeps, any two bytes: there is
        // no refusal to tell.)
        {"remote", "ModifyRemote305Condition", Remote,
         [] { return ModifyRemote305Condition(Sub, Dev, true, 0, 1, QByteArray(6, '\0')); }, -1, 2},
        {"remote", "ModifyDeviceRemarkDB36", Remote,
         [] { return ModifyDeviceRemarkDB36(Sub, Dev, 1, QStringLiteral("Item")); }},
        {"remote", "Remote305InTotalDB04", Remote, [] { return Remote305InTotalDB04(Sub, Dev, QByteArray(9, '\1')); },
         -1, 1},
        {"remote", "ModifyRemoteKeyRemark", Remote,
         [] { return ModifyRemoteKeyRemark(Sub, Dev, Remote, 1, 0, QStringLiteral("Key")); }},
        {"remote", "AddNewRemoteKey", Remote, [] { return AddNewRemoteKey(Sub, Dev, Remote, 1, 2); }},
        // The device's reason (3: no room) is a number that may equal the key asked for.
        {"remote", "AddNewRemoteKey, refused for key 3 with reason 3", Remote,
         [] { return AddNewRemoteKey(Sub, Dev, Remote, 3, 2); }, -1, 0, QByteArray(1, '\3')},
        {"remote", "SendPackToRemote", Remote, [] { return SendPackToRemote(Sub, Dev, Remote, QByteArray(16, '\1')); }},
        {"remote", "DeleteRemoteKeyD9E0", Remote, [] { return DeleteRemoteKeyD9E0(Sub, Dev, Remote); }},
        {"remote", "ModifyRemoteRemark", Remote,
         [] { return ModifyRemoteRemark(Sub, Dev, 1, QStringLiteral("Remote"), Remote); }, -1, 1},
        {"remote", "ModifilyRemoteEditGroupTime", Remote, [] { return ModifilyRemoteEditGroupTime(Sub, Dev, 0, 5); },
         -1, 0, {}, 1},
        {"remote", "ModifilyRemoteEditGroup", Remote, [] { return ModifilyRemoteEditGroup(Sub, Dev, 1, 2, 3); }},
        {"remote", "SendRemoteEditGroup", Remote, [] { return SendRemoteEditGroup(Sub, Dev, 1, 2, 3, 4); }},
        // The ultrasonic sensor's key modes, written by the IR mode dialog. (The IR sender page's switch write
        // 0xE01C is answered with the switch's number and state, which hold no status to refuse with.)
        {"remote", "ultrasonic key modes 0x1674", 308,
         [] { return SendAndWaitReply(Sub, Dev, QByteArray(40, '\1'), 40, 0x1674, false, {}, {}, 0); }},
    });
}

TEST_F(WriteRefusalsTest, MainWindowDeviceWritesEndOnTheFirstRefusal)
{
    const TMACBytes mac{1, 2, 3, 4, 5, 6, 7, 8};
    ExpectEachEndsOnTheRefusal({
        {"main", "ModifyDeviceRemark", Dimmer, [] { return ModifyDeviceRemark(Sub, Dev, QStringLiteral("Hall")); }},
        {"main", "SaveDeviceRemark", Dimmer, [] { return SaveDeviceRemark(Sub, Dev, QStringLiteral("Hall")); }},
        {"main", "ModifyDeviceMAC", Dimmer, [&] { return ModifyDeviceMAC(Sub, Dev, mac); }},
        {"main", "ModifyNetInfo", Dimmer, [] { return ModifyNetInfo(Sub, Dev, TNetInfoBytes{}, 6000, false, 0, 0); }},
        {"main", "ModifyPanelKeyRemark", Panel,
         [] { return ModifyPanelKeyRemark(Sub, Dev, 1, 0, false, QStringLiteral("Key")); }, -1, 0, {}, 1},
        {"main", "ModifyRemote305KeyRemark", Remote,
         [] { return ModifyRemote305KeyRemark(Sub, Dev, 0, QStringLiteral("Key")); }, -1, 0, {}, 1},
        {"main", "ModifyLogicTimer", Logic, [] { return ModifyLogicTimer(Sub, Dev, 26, 12, 15, 12, 30, 0, 3, 0); }},
        {"main", "ModifyLogicTimer, a meter's clock", Meter,
         [] { return ModifyLogicTimer(Sub, Dev, 26, 12, 15, 12, 30, 0, 3, 1); }},
    });
}

// The control-target editor writes the multi-function and ultrasonic sensors' targets itself, one record a row
// (block, target number, the target's seven bytes), rather than through a family's registered write.
TEST_F(WriteRefusalsTest, TargetEditorRecordWritesEndOnTheFirstRefusal)
{
    const QByteArray record("\x01\x01\x59\x01\x1e\x01\x64\x00\x00", 9);
    const QString caption = QStringLiteral("Targets");
    ExpectEachEndsOnTheRefusal({
        {"targets", "multi-function sensor target 0x1614", 307,
         [&] { return SendAndWaitReply(Sub, Dev, record, int(record.size()), 0x1614, false, caption, caption, 0); }},
        {"targets", "ultrasonic sensor target 0x1656", 308,
         [&] { return SendAndWaitReply(Sub, Dev, record, int(record.size()), 0x1656, false, caption, caption, 0); }},
        {"targets", "ultrasonic sensor key target 0x1678", 308,
         [&] { return SendAndWaitReply(Sub, Dev, record, int(record.size()), 0x1678, false, caption, caption, 0); }},
    });
}

// Two dimmer writes whose answers carry more than a status: the warning settings of a mode come back behind a
// status byte, and the group level write was taken as done on any answer.
TEST_F(WriteRefusalsTest, CircuitWarningAndGroupLevelWritesEndOnTheFirstRefusal)
{
    QByteArray groupLevels(103, '\0');
    groupLevels[1] = char(103);
    groupLevels[2] = char(5);
    ExpectEachEndsOnTheRefusal({
        {"dimmer", "ModifyLoopWarnMode", Dimmer, [] { return ModifyLoopWarnMode(Sub, Dev, 2); }},
        {"dimmer", "Modify96ChannelGroupLevel", Dimmer,
         [&] { return Modify96ChannelGroupLevel(Sub, Dev, groupLevels); }, -1, 0, {}, 1},
        {"dimmer", "Modify96ChannelGroupLevel, the group repeated", Dimmer,
         [&] { return Modify96ChannelGroupLevel(Sub, Dev, groupLevels); }, -1, 1},
    });
}

} // namespace

} // namespace test_ControlWriteRefusals
