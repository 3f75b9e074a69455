/*
 * Clears the read flags in the shared converter tables so that the next read goes to the device
 * again. The templates do the work for one table and its nested objects, and the public functions
 * choose the tables. Parameters and strings keep their old values until a new answer overwrites
 * them, so a cleared flag means stale, not empty.
 */
#include "devices/converter/cbus/zanConverterResets.h"

#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/protocol/zanConverterState.h"

namespace {

template <typename TObjects>
void ClearObjectFlags(TObjects& objects)
{
    for (auto& object : objects)
        object.IsHadUpdated = 0;
}

void ForgetSamsungCommands(TSumSungCommandArray& commands)
{
    for (TSumSungCommand& command : commands) {
        command.IsHadUpdated = 0;
        command.IsHadUpdatedRemark = 0;
        ClearObjectFlags(command.Objects);
    }
}

template <typename TCommands>
void ForgetCBusCommands(TCommands& commands)
{
    for (TCBUS& command : commands) {
        // The C-BUS remark text goes together with its flag, whereas the Samsung variant above
        // keeps the text.
        command.Remark.clear();
        command.IsHadUpdated = 0;
        command.IsHadUpdatedRemark = 0;
        ClearObjectFlags(command.Objects);
    }
}

} // namespace

void ResetCommandTables()
{
    ForgetSamsungCommands(SumSungCommands);
    ForgetSamsungCommands(SumSungCommands2);
    ForgetCBusCommands(CBUSTable);
    ForgetCBusCommands(CBUSTable2);
}

void ResetReadFlags(quint16 deviceType)
{
    if (deviceType == SamsungConverterType) {
        ForgetSamsungCommands(SumSungCommands);
        return;
    }
    if (!IsCBusConverterType(deviceType))
        return;
    ForgetCBusCommands(CBUSTable);
    // IsHadUpdatedRemark is left alone here, so remarks already read in this table are not asked
    // for again.
    for (TRs232To485& command : Rs232To485Table2) {
        command.IsHadUpdated = 0;
        ClearObjectFlags(command.Objects);
    }
}

void ResetBusToRs232Flags()
{
    for (TRs232To485& command : Rs232To485Table) {
        command.IsHadUpdated = 0;
        command.IsHadUpdatedRemark = 0;
        ClearObjectFlags(command.Objects);
    }
}
