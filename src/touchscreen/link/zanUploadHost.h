#pragma once
// What the upload window's pages reach of their window: the address check, the questions and messages under the
// window's caption, the connection page, and the one transfer that may run at a time on the window's link.

#include <QDateTime>
#include <QString>

class QPushButton;

// One transfer to the screen, as a page asks for it.
enum class TUploadKind { Room, Timer, Icons, ScreenPicture, Clock, Reboot };

struct TUploadRequest {
    TUploadKind Kind = TUploadKind::Reboot;
    int RoomID = 0;              // Room
    QString RoomPicName{};       // Room
    QString PicturePath{};       // ScreenPicture: the JPEG in ScreenPic
    QString PictureName{};       // ScreenPicture
    QDateTime Clock{};           // Clock
};

class IUploadHost {
public:
    virtual ~IUploadHost() = default;

    // The address and port check that most actions run first (its message when it fails).
    virtual bool CheckIPAndPort() = 0;
    virtual void Say(const QString& text) = 0;
    virtual bool Ask(const QString& text) = 0;
    // The question whether to stop the running transfer: when the transfer ends first, the question closes and
    // counts as No.
    virtual bool AskToStop(const QString& text) = 0;
    virtual bool IsConnected() const = 0;
    // Shows the first page, where the connection box is.
    virtual void ShowFirstPage() = 0;

    // Runs the transfer on the window's link, connecting first when it is not connected. While it runs the
    // hourglass shows, every button that starts a transfer is off and only `cancel` is on, so that no second
    // transfer shares the link; its end (done, refused, failed or cancelled) puts them back and says how it went.
    virtual void RunTransfer(const TUploadRequest& request, QPushButton* cancel) = 0;
    // Stops the running transfer and closes the connection; nothing more is said about it.
    virtual void CancelTransfer() = 0;
    virtual bool IsTransferRunning() const = 0;
};
