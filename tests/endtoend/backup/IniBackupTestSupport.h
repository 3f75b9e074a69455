#pragma once
// INI backups in tests: simulated 96-channel modules and a dimmer with memory on sub-net 1 in this process (fake
// clock), and the GPRS modules and logic controllers the tests add, configured through the program's own writes,
// and what they keep.

#include "tests/backup/SimBackupTestSupport.h"
#include "backup/zanBackupDevice.h"
#include "backup/zanIniBackup.h"
#include "backup/zanMemoryBackup.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/logic/backup/zanLogicIniBackup.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimGprs.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimMemory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

constexpr quint8 Cabinet851 = 60;   // configured 96-channel module
constexpr quint8 Blank851 = 61;     // blank one of the same type
constexpr quint8 Memory7 = 62;      // dimmer 7 with the simulated memory
constexpr quint8 BlankMemory7 = 63; // another one, its memory zeroed
constexpr quint8 Gprs = 70;         // configured GPRS module
constexpr quint8 BlankGprs = 71;
constexpr quint8 Logic1102 = 72;    // configured logic controllers and blank ones of their types
constexpr quint8 BlankLogic1102 = 73;
constexpr quint8 Logic1106 = 74;
constexpr quint8 BlankLogic1106 = 75;

// A 96-channel module's group record as its level dialog writes it: [0, 103, group, 96 levels, up, down].
inline QByteArray GroupRecord(int group, const QByteArray& levels, int upSeconds, int downSeconds)
{
    QByteArray record = QByteArray(1, char(0)) + char(103) + char(group) + levels.leftJustified(96, char(0), true);
    for (int seconds : {upSeconds, downSeconds})
        record += char(seconds >> 8), record += char(seconds & 0xFF);
    return record;
}

// A 96-channel module configured through the program's own writes: remarks of channels 1, 2 and 48, groups 0, 5
// and 47 with levels and times (group 0 the longest time, 30:00), remarks of groups 0 and 5.
inline void ConfigureCabinet851(quint8 id)
{
    ASSERT_TRUE(ModifyChnsRemark(1, id, 1, QStringLiteral("Stage left"), false));
    ASSERT_TRUE(ModifyChnsRemark(1, id, 2, QStringLiteral("Stage right"), false));
    ASSERT_TRUE(ModifyChnsRemark(1, id, 48, QStringLiteral("Foyer"), false));
    QByteArray ramp;
    for (int i = 0; i < 96; ++i)
        ramp += char(i % 101);
    ASSERT_TRUE(Modify96ChannelGroupRemark(1, id, 0, QStringLiteral("Show")));
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, id, GroupRecord(0, ramp, 1800, 75)));
    ASSERT_TRUE(Modify96ChannelGroupRemark(1, id, 5, QStringLiteral("Half")));
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, id, GroupRecord(5, QByteArray(96, char(50)), 3, 600)));
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, id, GroupRecord(47, QByteArray(10, char(100)), 0, 1)));
}

// A block driving two controlled groups, its inputs numbered after the block.
inline TLogicImageFor1102 ConfiguredBlock(quint16 logicNo, quint8 blockNo)
{
    TLogicImageFor1102 block;
    block.LogicNO = logicNo;
    block.LogicTableNo = blockNo;
    block.Relation = 2;
    block.OutputNo = 255;
    block.X = quint16(40 * blockNo);
    block.Y = 60;
    block.DelayTime = 300;
    block.GroupLoopNumber = 1;
    block.GroupNowRunNumber = 2;
    block.Group1 = quint16(LogicBackupGroupNo(logicNo, blockNo));
    block.Group2 = 7;
    for (int i = 1; i <= 4; ++i) {
        block.Inputs[i].InputType = quint8(i);
        block.Inputs[i].Para2 = quint8(10 + i);
        block.Inputs[i].Para3 = blockNo;
        block.Inputs[i].bytActionTime = 30;
    }
    return block;
}

// Groups 1, 2 and 99 and parts of messages 1 and 24, through the editor's own writes.
inline void ConfigureGprsModule(quint8 id)
{
    CurSubNetID = 1;
    CurDeviceID = id;
    for (const int group : {0, 1, 98}) {
        QByteArray record(871, char(0));
        record[0] = char(group);
        for (int i = 1; i < 871; ++i)
            record[i] = char((i * 7 + group) % 251);
        ASSERT_TRUE(ModifyGPRSControlGroup(1, id, record, QString()));
    }
    ASSERT_TRUE(ModifyGPRSReportPart(1, id, 0, 0, QByteArray(598, char(0x31)), QString()));
    ASSERT_TRUE(ModifyGPRSReportPart(1, id, 0, 2, QByteArray(598, char(0x32)), QString()));
    ASSERT_TRUE(ModifyGPRSReportPart(1, id, 23, 1, QByteArray(300, char(0x33)), QString()));
}

// Enable 7; logic numbers 2 and 3 with remarks, 2 and 1 blocks (on the 1105 to 1107 blocks 2 and 5 of number
// 2, as their list names them), each block's remark and two members of its group (on the 1105 to 1107 one keeping
// two time bytes).
inline void ConfigureLogicController(quint8 id, quint16 type)
{
    CurSubNetID = 1;
    CurDeviceID = id;
    ASSERT_TRUE(ModifyLogicDeviceEnable(1, id, 1, 7));
    const bool listed = type >= 1105 && type <= 1107;
    const std::vector<std::pair<quint16, std::vector<quint8>>> numbers{
        {2, listed ? std::vector<quint8>{2, 5} : std::vector<quint8>{1, 2}}, {3, {1}}};
    for (const auto& [logicNo, blocks] : numbers) {
        ASSERT_TRUE(ModifyLogicNORemark(1, id, logicNo, QStringLiteral("Logic %1").arg(logicNo)));
        CurLogicDeviceType = type;
        CurPartIndexList.fill(0);
        CurPartIndexList[0] = quint8(blocks.size());
        std::copy(blocks.begin(), blocks.end(), CurPartIndexList.begin() + 1);
        ASSERT_TRUE(ModifyLogicTableSize(1, id, logicNo, quint8(blocks.size())));
        for (const quint8 blockNo : blocks) {
            ASSERT_TRUE(ModifyLogicTablePart(1, id, ConfiguredBlock(logicNo, blockNo), type));
            ASSERT_TRUE(ModiflyLogicTableRemark(1, id, logicNo, blockNo, QStringLiteral("Block %1").arg(blockNo)));
            const quint16 group = quint16(LogicBackupGroupNo(logicNo, blockNo));
            ASSERT_TRUE(ModifyLogicControlledMember(1, id, group, 1, {.Kind = 4, .SubNetID = 1, .DeviceID = 7,
                                                                      .First = 3, .Second = 80, .Third = 2,
                                                                      .Fourth = 30}));
            // Kind 12 (two time bytes of its own) is one of the newer models' kinds.
            const TTargetBytes last = listed ? TTargetBytes{.Kind = 12, .SubNetID = 1, .DeviceID = 9, .First = 1,
                                                            .Second = 2, .Third = 200, .Fourth = 250}
                                             : TTargetBytes{.Kind = 2, .SubNetID = 1, .DeviceID = 9, .First = 1,
                                                            .Second = 2, .Third = 3, .Fourth = 45};
            ASSERT_TRUE(ModifyLogicControlledMember(1, id, group, 20, last));
        }
    }
    CurPartIndexList.fill(0);
}

class TIniBackupTest : public TSimBackupTest {
protected:
    void SetUp() override
    {
        TSimBackupTest::SetUp();
        RegisterDimmerFamily();
        RegisterSimDimmerKinds();
        RegisterSimMemoryKinds();
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Cabinet851, 851}, {Blank851, 851}, {Memory7, 7},
                                       {BlankMemory7, 7}}) {
            bus.AddDevice(1, id, type);
            SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        }
        SetSimMemoryBytes(Device(BlankMemory7), 1, QByteArray(1000, char(0)));
        SetSimMemoryBytes(Device(BlankMemory7), 2, QByteArray(128, char(0)));
    }

    void ConfigureCabinet()
    {
        ConfigureCabinet851(Cabinet851);
        loop.Frames.clear();
    }
};
