#pragma once
// The status page's live reads of one meter: voltages, currents, powers, power factors, energies and frequency,
// in that order. A poll is a background read (zanPollRead): it says nothing when the meter is silent (the next tick
// tries again; the page shows that the meter does not answer), and its chain ends at the first read that got no
// answer.

#include "comm/requests/zanPollRead.h"

#include <QtGlobal>
#include <array>
#include <functional>

inline constexpr std::array<quint16, 6> AmmeterPollOrder = {0xD902, 0xD908, 0xD90A, 0xD904, 0xD91A, 0xD90E};

// One read of the poll (a code of AmmeterPollOrder): one try of 2000 ms, no message.
TPollRead PollAmmeterReading(quint8 subNetID, quint8 deviceID, quint16 op);

// A period's energy as the application page's poll reads it (0xDB04 [period] into AmmeterScratch): one try,
// no message.
TPollRead PollAmmeterPeriodEnergy(quint8 subNetID, quint8 deviceID, quint8 period);

// The six reads of a tick. `goOn` is asked before each read (the window closing or the timer switched off ends
// the chain, Interrupted: as a read that gave way to the user's read, was stopped or found another request
// waiting). Answered when all six were; else what ended the chain.
TPollRead RunAmmeterStatusPoll(quint8 subNetID, quint8 deviceID, const std::function<bool()>& goOn);
