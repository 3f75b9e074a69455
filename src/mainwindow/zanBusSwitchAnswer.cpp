/*
 * Takes the PC's sub-net from a 0xFF01 answer into the database and PCSubNetID. The registered
 * entry filters by operation code and marks the reply before it calls SaveSystemSubNetID, which
 * does not check the code itself.
 */
#include "mainwindow/zanBusSwitchAnswer.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanReplyState.h"
#include "comm/frames/zanFrame.h"
#include "comm/dispatch/zanReplyRegistry.h"

namespace {

constexpr int BusSwitchArea = 3;
constexpr quint16 PortAnswer = 0xFF01;

} // namespace

void SaveSystemSubNetID(const QByteArray& frame)
{
    const TFrameView view(frame);
    if (!view.HasPayload(2))
        return;
    const quint8 subNetID = view.Payload(2);
    try {
        // The PC's sub-net and its entry in the list of sub-nets are stored together.
        RunInTransaction([&] {
            // Each half writes only what differs: with PCSubNetID 1, an answer of 3 runs the
            // update, while an answer of 1 skips it but still adds 1 to defSubNetID when it is
            // missing there.
            return (subNetID == PCSubNetID
                    || ExecSQL(QStringLiteral("update tblSystemSubNetID set SubNetID=?"), {subNetID}))
                   && (HasRows(QStringLiteral("select SubNetID from defSubNetID where SubNetID=?"), {subNetID})
                       || ExecSQL(QStringLiteral("insert into defSubNetID(SubNetID) values(?)"), {subNetID}));
        });
        PCSubNetID = subNetID;
    } catch (const std::exception&) {
        // The stored sub-net stays; the next start asks again.
    }
}

void RegisterBusSwitchAnswer()
{
    RegisterReplyEntry({BusSwitchArea}, [](const QByteArray& frame, quint16 op, quint16) {
        if (op != PortAnswer || !TFrameView(frame).HasPayload(2))
            return;
        LastReplyCommand = PortAnswer;
        SaveSystemSubNetID(frame);
    });
}
