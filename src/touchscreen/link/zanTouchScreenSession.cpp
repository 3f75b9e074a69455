/*
 * Runs one operation at a time as a chain of callbacks. Begin opens the connection if needed and
 * starts the first step; a step sends something and leaves in step_ the function that judges the
 * next reply. OnReadyRead passes incoming bytes to that function, or to OnData while a file is
 * arriving. Finish is the common end: it clears the steps, timers and buffers and emits the
 * result. The generation number, raised by each accepted Begin, lets delayed callbacks recognise
 * that their operation is over.
 */
#include "touchscreen/link/zanTouchScreenSession.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/link/zanScreenWire.h"
#include "touchscreen/link/zanTouchScreenClock.h"

#include <QFile>
#include <QTcpSocket>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

} // namespace

// The handlers capture only `this`; link_ is read when an event fires, not while the socket is
// being built.
TTouchScreenSession::TTouchScreenSession(TTouchScreenLink& link)
    : socket(link, TScreenSocket::THandlers{
                       .connecting = [this] { emit link_.Connecting(); },
                       .connected = [this] { emit link_.Connected(); },
                       .gone =
                           [this](const QString& reason, bool isError) {
                               if (isError) {
                                   // The signal goes out before the operation is ended, so a
                                   // window hears of the socket error before it gets Finished.
                                   emit link_.SocketError(reason);
                                   OnSocketGone(reason);
                               } else {
                                   emit link_.Disconnected();
                                   OnSocketGone(GetLanguageText("other", "00727"));
                               }
                           },
                       .connectTimedOut = [this] { OnConnectTimedOut(); },
                       .readyRead = [this] { OnReadyRead(); },
                       .bytesWritten = {},
                   }),
      link_(link)
{
    socket.port = TTouchScreenLink::DefaultPort;
    socket.connectLimitMs = TTouchScreenLink::DefaultConnectTimeLimitMs;
}

TTouchScreenSession::~TTouchScreenSession()
{
    StopTimers();
    // Scheduled calls capture this session, and the clock can outlive it. The quiet timer needs
    // its own cancel because StopTimers leaves it running between operations.
    CancelScheduled(Clock(), quietTimer_);
}

ITouchScreenClock& TTouchScreenSession::Clock() const
{
    return socket.Clock();
}

// ---- Connection ----------------------------------------------------------------------------------------------

bool TTouchScreenSession::Open()
{
    // Remembered so that a connection time-out can tell whether the operation it was opened under
    // is still the current one.
    openGeneration_ = generation_;
    // A new connection: nothing sent on it can join a command of the one before.
    CancelScheduled(Clock(), quietTimer_);
    // Begin calls Open before it stores a held step, so this drops only a step from earlier.
    heldStep_ = nullptr;
    return socket.Open();
}

void TTouchScreenSession::OnConnectTimedOut()
{
    const QString reason = GetLanguageText("other", "00720").replace('%', TimeLimitSeconds(socket.connectLimitMs));
    emit link_.SocketError(reason);
    if (IsCurrent(openGeneration_))
        Finish(TLinkOutcome::TimedOut, reason);
}

void TTouchScreenSession::CloseOnPurpose()
{
    socket.CloseOnPurpose();
}

bool TTouchScreenSession::IsOpen() const
{
    return socket.IsOpen();
}

bool TTouchScreenSession::IsConnected() const
{
    return socket.IsConnected();
}

void TTouchScreenSession::OnSocketGone(const QString& reason)
{
    // Finish closes the socket while `running` is still set; without the first test that close
    // could be reported as a lost connection instead of a cancel or time-out.
    if (socket.IsClosingOnPurpose() || running == TLinkOperation::None)
        return;
    Finish(TLinkOutcome::ConnectionLost, GetLanguageText("other", "00726").replace('%', reason));
}

// ---- Operation -----------------------------------------------------------------------------------------------

bool TTouchScreenSession::Begin(TLinkOperation operation, std::function<void()> firstStep)
{
    if (running != TLinkOperation::None)
        return false;
    // From here on, callbacks that captured an earlier generation no longer count as current.
    ++generation_;
    running = operation;
    result = TLinkResult{};
    result.Operation = operation;
    if (!IsOpen() && !Open()) {
        // A failed Open is told by the return value alone; no Finished is emitted for it.
        running = TLinkOperation::None;
        return false;
    }
    // Zero means no pause is running, which is also the case after a fresh Open. A first step that
    // fails at once can emit Finished before Begin returns true.
    if (quietTimer_ == 0)
        firstStep();
    else
        heldStep_ = std::move(firstStep);
    return true;
}

// Starts the pause that outlives the operation: Finish does not cancel quietTimer_, so the next
// Begin finds it running and holds its first step.
void TTouchScreenSession::KeepQuiet(int ms)
{
    // Out now, even when the window closes the connection right after the operation's end.
    socket.Socket().flush();
    CancelScheduled(Clock(), quietTimer_);
    quietTimer_ = Clock().Schedule(ms, [this] {
        // Id and held step are both cleared before the step runs, so the step can end its
        // operation and a new one can begin from there. No generation test is needed, as Finish
        // and Open empty heldStep_.
        quietTimer_ = 0;
        if (auto step = std::exchange(heldStep_, nullptr))
            step();
    });
}

void TTouchScreenSession::Finish(TLinkOutcome outcome, const QString& detail)
{
    // Makes a second call harmless, so an operation emits Finished once even when several events
    // try to end it.
    if (running == TLinkOperation::None)
        return;
    StopTimers();
    step_ = nullptr;
    heldStep_ = nullptr;
    isReceiving_ = false;
    received_.clear();
    onReceived_ = nullptr;
    // Commands still waiting for the connection belong to this operation and must not go out
    // during the next one.
    socket.DropWaitingWrites();
    // A reply still on its way after a time-out or a cancel must not reach the next operation.
    if (outcome == TLinkOutcome::TimedOut || outcome == TLinkOutcome::Cancelled)
        CloseOnPurpose();
    result.Outcome = outcome;
    result.Detail = detail;
    if (!detail.isEmpty())
        Log(detail);
    // Cleared before the signal so that a slot may start the next operation straight away.
    running = TLinkOperation::None;
    // A slot that does so resets `result` through Begin; the copy keeps the values intact for the
    // slots called after it.
    const TLinkResult finished = result;
    emit link_.Finished(finished);
}

void TTouchScreenSession::StopTimers()
{
    CancelScheduled(Clock(), replyTimer_);
    // The list may still hold ids that have fired; the clock ignores those.
    for (int id : stepTimers_)
        Clock().Cancel(id);
    stepTimers_.clear();
}

void TTouchScreenSession::ArmReplyLimit(const QString& waitingFor)
{
    // There is one reply limit at a time: arming a new one replaces the old.
    CancelScheduled(Clock(), replyTimer_);
    const quint64 generation = generation_;
    replyTimer_ = Clock().Schedule(replyLimitMs, [this, generation, waitingFor] {
        replyTimer_ = 0;
        // '&' is replaced first and '%' last, so an '&' inside the awaited command's text stays as
        // it is. A limit of 15000 ms shows as "15".
        if (IsCurrent(generation))
            Finish(TLinkOutcome::TimedOut, GetLanguageText("other", "00721")
                                               .replace('&', TimeLimitSeconds(replyLimitMs))
                                               .replace('%', waitingFor));
    });
}

// ---- Sending -------------------------------------------------------------------------------------------------

void TTouchScreenSession::Write(const QByteArray& bytes)
{
    const quint64 generation = generation_;
    // The write may have to wait for the connection, so the bytes are copied and the generation is
    // tested again when it is due.
    socket.WhenConnected([this, generation, bytes] {
        if (IsCurrent(generation))
            socket.Socket().write(bytes);
    });
}

void TTouchScreenSession::SendOnly(const QStringList& fields, bool carriesCredential)
{
    Log(QStringLiteral("PC: ") + ScreenWire::CommandLogText(fields, carriesCredential));
    Write(ScreenWire::CommandBytes(fields));
}

// Stores the step before the command goes out and starts the limit at once, so time spent waiting
// for the connection counts against the reply limit.
void TTouchScreenSession::Send(const QStringList& fields, TReplyStep step, bool carriesCredential)
{
    step_ = std::move(step);
    SendOnly(fields, carriesCredential);
    ArmReplyLimit(ScreenWire::CommandLogText(fields, carriesCredential));
}

void TTouchScreenSession::SendBytes(const QByteArray& bytes, const QString& name, TReplyStep step)
{
    step_ = std::move(step);
    ArmReplyLimit(name);
    Write(bytes);
    // Logs the name and size only, as the content may be large or binary.
    Log(QStringLiteral("PC: <%1: %2 bytes>").arg(name).arg(bytes.size()));
}

std::optional<QByteArray> TTouchScreenSession::ReadFileToSend(const QString& path)
{
    QFile file;
    // An empty text from OpenChosenFile means the file is open; anything else falls through to the
    // failure below.
    if (OpenChosenFile(path, file, TTouchScreenLink::MaxFileSize).isEmpty()) {
        QByteArray bytes = file.readAll();
        // readAll returns what it got without telling of a failure, so a file cut short shows only
        // here.
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    // The operation has ended when nullopt is returned; the caller has only to stop.
    Finish(TLinkOutcome::LocalFileFailed,
           GetLanguageText("other", "00723").replace('&', QString::number(TTouchScreenLink::MaxFileSize)).replace('%', path));
    return std::nullopt;
}

// ---- Receiving -----------------------------------------------------------------------------------------------

void TTouchScreenSession::OnReadyRead()
{
    if (running == TLinkOperation::None) {
        // Nothing waits: what the screen says now belongs to no step.
        const QByteArray stray = socket.Socket().readAll();
        Log(GetLanguageText("other", "00728").replace('%', ScreenWire::ReplyText(stray)));
        return;
    }
    if (isReceiving_ && expected_ > 0) {
        OnData();
        return;
    }
    // Takes everything available as one reply, since replies carry no terminator to split at.
    OnReply(ScreenWire::ReplyText(socket.Socket().readAll()));
}

void TTouchScreenSession::OnReply(const QString& reply)
{
    Log(QStringLiteral("TS: ") + reply);
    if (TakeScreenRefusal(reply))
        return;
    // The step may replace itself or end the operation: it runs from a copy.
    const TReplyStep step = step_;
    const int limitBefore = replyTimer_;
    // A step returns false for a reply it does not expect. The step and the reply limit both stay,
    // so unexpected texts do not prolong the wait.
    if (!step || !step(reply)) {
        Log(GetLanguageText("other", "00728").replace('%', reply));
        return;
    }
    // The reply ended that wait; a step that waits again has armed a new limit.
    if (replyTimer_ == limitBefore)
        CancelScheduled(Clock(), replyTimer_);
}

bool TTouchScreenSession::TakeScreenRefusal(const QString& reply)
{
    TScreenRefusal refusal;
    if (reply == QLatin1String("ERRORSEND"))
        refusal = TScreenRefusal::ErrorSend;
    else if (reply == QLatin1String("NOTHANKS"))
        refusal = TScreenRefusal::NoThanks;
    else if (reply == QLatin1String("ERROR"))
        refusal = TScreenRefusal::Error;
    else
        return false;
    // The refusal is announced while the operation is still running; Finished follows it.
    emit link_.ScreenRefused(refusal);
    Finish(TLinkOutcome::ScreenRefused, GetLanguageText("other", "00722").replace('%', reply));
    return true;
}

void TTouchScreenSession::OnData()
{
    // Read in chunks of at most TTouchScreenLink::ReadChunkSize; whatever comes past the announced size is dropped.
    while (socket.Socket().bytesAvailable() > 0) {
        const QByteArray chunk = socket.Socket().read(TTouchScreenLink::ReadChunkSize);
        // For 12000 announced bytes the first chunk may bring 10240, leaving room for 1760 from
        // the next.
        const qint64 room = expected_ - received_.size();
        received_ += chunk.left(room);
        // Maps the file to 2 to 97 percent: 10240 of 12000 bytes gives 81 + 2 = 83.
        if (isProgressOn_)
            SetProgress(int(std::nearbyint(float(received_.size()) / float(expected_) * 95.0f)) + 2);
        if (received_.size() >= expected_) {
            // Discards surplus bytes already in the socket, which would otherwise be read as the
            // next reply.
            socket.Socket().readAll();
            break;
        }
    }
    if (received_.size() < expected_) {
        // Each arrival starts the limit anew, so it bounds the silence between arrivals, not the
        // whole transfer.
        ArmReplyLimit(QStringLiteral("<%1 bytes>").arg(expected_));
        return;
    }
    Log(QStringLiteral("TS: <%1 bytes>").arg(received_.size()));
    CancelScheduled(Clock(), replyTimer_);
    isReceiving_ = false;
    expected_ = 0;
    const QByteArray bytes = std::move(received_);
    received_.clear();
    // The callback is moved out and the receiving state reset before it runs, because it may start
    // another Receive that fills the same fields.
    auto done = std::move(onReceived_);
    onReceived_ = nullptr;
    done(bytes);
}

void TTouchScreenSession::Receive(const QStringList& sizeCommand, const QStringList& dataCommand,
                                      std::function<void(const QByteArray&)> done, bool progress)
{
    // Asks for the size first; a usable size triggers the data command, and `done` moves into
    // onReceived_ until the bytes are complete. The lambda is mutable because of that move.
    Send(sizeCommand, [this, dataCommand, done = std::move(done), progress](const QString& reply) mutable {
        if (reply == QLatin1String("FINISHCANCEL")) {
            // The screen has nothing to send: the step ends as if complete, and no bytes follow.
            step_ = nullptr;
            // The caller gets an empty array, the same as for an announced size of 0.
            done({});
            return true;
        }
        const ScreenWire::TSizeReply size = ScreenWire::ParseSizeReply(reply, TTouchScreenLink::MaxFileSize);
        // A text such as "-1" is logged and the step goes on waiting for a size until the limit
        // runs out.
        if (size.Kind == ScreenWire::TSizeReply::TKind::NotASize)
            return false;
        if (size.Kind == ScreenWire::TSizeReply::TKind::Refused) {
            Finish(TLinkOutcome::BadReply, GetLanguageText("other", "00725").replace('%', reply));
            return true;
        }
        expected_ = size.Size;
        received_.clear();
        isProgressOn_ = progress;
        onReceived_ = std::move(done);
        if (expected_ == 0) {
            // No bytes are expected: only "FINISHCANCEL" ends the step.
            Send(dataCommand, [this](const QString& next) {
                if (next != QLatin1String("FINISHCANCEL"))
                    return false;
                auto finished = std::move(onReceived_);
                onReceived_ = nullptr;
                step_ = nullptr;
                finished({});
                return true;
            });
            return true;
        }
        // From now on incoming bytes go to OnData as raw file content instead of being compared as
        // a reply.
        isReceiving_ = true;
        step_ = nullptr;
        SendOnly(dataCommand);
        // The new timer id also tells OnReply that this step waits again, so it leaves the limit
        // running.
        ArmReplyLimit(ScreenWire::CommandLogText(dataCommand, false));
        return true;
    });
}

// ---- Probe and pauses ----------------------------------------------------------------------------------------

void TTouchScreenSession::Probe(std::function<void(bool isIniScreen)> done)
{
    const quint64 generation = generation_;
    // The reply step and the second tick share the callback; whichever comes first empties it, so
    // it runs once.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
    // Two ticks: the screen has until the second one to answer.
    const int first = Clock().Schedule(TTouchScreenLink::ProbeTickMs, [this, generation, shared] {
        if (!IsCurrent(generation))
            return;
        // The second tick is scheduled from the first, which puts the "no answer" result at 2000 +
        // 2000 = 4000 ms. Its id is kept so that a version reply or Finish can cancel it.
        stepTimers_.push_back(Clock().Schedule(TTouchScreenLink::ProbeTickMs, [this, generation, shared] {
            if (!IsCurrent(generation) || !*shared)
                return;
            // A version reply that arrives after this finds no step and is only logged.
            step_ = nullptr;
            auto then = std::exchange(*shared, nullptr);
            then(false);
        }));
    });
    stepTimers_.push_back(first);
    step_ = [this, shared](const QString& reply) {
        // Any other reply leaves the probe waiting for its second tick.
        if (!ScreenWire::IsVersionReply(reply) || !*shared)
            return false;
        step_ = nullptr;
        // The ticks are cancelled and the list emptied before the callback runs, since it may add
        // timers of its own through Pause.
        for (int id : stepTimers_)
            Clock().Cancel(id);
        stepTimers_.clear();
        auto then = std::exchange(*shared, nullptr);
        then(true);
        return true;
    };
    // The probe has its own time limit: no reply limit here.
    CancelScheduled(Clock(), replyTimer_);
    SendOnly({QStringLiteral("READ_VEZER_VERSION")});
}

// Unlike KeepQuiet, this pause is part of the running operation: its id is in stepTimers_, so
// Finish cancels it and `then` does not run.
void TTouchScreenSession::Pause(int ms, std::function<void()> then)
{
    const quint64 generation = generation_;
    stepTimers_.push_back(Clock().Schedule(ms, [this, generation, then = std::move(then)] {
        if (IsCurrent(generation))
            then();
    }));
}

void TTouchScreenSession::Log(const QString& line)
{
    emit link_.LogLine(line);
}

void TTouchScreenSession::SetProgress(int percent)
{
    // Keeps the signal within 0 to 100 whatever a caller computes.
    emit link_.Progress(std::clamp(percent, 0, 100));
}
