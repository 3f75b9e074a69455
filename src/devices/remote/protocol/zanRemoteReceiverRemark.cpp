/*
 * Cuts the remark out of an IR receiver's record and shows it in the IR sender editor if that is
 * open.
 */
#include "devices/remote/protocol/zanRemoteReceiverRemark.h"

#include "familylinks/zanRemoteDialogLinks.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "ui/forms/zanFormRegistry.h"

#include <vector>

namespace {

constexpr std::size_t IRReceiverRecordBytes = 24;

} // namespace

bool ShowIRReceiverRemark(std::span<const quint8> record)
{
    if (record.size() < IRReceiverRecordBytes)
        return false;
    std::vector<quint8> remarkField(9, 0);   // GetRemark counts from payload byte 0, frame byte 9
    // The nine filler bytes put record byte 4 at index 9, which is where GetRemark's offset 0
    // points.
    remarkField.insert(remarkField.end(), record.begin() + 4, record.begin() + 4 + RemarkBusBytes);
    // Receivers count from 0 and rows from 1, so receiver 0 goes to row 1.
    const int row = record[1] + 1;
    if (auto* link = FindFormAs<IRemoteEnvironLink>(RemoteSenderFormName))
        link->ShowEnvironRemark(row, GetRemark(remarkField, 0, RemarkBusBytes));
    return false;
}
