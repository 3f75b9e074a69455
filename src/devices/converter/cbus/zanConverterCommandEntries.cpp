/*
 * Finds the record that a table kind and command number name and hands out pointers into the
 * global tables, so a caller changes the tables themselves. Each lookup passes through the bounds
 * check of EntryOfTable, and a kind or number without a record gives an empty result.
 */
#include "devices/converter/cbus/zanConverterCommandEntries.h"

#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/protocol/zanConverterState.h"

namespace {

// Comparing as int makes a negative number fail the check instead of wrapping into a huge index.
template <typename TTable>
auto* EntryOfTable(TTable& table, int commandNo)
{
    return commandNo >= int(table.Low()) && commandNo <= int(table.High()) ? &table[std::size_t(commandNo)]
                                                                           : nullptr;
}

} // namespace

TCBUS* ToBusCommandEntry(quint8 tableKind, int commandNo)
{
    switch (TConverterTable(tableKind)) {
    case TConverterTable::Rs232ToBus: return EntryOfTable(CBUSTable, commandNo);
    case TConverterTable::Rs485ToBus: return EntryOfTable(CBUSTable2, commandNo);
    default: return nullptr;
    }
}

TRs232To485* FromBusCommandEntry(quint8 tableKind, int commandNo)
{
    switch (TConverterTable(tableKind)) {
    case TConverterTable::BusToRs232: return EntryOfTable(Rs232To485Table, commandNo);
    case TConverterTable::BusToRs485: return EntryOfTable(Rs232To485Table2, commandNo);
    default: return nullptr;
    }
}

TCommandRemarkEntry CommandRemarkEntry(quint16 deviceType, quint8 tableKind, int commandNo)
{
    const auto entryOf = [](auto* command) {
        return command ? TCommandRemarkEntry{&command->Remark, &command->IsHadUpdatedRemark} : TCommandRemarkEntry{};
    };
    // This type has a single command table, so tableKind is not looked at.
    if (deviceType == SamsungConverterType)
        return entryOf(EntryOfTable(SumSungCommands, commandNo));
    if (!IsCBusConverterType(deviceType))
        return {};
    // Must precede the general lookup, which would find this kind in CBUSTable2, while its remark
    // is kept in SumSungCommands2.
    if (TConverterTable(tableKind) == TConverterTable::Rs485ToBus)
        return entryOf(EntryOfTable(SumSungCommands2, commandNo));
    if (TCBUS* command = ToBusCommandEntry(tableKind, commandNo))
        return entryOf(command);
    return entryOf(FromBusCommandEntry(tableKind, commandNo));
}
