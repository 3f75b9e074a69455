/*
 * Gives names to the area numbers stored in the catalogue, so that a test reads as a name instead
 * of a bare literal. Each value has to equal the number held in the database rows; changing one
 * here changes which devices a test matches. The sequence has gaps: 12, 18, 29, 31, 32 and 36 to
 * 50 have no name, so an area read from a row may match none of the constants.
 */
#pragma once
// The catalogue's device areas (defDeviceArea, defDeviceType.DeviceArea) that the code tests by number.

#include <QtGlobal>

namespace DeviceArea {
inline constexpr quint8 Dimmer = 1;
inline constexpr quint8 Panel = 2;
inline constexpr quint8 BusSwitch = 3;
inline constexpr quint8 Timer = 4;
inline constexpr quint8 Curtain = 5;
inline constexpr quint8 Relay = 6;
inline constexpr quint8 ShowController = 7;
inline constexpr quint8 Sensor = 8;
inline constexpr quint8 Security = 9;
inline constexpr quint8 UniversalSwitch = 10;
inline constexpr quint8 RS485Converter = 11;
inline constexpr quint8 IR = 13;
inline constexpr quint8 DMXInput = 14;
inline constexpr quint8 LinearSensor = 15;
inline constexpr quint8 TwelveChannelSensor = 16;
inline constexpr quint8 DMXDimmer = 17;
inline constexpr quint8 Ammeter = 19;
inline constexpr quint8 Division = 20;
inline constexpr quint8 AirCondition = 21;
inline constexpr quint8 Wireless = 22;
inline constexpr quint8 DALI = 23;
inline constexpr quint8 BusConverter = 24;
inline constexpr quint8 EIBConverter = 25;
inline constexpr quint8 CardReader = 26;
inline constexpr quint8 NewEIBConverter = 27;
inline constexpr quint8 Audio = 28;
inline constexpr quint8 MultiSensor = 30;
inline constexpr quint8 GPRS = 33;
inline constexpr quint8 HomeConverter = 34;
inline constexpr quint8 CMConverter = 35;
inline constexpr quint8 Logic = 51;
} // namespace DeviceArea
