#pragma once
// A simulated touch screen: a scripted TCP server that listens only on a loopback address (127.0.0.x; any other
// address is refused at start) and answers the program's commands as a screen does, each only after the PC's
// previous step. It keeps the files it receives, serves a room list, rooms and icons, checks the credential of
// "Reset", "ChangeSystemTimer" and "Reboot" against its own, and can answer late, in lower case, with a reply of
// the test's choice, or not at all. Its transcript and output never show the credential.

#include "tools/busim/sim/zanSimStandaloneScreen.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QTcpServer;
class QTcpSocket;

class TSimTouchScreen final : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 9000;
    // What the screen expects when the test sets nothing else (the designer's default).
    static inline const QString DefaultCredential = QStringLiteral("quvel");
    static inline const QByteArray DefaultVersion = QByteArrayLiteral("VEZER V1.0");

    explicit TSimTouchScreen(QObject* parent = nullptr);
    ~TSimTouchScreen() override;

    // Listens on the address and port (0: any free port, read it back with Port()). False with a reason when
    // the address is not a loopback IPv4 address or the port cannot be bound.
    bool Start(const QHostAddress& address, quint16 port, QString* error = nullptr);
    void Stop();
    QHostAddress Address() const;
    quint16 Port() const;

    // ---- Behaviour -------------------------------------------------------------------------------------
    void SetCredential(const QString& credential);
    // The answer to "READ_VEZER_VERSION"; empty: an older screen that does not answer it.
    void SetVersionReply(const QByteArray& reply);
    // Every reply in lower case.
    void SetLowerCase(bool lower);
    // Every reply this many milliseconds late (real time).
    void SetReplyDelayMs(int ms);
    // Held replies wait until ReleaseHeldReplies() (for tests that run the program on a fake clock).
    void SetHoldReplies(bool hold);
    void ReleaseHeldReplies();
    // Writes only the oldest held reply; false when none is held.
    bool ReleaseOneHeldReply();
    int HeldReplyCount() const;
    // The reply to a command, by its first field ("SendFile", "Request CFG Size", ...), in place of the usual
    // one; an empty reply: the screen does not answer it. A go-ahead replaced this way is not followed by a
    // file: the screen keeps waiting for commands.
    void SetReplyFor(const QString& command, const QByteArray& reply);
    // Drops every connection (the screen goes away).
    void DropConnections();

    // ---- Contents ---------------------------------------------------------------------------------------
    // The room list file served on "Request room list" (and replaced by "Update room list").
    void SetRoomList(const QByteArray& list);
    QByteArray RoomList() const;
    // A room served on "Request CFG Size,<room>" and "Request room pic size,<room>".
    void SetRoom(const QString& room, const QByteArray& config, const QByteArray& picture);
    // The icon list served on "REQUEST_BMP_CONFIG_SIZE" and the pictures it names.
    void SetIconList(const QByteArray& list);
    void SetIconPicture(const QString& name, const QByteArray& bytes);
    // Two sample rooms and an icon list with its pictures, and for the stand-alone designer's protocol a room
    // list, two room files and icon pictures, for the demo and manual tries.
    void LoadSamples();
    // The stand-alone designer's protocol, served on the same connections: its files and the faults to show.
    TSimStandaloneScreen& Standalone();

    // ---- What it received ---------------------------------------------------------------------------------
    // One line per event, in order: "PC: <command>" (the credential as "**"), "PC: <n bytes>" for file bytes,
    // "TS: <reply>" for what it answered, "TS: <n bytes>" for file bytes it sent.
    QStringList Transcript() const;
    void ClearTranscript();
    // Only the commands, in order, the credential as "**".
    QStringList Commands() const;
    // Files received whole, by the name they were offered under: room files and "TIMER" as named, "LIGHT" for
    // the icon list, "Icon/<name>" for an icon picture, "ScreenPic/<name>" for a screen picture and
    // "RoomList.cfg" for an updated room list; "RoomInfos/<name>" and "Icon1/<name>" for the files of a
    // stand-alone designer's upload.
    QMap<QString, QByteArray> ReceivedFiles() const;
    QStringList AddedRooms() const;
    int TimerChanges() const;
    int Resets() const;
    int Reboots() const;
    QDateTime ClockSet() const;
    // Commands that carried a credential other than the screen's own.
    int CredentialRefusals() const;
    // Connections accepted so far.
    int Connections() const;

signals:
    // Each event as it is added to the transcript (the command line prints them).
    void TranscriptLine(const QString& line);

private:
    class TImpl;
    std::unique_ptr<TImpl> impl_;
};
