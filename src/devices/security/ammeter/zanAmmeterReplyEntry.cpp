#include "devices/security/ammeter/zanAmmeterReplyEntry.h"

#include "comm/zanWriteConfirmation.h"

void ReceiveUDPOfAmmeter(const QByteArray& frame, quint16 op, quint16)
{
    if (op == 0xD80B)
        ConfirmWrite(frame, op);
}
