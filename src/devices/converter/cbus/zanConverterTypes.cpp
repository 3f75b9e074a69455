/*
 * Answers questions about the area-24 converter types from one constant table with a row per type.
 * Table kinds are bits in the row; ConverterTypeRow finds the row, and its null for an unlisted
 * type ends up as false, 0 or an empty string. String lengths for kinds 1 and 2 come from the
 * device type catalogue instead, and SizeConverterString turns a length into a zeroed buffer.
 */
#include "devices/converter/cbus/zanConverterTypes.h"

#include "foundation/catalogue/zanLookup.h"

namespace {

constexpr int Rs485StringBytes = 24;

struct TConverterTypeRow {
    quint16 DeviceType;
    quint8 Tables;          // bit k: table kind k (bit 0: the Samsung commands)
    int LongLastCommand;    // last command of kinds 1 and 2
    const char* ModeTable;
};

constexpr quint8 Bit(TConverterTable table)
{
    // Kind 0 gives 1 and kind 3 gives 8, so the mask of the 1013 is 2 + 4 + 8 + 16 = 30.
    return quint8(1u << quint8(table));
}

constexpr quint8 RS232Tables = Bit(TConverterTable::Rs232ToBus) | Bit(TConverterTable::BusToRs232);
constexpr quint8 AllCBusTables = RS232Tables | Bit(TConverterTable::Rs485ToBus) | Bit(TConverterTable::BusToRs485);

constexpr TConverterTypeRow ConverterTypeRows[] = {
    {SamsungConverterType, Bit(TConverterTable::SamsungCommands), 0, ""},
    {1006, Bit(TConverterTable::Rs232ToBus), 99, ""},
    {1007, RS232Tables, 99, "defRS232ToBUSMode"},
    {1008, RS232Tables, 99, "defRS232ToBUSModeMusic"},
    {1009, RS232Tables, 99, "defRS232ToBUSModeMusic"},
    {1013, AllCBusTables, 99, "defRS232ToBUSModeMusic"},
    {1016, RS232Tables, 200, "defRS232ToBUSModeMusic"},
};

const TConverterTypeRow* ConverterTypeRow(quint16 deviceType)
{
    for (const TConverterTypeRow& row : ConverterTypeRows)
        if (row.DeviceType == deviceType)
            return &row;
    return nullptr;
}

} // namespace

bool IsCBusConverterType(quint16 deviceType)
{
    return deviceType != SamsungConverterType && ConverterTypeRow(deviceType) != nullptr;
}

bool HasDisplayStyle(quint16 deviceType)
{
    constexpr quint16 TextOnlyType = 1006;
    // Only the 1006 is ruled out: the 1005 and unlisted types give true as well, so the answer has
    // meaning only for a C-BUS type.
    return deviceType != TextOnlyType;
}

bool HasConverterTable(quint16 deviceType, TConverterTable table)
{
    const TConverterTypeRow* row = ConverterTypeRow(deviceType);
    return row && (row->Tables & Bit(table)) != 0;
}

int LastConverterCommand(quint16 deviceType, TConverterTable table)
{
    if (!HasConverterTable(deviceType, table))
        return 0;
    // The check above guarantees that the row exists, so its pointer is used without another test.
    if (table == TConverterTable::Rs232ToBus || table == TConverterTable::BusToRs232)
        return ConverterTypeRow(deviceType)->LongLastCommand;
    return 99;
}

int ConverterObjectsPerCommand(quint16 deviceType)
{
    if (deviceType == SamsungConverterType)
        return int(SumSungObjectsPerCommand);
    return IsCBusConverterType(deviceType) ? int(CBusObjectsPerCommand) : 0;
}

QString ConverterModeTable(quint16 deviceType)
{
    const TConverterTypeRow* row = ConverterTypeRow(deviceType);
    return row ? QString::fromLatin1(row->ModeTable) : QString();
}

int ConverterStringBytes(quint16 deviceType, TConverterTable table)
{
    // The type's table mask is not consulted: kind 3 gives 24 even for the 1007, which has no such
    // table.
    switch (table) {
    case TConverterTable::Rs232ToBus:
    case TConverterTable::BusToRs232:
        return GetMaxValueFrmDeviceType(deviceType);
    case TConverterTable::Rs485ToBus:
    case TConverterTable::BusToRs485:
        return Rs485StringBytes;
    case TConverterTable::SamsungCommands:
        break;
    }
    return 0;
}

void SizeConverterString(TConverterString& text, quint16 deviceType, TConverterTable table)
{
    const int bytes = ConverterStringBytes(deviceType, table);
    // Old contents are replaced; kind 3, for example, gives 24 + 2 = 26 zero bytes.
    text.assign(bytes > 0 ? std::size_t(bytes + 2) : 0, 0);
}
