/*
 * Bounds-checked access to the shared reply buffer, its reset, and the address box check; an index
 * outside the buffer reads as 0, the same as a free address or a status without faults.
 */
#include "devices/dimmer/pages/unitQueDALITable.h"

#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanCheck.h"

#include <QLineEdit>

#include <algorithm>

quint8 QueDALITableByte(int index)
{
    return index >= 0 && std::size_t(index) < QueReplyBytes.size() ? QueReplyBytes[std::size_t(index)] : 0;
}

bool CheckDALIAddressBox(QLineEdit* edit)
{
    if (IsNumeric(edit->text(), true, 1, QueDALIAddresses, true))
        return true;
    edit->setText(QStringLiteral("1"));
    edit->selectAll();
    return false;
}

void ClearQueReplyBytes()
{
    std::fill(QueReplyBytes.begin(), QueReplyBytes.end(), quint8(0));
}
