#pragma once
// The shared values of the protocol converters: plain globals touched only on the GUI thread, zero (or empty)
// at program start and after ResetPublicVariants(), which runs this family's reset with the program-wide one.
// The list declares each value once, as zanPublicVariant.h does for the program-wide values. The tables hold
// the commands of the one converter the window has selected; docs/families/converter.md names each table kind.

#include "devices/converter/protocol/zanConverterRecords.h"
#include "foundation/state/zanPublicVariant.h"

#include <vector>

// Command numbers of the table kinds: the RS232 tables of the C-BUS converters hold 200, the others 99.
constexpr std::size_t ConverterLongTable = 200;
constexpr std::size_t ConverterShortTable = 99;

using TCBUSArray200 = TArray1<TCBUS, ConverterLongTable>;
using TCBUSArray99 = TArray1<TCBUS, ConverterShortTable>;
using TRs232To485Array200 = TArray1<TRs232To485, ConverterLongTable>;
using TRs232To485Array99 = TArray1<TRs232To485, ConverterShortTable>;
using TSumSungCommandArray = TArray1<TSumSungCommand, ConverterShortTable>;

// SumSungCommands: the Samsung converter's commands. CBUSTable: RS232-to-bus commands (table kind 1);
// Rs232To485Table: bus-to-RS232 commands (kind 2); CBUSTable2: RS485-to-bus commands (kind 3), whose remarks
// are in SumSungCommands2; Rs232To485Table2: bus-to-RS485 commands (kind 4). SumSungAttributes, SumSungModes:
// the window's lists (defSumSungAttribute, defKeyMode without ID 6). CurRS232ToBUSMode: the mode a converter
// last reported. ComSettingBuf: the serial settings of the last serial-port reply. SumSungReplyByte: a byte of
// the last converter reply. EibNewReplyByte: the curtain mode of the newer EIB converter's last 0x0193.
#define ZAN_CONVERTER_STATE(X)                                                                                 \
    X(TSumSungCommandArray, SumSungCommands) X(TCBUSArray200, CBUSTable) X(TRs232To485Array200, Rs232To485Table) \
    X(TCBUSArray99, CBUSTable2) X(TSumSungCommandArray, SumSungCommands2)                                      \
    X(TRs232To485Array99, Rs232To485Table2) X(std::vector<TSumSungAttribute>, SumSungAttributes)              \
    X(std::vector<TSumSungMode>, SumSungModes) X(quint8, CurRS232ToBUSMode) X(TByteDynArray, ComSettingBuf)   \
    X(quint8, SumSungReplyByte)                                                                                \
    X(quint8, EibNewReplyByte)

ZAN_CONVERTER_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
