/*
 * Runs each transfer as a chain of callbacks: a step writes a command and returns at once, and the
 * reply or pause that follows starts the next step. File uploads share one helper, which announces
 * a name and size, sends the bytes on the go-ahead and continues on the completion reply. The
 * steps hold the session by reference, so it must outlive them, while paths and credentials are
 * copied because the caller's arguments may be gone by then.
 */
#include "touchscreen/link/zanTouchScreenUploads.h"

#include "foundation/text/zanLanguage.h"
#include "touchscreen/link/zanScreenWire.h"

#include <QDate>
#include <QFileInfo>
#include <QTime>
#include <memory>

namespace {

using TSession = TTouchScreenSession;

// Offers a file with the command `offer` followed by its size (taken now, from the bytes that will be sent),
// sends the bytes on the go-ahead and runs `then` on the completion reply.
void OfferScreenFile(TSession& session, QStringList offer, const QString& path, const QString& goAhead,
               const QString& finished, std::function<void()> then)
{
    // The file is read when it is offered, not when the chain is built, so a later step can send a
    // file that an earlier one has just written. On failure the session has already ended the
    // operation, so returning is enough.
    const std::optional<QByteArray> bytes = session.ReadFileToSend(path);
    if (!bytes)
        return;
    // A 1200-byte picture turns {"SendFile", "a.bmp"} into {"SendFile", "a.bmp", "1200"}. Counting
    // the bytes in memory keeps the size and the payload equal even if the file changes on disk
    // meanwhile.
    offer << QString::number(bytes->size());
    const QString name = QFileInfo(path).fileName();
    session.Send(offer, [&session, payload = *bytes, name, goAhead, finished, then = std::move(then)](
                            const QString& reply) {
        // Returning false tells the session that the reply belongs to another exchange, so this
        // step goes on waiting.
        if (reply != goAhead)
            return false;
        session.SendBytes(payload, name, [finished, then](const QString& done) {
            if (done != finished)
                return false;
            // The next step starts from inside this reply handler, so `then` may itself send
            // another command or finish the operation.
            then();
            return true;
        });
        return true;
    });
}

const QString ScreenOkSend = QStringLiteral("OKSEND");
const QString ScreenFinishSend = QStringLiteral("FINISHSEND");

} // namespace

namespace ScreenUploads {

void RunProbe(TSession& session)
{
    session.Probe([&session](bool isIniScreen) {
        session.result.IsIniScreen = isIniScreen;
        session.Finish(TLinkOutcome::Completed);
    });
}

void RunRoomUpload(TSession& session, const TRoomUpload& room)
{
    session.SetProgress(0);
    // The probe comes first because its answer decides which form of the configuration file is
    // written. The percentages that follow are fixed marks between steps, not a measure of bytes
    // sent.
    session.Probe([&session, room](bool isIniScreen) {
        session.result.IsIniScreen = isIniScreen;
        // The configuration file is written in the form the screen reads; nothing is sent when that fails.
        if (QString error; !room.WriteConfig || !room.WriteConfig(isIniScreen, &error)) {
            // The general text with the path stands in when there is no writer or the writer gave
            // no reason.
            session.Finish(TLinkOutcome::LocalFileFailed,
                           error.isEmpty() ? GetLanguageText("other", "00724").replace('%', room.ConfigPath) : error);
            return;
        }
        session.SetProgress(10);
        const QString pictureName = QFileInfo(room.PicturePath).fileName();
        // The order is picture, configuration file, then "AddRoom", each sent only after the file
        // before it is confirmed.
        OfferScreenFile(session, {QStringLiteral("SendFile"), pictureName}, room.PicturePath, ScreenOkSend, ScreenFinishSend,
                  [&session, room, pictureName] {
                      session.SetProgress(60);
                      OfferScreenFile(session, {QStringLiteral("SendFile"), QFileInfo(room.ConfigPath).fileName()},
                                room.ConfigPath, ScreenOkSend, ScreenFinishSend, [&session, pictureName] {
                                    session.SendOnly({QStringLiteral("AddRoom"), ScreenWire::RoomNameOf(pictureName)});
                                    session.SetProgress(100);
                                    // No reply follows, and the upload is complete: only a next transfer's first
                                    // command waits, so that the screen reads "AddRoom" alone.
                                    session.KeepQuiet(TTouchScreenLink::PauseAfterAddRoomMs);
                                    // The quiet is set before the operation ends, so it already
                                    // holds when a next one begins. A Pause could not do this,
                                    // since it is dropped once the operation has ended.
                                    session.Finish(TLinkOutcome::Completed);
                                });
                  });
    });
}

void RunTimerUpload(TSession& session, const QString& timerPath, const QString& credential)
{
    // The screen is offered the name "TIMER" whatever the local file is called.
    OfferScreenFile(session, {QStringLiteral("SendFile"), QStringLiteral("TIMER")}, timerPath, ScreenOkSend, ScreenFinishSend,
              [&session, credential] {
                  session.SendOnly({QStringLiteral("ChangeTimer")});
                  // Neither "ChangeTimer" nor "Reset" is answered, so a pause takes the place of a
                  // confirmation after each. The operation stays running through both pauses, and
                  // ending it earlier would drop the remaining steps.
                  session.Pause(TTouchScreenLink::PauseAfterChangeTimerMs, [&session, credential] {
                      session.SendOnly({QStringLiteral("Reset"), credential}, true);
                      session.Pause(TTouchScreenLink::PauseAfterResetMs,
                                    [&session] { session.Finish(TLinkOutcome::Completed); });
                  });
              });
}

void RunIconUpload(TSession& session, const QStringList& picturePaths, const QString& listPath)
{
    // One picture after the other, each offered once the screen confirmed the one before; the list file last.
    auto next = std::make_shared<std::function<void(int)>>();
    *next = [&session, picturePaths, listPath, weak = std::weak_ptr(next)](int index) {
        // The function holds only a weak pointer to itself, because a strong one would be a cycle
        // that never frees it. The waiting step's `self` keeps it alive between pictures.
        const auto self = weak.lock();
        if (!self)
            return;
        // The list file counts as one more item: four pictures give 0, 20, 40, 60 and 80, then 100
        // after the list. With no pictures the divisor is 1 and the list is sent at once.
        session.SetProgress(int(index * 100 / (picturePaths.size() + 1)));
        if (index == picturePaths.size()) {
            OfferScreenFile(session, {QStringLiteral("SEND_ICON_FILE")}, listPath, ScreenOkSend, ScreenFinishSend, [&session] {
                session.SetProgress(100);
                session.Finish(TLinkOutcome::Completed);
            });
            return;
        }
        const QString path = picturePaths.at(index);
        OfferScreenFile(session, {QStringLiteral("SEND_ICON_BMP"), QFileInfo(path).fileName()}, path, ScreenOkSend, ScreenFinishSend,
                  [self, index] { (*self)(index + 1); });
    };
    (*next)(0);
}

void RunScreenPicture(TSession& session, const QString& jpegPath)
{
    OfferScreenFile(session, {QStringLiteral("SendScreenPic"), QFileInfo(jpegPath).fileName()}, jpegPath,
              QStringLiteral("OKSENDSCREENPIC"), QStringLiteral("FINISHEDSENDSCREENPIC"),
              [&session] { session.Finish(TLinkOutcome::Completed); });
}

void RunClock(TSession& session, const QDateTime& when, const QString& credential)
{
    const QDate date = when.date();
    const QTime time = when.time();
    // The order is day, month, year, hour, minute, second, without leading zeros: 5 March 2024
    // 07:08:09 is sent as 5, 3, 2024, 7, 8, 9.
    const QStringList fields{QStringLiteral("ChangeSystemTimer"), credential,
                             QString::number(date.day()), QString::number(date.month()),
                             QString::number(date.year()), QString::number(time.hour()),
                             QString::number(time.minute()), QString::number(time.second())};
    session.Send(fields, [&session](const QString& reply) {
        if (reply != QLatin1String("OKCHANGESYSTEMTIMER"))
            return false;
        session.Finish(TLinkOutcome::Completed);
        return true;
    }, true);
}

void RunReboot(TSession& session, const QString& credential)
{
    // Completed means that the screen acknowledged the command, not that it has restarted.
    session.Send({QStringLiteral("Reboot"), credential}, [&session](const QString& reply) {
        if (reply != QLatin1String("OKREBOOT"))
            return false;
        session.Finish(TLinkOutcome::Completed);
        return true;
    }, true);
}

void RunRoomListUpdate(TSession& session, const QString& listPath)
{
    OfferScreenFile(session, {QStringLiteral("Update room list")}, listPath, ScreenOkSend, ScreenFinishSend,
              [&session] { session.Finish(TLinkOutcome::Completed); });
}

} // namespace ScreenUploads
