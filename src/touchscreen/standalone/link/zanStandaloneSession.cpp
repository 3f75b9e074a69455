/*
 * Runs a transfer as a chain of steps, with wait_ naming the event that may move it on. Begin
 * claims the session and opens the socket if needed; Upload or Download then sends the first text
 * and arms the reply limit. Socket events lead through OnText, OnData and OnBytesWritten to
 * Finish, which clears the step state and reports the result. Timers and delayed writes carry the
 * generation_ they were made in, so leftovers of an ended operation cannot act on the next one.
 */
#include "touchscreen/standalone/link/zanStandaloneSession.h"

#include "foundation/text/zanConvert.h"
#include "touchscreen/link/zanTouchScreenClock.h"

#include <QDateTime>
#include <QTcpSocket>
#include <algorithm>

namespace {

// The status of a connection that ended: the date and time, a blank and the milliseconds in three digits first.
QString StandaloneStampedStatus(const QString& text)
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss zzz")) + text;
}

QString StandaloneCompletedText(const TStandaloneResult& result)
{
    switch (result.Operation) {
    case TStandaloneOperation::RoomUpload:
        return QStringLiteral("%1 room files uploaded to the Glimra.").arg(result.Files.size());
    case TStandaloneOperation::IconUpload:
        return QStringLiteral("%1 icon pictures uploaded to the Glimra.").arg(result.Files.size());
    case TStandaloneOperation::RoomDownload:
        return QStringLiteral("%1 room files downloaded from the Glimra.").arg(result.Files.size());
    case TStandaloneOperation::IconDownload:
        return QStringLiteral("%1 icon pictures downloaded from the Glimra.").arg(result.Files.size());
    case TStandaloneOperation::None:
        break;
    }
    return {};
}

} // namespace

// Members are initialised in declaration order, so socket is built before link_. The handlers
// capture this and use link_, and must therefore not be called until construction is done.
TStandaloneSession::TStandaloneSession(TStandaloneScreenLink& link)
    : socket(link, TScreenSocket::THandlers{
                       .connecting =
                           [this] {
                               emit link_.Connecting();
                               Status(QStringLiteral("Connecting, please wait..."));
                           },
                       .connected =
                           [this] {
                               emit link_.Connected();
                               Status(QStringLiteral("Connection is built..."));
                           },
                       .gone = [this](const QString& reason, bool isError) { OnGone(reason, isError); },
                       .connectTimedOut = [this] { OnConnectTimedOut(); },
                       .readyRead = [this] { OnReadyRead(); },
                       .bytesWritten = [this](qint64) { OnBytesWritten(); },
                   }),
      link_(link)
{
    socket.port = TStandaloneScreenLink::DefaultPort;
    socket.connectLimitMs = TStandaloneScreenLink::DefaultConnectTimeLimitMs;
}

TStandaloneSession::~TStandaloneSession()
{
    // The timer's callback holds this pointer and must not outlive the session. The clock has to
    // be alive still.
    StopReplyLimit();
}

// ---- Connection ----------------------------------------------------------------------------------------------

bool TStandaloneSession::Open()
{
    openGeneration_ = generation_;
    return socket.Open();
}

void TStandaloneSession::OnConnectTimedOut()
{
    const QString reason = QStringLiteral("No connection to %1:%2 within %3 s.")
                               .arg(socket.host)
                               .arg(socket.port)
                               .arg(TimeLimitSeconds(socket.connectLimitMs));
    emit link_.SocketError(reason);
    Status(reason);
    // Ends the operation only if that operation opened the connection. One begun while an earlier
    // Open() was still connecting has a higher generation and is ended by its own reply limit
    // instead.
    if (running != TStandaloneOperation::None && generation_ == openGeneration_)
        Finish(TStandaloneOutcome::TimedOut, reason);
}

void TStandaloneSession::OnGone(const QString& reason, bool isError)
{
    if (isError)
        emit link_.SocketError(reason);
    else
        emit link_.Disconnected();
    // A deliberate close is still signalled above, but it is no lost connection: Finish or Cancel
    // is already dealing with the operation, if there was one.
    if (socket.IsClosingOnPurpose())
        return;
    Status(StandaloneStampedStatus(isError ? QStringLiteral(" Connection Error")
                                          : QStringLiteral(" Connection is failed!")));
    if (running != TStandaloneOperation::None)
        Finish(TStandaloneOutcome::ConnectionLost,
               QStringLiteral("The connection to the Glimra was lost%1.")
                   .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}

// ---- Operation -----------------------------------------------------------------------------------------------

bool TStandaloneSession::Begin(TStandaloneOperation operation)
{
    if (running != TStandaloneOperation::None)
        return false;
    ++generation_;
    running = operation;
    result = TStandaloneResult{};
    result.Operation = operation;
    // An open socket is reused, which leaves openGeneration_ at its older value. If opening fails,
    // the claim is undone and no Finished is emitted.
    if (!socket.IsOpen() && !Open()) {
        running = TStandaloneOperation::None;
        return false;
    }
    return true;
}

void TStandaloneSession::Finish(TStandaloneOutcome outcome, const QString& detail)
{
    if (running == TStandaloneOperation::None)
        return;
    StopReplyLimit();
    socket.DropWaitingWrites();
    wait_ = TWait::Nothing;
    outgoing_.clear();
    files_.clear();
    total_ = 0;
    received_.clear();
    // What the screen still sends after a time-out, a cancel or a refused list must not reach the next operation.
    if (outcome == TStandaloneOutcome::TimedOut || outcome == TStandaloneOutcome::Cancelled
        || outcome == TStandaloneOutcome::BadReply)
        socket.CloseOnPurpose();
    result.Outcome = outcome;
    result.Detail = detail;
    if (!detail.isEmpty())
        Log(detail);
    Status(outcome == TStandaloneOutcome::Completed ? StandaloneCompletedText(result)
           : outcome == TStandaloneOutcome::Cancelled ? QStringLiteral("Cancelled.")
                                                      : detail);
    // Cleared before the signal so that a receiver of Finished can start the next operation at
    // once. That Begin resets result, hence the copy that is emitted.
    running = TStandaloneOperation::None;
    const TStandaloneResult finished = result;
    emit link_.Finished(finished);
}

void TStandaloneSession::ArmReplyLimit(const QString& waitingFor)
{
    // One timer serves all waits. Arming it again on each step or piece of progress makes the
    // limit measure silence, not the length of the whole transfer.
    StopReplyLimit();
    const quint64 generation = generation_;
    replyTimer_ = socket.Clock().Schedule(replyLimitMs, [this, generation, waitingFor] {
        // This timer has fired, so its number is forgotten before Finish calls StopReplyLimit.
        replyTimer_ = 0;
        if (running != TStandaloneOperation::None && generation == generation_)
            Finish(TStandaloneOutcome::TimedOut,
                   QStringLiteral("The Glimra did not answer within %1 s (waiting for %2).")
                       .arg(TimeLimitSeconds(replyLimitMs), waitingFor));
    });
}

void TStandaloneSession::StopReplyLimit()
{
    CancelScheduled(socket.Clock(), replyTimer_);
}

void TStandaloneSession::Write(const QByteArray& bytes)
{
    const quint64 generation = generation_;
    // The write may be held until the connection stands. By then the operation can have ended or
    // been followed by another, so both are checked again before any byte goes out.
    socket.WhenConnected([this, generation, bytes] {
        if (running != TStandaloneOperation::None && generation == generation_)
            socket.Socket().write(bytes);
    });
}

void TStandaloneSession::Upload(const StandaloneTransferFiles::TUploadSet& set)
{
    for (const StandaloneWire::TWireFile& file : set.Files)
        result.Files << file.Name;
    result.Bytes = set.Data.size();
    outgoing_ = set.Data;
    wait_ = TWait::GoAhead;
    const QByteArray header = StandaloneWire::UploadHeader(set.Files);
    Log(QStringLiteral("PC: ") + BusBytesToText(header));
    Write(header);
    // The limit starts now, even if the socket is still connecting. With the defaults the
    // connection gives up first, after 5000 ms against 15000 ms.
    ArmReplyLimit(QStringLiteral("StartSendFile"));
}

void TStandaloneSession::Download(StandaloneWire::TRequest request, const QString& folder)
{
    request_ = request;
    folder_ = folder;
    wait_ = TWait::List;
    const QString word = StandaloneWire::RequestWord(request);
    Log(QStringLiteral("PC: ") + word);
    Write(TextToBusBytes(word));
    ArmReplyLimit(word);
}

// ---- Receiving and sending -------------------------------------------------------------------------------------

void TStandaloneSession::OnReadyRead()
{
    if (wait_ == TWait::Data) {
        OnData();
        return;
    }
    OnText(BusBytesToText(socket.Socket().readAll()));
}

void TStandaloneSession::OnText(const QString& text)
{
    Log(QStringLiteral("TS: ") + text);
    if (wait_ == TWait::GoAhead && StandaloneWire::IsGoAhead(text)) {
        // Set before the data is written, because OnBytesWritten ignores signals in other states,
        // such as those for the header.
        wait_ = TWait::Written;
        Log(QStringLiteral("PC: <%1 bytes>").arg(outgoing_.size()));
        // With nothing to write no bytesWritten signal would follow, and the operation would run
        // into its time limit.
        if (outgoing_.isEmpty()) {
            Finish(TStandaloneOutcome::Completed);
            return;
        }
        Write(outgoing_);
        outgoing_.clear();
        ArmReplyLimit(QStringLiteral("the Glimra to take %1 bytes").arg(result.Bytes));
        return;
    }
    if (wait_ == TWait::List) {
        TakeList(text);
        return;
    }
    Log(QStringLiteral("(not awaited: ignored)"));
}

void TStandaloneSession::TakeList(const QString& reply)
{
    const StandaloneWire::TFileList list = StandaloneWire::ParseFileList(
        reply, request_, TStandaloneScreenLink::MaxFileSize, TStandaloneScreenLink::MaxTotalSize,
        TStandaloneScreenLink::MaxFileCount);
    // The wait and its running time limit stay as they are, so a later text can still bring the
    // list.
    if (!list.IsList) {
        Log(QStringLiteral("(not the list: ignored)"));
        return;
    }
    if (!list.Error.isEmpty()) {
        Finish(TStandaloneOutcome::BadReply, QStringLiteral("The Glimra's file list is refused: %1.").arg(list.Error));
        return;
    }
    files_ = list.Files;
    total_ = list.Total;
    received_.clear();
    wait_ = TWait::Data;
    Status(QStringLiteral("Receiving %1 files, %2 bytes...").arg(files_.size()).arg(total_));
    ArmReplyLimit(QStringLiteral("%1 bytes").arg(total_));
    // Called directly because a list whose sizes add up to 0 brings no further data and no event
    // to finish on.
    OnData();
}

void TStandaloneSession::OnData()
{
    // For a total of 25000 bytes, all at hand, the reads take 10000, 10000 and 5000.
    QTcpSocket& raw = socket.Socket();
    // At most ReadChunkSize bytes per read; whatever comes past the listed total is dropped.
    while (received_.size() < total_ && raw.bytesAvailable() > 0)
        received_ += raw.read(std::min<qint64>(TStandaloneScreenLink::ReadChunkSize, total_ - received_.size()));
    SetProgress(received_.size(), total_);
    if (received_.size() < total_) {
        ArmReplyLimit(QStringLiteral("%1 more bytes").arg(total_ - received_.size()));
        return;
    }
    // The socket stays open after a completed download, so surplus bytes are emptied out here lest
    // the next operation read them as its reply.
    const qint64 excess = raw.readAll().size();
    Log(QStringLiteral("TS: <%1 bytes>").arg(received_.size()));
    if (excess > 0)
        Log(QStringLiteral("(%1 bytes past the list's total: dropped)").arg(excess));
    QStringList written;
    QString error;
    if (!StandaloneTransferFiles::StoreDownload(folder_, files_, received_, &written, &error)) {
        Finish(TStandaloneOutcome::LocalFileFailed,
               QStringLiteral("The received files are not stored: %1.").arg(error));
        return;
    }
    // Filled in before Finish, which sets total_ to 0 and builds the status text from the number
    // of files.
    result.Files = written;
    result.Bytes = total_;
    Finish(TStandaloneOutcome::Completed);
}

void TStandaloneSession::OnBytesWritten()
{
    if (wait_ != TWait::Written)
        return;
    // With 20000 bytes announced and 5000 still in the socket's buffer, 15000 are counted as done,
    // which is 75 percent.
    const qint64 left = socket.Socket().bytesToWrite();
    SetProgress(result.Bytes - left, result.Bytes);
    if (left > 0) {
        ArmReplyLimit(QStringLiteral("the Glimra to take %1 more bytes").arg(left));
        return;
    }
    Finish(TStandaloneOutcome::Completed);
}

// ---- Events --------------------------------------------------------------------------------------------------

void TStandaloneSession::Log(const QString& line)
{
    emit link_.LogLine(line);
}

void TStandaloneSession::Status(const QString& text)
{
    emit link_.StatusText(text);
}

void TStandaloneSession::SetProgress(qint64 done, qint64 total)
{
    // A total of 0 counts as done and avoids dividing by zero. The product needs 64 bits: at
    // MaxTotalSize, 67108864 * 100 is beyond a 32-bit int.
    emit link_.Progress(total <= 0 ? 100 : int(std::clamp<qint64>(done * 100 / total, 0, 100)));
}
