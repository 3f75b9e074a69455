#pragma once
// The stand-alone designer's protocol as the simulated touch screen speaks it, beside the designer's own commands
// on the same loopback server: it takes an upload ("StartSendFileFileName" and its items, the go-ahead
// "StartSendFile", then the bytes) and keeps the files, and it answers "RequestFile" and "RequestIcon" with the
// list of its room files or icon pictures followed by their bytes. On the test's request it splits the data over
// several writes, announces a hostile name or size, or stops halfway through the data.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QObject;
class QTcpSocket;

class TSimStandaloneScreen {
public:
    struct TFile {
        QString Name;
        QByteArray Bytes;
    };
    enum class TFault {
        None,
        HostileName,    // the first listed name is "../x"
        NegativeSize,   // the first listed size is "-5"
        HugeSize,       // the first listed size is far above any cap
        StopMidway,     // only the first half of the data is sent, then nothing
    };

    // The texts this protocol begins with: the upload header and the two requests.
    static bool IsStandaloneText(const QString& text);

    // The files served on "RequestFile" (the room list first) and on "RequestIcon", in order. An upload replaces
    // a file of the same name (letter case ignored) and adds the others at the end.
    void SetRoomFiles(const QList<TFile>& files);
    QList<TFile> RoomFiles() const;
    void SetIcons(const QList<TFile>& files);
    QList<TFile> Icons() const;
    // Data written in pieces of at most this many bytes, each a moment after the one before (0: all at once).
    void SetSplitSize(int bytes);
    void SetFault(TFault fault);
    // The upload headers received, in order.
    QStringList Headers() const;
    // A room list, two room files and the icon pictures given, for the demo and manual tries.
    void LoadSamples(const QList<TFile>& icons);

    // ---- Used by the simulated screen ------------------------------------------------------------------------
    // Reads an upload header; the number of data bytes it announces, nothing when an item is unreadable.
    std::optional<qint64> TakeHeader(const QString& text);
    // Cuts the data of the last header into its files and keeps them; returns them keyed "RoomInfos/<name>" or
    // "Icon1/<name>".
    QList<std::pair<QString, QByteArray>> TakeUpload(const QByteArray& data);
    // Answers a request: the list at once (its word in lower case when asked), the data a moment later.
    void Serve(QObject& owner, QTcpSocket* socket, const QString& request, bool lowerCase,
               const std::function<void(const QString&)>& note);

private:
    QList<TFile> rooms_;
    QList<TFile> icons_;
    int splitSize_ = 0;
    TFault fault_ = TFault::None;
    QStringList headers_;
    struct TAnnounced {
        int Kind = 0;
        QString Name;
        qint64 Size = 0;
    };
    QList<TAnnounced> announced_;
};
