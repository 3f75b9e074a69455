#include "tools/busim/sim/zanSimDemo.h"

#include "tools/busim/sim/zanSimAmmeter.h"
#include "tools/busim/sim/zanSimAudio.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterRs485.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "tools/busim/sim/zanSimConverterEibNew.h"
#include "tools/busim/sim/zanSimDMXInput.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimDemoLogic.h"
#include "tools/busim/sim/zanSimDimmerDALI.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "tools/busim/sim/zanSimGprs.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "tools/busim/sim/zanSimMemory.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomDivision.h"
#include "tools/busim/sim/zanSimRoomHvac.h"
#include "tools/busim/sim/zanSimSecurity.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimUniversalSwitchTester.h"

void RegisterEverySimKind()
{
    RegisterSimDeviceKind({SimBusSwitchType}, BusSwitchSimRules());
    RegisterSimDimmerKinds();
    RegisterSimMemoryKinds();
    RegisterSimSensorKinds();
    RegisterSimPanelKinds();
    RegisterSimTimerKinds();
    RegisterSimRemoteKinds();
    RegisterSimLogicKinds();
    RegisterSimRoomKinds();
    RegisterSimAudioKinds();
    RegisterSimTargetWriteKinds();
    RegisterSimSecurityKinds();
    RegisterSimGprsKinds();
    RegisterSimAmmeterKinds();
    RegisterSimConverterKinds();
}

void AddSimDemoDevices(TSimBus& bus)
{
    bus.AddDevice(1, 10, 423, QByteArrayLiteral("Hall relays"), QByteArray::fromHex("5A56000000000A01"));
    bus.AddDevice(1, 20, 603, QByteArrayLiteral("Room 101"), QByteArray::fromHex("5A56000000001401"));
    TSimDevice& dali =
        bus.AddDevice(1, 30, 40, QByteArrayLiteral("DALI gateway"), QByteArray::fromHex("5A56000000001E01"));
    // Twelve ballasts on its line, in two zones of six; its other 52 channels in no zone.
    SetSimDALILine(dali, 12);
    PresetSimZones(dali, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    bus.AddDevice(1, 40, 172, QByteArrayLiteral("Entrance panel"), QByteArray::fromHex("5A56000000002801"));
    bus.AddDevice(1, 41, 2201, QByteArrayLiteral("Garden remotes"), QByteArray::fromHex("5A56000000002901"));
    // A DMX input module with remarked channels and a few ON and OFF targets.
    PresetSimDMXInput(bus.AddDevice(1, 42, SimDMXInputType, QByteArrayLiteral("Stage DMX input"),
                                    QByteArray::fromHex("5A56000000002A01")));
    // Panels with music, basic-settings and radio pages.
    bus.AddDevice(1, 43, 149, QByteArrayLiteral("Living room panel"), QByteArray::fromHex("5A56000000002B01"));
    bus.AddDevice(1, 44, 79, QByteArrayLiteral("Bedroom panel"), QByteArray::fromHex("5A56000000002C01"));
    bus.AddDevice(1, 45, 83, QByteArrayLiteral("Hall voice panel"), QByteArray::fromHex("5A56000000002D01"));
    bus.AddDevice(1, 46, 274, QByteArrayLiteral("Kitchen radio panel"), QByteArray::fromHex("5A56000000002E01"));
    AddSimDemoSensors(bus);
    bus.AddDevice(2, 6, 703, QByteArrayLiteral("Bedroom curtains"), QByteArray::fromHex("5A56000000020601"));
    PresetSimRoomDevice(bus.AddDevice(2, 20, SimCurtainWithDelaysType, QByteArrayLiteral("Study curtains"),
                                      QByteArray::fromHex("5A56000000021401")));
    // A fresh-air controller with the air-conditioning module, automatic run on: the curtain window's fresh-air
    // and module-control pages.
    PresetSimRoomDevice(bus.AddDevice(2, 21, SimFreshAirModuleType, QByteArrayLiteral("Lobby fresh air"),
                                      QByteArray::fromHex("5A56000000021501")));
    // An HVAC controller, one that broadcasts its temperature to it, and a card reader with a card presented.
    PresetSimRoomHvacDevice(bus.AddDevice(2, 22, SimAirConditionType, QByteArrayLiteral("Office HVAC"),
                                          QByteArray::fromHex("5A56000000021601")));
    PresetSimRoomHvacDevice(bus.AddDevice(2, 10, SimAirBroadcastType, QByteArrayLiteral("Hall HVAC"),
                                          QByteArray::fromHex("5A56000000020A01")));
    PresetSimRoomHvacDevice(bus.AddDevice(2, 23, SimCardReaderType, QByteArrayLiteral("Door card reader"),
                                          QByteArray::fromHex("5A56000000021701")));
    // Two zones: channels 1-6 and 7-12.
    PresetSimZones(bus.AddDevice(1, 50, 7, QByteArrayLiteral("Lounge dimmer"),
                                 QByteArray::fromHex("5A56000000003201")),
                   {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    bus.AddDevice(1, 60, 21, QByteArrayLiteral("Stage controller"), QByteArray::fromHex("5A56000000003C01"));
    bus.AddDevice(1, 61, 20, QByteArrayLiteral("Studio controller"), QByteArray::fromHex("5A56000000003D01"));
    PresetSimTimer(bus.AddDevice(1, 70, 101, QByteArrayLiteral("Garden timer"),
                                 QByteArray::fromHex("5A56000000004601")));
    PresetSimTimer(bus.AddDevice(1, 71, 103, QByteArrayLiteral("Building timer"),
                                 QByteArray::fromHex("5A56000000004701")));
    PresetSimTimer(bus.AddDevice(1, 72, 104, QByteArrayLiteral("Lobby timer"),
                                 QByteArray::fromHex("5A56000000004801")));
    // A dry contact input that works universal switches: opening the universal switch tool sets some and asks one.
    PresetSimUniversalSwitchTester(bus.AddDevice(5, 70, 80, QByteArrayLiteral("Switch input tester"),
                                                 QByteArray::fromHex("5A56000000054601")));
    AddSimDemoLogics(bus);
    for (quint8 logic : {90, 91, 92})
        PresetSimDemoLogic(bus, 1, logic);
    AddSimDemoAudio(bus);
    AddSimDemoRoomDivisions(bus);
    AddSimDemoSecurity(bus);
    AddSimDemoGprs(bus);
    AddSimDemoAmmeters(bus);
    AddSimDemoConverters(bus);
    AddSimDemoRs485Converters(bus);
    AddSimDemoEibConverters(bus);
    AddSimDemoEibNewConverter(bus);
    // Load-monitoring relays of 6, 12 and 24 channels for the load monitors.
    bus.AddDevice(1, 80, 424, QByteArrayLiteral("Workshop relays"), QByteArray::fromHex("5A56000000005001"));
    bus.AddDevice(1, 81, 426, QByteArrayLiteral("Kitchen relays"), QByteArray::fromHex("5A56000000005101"));
    bus.AddDevice(1, 82, 428, QByteArrayLiteral("Plant room relays"), QByteArray::fromHex("5A56000000005201"));
    // An IR sender, an IR receiver and a remote sensor.
    bus.AddDevice(1, 100, 302, QByteArrayLiteral("Lounge IR sender"), QByteArray::fromHex("5A56000000006401"));
    bus.AddDevice(1, 101, 303, QByteArrayLiteral("Lounge IR receiver"),
                  QByteArray::fromHex("5A56000000006501"));
    bus.AddDevice(1, 102, 305, QByteArrayLiteral("Hall remote sensor"),
                  QByteArray::fromHex("5A56000000006601"));
    // An IR sender plus: its IR function switch and memory use, and a control object switched by keys 3 and 4.
    bus.AddDevice(6, 30, 306, QByteArrayLiteral("Lobby IR sender plus"), QByteArray::fromHex("5A56000000061E01"))
        .Memory["irctrlkeys"] = QByteArray::fromHex("0304");
    // A receiver panel, which keeps its keys' remarks as the panels do.
    bus.AddDevice(3, 60, SimIRReceiverPanelType, QByteArrayLiteral("Porch IR panel"),
                  QByteArray::fromHex("5A56000000033C01"));
    TSimDevice& firstSwitch = bus.AddDevice(1, 200, SimBusSwitchType, QByteArrayLiteral("Bus switch"),
                                            QByteArray::fromHex("5A5600000000C801"));
    firstSwitch.Memory["ports"] = QByteArray::fromHex("0102000000000000");
    firstSwitch.Memory[QByteArray("swremark") + char(0)] = QByteArrayLiteral("Main riser").leftJustified(20, ' ');
    // A second switch with the room-division controllers behind its first two ports.
    TSimDevice& roomSwitch = bus.AddDevice(1, 122, SimBusSwitchType, QByteArrayLiteral("Function room switch"),
                                           QByteArray::fromHex("5A56000000007A01"));
    roomSwitch.Memory["ports"] = QByteArray::fromHex("0101000000000000");
    roomSwitch.Memory[QByteArray("swremark") + char(0)] = QByteArrayLiteral("Function rooms").leftJustified(20, ' ');
    roomSwitch.Memory[QByteArray("swremark") + char(1)] = QByteArrayLiteral("Ballroom").leftJustified(20, ' ');
    roomSwitch.Memory[QByteArray("swremark") + char(2)] = QByteArrayLiteral("Meeting rooms").leftJustified(20, ' ');
    for (quint8 port : {1, 2}) {
        TSimDevice* controller = bus.FindDevice(1, quint8(119 + port));
        if (controller) {
            controller->SwitchID = 122;
            controller->SwitchPort = port;
        }
    }
    // The presets went in as requests: the bus starts with none seen.
    bus.Requests.clear();
}
