#pragma once
// The key-function types (defKeyFunType codes) that the panel family's code tests by number.

#include <QtGlobal>

namespace KeyFunKind {
inline constexpr quint8 Scene = 85;
inline constexpr quint8 Sequence = 86;
inline constexpr quint8 TimeSequence = 87;
inline constexpr quint8 UniversalSwitch = 88;
inline constexpr quint8 SingleChannel = 89;
inline constexpr quint8 Curtain = 92;
inline constexpr quint8 IRControl = 93;
inline constexpr quint8 GPRSControl = 94;
inline constexpr quint8 PanelControl = 95;
inline constexpr quint8 IRRunTime = 96;
// A whole-zone scene or channel: kind 85 or 89 with first parameter 255, as the grids show it.
inline constexpr quint8 WholeZoneScene = 100;
inline constexpr quint8 WholeZoneChannel = 101;
inline constexpr quint8 Security = 102;
inline constexpr quint8 Audio = 103;
inline constexpr quint8 ExtendedSequence = 149;
} // namespace KeyFunKind
