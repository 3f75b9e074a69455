#include "devices/converter/rs485/zanConverterTables.h"

#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanFamilyTmpData.h"

#include <exception>

void Clear485To232TmpData(bool, bool oneDevice, const QString& dIndex)
{
    const TWorkingRowFilter filter = WorkingRowFilter(oneDevice, dIndex);
    try {
        RunInTransaction([&] {
            return DeleteWorkingRows({"tmp485To232SwitchOfGroupInfo", "tmp485To232GroupInfo",
                                      "tmp485To232SwitchBaseInfo", "tmp485To232BoundRate"},
                                     filter);
        });
    } catch (const std::exception&) {
        // Working tables that cannot be cleared are read again on the next refresh.
    }
}
