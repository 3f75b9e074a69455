#include "comm/requests/zanRequestKind.h"

#include "comm/requests/zanSharedWriteCodes.h"

#include <QSet>

namespace {

// Starts with the shared layers' codes: whoever asks the registry has them, whatever the program registered.
QSet<quint16>& WriteOperations()
{
    static QSet<quint16> ops(SharedWriteCodes().begin(), SharedWriteCodes().end());
    return ops;
}

} // namespace

bool RegisterWriteOperations(std::initializer_list<quint16> ops)
{
    for (const quint16 op : ops)
        WriteOperations().insert(op);
    return true;
}

bool IsWriteOperation(quint16 op)
{
    return WriteOperations().contains(op);
}
