/*
 * Translates one key's ten-byte security record into the items a page's controls show, and back.
 * Encoding starts from the record that was read and overwrites only what the controls decide, so
 * position 0 and undecided fields keep their bytes. Arm modes and zone kind exclude each other: a
 * nonzero arm-mode byte selects level 1, and writing one level clears the arm modes or the kind of
 * the other. The status lines are built separately from the keys' wiring and state bytes.
 */
#include "devices/sensor/twelve/zan12SensorSecurityKey.h"

#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "foundation/text/zanLanguage.h"

namespace {

enum TPosition { Key = 1, Enable, Condition, ModuleSubNet, ModuleDevice, Area, ZoneKind, ArmModes, Delay };
constexpr quint8 OnCondition = 1;
// The delay factors' codes, by item.
constexpr quint8 DelayCodes[SecurityKeyDelays] = {129, 130, 132};

int ItemOf(quint8 value, const quint8* codes, int count)
{
    // For the delay codes, 132 is found at item 2, while 131 matches nothing and gives -1.
    for (int item = 0; item < count; ++item)
        if (codes[item] == value)
            return item;
    return -1;
}

quint8 ZoneKindCode(int item)
{
    // Item 0 gives 1 and item 2 gives 4. The byte is compared as a whole when decoding, so a value
    // with two bits set, such as 3, selects no kind.
    return quint8(1 << item);
}

QString WiringText(quint8 wiring)
{
    switch (wiring) {
    case 0: return GetLanguageText("frm12ChannelSensor", "00101");
    case 1: return GetLanguageText("frm12ChannelSensor", "00100");
    case 2: return GetLanguageText("frm12ChannelSensor", "00102");
    default: return QString();
    }
}

QString StateText(quint8 state)
{
    switch (state) {
    case 0: return GetLanguageText("frm12ChannelSensor", "00117");
    case 1: return GetLanguageText("frm12ChannelSensor", "00118");
    default: return QString();
    }
}

} // namespace

T12SensorKeySecurity Decode12SensorKeySecurity(const TSensorSettingBuf& record)
{
    T12SensorKeySecurity security;
    security.Enabled = record[Enable] == SecurityKeyEnabled;
    security.ConditionItem = record[Condition] == OnCondition ? 0 : 1;
    security.SubNetID = QString::number(record[ModuleSubNet]);
    security.DeviceID = QString::number(record[ModuleDevice]);
    const int area = record[Area];
    // Area 3 becomes item 2; encoding adds the 1 back, so an unchosen area (-1) is written as 0.
    security.AreaItem = area >= 1 && area <= SecurityModuleAreas ? area - 1 : -1;
    // The arm modes alone decide the level; the zone kind byte is looked at only when they are 0.
    if (record[ArmModes] != 0) {
        security.ZoneLevel = 1;
        security.ArmModes = record[ArmModes];
        security.DelayItem = ItemOf(record[Delay], DelayCodes, SecurityKeyDelays);
        security.Delay = security.DelayItem >= 0;
    } else {
        security.ZoneLevel = 0;
        for (int item = 0; item < SecurityKeyZoneKinds; ++item)
            if (record[ZoneKind] == ZoneKindCode(item))
                security.ZoneKindItem = item;
    }
    return security;
}

TSensorSettingBuf Encode12SensorKeySecurity(TSensorSettingBuf record, quint8 keyIndex,
                                            const T12SensorKeySecurity& security)
{
    record[Enable] = security.Enabled ? SecurityKeyEnabled : SecurityKeyDisabled;
    record[Key] = keyIndex;
    // Only the values 1 and 0 are written: any other condition that was read is shown as item 1
    // and goes back as 0.
    record[Condition] = security.ConditionItem == 0 ? OnCondition : 0;
    // toInt gives 0 for an empty or non-numeric text, so an address left blank is written as 0.
    record[ModuleSubNet] = quint8(security.SubNetID.trimmed().toInt());
    record[ModuleDevice] = quint8(security.DeviceID.trimmed().toInt());
    record[Area] = quint8(security.AreaItem + 1);
    if (security.ZoneLevel == 1) {
        record[ZoneKind] = 0;
        record[ArmModes] = security.ArmModes;
        // A ticked delay without a valid factor counts as no delay; the test also keeps DelayCodes
        // from being indexed with -1.
        const bool delay = security.Delay && security.DelayItem >= 0 && security.DelayItem < SecurityKeyDelays;
        record[Delay] = delay ? DelayCodes[security.DelayItem] : 0;
    } else if (security.ZoneLevel == 0) {
        if (security.ZoneKindItem >= 0 && security.ZoneKindItem < SecurityKeyZoneKinds)
            record[ZoneKind] = ZoneKindCode(security.ZoneKindItem);
        record[ArmModes] = 0;
        record[Delay] = 0;
    }
    return record;
}

QStringList KeyStatusLines(const TSensorKeyStatus& status)
{
    const QString key = GetLanguageText("frm12ChannelSensor", "00116");
    QStringList lines;
    // The first four bytes are the wiring and the next four the state: key 2 reads status[1] and
    // status[5].
    for (int n = 0; n < SecurityKeyCount; ++n)
        lines << key + QString::number(n + 1) + " " + WiringText(status[std::size_t(n)]) + "     "
                     + StateText(status[std::size_t(n + SecurityKeyCount)]);
    return lines;
}
