#pragma once
// The condition record of one logic function of a remote sensor (part 0 of the logic block, six bytes): which
// inputs take part, the state each must be in, AND or OR, and the delay. The remote-sensor window fills its
// controls from it and composes it back from them.

#include <QByteArray>
#include <array>
#include <optional>

// The inputs as the record numbers them by bit.
enum class TRemote305Input { SwitchOne, SwitchTwo, Illumination, Motion, External1, External2 };
inline constexpr int Remote305ConditionInputs = 6;
inline constexpr int Remote305ConditionBytes = 6;
// Hours 0..17 keep the delay inside its 16 bits.
inline constexpr int Remote305MaxDelayHours = 17;

struct TRemote305Condition {
    std::array<bool, Remote305ConditionInputs> Uses{};
    // The required state of each input (its state list's item, 0 or 1); the illumination sensor has none.
    std::array<quint8, Remote305ConditionInputs> States{};
    bool IsOr = false;
    quint16 DelaySeconds = 0;

    bool& Use(TRemote305Input input) { return Uses[std::size_t(input)]; }
    quint8& State(TRemote305Input input) { return States[std::size_t(input)]; }
};

QByteArray ComposeRemote305Condition(const TRemote305Condition& condition);
// Nothing from fewer than six bytes.
std::optional<TRemote305Condition> DecodeRemote305Condition(const QByteArray& record);

struct TRemote305Delay {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};
TRemote305Delay SplitRemote305Delay(quint16 seconds);
// Nothing for a part out of its range (hours 0..17, minutes and seconds 0..59).
std::optional<quint16> JoinRemote305Delay(const TRemote305Delay& delay);
