// The IR sender's keys and learned codes: adding a key, its code packages, its remark in two halves, sending a
// key, and the key list read in batches.
#include "devices/remote/protocol/zanIRReply.h"

#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"

#include <algorithm>

namespace {

constexpr int FullBatch = 11;   // keys in a full batch; the key after it follows them
constexpr int BatchKeysAt = 4;  // payload byte of the first key number

} // namespace

void ShowAddedKey(const TIRReply& r)
{
    // A refusal may come without the reason and the key.
    if (r.Has(0) && r.P(0) == IRRefused) {
        if (r.Has(1))
            ReplyKeyNo = r.P(1);   // the device's reason, which the request turns into its text
        r.Refuse();
    } else if (r.Has(2) && r.P(0) == IRDone) {
        ReplyKeyNo = r.P(2);
        r.Seen();
    }
}

// A package is taken for the one being sent (or, on some models, the key it goes to).
void ShowCodePackage(const TIRReply& r)
{
    // A refusal may come without the package's number.
    if (r.Has(0) && r.P(0) == IRRefused)
        r.Refuse();
    else if (r.Has(2) && r.P(0) == IRDone && (r.P(2) == CurCodePackNo || r.P(2) == AddedKeyNo))
        r.Seen();
}

// Payload: status, -, key, half, ten remark bytes. The half is recorded from any answer of the device, so the
// read can end on it; the bytes only from the answer to the key and half asked.
void ShowKeyRemarkHalf(const TIRReply& r)
{
    if (!r.Has(3) || (r.P(0) == IRDone && !r.Has(3 + RemoteRemarkHalfBytes)))
        return;
    RemoteKeyRemarkNo2 = r.P(3);
    if (r.P(0) == IRDone && r.P(2) == RemoteKeyRemarkKey && r.P(3) == RemoteKeyRemarkNo && r.P(3) <= 1) {
        ReplyRemarkKeyNo = r.P(2);
        const int first = r.P(3) * RemoteRemarkHalfBytes;
        for (int i = 0; i < RemoteRemarkHalfBytes; ++i)
            ReplyRemarkBuf[std::size_t(first + i)] = r.P(4 + i);
        if (r.P(3) == 1)
            IRCodeText = GetBufferRemark(ReplyRemarkBuf, 0, RemarkBusBytes);
        r.Seen();
    } else if (r.P(0) == IRRefused) {
        r.Refuse();
    }
}

void ShowKeySent(const TIRReply& r)
{
    if (!r.Has(2) || (r.P(0) != IRDone && !r.Has(3)))
        return;
    ReplyKeyNo = r.P(2);
    if (r.P(0) == IRDone) {
        r.Seen();
    } else {
        SendKeyFailReason = r.P(3);
        r.Refuse();
    }
}

void ShowKeyCount(const TIRReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) != IRDone) {
        r.Refuse();
    } else if (r.Has(2)) {
        IRSenderKeyCount = r.P(1);
        FirstKeyNo = r.P(2);
        r.Seen();
    }
}

// Payload: status, -, first key asked, count, the key numbers that hold a code; after a full batch the key to
// start the next one at. The keys go into tmpRemoteKeyInfo once each, all of them or none.
void ShowKeyBatch(const TIRReply& r)
{
    if (!r.Has(3))
        return;
    if (r.P(0) != IRDone || r.P(2) != KeyCountReqFirst || r.P(3) != KeyCountReqSecond) {
        if (r.P(0) == IRRefused)
            r.Refuse();
        return;
    }
    const int count = r.P(3);
    const int nextKeyAt = BatchKeysAt + FullBatch;
    if (!r.Has(std::max(BatchKeysAt + count - 1, count >= FullBatch ? nextKeyAt : 0)))
        return;
    const bool stored = RunInTransaction([&] {
        for (int n = 0; n < count; ++n)
            if (!ExecSQL(QStringLiteral("insert or ignore into tmpRemoteKeyInfo (KeyIndex, DIndex) values (?, ?)"),
                         {r.P(BatchKeysAt + n), r.DIndex}))
                return false;
        return true;
    });
    if (!stored)
        return;
    KeyCountEchoSecond = r.P(3);
    KeyCountEchoFirst = r.P(2);
    if (count >= FullBatch)
        IRSenderKeyCount2 = r.P(nextKeyAt);
    if (count > 0)
        FirstKeyNo = r.P(BatchKeysAt + count - 1);
    r.CopyToRecBuf();
    r.Seen();
}
