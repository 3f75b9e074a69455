/*
 * Turns the bytes of each accepted connection into either file contents or a command, acts on the
 * command and sends replies through one queue. Accept gives a socket its own TClient, Read
 * collects an offered file until its size is reached and otherwise hands the text to Command,
 * which passes stand-alone texts on to StandaloneCommand. Replies built in these handlers go
 * through Answer, and WriteFirst sends them from the front of the queue, at once, after a delay or
 * on release. Contents, counters and the queue are shared by all connections, and only the file in
 * progress and the last announced file belong to one client.
 */
#include "tools/busim/sim/zanSimTouchScreen.h"

#include <QHash>
#include <QPointer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <map>

namespace {

// The largest file the simulated screen takes; a larger offer is answered with "ERRORSEND".
constexpr qint64 SimScreenMaxFile = 16 * 1024 * 1024;

QString SimScreenText(const QByteArray& bytes)
{
    // Without a GBK codec in the Qt build, Latin-1 keeps one character for each byte, so the ASCII
    // commands still match.
    QStringDecoder gbk("GBK");
    return gbk.isValid() ? QString(gbk.decode(bytes)) : QString::fromLatin1(bytes);
}

QByteArray SimScreenBytes(const QString& text)
{
    QStringEncoder gbk("GBK");
    return gbk.isValid() ? QByteArray(gbk.encode(text)) : text.toLatin1();
}

// The commands whose second field is the credential.
bool SimScreenCarriesCredential(const QString& command)
{
    return command == QLatin1String("Reset") || command == QLatin1String("ChangeSystemTimer")
           || command == QLatin1String("Reboot");
}

} // namespace

// The timers started here use owner_ as their context, so none of them fires into this object
// after the owner is gone.
class TSimTouchScreen::TImpl {
public:
    explicit TImpl(TSimTouchScreen& owner) : owner_(owner) {}

    // A file the PC offered and the screen accepted: its bytes are read until `size` arrived.
    struct TIncoming {
        // Empty for a stand-alone upload, which has no single name: Read then skips `files` and
        // leaves the keeping to `store`.
        QString name;     // the key in `files`
        qint64 size = 0;
        QByteArray bytes;
        // Sent when the last byte is in; empty sends nothing, because Answer drops empty replies.
        QByteArray finishReply;
        std::function<void(const QByteArray&)> store;
    };
    struct TClient {
        // While this is set, arriving bytes are counted as file contents and not read as commands.
        std::optional<TIncoming> incoming;
        QByteArray served;   // the file announced by the last size answer
    };
    // One answer waiting to be written (late, held, or in order behind one that is).
    struct TAnswer {
        // Turns null if the socket is deleted while the answer waits, so a late write never
        // touches a dead socket.
        QPointer<QTcpSocket> socket;
        QByteArray bytes;
        // Keeps file bytes from being changed to lower case, and makes the transcript show their
        // count instead of their contents.
        bool isFile = false;
    };

    TSimTouchScreen& owner_;
    std::unique_ptr<QTcpServer> server;
    // A std::map keeps references to its other entries valid when clients come and go, which the
    // TClient& passed through Read and Command relies on.
    std::map<QTcpSocket*, TClient> clients;
    QString credential = DefaultCredential;
    QByteArray versionReply = DefaultVersion;
    bool lowerCase = false;
    int delayMs = 0;
    bool hold = false;
    std::deque<TAnswer> waiting;   // answers not written yet, in order
    // The rest of `waiting` is held: with 5 waiting and 2 timers running, 3 are held. Each timer
    // belongs to one queued answer, so this never exceeds the size of `waiting`.
    int delayedDue = 0;            // delayed answers whose timer has not fired
    QHash<QString, QByteArray> replyFor;

    QByteArray roomList;
    std::map<QString, std::pair<QByteArray, QByteArray>> rooms;   // name -> (configuration, picture)
    QByteArray iconList;
    std::map<QString, QByteArray> iconPictures;
    TSimStandaloneScreen standalone;

    QStringList transcript;
    QStringList commands;
    QMap<QString, QByteArray> files;
    QStringList addedRooms;
    int timerChanges = 0;
    int resets = 0;
    int reboots = 0;
    QDateTime clock;
    int credentialRefusals = 0;
    int connections = 0;

    void Note(const QString& line)
    {
        transcript << line;
        emit owner_.TranscriptLine(line);
    }

    void Accept()
    {
        // One newConnection signal can stand for several pending sockets, so the queue is emptied
        // each time.
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            ++connections;
            clients[socket] = TClient{};
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                clients.erase(socket);
                socket->deleteLater();
            });
        }
    }

    // Splits what arrived between the file in progress and a command. With 4 of 10 file bytes
    // already in, a read of 9 bytes gives 6 to the file and leaves 3 to be read as a command.
    void Read(QTcpSocket* socket)
    {
        auto found = clients.find(socket);
        if (found == clients.end())
            return;
        QByteArray data = socket->readAll();
        while (!data.isEmpty()) {
            TClient& client = found->second;
            if (client.incoming) {
                TIncoming& file = *client.incoming;
                const qint64 take = std::min<qint64>(file.size - file.bytes.size(), data.size());
                file.bytes += data.left(take);
                data.remove(0, take);
                if (file.bytes.size() < file.size)
                    return;
                // Moved out and reset before anything is stored or answered, so the client is back
                // to taking commands; `file` must not be used after this.
                TIncoming done = std::move(file);
                client.incoming.reset();
                Note(QStringLiteral("PC: <%1 bytes>").arg(done.bytes.size()));
                if (!done.name.isEmpty())
                    files.insert(done.name, done.bytes);
                if (done.store)
                    done.store(done.bytes);
                Answer(socket, done.finishReply);
                continue;
            }
            // Commands carry no length or end mark, so all that is left of this read is taken as
            // one command.
            Command(socket, client, SimScreenText(data));
            return;
        }
    }

    // The credential shows as "**" wherever a command is written down.
    QString Masked(const QStringList& fields) const
    {
        // Works on a copy, since Command still needs the real field for its check. "Reboot,abc" is
        // written down as "Reboot,**".
        QStringList shown = fields;
        if (SimScreenCarriesCredential(fields.value(0)) && shown.size() > 1)
            shown[1] = QStringLiteral("**");
        return shown.join(QLatin1Char(','));
    }

    void Command(QTcpSocket* socket, TClient& client, const QString& text)
    {
        // Tested before the split at commas, so a stand-alone text never reaches the credential
        // check or the replies set with SetReplyFor.
        if (TSimStandaloneScreen::IsStandaloneText(text)) {
            StandaloneCommand(socket, client, text);
            return;
        }
        const QStringList fields = text.split(QLatin1Char(','));
        const QString name = fields.value(0);
        const QString shown = Masked(fields);
        commands << shown;
        Note(QStringLiteral("PC: ") + shown);
        // Comes before the replaced replies are looked up, so a wrong credential is refused even
        // for a command with a reply of its own. A refused "Reset" is counted but gets no answer.
        if (SimScreenCarriesCredential(name) && fields.value(1) != credential) {
            ++credentialRefusals;
            if (name != QLatin1String("Reset"))
                Answer(socket, "NOTHANKS");
            return;
        }
        const auto overridden = replyFor.constFind(name);
        const bool isOverridden = overridden != replyFor.constEnd();
        auto reply = [&](const QByteArray& usual) { Answer(socket, isOverridden ? *overridden : usual); };
        // Handles every command that announces a file: it answers the offer and then either
        // finishes an empty file itself or leaves the bytes to Read.
        auto offer = [&](const QString& key, const QString& sizeText, const QByteArray& goAhead,
                         const QByteArray& finish, std::function<void(const QByteArray&)> store = {}) {
            bool ok = false;
            const qint64 size = sizeText.toLongLong(&ok);
            // Checked before the size, so the replaced reply goes out for a bad size too.
            // `incoming` stays unset, and what follows is read as commands.
            if (isOverridden) {
                reply({});
                return;
            }
            // A size of exactly 16777216 is still taken; one byte more, a negative number or text
            // that is no number gets the error.
            if (!ok || size < 0 || size > SimScreenMaxFile) {
                Answer(socket, "ERRORSEND");
                return;
            }
            Answer(socket, goAhead);
            if (size == 0) {
                // No bytes will come: the completion follows a moment later, so that the PC reads the two
                // replies one by one.
                files.insert(key, {});
                if (store)
                    store({});
                // The socket may close within the 50 ms, hence the guarded pointer.
                QTimer::singleShot(50, &owner_, [this, socket = QPointer<QTcpSocket>(socket), finish] {
                    if (socket)
                        Answer(socket, finish);
                });
                return;
            }
            client.incoming = TIncoming{key, size, {}, finish, std::move(store)};
        };
        // No value means an unknown name and answers "ERROR", while a known but empty file answers
        // "0". The copy kept in `served` is what the next request sends, even if the contents are
        // replaced in between.
        auto announce = [&](const std::optional<QByteArray>& file) {
            if (!file) {
                reply("ERROR");
                return;
            }
            client.served = *file;
            reply(QByteArray::number(file->size()));
        };
        // Sends whatever was announced last on this connection, without looking at the name in the
        // request. After an announced size of 0 there is nothing to send, so the PC gets
        // "FINISHCANCEL".
        auto serve = [&] {
            if (isOverridden)
                reply({});
            else if (client.served.isEmpty())
                Answer(socket, "FINISHCANCEL");
            else
                Answer(socket, client.served, true);
        };
        auto room = [&](bool picture) -> std::optional<QByteArray> {
            const auto it = rooms.find(fields.value(1));
            if (it == rooms.end())
                return std::nullopt;
            return picture ? it->second.second : it->second.first;
        };

        // "AddRoom", "ChangeTimer" and an accepted "Reset" are only recorded; their branches send
        // no reply.
        if (name == QLatin1String("READ_VEZER_VERSION"))
            reply(versionReply);
        else if (name == QLatin1String("SendFile"))
            offer(fields.value(1), fields.value(2), "OKSEND", "FINISHSEND");
        else if (name == QLatin1String("AddRoom"))
            addedRooms << fields.value(1);
        else if (name == QLatin1String("ChangeTimer"))
            ++timerChanges;
        else if (name == QLatin1String("Reset"))
            ++resets;
        else if (name == QLatin1String("ChangeSystemTimer")) {
            // Fields 2 to 4 are day, month and year, fields 5 to 7 hour, minute and second. A
            // missing field counts as 0, and a day, month or year of 0 leaves the clock invalid.
            clock = QDateTime(QDate(fields.value(4).toInt(), fields.value(3).toInt(), fields.value(2).toInt()),
                              QTime(fields.value(5).toInt(), fields.value(6).toInt(), fields.value(7).toInt()));
            reply("OKCHANGESYSTEMTIMER");
        } else if (name == QLatin1String("Reboot")) {
            ++reboots;
            reply("OKREBOOT");
        } else if (name == QLatin1String("SendScreenPic"))
            offer(QStringLiteral("ScreenPic/") + fields.value(1), fields.value(2), "OKSENDSCREENPIC",
                  "FINISHEDSENDSCREENPIC");
        else if (name == QLatin1String("SEND_ICON_BMP"))
            offer(QStringLiteral("Icon/") + fields.value(1), fields.value(2), "OKSEND", "FINISHSEND",
                  [this, icon = fields.value(1)](const QByteArray& bytes) { iconPictures[icon] = bytes; });
        else if (name == QLatin1String("SEND_ICON_FILE"))
            offer(QStringLiteral("LIGHT"), fields.value(1), "OKSEND", "FINISHSEND",
                  [this](const QByteArray& bytes) { iconList = bytes; });
        else if (name == QLatin1String("Update room list"))
            offer(QStringLiteral("RoomList.cfg"), fields.value(1), "OKSEND", "FINISHSEND",
                  [this](const QByteArray& bytes) { roomList = bytes; });
        else if (name == QLatin1String("Request room list size"))
            announce(roomList);
        else if (name == QLatin1String("Request CFG Size"))
            announce(room(false));
        else if (name == QLatin1String("Request room pic size"))
            announce(room(true));
        else if (name == QLatin1String("REQUEST_BMP_CONFIG_SIZE"))
            announce(iconList);
        else if (name == QLatin1String("REQUEST_BMP_SIZE")) {
            const auto it = iconPictures.find(fields.value(1));
            announce(it == iconPictures.end() ? std::nullopt : std::optional<QByteArray>(it->second));
        } else if (name == QLatin1String("Request room list") || name == QLatin1String("Request CFG")
                   || name == QLatin1String("Request room pic") || name == QLatin1String("REQUEST_BMP_CONFIG_FILE")
                   || name == QLatin1String("REQUEST_BMP"))
            serve();
    }

    // The stand-alone designer's upload header and requests: the upload's files arrive as one block that is cut
    // into them once complete.
    void StandaloneCommand(QTcpSocket* socket, TClient& client, const QString& text)
    {
        commands << text;
        Note(QStringLiteral("PC: ") + text);
        if (!text.startsWith(QLatin1String("StartSendFile"), Qt::CaseInsensitive)) {
            standalone.Serve(owner_, socket, text, lowerCase, [this](const QString& line) { Note(line); });
            return;
        }
        // Without a total there is no way to tell where the upload ends, so nothing is answered
        // and the client stays in command mode.
        const std::optional<qint64> total = standalone.TakeHeader(text);
        if (!total)
            return;
        Answer(socket, "StartSendFile");
        auto keep = [this](const QByteArray& bytes) {
            for (const auto& [name, file] : standalone.TakeUpload(bytes))
                files.insert(name, file);
        };
        // Read completes a file only when bytes arrive, so an upload of 0 bytes has to be kept
        // here.
        if (*total == 0)
            keep({});
        else
            client.incoming = TIncoming{QString(), *total, {}, {}, keep};
    }

    // Queues an answer behind those not written yet; it is written at once unless answers are late or held.
    void Answer(QTcpSocket* socket, const QByteArray& bytes, bool isFile = false)
    {
        // An empty reply means silence; an empty version, an empty replaced reply and an upload
        // without a completion all rely on this.
        if (bytes.isEmpty())
            return;
        QByteArray out = bytes;
        // Lowered as text, not byte by byte: the second byte of a GBK character can have the value
        // of an ASCII capital and would be damaged.
        if (!isFile && lowerCase)
            out = SimScreenBytes(SimScreenText(bytes).toLower());
        waiting.push_back(TAnswer{socket, out, isFile});
        // Tested before the delay, so a held answer starts no timer and is not counted in
        // `delayedDue`.
        if (hold)
            return;
        if (delayMs > 0) {
            ++delayedDue;
            // The timer writes whatever is at the front, not necessarily the answer that started
            // it, which keeps the replies in order.
            QTimer::singleShot(delayMs, &owner_, [this] {
                --delayedDue;
                WriteFirst();
            });
            return;
        }
        WriteFirst();
    }

    // Takes exactly one answer off the queue. If its connection is gone, the answer is dropped
    // without a transcript line and its turn is used up.
    void WriteFirst()
    {
        if (waiting.empty())
            return;
        TAnswer answer = std::move(waiting.front());
        waiting.pop_front();
        if (!answer.socket || answer.socket->state() != QAbstractSocket::ConnectedState)
            return;
        Note(answer.isFile ? QStringLiteral("TS: <%1 bytes>").arg(answer.bytes.size())
                           : QStringLiteral("TS: ") + SimScreenText(answer.bytes));
        answer.socket->write(answer.bytes);
    }
};

TSimTouchScreen::TSimTouchScreen(QObject* parent) : QObject(parent), impl_(std::make_unique<TImpl>(*this)) {}

TSimTouchScreen::~TSimTouchScreen()
{
    // Runs while impl_ is still whole, because aborting a socket calls the disconnected handler,
    // which uses `clients`.
    Stop();
}

bool TSimTouchScreen::Start(const QHostAddress& address, quint16 port, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The simulated screen never listens where another machine could reach it.
    if (address.protocol() != QAbstractSocket::IPv4Protocol || !address.isLoopback())
        return fail(QStringLiteral("the simulated touch screen listens only on 127.0.0.0/8, not on %1")
                        .arg(address.toString()));
    // Reached only with an accepted address: a refused one leaves a running server as it was,
    // while a failed bind below leaves the screen stopped.
    Stop();
    impl_->server = std::make_unique<QTcpServer>();
    QObject::connect(impl_->server.get(), &QTcpServer::newConnection, this, [this] { impl_->Accept(); });
    if (!impl_->server->listen(address, port)) {
        // Copied before the server that holds the text is deleted; without a server, Address() and
        // Port() then report nothing.
        const QString reason = impl_->server->errorString();
        impl_->server.reset();
        return fail(QStringLiteral("cannot listen on %1:%2: %3").arg(address.toString()).arg(port).arg(reason));
    }
    return true;
}

void TSimTouchScreen::Stop()
{
    // The sockets are children of the server, so they are closed before it is deleted. Contents,
    // counters and queued answers stay, and the screen can be started again.
    DropConnections();
    impl_->server.reset();
}

QHostAddress TSimTouchScreen::Address() const
{
    return impl_->server ? impl_->server->serverAddress() : QHostAddress();
}

quint16 TSimTouchScreen::Port() const
{
    return impl_->server ? impl_->server->serverPort() : 0;
}

void TSimTouchScreen::SetCredential(const QString& credential) { impl_->credential = credential; }
void TSimTouchScreen::SetVersionReply(const QByteArray& reply) { impl_->versionReply = reply; }
// Applied when a reply is queued, so those already waiting keep their case.
void TSimTouchScreen::SetLowerCase(bool lower) { impl_->lowerCase = lower; }
void TSimTouchScreen::SetReplyDelayMs(int ms) { impl_->delayMs = ms; }
// Switching this off writes nothing by itself; answers held so far stay queued until they are
// released.
void TSimTouchScreen::SetHoldReplies(bool hold) { impl_->hold = hold; }

void TSimTouchScreen::ReleaseHeldReplies()
{
    // Answers with a running timer are left out, so that each timer still finds one to write. The
    // count is taken once, before the writing shrinks the queue.
    const size_t held = impl_->waiting.size() - size_t(impl_->delayedDue);
    for (size_t n = 0; n < held; ++n)
        impl_->WriteFirst();
}

bool TSimTouchScreen::ReleaseOneHeldReply()
{
    if (HeldReplyCount() <= 0)
        return false;
    impl_->WriteFirst();
    return true;
}

int TSimTouchScreen::HeldReplyCount() const
{
    return int(impl_->waiting.size()) - impl_->delayedDue;
}

void TSimTouchScreen::SetReplyFor(const QString& command, const QByteArray& reply)
{
    // An entry stays for the life of the object and can only be replaced; an empty one silences
    // the command, it does not bring back the usual reply.
    impl_->replyFor.insert(command, reply);
}

void TSimTouchScreen::DropConnections()
{
    // The list is copied and the map cleared first, because abort() calls the disconnected handler
    // at once, and its erase would upset a loop over `clients`.
    std::vector<QTcpSocket*> sockets;
    for (const auto& [socket, client] : impl_->clients)
        sockets.push_back(socket);
    impl_->clients.clear();
    for (QTcpSocket* socket : sockets) {
        socket->abort();
        socket->deleteLater();
    }
}

void TSimTouchScreen::SetRoomList(const QByteArray& list) { impl_->roomList = list; }
QByteArray TSimTouchScreen::RoomList() const { return impl_->roomList; }

void TSimTouchScreen::SetRoom(const QString& room, const QByteArray& config, const QByteArray& picture)
{
    // Replaces both parts of the room; a client that has already been told a size still gets the
    // earlier copy.
    impl_->rooms[room] = {config, picture};
}

void TSimTouchScreen::SetIconList(const QByteArray& list) { impl_->iconList = list; }

void TSimTouchScreen::SetIconPicture(const QString& name, const QByteArray& bytes)
{
    impl_->iconPictures[name] = bytes;
}

TSimStandaloneScreen& TSimTouchScreen::Standalone()
{
    return impl_->standalone;
}

QStringList TSimTouchScreen::Transcript() const { return impl_->transcript; }

void TSimTouchScreen::ClearTranscript()
{
    // Clears only the two logs; received files, added rooms and counters go on adding up.
    impl_->transcript.clear();
    impl_->commands.clear();
}

QStringList TSimTouchScreen::Commands() const { return impl_->commands; }
QMap<QString, QByteArray> TSimTouchScreen::ReceivedFiles() const { return impl_->files; }
QStringList TSimTouchScreen::AddedRooms() const { return impl_->addedRooms; }
int TSimTouchScreen::TimerChanges() const { return impl_->timerChanges; }
int TSimTouchScreen::Resets() const { return impl_->resets; }
int TSimTouchScreen::Reboots() const { return impl_->reboots; }
// Invalid until an accepted "ChangeSystemTimer" has set it.
QDateTime TSimTouchScreen::ClockSet() const { return impl_->clock; }
int TSimTouchScreen::CredentialRefusals() const { return impl_->credentialRefusals; }
int TSimTouchScreen::Connections() const { return impl_->connections; }
