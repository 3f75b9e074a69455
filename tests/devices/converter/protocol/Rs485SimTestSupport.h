#pragma once
// The RS232/RS485 converter's requests against the simulated converters in the same process, on the fake clock:
// a 1011 at 1/130 (named switches, two groups) and a 1012 at 1/131, both listed in tmpDevice (DIndex 1 and 2)
// and answered through the family's real reply entry. The 1011 has its 20 switch rows, as the editor makes them.

#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterRs485.h"

namespace rs485_sim {

constexpr quint8 Sub = 1;
constexpr quint8 Switches = 130;   // 1011
constexpr quint8 Plain = 131;      // 1012

class TRs485SimTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        PresetSimRs485Converter(bus.AddDevice(Sub, Switches, SimSwitchConverterType, "Projector"));
        bus.AddDevice(Sub, Plain, SimPlainConverterType, "Screen");
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values "
                                           "(1, 1, 130, 1011), (2, 1, 131, 1012)")));
        for (int switchNo = 1; switchNo <= 20; ++switchNo)
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmp485To232SwitchBaseInfo (DIndex, SwitchID) values (1, ?)"),
                                {switchNo}));
        SetBusTransport(&loop);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    TSimDevice& Device(quint8 deviceID) { return *bus.FindDevice(Sub, deviceID); }
    // The first field of the first row, as text; empty without a row.
    static QString Field(const QString& sql, const TSqlParams& params = {})
    {
        TCachedQuery query;
        if (!RunStatement(query, sql, params) || !query.next())
            return {};
        return query.value(0).toString();
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
};

} // namespace rs485_sim
