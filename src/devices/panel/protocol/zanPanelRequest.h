#pragma once
// The one procedure of every panel request: set the expected source (and context), send the operation up to
// four times, each time waiting 2000 ms until ProcessPanelReply releases it. The result is true when the reply
// was seen or the program began closing; false after the last try (the give-up text), on a watched refusal (the
// refusal text, no further try), while another request is waiting (the busy message) and, unless the request
// says otherwise, after an error (shown with the request's error suffix). The reply state is reset once more at
// the end.

#include "comm/requests/zanWriteAnswer.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

enum class TPanelRequestVariant {
    Plain,              // a refusal is not watched
    ReadWithRefusal,    // a refusal ends it with public/99917
    WriteWithRefusal,   // a refusal ends it with public/99918
};

struct TPanelRequest {
    static constexpr quint8 NoEcho = 255;      // an echo value BeforeEachSend clears: no reply has set it yet

    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 Op = 0;
    QByteArray Payload{};
    TPanelRequestVariant Variant = TPanelRequestVariant::Plain;
    std::optional<quint16> ContextCode{};      // stored in CurContextCode when the request has one
    int ReplyOp = -1;                          // the awaited reply; -1: Op + 1
    std::function<void()> BeforeEachSend{};    // sets the echo values to wait for (after the reset, each try)
    std::function<bool()> IsReplied{};         // a request that waits on echo values; default: ReplyOp seen
    QString TimeoutText{};                     // the give-up text (frmMainZanVelmora/00956 ...); empty: public/99915
    QString RefusalText{};                     // the text of a watched refusal; empty: the variant's public text
    QString Name{};                            // error suffix "(TfrmMain.<Name>)"
    bool ExceptionIsSuccess = false;           // the result after an error (the key-remark read: true)
    QString ErrorTag{};                        // when set, the error suffix in place of "(TfrmMain.<Name>)"
    // Builds the payload inside the request (in place of Payload), so that data shorter than the request takes
    // is an error shown with the request's suffix, and nothing is sent.
    std::function<QByteArray()> MakePayload{};
    bool StopOnCancelRead = false;             // a set IsCancelRead ends the wait as done
    int TimeoutMs = 0;                         // the wait of a try; 0: the usual 2000 ms
    // A write whose reply is released whatever it says: its refusal, after these echoed bytes (the item the
    // write named) or alone, ends it with the refusal text (TBusRequest::RefusalEcho); with StatusPlace Open (a
    // reply without a laid-down layout) also in front of them.
    std::optional<QByteArray> RefusalEcho{};
    TStatusPlace StatusPlace = TStatusPlace::AfterItem;
};

bool RunPanelRequest(const TPanelRequest& request);
