#pragma once
// What a device type can do, from the capability flags of the catalogue defDeviceType, and the limits of dimmer
// editing that depend on the type. Editors switch features on and off with these tests.

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>
#include <vector>

// ObjectTypes: the catalogue's object types, which GetObjectTypeName names; empty at program start and after
// ResetPublicVariants(), as every shared value.
#define ZAN_DEVICE_CATALOGUE_STATE(X) X(std::vector<TObjectType>, ObjectTypes)

ZAN_DEVICE_CATALOGUE_STATE(ZAN_DECLARE_PUBLIC_VARIANT)

// ---- Capability flags: true when the type's row has the flag set (false for an unknown type) ----------------

bool DeviceTypeIsHas99KeyObject(quint16 deviceType);
bool DeviceTypeIsHasAdjustOfPanel(quint16 deviceType);
bool DeviceTypeIs512(quint16 deviceType);
bool DeviceTypeIsHasMainSubSensor(quint16 deviceType);
bool DeviceTypeIsHasKeyLock(quint16 deviceType);
bool DeviceTypeIsHasDMXChannelAndPort(quint16 deviceType);
bool DeviceTypeIsHasSensorJumpValue(quint16 deviceType);
bool DeviceTypeIsHasSensorReTrigger(quint16 deviceType);
bool DeviceTypeIsHasSwitchingOnDelayOfCurtain(quint16 deviceType);
bool DeviceTypeIsHasFireInterface(quint16 deviceType);
bool DeviceTypeIsHasTurnonDelayPoweronDelay(quint16 deviceType);
bool DeviceTypeIsHasWiring(quint16 deviceType);
bool DeviceTypeIsHasPagination(quint16 deviceType);
bool DeviceTypeIsHasDownloadPic(quint16 deviceType);
bool DeviceTypeIsHasKeyRelation(quint16 deviceType);
bool DeviceTypeIsOnlyOneZoneHasSeries(quint16 deviceType);
bool DeviceTypeIsHasSeries(quint16 deviceType);
bool DeviceTypeIsHasSensorSensitivity(quint16 deviceType);
bool DeviceTypeIsHotel(quint16 deviceType);
// The same for IsHasIP, read on PublicQuery1; errors give false without a message.
bool DeviceTypeIsHasIP(quint16 deviceType);

// True when the key mode drives several functions (IsCombination of defKeyMode).
bool IsCombinationKeyMode(quint8 keyModeID);
// The linear sensors 81 and 91 report their maximum level themselves.
bool IsCode81Or91(quint16 value);
bool IsNotCode81Or91(quint16 value);

// ---- Limits of dimmer editing -----------------------------------------------------------------------------

// The highest scene number of a dimmer or relay device; the caller passes the type's MaxValue.
quint16 GetMaxQueNum(quint8 deviceArea, quint16 deviceType, quint16 maxValue);
// The highest level: 255 for the 512-channel show controller shown in raw values (flag 1), otherwise 100.
quint16 GetMaxLevel(quint8 deviceArea, quint16 deviceType, quint8 flag);

// ---- Small lookups ----------------------------------------------------------------------------------------

// The type's description in the active language up to its first "(", read on PublicQuery1.
// Error box "(TfrmMain.GetDescribeFrmDeviceType)".
QString GetDescribeFrmDeviceType2(quint16 deviceType);
// The name of the object type (ObjectTypes) in the active language; empty when there is none.
QString GetObjectTypeName(quint8 code);
// DALI fade time and fade rate texts of index X; empty when there is none.
QString GetFadeTimeFrmX(int x);
QString GetFadeRateFrmX(int x);
// The index X of a fade time or fade rate text. Throws EZanError when the text is not in the table.
int GetXFrmFadeTime(const QString& fadeTime);
int GetXFrmFadeRate(const QString& fadeRate);
// 3 - n: the position counted from the other end of a list of four.
int ReverseIndex3(int n);
