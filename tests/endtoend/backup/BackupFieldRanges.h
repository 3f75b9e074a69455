#pragma once
// The fields of the device a database backup's columns are written to, for each database kind of the walks
// (EveryKindTestSupport.h), written down here from the devices' own documentation and never taken from the
// program's declarations: a value is one byte unless said otherwise; a remark 20 bytes of the bus code page; a
// level a percent (the hotel module's relays off or on, its curtain stopped, opening or closing); a channel's
// turn-on delay seconds with one decimal sent as tenths in a byte; the hotel curtain's delays and run time at most
// an hour; a zone's power-on scene a byte (two on the 240-channel show controller), where the zone restores a fixed
// scene one of the module's scenes; a sequence's steps and a step's scene as the module has them; a wired
// position's channel one of the module's; a panel's change value sent as its value div 16 and mod 16, its HVAC
// page's base address and time type two bytes each and its IR areas six bytes (eight on the 86 to 88 and 149); a
// switch sensor's delays and a linear sensor's level two bytes each; the 12-channel 115's key-enable and re-trigger
// masks four flags.

#include "backup/zanRestoreChecks.h"

#include <QString>
#include <cstring>
#include <vector>

namespace backup_field_ranges {

// A column's field: where the restore sends it from (`Rows`, a condition as the backup's rows hold it, empty for
// every row) and what the field takes.
struct TDeviceField {
    const char* Table;
    const char* Column;
    TBackupColumnRange Field;
};

// A module: its channels, highest scene, a sequence's most steps, and whether it is the relay module (whose limits
// and levels are not sent as percents), the show controller (area 7: a channel's change property a flag) or the
// hotel module.
struct TModuleFields {
    int Channels;
    int HighestScene;
    int MostSteps;
    bool Relay = false;
    bool ShowController = false;
    bool Hotel = false;
};

inline std::vector<TDeviceField> ModuleFields(const TModuleFields& m)
{
    constexpr int Byte = BackupByteMax;
    constexpr int Word = BackupWordMax;
    constexpr TBackupNull any = TBackupNull::Allowed;
    const double level = m.Relay ? Byte : 100;
    std::vector<TDeviceField> fields = {
        {"tmpZone", "Remark", BackupTextColumn("Remark")},
        {"tmpZone", "PowerOnResumeTypeFlag", {"PowerOnResumeTypeFlag", 0, Byte, any}},
        {"tmpZone", "PowerOnResumeQue", {"PowerOnResumeQue", 0, double(m.Channels == 240 ? Word : Byte), any}},
        {"tmpZone", "PowerOnResumeQue",
         {"PowerOnResumeQue", 0, double(m.HighestScene), any, QStringLiteral("PowerOnResumeTypeFlag=1")}},
        {"tmpZone", "IsHadSeriesForKorvex", {"IsHadSeriesForKorvex", 0, 1, any}},
        {"tmpChns", "Remark", BackupTextColumn("Remark")},
        {"tmpChns", "QtyLoadType", {"QtyLoadType", 0, Byte}},
        {"tmpChns", "QtyLowLimit", {"QtyLowLimit", 0, level}},
        {"tmpChns", "QtyHighLimit", {"QtyHighLimit", 0, level}},
        {"tmpChns", "QtyMaxLevel", {"QtyMaxLevel", 0, level}},
        {"tmpChns", "QtyTurnOnDelayTime", BackupDecimalColumn("QtyTurnOnDelayTime", 0, Byte / 10.0, any)},
        {"tmpChns", "QtyPowerOnDelayTime", {"QtyPowerOnDelayTime", 0, Byte}},
        {"tmpChns", "QtyChnsChangeAttribute", {"QtyChnsChangeAttribute", 0, Byte, any}},
        {"tmpChns", "QtyChnsDistribute", {"QtyChnsDistribute", 0, Word, any}},
        {"tmpChns", "CurtainStartDelay", {"CurtainStartDelay", 0, Word, any}},
        {"tmpChns", "CurtainCloseDelay", {"CurtainCloseDelay", 0, Word, any}},
        {"tmpChnsDistributeTable", "ChnsIndex", {"ChnsIndex", 0, double(m.Channels)}},
        {"tmpQue", "Remark", BackupTextColumn("Remark")},
        {"tmpQue", "QtyRunTimeMinute", {"QtyRunTimeMinute", 0, Byte}},
        {"tmpQue", "QtyRunTimeSecond", {"QtyRunTimeSecond", 0, Byte}},
        {"tmpQue", "QtyRunTimeTenthSecond", {"QtyRunTimeTenthSecond", 0, Byte}},
        {"tmpQueBright", "QtyBright", {"QtyBright", 0, 100}},
        {"tmpSeries", "Remark", BackupTextColumn("Remark")},
        {"tmpSeries", "Mode", {"Mode", 0, Byte}},
        {"tmpSeries", "QtyTotalStep", {"QtyTotalStep", 0, double(m.MostSteps)}},
        {"tmpStep", "QueIndex", {"QueIndex", 0, double(m.HighestScene)}},
        {"tmpStep", "QtyIntervalMinute", {"QtyIntervalMinute", 0, Byte}},
        {"tmpStep", "QtyIntervalSecond", {"QtyIntervalSecond", 0, Byte}},
        {"tmpStep", "QtyIntervalTenthSecond", {"QtyIntervalTenthSecond", 0, Byte}},
    };
    for (const char* column : {"KeyFunIndex", "KeyFunType", "SubNetID", "DeviceID", "FirstParameter",
                               "SecondParameter", "RunTimeMinute", "RunTimeSecond", "RemodeAddrIndex"})
        fields.push_back({"tmpKeyFun", column, {column, 0, Byte}});
    if (m.ShowController)
        fields.push_back({"tmpChns", "QtyChnsChangeAttribute", {"QtyChnsChangeAttribute", 0, 1}});
    if (m.Hotel) {
        for (const char* column : {"CurtainStartDelay", "CurtainCloseDelay", "QtyChnsDistribute"})
            fields.push_back({"tmpChns", column, {column, 0, 3600, TBackupNull::Refused, QStringLiteral("ChnsIndex=9")}});
        fields.push_back({"tmpQueBright", "QtyBright", BackupEitherColumn("QtyBright", 0, 100,
                                                                          QStringLiteral("ChnsIndex between 3 and 6"))});
        fields.push_back({"tmpQueBright", "QtyBright", {"QtyBright", 0, 2, TBackupNull::Refused,
                                                        QStringLiteral("ChnsIndex=9")}});
    }
    return fields;
}

// A panel: its HVAC page's IR areas (0 without the page) and whether it is the wireless receiver, whose keys and
// targets come by remote address.
inline std::vector<TDeviceField> PanelFields(int airAreas, bool paged)
{
    constexpr int Byte = BackupByteMax;
    constexpr int Word = BackupWordMax;
    std::vector<TDeviceField> fields = {
        {"tmpDevice", "QtyRedLevel", {"QtyRedLevel", 0, Byte}},
        {"tmpDevice", "QtyGreenLevel", {"QtyGreenLevel", 0, Byte}},
        {"tmpDevice", "MaxLevel", {"MaxLevel", 0, Byte}},
        {"tmpDevice", "ChangeValue", {"ChangeValue", 0, Byte * 16 + 15}},
        {"tmpDevice", "KeyLock", {"KeyLock", 0, Byte}},
        {"tmpDevice", "DMXChannelStartAddr", {"DMXChannelStartAddr", 0, Word}},
        {"tmpDevice", "SensorSensitivity", {"SensorSensitivity", 0, Byte}},
        {"tmpDevice", "SensorLocalControl", {"SensorLocalControl", 0, Byte}},
        {"tmpDevice", "TouchoffAgain", {"TouchoffAgain", 0, Word}},
        {"tmpKey", "KeyModeID", {"KeyModeID", 0, Byte}},
        {"tmpKey", "Remark", BackupTextColumn("Remark")},
        {"tmpKey", "IsSaveStatus", {"IsSaveStatus", 0, Byte}},
        {"tmpKey", "LightingInfo", {"LightingInfo", 0, Byte}},
    };
    if (airAreas > 0)
        fields.push_back({"tmpDevice", "TmpACarea",
                          BackupJoinedColumn("TmpACarea", airAreas, 0, Byte, TBackupNull::Refused)});
    for (const char* column : {"KeyFunType", "SubNetID", "DeviceID", "FirstParameter", "SecondParameter",
                               "RunTimeMinute", "RunTimeSecond"})
        fields.push_back({"tmpKeyFun", column, {column, 0, Byte}});
    if (!paged)
        for (const char* table : {"tmpKey", "tmpKeyFun"})
            fields.push_back({table, "RemodeAddrIndex", {"RemodeAddrIndex", 0, 3}});
    for (const char* column : {"ObjType", "SubNetID", "DeviceID", "Parm1", "Parm2", "Parm3", "Parm4"})
        fields.push_back({"tmpAirObjInfo", column, {column, 0, Byte}});
    return fields;
}

// A switch or linear sensor: its delays and level two bytes each, the rest bytes; the switch sensors send their
// delays from the row of sensor type 0 and action type 1, a linear sensor a block's level once it was read.
inline std::vector<TDeviceField> SensorFields(bool switchSensor)
{
    constexpr int Byte = BackupByteMax;
    constexpr int Word = BackupWordMax;
    std::vector<TDeviceField> fields = {
        {"tmpDevice", "SensorLocalControl", {"SensorLocalControl", 0, Byte}},
        {"tmpDevice", "SensorSensitivity", {"SensorSensitivity", 0, Byte}},
        {"tmpDevice", "TouchoffAgain", {"TouchoffAgain", 0, Byte}},
        {"tmpDevice", "MaxLevel", {"MaxLevel", 0, Word}},
        {"tmpDevice", "ChangeValue", {"ChangeValue", 0, Byte}},
        {"tmpDevice", "JumpinessValue", {"JumpinessValue", 0, Byte}},
        {"tmpSensorTypeInfo", "DelayTime", {"DelayTime", 0, Word}},
        {"tmpSensorTypeInfo", "ReportDelay", {"ReportDelay", 0, Word}},
        {"tmpSensorBlockInfo", "LevelStart", {"LevelStart", 0, Word}},
        {"tmpSensorBlockInfo", "IsHadUpdatedLevel", {"IsHadUpdatedLevel", 0, 1}},
        {"tmpSensorBlockInfo", "LevelStart",
         {"LevelStart", 0, Word, TBackupNull::Refused, QStringLiteral("IsHadUpdatedLevel=1")}},
    };
    if (switchSensor)
        for (const char* column : {"DelayTime", "ReportDelay"})
            fields.push_back({"tmpSensorTypeInfo", column,
                              {column, 0, Word, TBackupNull::Refused, QStringLiteral("SensorType=0 and ActionType=1")}});
    for (const char* column : {"SensorType", "SubNetID", "DeviceID", "Kind", "FirstParameter", "SecondParameter",
                               "RunTimeMinute", "RunTimeSecond"})
        fields.push_back({"tmpSensorObjectInfo", column, {column, 0, Byte}});
    return fields;
}

// A 12-channel sensor of `inputs` switching inputs (13 on the 116, 12 on the 115): its inputs' remarks, and on an
// input's on state its switch type and mode, on the analog rows (inputs 4 on, state 2) the limits, all bytes; the
// 115's masks four flags.
inline std::vector<TDeviceField> TwelveSensorFields(int inputs, bool masks)
{
    constexpr int Byte = BackupByteMax;
    const QString on = QStringLiteral("Status=1 and OnOffID<%1").arg(inputs);
    std::vector<TDeviceField> fields = {
        {"tmpDevice", "KeyLock", {"KeyLock", 0, double(masks ? 15 : Byte)}},
        {"tmpDevice", "TouchoffAgain", {"TouchoffAgain", 0, double(masks ? 15 : Byte)}},
        {"tmp12SensorOnOffInfo", "Remark", BackupTextColumn("Remark")},
    };
    for (const char* column : {"Mode", "SwitchType", "lowLimite", "HighLimite"})
        fields.push_back({"tmp12SensorOnOffInfo", column, {column, 0, Byte}});
    for (const char* column : {"SwitchType", "Mode"})
        fields.push_back({"tmp12SensorOnOffInfo", column, {column, 0, Byte, TBackupNull::Refused, on}});
    for (const char* column : {"lowLimite", "HighLimite"})
        fields.push_back({"tmp12SensorOnOffInfo", column,
                          {column, 0, Byte, TBackupNull::Refused, QStringLiteral("Status=2 and OnOffID>=4")}});
    for (const char* column : {"ObjType", "SubNetID", "DeviceID", "FirstParameter", "SecondParameter",
                               "RunTimeMinute", "RunTimeSecond"})
        fields.push_back({"tmp12SensorObjectInfo", column, {column, 0, Byte}});
    return fields;
}

// The fields of the kind (its name in EveryKindTestSupport.h); empty for a kind not listed.
inline std::vector<TDeviceField> DeviceFieldsOf(const char* kind)
{
    const auto is = [kind](const char* name) { return std::strcmp(kind, name) == 0; };
    std::vector<TDeviceField> fields;
    if (is("dimmer 7"))
        fields = ModuleFields({.Channels = 12, .HighestScene = 99, .MostSteps = 99});
    else if (is("relay 429"))
        fields = ModuleFields({.Channels = 4, .HighestScene = 8, .MostSteps = 4, .Relay = true});
    else if (is("show controller 20"))
        fields = ModuleFields({.Channels = 240, .HighestScene = 500, .MostSteps = 255, .ShowController = true});
    else if (is("hotel module 603"))
        fields = ModuleFields({.Channels = 9, .HighestScene = 48, .MostSteps = 99, .Hotel = true});
    else if (is("wall panel 172") || is("voice panel 274"))
        fields = PanelFields(0, false);
    else if (is("HVAC panel 149"))
        fields = PanelFields(8, false);
    else if (is("HVAC panel 79"))
        fields = PanelFields(6, false);
    else if (is("wireless receiver 2201"))
        fields = PanelFields(0, true);
    else if (is("motion sensor 125") || is("dry contact sensor 80"))
        fields = SensorFields(true);
    else if (is("linear sensor 91"))
        fields = SensorFields(false);
    else if (is("12-channel sensor 116"))
        fields = TwelveSensorFields(13, false);
    else if (is("12-channel sensor 115"))
        fields = TwelveSensorFields(12, true);
    // Every database kind's restore writes the device's remark.
    if (!fields.empty())
        fields.insert(fields.begin(), {"tmpDevice", "Remark", BackupTextColumn("Remark")});
    return fields;
}

} // namespace backup_field_ranges
