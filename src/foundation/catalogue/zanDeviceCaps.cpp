/*
 * Answers yes-or-no questions about a device type, works out its scene and level limits and looks
 * up a few captions. The type flags, IsHasIP aside, go through HasCapability, which prefers the
 * catalogue in memory and asks the database only when that gives no answer. The fade and
 * description lookups run on the shared PublicQuery1, so they replace a result a caller still has
 * open there. GetObjectTypeName reads ObjectTypes, which has to be filled first.
 */
#include "foundation/catalogue/zanDeviceCaps.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/text/zanError.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlError>

// Expands the header's list with the defining macro. The reset below walks the same list, so a
// value added there is declared, defined and reset together.
ZAN_DEVICE_CATALOGUE_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool resetRegistered = RegisterStateReset([] { ZAN_DEVICE_CATALOGUE_STATE(ZAN_RESET_PUBLIC_VARIANT) });

// From the catalogue in memory; asked of the database (its failure shown as before) only while the catalogue
// cannot be read or lacks the column. The column names are the code's own; the device type is bound.
bool HasCapability(quint16 deviceType, const char* column)
{
    if (IsAppClosing)
        return false;   // as the row test says while closing
    // An empty optional means "cannot tell", not "no". A type the catalogue does not list comes
    // back as false and ends here without a query.
    if (const std::optional<bool> flag = CatalogueFlag(deviceType, QLatin1StringView(column)))
        return *flag;
    // A column name cannot be a bound parameter, so it is put into the text; only the device type
    // is bound.
    return IsExsitData(
        QStringLiteral("select * from defDeviceType where DeviceType=? and %1=1").arg(QLatin1String(column)),
        {deviceType});
}

QString ReadFadeText(const char* table, const char* column, int x)
{
    // The result of the read is ignored on purpose: a failed statement leaves the text empty, just
    // as a missing row does.
    QString text;
    ReadFirstFieldQuietly(PublicQuery1, QStringLiteral("select * from %1 where X=?").arg(QLatin1String(table)),
                          QLatin1String(column), {x}, text);
    return text;
}

// The reverse of ReadFadeText: the text is bound and X is read back. There is no default index, so
// callers must expect the exception.
int ReadFadeIndex(const char* table, const char* column, const QString& text)
{
    QString x;
    ReadFirstFieldQuietly(PublicQuery1,
                          QStringLiteral("select * from %1 where %2=?").arg(QLatin1String(table), QLatin1String(column)),
                          QStringLiteral("X"), {text}, x);
    // An unknown text, a failed read and a closing program all leave x empty, which is no integer
    // and therefore ends in the throw below.
    const std::optional<int> value = TextToInt(x);
    if (!value)
        throw EZanError(QStringLiteral("'%1' is not a valid integer value").arg(x));
    return *value;
}

} // namespace

// ---- Capability flags ---------------------------------------------------------------------------------------

bool DeviceTypeIsHas99KeyObject(quint16 t) { return HasCapability(t, "IsHas99KeyObject"); }
bool DeviceTypeIsHasAdjustOfPanel(quint16 t) { return HasCapability(t, "IsHasAdjustOfPanel"); }
bool DeviceTypeIs512(quint16 t) { return HasCapability(t, "Is512"); }
bool DeviceTypeIsHasMainSubSensor(quint16 t) { return HasCapability(t, "IsHasMainSubSensor"); }
bool DeviceTypeIsHasKeyLock(quint16 t) { return HasCapability(t, "IsHasKeyLock"); }
bool DeviceTypeIsHasDMXChannelAndPort(quint16 t) { return HasCapability(t, "IsHasDMXChannelAndPort"); }
bool DeviceTypeIsHasSensorJumpValue(quint16 t) { return HasCapability(t, "IsHasSensorJumpValue"); }
bool DeviceTypeIsHasSensorReTrigger(quint16 t) { return HasCapability(t, "IsHasSensorReTrigger"); }
bool DeviceTypeIsHasSwitchingOnDelayOfCurtain(quint16 t) { return HasCapability(t, "IsHasSwitchingOnDelayOfCurtain"); }
bool DeviceTypeIsHasFireInterface(quint16 t) { return HasCapability(t, "IsHasFireInterface"); }
bool DeviceTypeIsHasTurnonDelayPoweronDelay(quint16 t) { return HasCapability(t, "IsHasTurnonDelayPoweronDelay"); }
bool DeviceTypeIsHasWiring(quint16 t) { return HasCapability(t, "IsHasWiring"); }
bool DeviceTypeIsHasPagination(quint16 t) { return HasCapability(t, "IsHasPagination"); }
bool DeviceTypeIsHasDownloadPic(quint16 t) { return HasCapability(t, "IsHasDownloadPic"); }
bool DeviceTypeIsHasKeyRelation(quint16 t) { return HasCapability(t, "IsHasKeyRelation"); }
bool DeviceTypeIsOnlyOneZoneHasSeries(quint16 t) { return HasCapability(t, "IsOnlyOneZoneHasSeries"); }
bool DeviceTypeIsHasSeries(quint16 t) { return HasCapability(t, "IsHasSeries"); }
bool DeviceTypeIsHasSensorSensitivity(quint16 t) { return HasCapability(t, "IsHasSensorSensitivity"); }
bool DeviceTypeIsHotel(quint16 t) { return HasCapability(t, "IsHotel"); }

bool DeviceTypeIsHasIP(quint16 deviceType)
{
    if (IsAppClosing)
        return false;
    if (const std::optional<bool> flag = CatalogueFlag(deviceType, QLatin1StringView("IsHasIP")))
        return *flag;
    // Reached only when the catalogue gave no answer. An exception from the row test counts as
    // "no", which keeps this flag free of messages.
    try {
        return HasRows(QStringLiteral("select IsHasIP from defDeviceType where DeviceType=? and IsHasIP=1"),
                       {deviceType});
    } catch (const std::exception&) {
        return false;
    }
}

// Asks the database on each call, because the catalogue in memory holds defDeviceType and not
// defKeyMode.
bool IsCombinationKeyMode(quint8 keyModeID)
{
    return IsExsitData(QStringLiteral("select * from defKeyMode where ID=? and IsCombination=1"), {keyModeID});
}

bool IsCode81Or91(quint16 value)
{
    return value == 81 || value == 91;
}

bool IsNotCode81Or91(quint16 value)
{
    return !IsCode81Or91(value);
}

// ---- Limits -------------------------------------------------------------------------------------------------

quint16 GetMaxQueNum(quint8 deviceArea, quint16 deviceType, quint16 maxValue)
{
    // Relay modules with sequences keep two scenes per channel; the hotel room module has 48.
    if (deviceType >= 423 && deviceType <= 437)
        return static_cast<quint16>(
            2 * GetIntFrmSQL(QStringLiteral("select MaxValue from defDeviceType where DeviceType=?"),
                             QStringLiteral("MaxValue"), {deviceType}));
    if (deviceType == 603)
        return 48;
    // The tests run from special to general and the first match wins, so an area 7 or 23 device
    // never reaches the channel count rule below. In area 7, type 21 gets 1024 and every other
    // type 500.
    if (deviceArea == 7)
        return deviceType == 21 ? 1024 : 500;
    if (deviceArea == 23)
        return 15;
    // Up to six channels means 12 scenes, except for types 4, 8 and 9, which fall through to 99.
    // In area 1, type 5 with maxValue 6 gives 12, while type 4 with the same 6 gives 99.
    if (maxValue <= 6 && deviceType != 4 && deviceType != 8 && deviceType != 9)
        return 12;
    // Types 19 and 23 stay at 12 however many channels they have: type 19 with maxValue 8 gives
    // 12, type 5 with 8 gives 99.
    return deviceType == 19 || deviceType == 23 ? 12 : 99;
}

quint16 GetMaxLevel(quint8 deviceArea, quint16 deviceType, quint8 flag)
{
    // The conditional applies to the whole && chain, so all three tests must hold for 255. Area 7,
    // type 21 with flag 0 still gives 100.
    return deviceArea == 7 && deviceType == 21 && flag == 1 ? 255 : 100;
}

// ---- Small lookups ------------------------------------------------------------------------------------------

QString GetDescribeFrmDeviceType2(quint16 deviceType)
{
    const QString column = LanguageType == 0 ? QStringLiteral("DescribeInChn") : QStringLiteral("DescribeInEng");
    QString description;
    // False means the statement failed, the column is missing or the program is closing. A type
    // without a row is no failure: it returns true with an empty description, so no box appears.
    if (!ReadFirstFieldQuietly(PublicQuery1,
                               QStringLiteral("select %1 as Remark from defDeviceType where DeviceType=?").arg(column),
                               QStringLiteral("Remark"), {deviceType}, description)) {
        // The closing test is repeated because the read also returns false while closing, and that
        // must not raise a box.
        if (!IsAppClosing)
            ShowErrorBox(PublicQuery1.lastError().text(), QStringLiteral("(TfrmMain.GetDescribeFrmDeviceType)"));
        return {};
    }
    return GetSubString(description, 1, QStringLiteral("("));
}

QString GetObjectTypeName(quint8 code)
{
    // A linear search in which the first entry with the code wins, should an ID occur twice.
    for (const TObjectType& type : ObjectTypes) {
        if (type.ID == code)
            return LanguageType == 0 ? type.NoteInChn : type.NoteInEng;
    }
    return {};
}

QString GetFadeTimeFrmX(int x)
{
    return ReadFadeText("defFadeTime", "FadeTime", x);
}

QString GetFadeRateFrmX(int x)
{
    return ReadFadeText("defFadeRate", "FadeRate", x);
}

int GetXFrmFadeTime(const QString& fadeTime)
{
    return ReadFadeIndex("defFadeTime", "FadeTime", fadeTime);
}

int GetXFrmFadeRate(const QString& fadeRate)
{
    return ReadFadeIndex("defFadeRate", "FadeRate", fadeRate);
}

// Its own inverse: 0 becomes 3, 1 becomes 2, and applying it twice gives n back. Only 0..3 stays
// inside the list; 4 would give -1.
int ReverseIndex3(int n)
{
    return 3 - n;
}
