/*
 * Translates between the raw bytes of condition blocks and switch records and the structs the page
 * works with, and builds the write payloads. Decoding corrects relation, mask, delays and switch
 * numbers; encoding copies the fields as they stand, so range limits must be met before it is
 * called. The valid flags and power-on states are taken straight from the shared SensorLogics
 * table, which must therefore hold the wanted values before those two payloads are built.
 */
#include "devices/sensor/ultrasonic/zanUltrasonicLogic.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "devices/sensor/area30/protocol/zanSensorHBlockWords.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "foundation/catalogue/zanConst.h"
#include "foundation/text/zanConvert.h"


#include <array>

namespace {

constexpr int ZeroTail = 9;   // the condition write ends with nine zero bytes

// A delay beyond the limit falls to 0 instead of being cut to the limit: 36000 stays, 36001 means
// no delay.
quint16 DelayOrNone(quint16 seconds)
{
    return seconds > LogicDelayMaxSeconds ? 0 : seconds;
}

quint8 UltrasonicSwitchOrFirst(quint8 number)
{
    return IsUltrasonicSwitch(number) ? number : quint8(UltrasonicFirstSwitch);
}

// The position of a caption is the state value, so both lists need the same order and
// UltrasonicPowerOnStates items.
const QStringList PowerOnTextsChn = {QStringLiteral("无动作"), QStringLiteral("断电前状态"), QStringLiteral("强制为真"),
                                     QStringLiteral("强制为假")};
const QStringList PowerOnTextsEng = {QStringLiteral("No Action"), QStringLiteral("Power-off status"),
                                     QStringLiteral("True"), QStringLiteral("False")};

} // namespace

TUltrasonicConditions DecodeUltrasonicConditions(const TUltrasonicConditionBlock& b)
{
    TUltrasonicConditions c;
    c.Relation = b[0] > 1 ? 0 : b[0];
    // One bit beyond the ninth discards the whole mask, not just that bit: 0x0201 becomes 0, so
    // the Temperature bit is lost too.
    c.Mask = WordAt(b, 1) >= UltrasonicMaskLimit ? 0 : WordAt(b, 1);
    c.DelayTrue = DelayOrNone(WordAt(b, 3));
    c.TemperatureFrom = b[5];
    c.TemperatureTo = b[6];
    c.BrightnessFrom = WordAt(b, 7);
    c.BrightnessTo = WordAt(b, 9);
    c.IRSensor = b[11];
    c.Ultrasonic = b[12];
    c.DryContact1 = b[13];
    c.DryContact2 = b[14];
    c.Switch1 = UltrasonicSwitchOrFirst(b[15]);
    c.Switch1Condition = b[16];
    c.Switch2 = UltrasonicSwitchOrFirst(b[17]);
    c.Switch2Condition = b[18];
    c.DelayFalse = DelayOrNone(WordAt(b, 19));
    c.StateBlock = b[21];
    c.StateCondition = b[22];
    return c;
}

TUltrasonicConditionBlock EncodeUltrasonicConditions(const TUltrasonicConditions& c)
{
    // The offsets must stay the mirror of DecodeUltrasonicConditions; together the assignments
    // fill bytes 0 to 22.
    TUltrasonicConditionBlock b{};
    b[0] = c.Relation;
    PutWord(b, 1, c.Mask);
    PutWord(b, 3, c.DelayTrue);
    b[5] = c.TemperatureFrom;
    b[6] = c.TemperatureTo;
    PutWord(b, 7, c.BrightnessFrom);
    PutWord(b, 9, c.BrightnessTo);
    b[11] = c.IRSensor;
    b[12] = c.Ultrasonic;
    b[13] = c.DryContact1;
    b[14] = c.DryContact2;
    b[15] = c.Switch1;
    b[16] = c.Switch1Condition;
    b[17] = c.Switch2;
    b[18] = c.Switch2Condition;
    PutWord(b, 19, c.DelayFalse);
    b[21] = c.StateBlock;
    b[22] = c.StateCondition;
    return b;
}

QByteArray UltrasonicConditionsPayload(quint8 block, const TUltrasonicConditionBlock& conditions)
{
    QByteArray payload(1, char(block));
    for (const quint8 byte : conditions)
        payload += char(byte);
    // The length is fixed at 1 + 23 + 9 = 33 bytes.
    return payload + QByteArray(ZeroTail, '\0');
}

QByteArray UltrasonicBlockRemarkPayload(quint8 block, const QString& remark)
{
    return QByteArray(1, char(block)) + RemarkField(remark);
}

QByteArray UltrasonicValidPayload()
{
    QByteArray payload;
    // SensorLogics is indexed by block number, so the loop starts at 1 and payload byte n - 1
    // belongs to block n.
    for (int block = 1; block <= SensorLogicBlocks; ++block)
        payload += char(SensorLogics[std::size_t(block)].Valid);
    return payload;
}

QByteArray UltrasonicPowerOnPayload(quint8 delaySeconds)
{
    QByteArray payload;
    for (int block = 1; block <= SensorLogicBlocks; ++block)
        payload += char(UltrasonicPowerOnState(SensorLogics[std::size_t(block)].PowerOnState));
    // The delay follows the last state and goes out as given; UltrasonicPowerOnDelayMax is not
    // applied here.
    return payload + char(delaySeconds);
}

quint8 UltrasonicPowerOnState(quint8 state)
{
    return state >= UltrasonicPowerOnStates ? 0 : state;
}

const QStringList& UltrasonicPowerOnTexts()
{
    return ByLanguage(PowerOnTextsChn, PowerOnTextsEng);
}

bool IsUltrasonicSwitch(int number)
{
    return number >= UltrasonicFirstSwitch && number <= UltrasonicLastSwitch;
}

TUltrasonicSwitchRecord DecodeUltrasonicSwitchRecord(std::span<const quint8> buffer)
{
    constexpr int RemarkBytes = 20;
    constexpr int FrameHead = 9;   // GetRemark reads a frame's payload: the buffer goes in after a frame's head
    std::array<quint8, FrameHead + UltrasonicSwitchRecordBytes> asFrame{};
    // Bytes beyond the record are ignored, and a shorter buffer leaves zeros behind, which read as
    // automatic switch-off disabled and a delay of 0.
    for (std::size_t i = 0; i < std::size_t(UltrasonicSwitchRecordBytes) && i < buffer.size(); ++i)
        asFrame[FrameHead + i] = buffer[i];
    const auto at = [&](int i) { return asFrame[std::size_t(FrameHead + i)]; };
    TUltrasonicSwitchRecord record;
    record.Number = at(0);
    record.Remark = GetRemark(asFrame, 1, RemarkBytes);
    record.AutoOff = at(21) == 1;
    // High byte first: 0x0E and 0x10 give 14 * 256 + 16 = 3600 s.
    record.OffDelay = quint16(at(22) << 8 | at(23));
    return record;
}

QByteArray UltrasonicSwitchRecordPayload(const TUltrasonicSwitchRecord& record)
{
    // The same layout as the decoder reads: number at 0, remark at 1 to 20, flag at 21, delay at
    // 22 and 23.
    return QByteArray(1, char(record.Number)) + RemarkField(record.Remark) + char(record.AutoOff ? 1 : 0)
           + char(record.OffDelay >> 8) + char(record.OffDelay & 0xFF);
}
