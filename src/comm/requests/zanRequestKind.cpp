#include "comm/requests/zanRequestKind.h"

#include <QSet>

namespace {

QSet<quint16>& WriteOperations()
{
    static QSet<quint16> ops;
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
