#pragma once
// The answers a simulated device may give a write whose answer has no laid-down layout, beside the item the write
// names first: refused or confirmed, with the status alone, behind the item or in front of it (a TSimFault each).

#include "tools/busim/sim/zanSimDevice.h"

#include <vector>

struct TOpenLayoutAnswer {
    const char* Name;
    TSimFault Answer;
};

// The six answers to `request`, whose item is its payload's first `itemBytes`: the three refusals, then the three
// confirmations.
inline std::vector<TOpenLayoutAnswer> OpenLayoutAnswers(quint16 request, int itemBytes)
{
    return {
        {"refused alone", {.Request = request, .Refuse = true, .EchoBytes = 0}},
        {"refused behind the item", {.Request = request, .Refuse = true, .EchoBytes = itemBytes}},
        {"refused in front of the item",
         {.Request = request, .Refuse = true, .EchoBytes = 0, .EchoAfterStatus = itemBytes}},
        {"confirmed alone", {.Request = request, .EchoBytes = 0, .Confirm = true}},
        {"confirmed behind the item", {.Request = request, .EchoBytes = itemBytes, .Confirm = true}},
        {"confirmed in front of the item",
         {.Request = request, .EchoBytes = 0, .EchoAfterStatus = itemBytes, .Confirm = true}},
    };
}
