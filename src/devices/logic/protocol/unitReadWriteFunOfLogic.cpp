/*
 * Builds the payloads of the logic controllers' requests and hands them to RunLogicRequest with an
 * operation code, an error tag and, where the answer names its object, the echo numbers to expect.
 * Most payloads are passed as callables, so range checks and reads of shared state happen when the
 * request builds its bytes, not when the function is entered. Object and logic numbers of 16 bits
 * go through WordBytes, remarks through LogicRemarkField. The location write also depends on the
 * global CurLogicDeviceType and LogicPrayerSettings, which must be set for the target device
 * beforehand.
 */
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"

#include "comm/frames/zanFrame.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicRequest.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

namespace {

// A holiday the records and the devices know (1-40), else an error that stops the request before it is sent.
quint8 CheckedHoliday(quint8 holidayNo)
{
    // Thrown from inside the payload callables below, so the error arises within RunLogicRequest,
    // which reports it with the tag of that request.
    if (holidayNo < 1 || holidayNo > LogicHolidayModes)
        throw EZanError(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09107")).arg(holidayNo));
    return holidayNo;
}

quint8 CheckedWeekday(quint8 weekIndex)
{
    // The index is unsigned, so the upper bound is the only one to test.
    if (weekIndex >= LogicWeekdays)
        throw EZanError(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09108")).arg(weekIndex));
    return weekIndex;
}

} // namespace

QByteArray LogicRemarkField(const QString& remark)
{
    // The padding count relies on BusBytesFitting staying within RemarkBusBytes. A text of 5 bus
    // bytes gets 15 zeros, and an empty remark becomes a field of 20 zeros.
    QByteArray field = BusBytesFitting(remark.trimmed(), RemarkBusBytes);
    return field.append(QByteArray(RemarkBusBytes - field.size(), '\0'));
}

bool ReadLogicSunriseAndSunDown(quint8 subNetID, quint8 deviceID)
{
    return RunLogicRequest(subNetID, deviceID, 0xDA04, [] { return QByteArray(); }, "(TfrmMain.zanReadLogicTimer)");
}

QByteArray LogicLocationPayload(qint8 latitude, qint8 latitudeMinute, qint16 longitude, qint8 longitudeMinute,
                                qint8 timeZone, qint8 timeZoneMinute)
{
    // Signed values travel as two's complement: latitude -33 goes out as 223. Longitude takes a
    // word because degrees up to 180 do not fit a signed byte.
    QByteArray payload = BytesOf({quint8(latitude), quint8(latitudeMinute)}) + WordBytes(quint16(longitude))
                         + BytesOf({quint8(longitudeMinute), quint8(timeZone), quint8(timeZoneMinute)});
    // A type without a model entry gets the short form of 7 bytes, as does a model without prayer
    // times.
    const TLogicModel* model = FindLogicModel(CurLogicDeviceType);
    if (model && model->HasPrayerTimes)
        payload.append(reinterpret_cast<const char*>(LogicPrayerSettings.data()), qsizetype(LogicPrayerSettings.size()));
    return payload;
}

bool ModifyLogicSunriseAndSunDown(quint8 subNetID, quint8 deviceID, qint8 latitude, qint8 latitudeMinute,
                                  qint16 longitude, qint8 longitudeMinute, qint8 timeZone, qint8 timeZoneMinute)
{
    // The arguments are copied into the callable, but the device type and prayer settings are read
    // when it runs, so they must not change while the request is pending.
    return RunLogicRequest(
        subNetID, deviceID, 0xDA06,
        [=] {
            return LogicLocationPayload(latitude, latitudeMinute, longitude, longitudeMinute, timeZone, timeZoneMinute);
        },
        "(ModifyLogicSunriseAndSunDown)");
}

bool ReadLogicBroadcastTime(quint8 subNetID, quint8 deviceID)
{
    return RunLogicRequest(subNetID, deviceID, 0xDA40, [] { return QByteArray(); }, "(TfrmMain.zanReadLogicTimer)");
}

bool ModifyLogicBroadcastTime(quint8 subNetID, quint8 deviceID, quint8 flag)
{
    // The tag is the same as in the broadcast-time read and the location read, so an error text
    // alone does not tell these three apart.
    return RunLogicRequest(subNetID, deviceID, 0xDA42, [flag] { return BytesOf({flag}); },
                           "(TfrmMain.zanReadLogicTimer)");
}

bool zanReadLogicDeviceEnable(quint8 subNetID, quint8 deviceID, quint8 no)
{
    return RunLogicRequest(subNetID, deviceID, 0xF112, [no] { return BytesOf({no}); }, "(zanReadLogicDeviceEnable)");
}

// OpenItemBytes = 1 marks the first payload byte, `no`, as the item a refusal is read beside. No
// echo numbers are passed, since the answer is not matched by them.
bool ModifyLogicDeviceEnable(quint8 subNetID, quint8 deviceID, quint8 no, quint8 flag)
{
    // Its answer is taken whatever it holds: a refusal stands beside the number written.
    return RunLogicRequest(subNetID, deviceID,
                           {.Op = 0xF116,
                            .Payload = [no, flag] { return BytesOf({no, flag}); },
                            .ErrorTag = "(ModifyLogicDeviceEnable)",
                            .OpenItemBytes = 1});
}

bool zanReadLogicHolidayDate(quint8 subNetID, quint8 deviceID, quint8 holidayNo)
{
    return RunLogicRequest(subNetID, deviceID, 0xDA08, [holidayNo] { return BytesOf({CheckedHoliday(holidayNo)}); },
                           "(zanReadLogicHolidayDate)", EchoLogicObj(holidayNo));
}

bool ModifyLogicHolidayDate(quint8 subNetID, quint8 deviceID, quint8 holidayNo, const TLogicHolidayDates& d)
{
    // Capturing by reference works because the call waits for its outcome before returning, so `d`
    // outlives the callable. The holiday number is checked here; the date fields go out as given.
    return RunLogicRequest(
        subNetID, deviceID, 0xDA0A,
        [&] {
            return BytesOf({CheckedHoliday(holidayNo), d.Valid, d.StartYear, d.StartMonth, d.StartDay, d.StartHour,
                            d.StartMinute, d.EndYear, d.EndMonth, d.EndDay, d.EndHour, d.EndMinute});
        },
        "(ModifyLogicHolidayDate)", EchoLogicObj(holidayNo));
}

bool zanReadLogicHolidayMode(quint8 subNetID, quint8 deviceID, quint8 holidayNo, quint8 subNo, quint8,
                             quint8 weekIndex)
{
    // The weekday is sent, while subNo only sets the expected sub number and never reaches the
    // device.
    return RunLogicRequest(
        subNetID, deviceID, 0xDA0C,
        [=] { return BytesOf({CheckedHoliday(holidayNo), CheckedWeekday(weekIndex)}); }, "(zanReadLogicHolidayMode)",
        EchoLogicObjAndSub(holidayNo, subNo));
}

// The byte order differs from the parameter order: the weekday goes before the enable flag.
// Holiday 2, enable 1 and weekday 6 give 2, 6, 1 and then the two bytes of the logic number. A
// direct caller must be ready for the exception of the range checks.
QByteArray LogicHolidayModePayload(quint8 holidayNo, quint8 enable, quint8 weekIndex, quint16 logicNo)
{
    return BytesOf({CheckedHoliday(holidayNo), CheckedWeekday(weekIndex), enable}) + WordBytes(logicNo);
}

bool ModifyLogicHolidayMode(quint8 subNetID, quint8 deviceID, quint8 holidayNo, quint8 enable, quint8 weekIndex,
                            quint16 logicNo)
{
    // Unlike the read, the write expects the weekday itself as its sub number.
    return RunLogicRequest(subNetID, deviceID, 0xDA0E,
                           [=] { return LogicHolidayModePayload(holidayNo, enable, weekIndex, logicNo); },
                           "(ModifyLogicHolidayMode)", EchoLogicObjAndSub(holidayNo, weekIndex));
}

bool zanReadLogicHolidayRemark(quint8 subNetID, quint8 deviceID, quint8 holidayNo)
{
    return RunLogicRequest(subNetID, deviceID, 0xDA20, [holidayNo] { return BytesOf({CheckedHoliday(holidayNo)}); },
                           "(zanReadLogicHolidayRemark)", EchoLogicObj(holidayNo));
}

bool ModifyLogicHolidayRemark(quint8 subNetID, quint8 deviceID, quint8 holidayNo, const QString& remark)
{
    // The payload is 21 bytes, the holiday number and the fixed remark field, however short the
    // text is.
    return RunLogicRequest(
        subNetID, deviceID, 0xDA22,
        [&] { return BytesOf({CheckedHoliday(holidayNo)}) + LogicRemarkField(remark); }, "(ModifyLogicHolidayRemark)",
        EchoLogicObj(holidayNo));
}

bool ReadLogicUVSwitchRemark(quint8 subNetID, quint8 deviceID, quint8 no, quint8 subNo, quint8 form)
{
    // Any form other than 0 leaves subNo out of the payload, yet it is still set as the expected
    // sub number.
    return RunLogicRequest(
        subNetID, deviceID, 0xDA28, [=] { return form == 0 ? BytesOf({no, subNo}) : BytesOf({no}); },
        "(zanReadLogicWeekModeRemark)", EchoLogicObjAndSub(no, subNo));
}

bool ModifyLogicUVSwitchRemark(quint8 subNetID, quint8 deviceID, quint8 no, quint8 subNo, const QString& remark,
                               quint8 form)
{
    // Built ahead of the request because its second byte is also the expected sub number: subNo in
    // form 0, the first remark byte in the other form. The remark field has a fixed length, so
    // byte 1 exists even for an empty remark.
    const QByteArray payload = (form == 0 ? BytesOf({no, subNo}) : BytesOf({no})) + LogicRemarkField(remark);
    return RunLogicRequest(subNetID, deviceID, 0xDA2A, [&] { return payload; }, "(ModifyLogicHolidayModeRemark)",
                           EchoLogicObjAndSub(no, quint8(payload[1])));
}

bool LogicReadObjRemark(quint8 subNetID, quint8 deviceID, quint16 no, quint8 index)
{
    // The answer is matched by the object number; `index` is sent but is not part of the expected
    // echo.
    return RunLogicRequest(subNetID, deviceID, 0xDA34, [=] { return WordBytes(no) + BytesOf({index}); },
                           "(TfrmMain.LogicReadObjRemark)", EchoLogicObj(no));
}

bool ModifilyRemark(quint8 subNetID, quint8 deviceID, quint16 no, quint8 index, const QString& remark)
{
    // The payload is 23 bytes: two for the object, one for the index and 20 for the remark.
    return RunLogicRequest(
        subNetID, deviceID, 0xDA36, [&] { return WordBytes(no) + BytesOf({index}) + LogicRemarkField(remark); },
        "(ModifilyRemark)", EchoLogicObj(no));
}

bool SaveObjCount(quint8 subNetID, quint8 deviceID, quint16 objectNo, quint8 warnState, quint8 warnState2,
                  quint8 saveState)
{
    // The two states and the save mode are sent unchecked, so their ranges are up to the caller.
    return RunLogicRequest(subNetID, deviceID, 0xDA3E,
                           [=] { return WordBytes(objectNo) + BytesOf({warnState, warnState2, saveState}); },
                           "(SaveObjCount)", EchoLogicObj(objectNo));
}

bool ReadObjCount(quint8 subNetID, quint8 deviceID, quint16 objectNo)
{
    // Object 0 must pass without a range check, because on the older models it asks for the object
    // count.
    return RunLogicRequest(subNetID, deviceID, 0xDA3C, [objectNo] { return WordBytes(objectNo); }, "(ReadObjCount)",
                           EchoLogicObj(objectNo));
}
