#pragma once
// The upload window's first page (TabSheet1): a room of the project with its configuration file, the timer file,
// and the icon library, each with its upload and cancel buttons.

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class IUploadHost;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

class TRoomUploadPage final : public QWidget {
    Q_OBJECT
public:
    TRoomUploadPage(IUploadHost& host, QTabWidget* pages);

    // The rooms: "<RoomID>-<picture name without its extension>" in RoomID order.
    void FillRooms();
    // The room of the entry at that index becomes the room to upload.
    void cboRoomClick(int index);
    void bitbtnCreateCfgAndUploadClick();
    void bitbtnCancelRoomUploadClick();
    void bitbtnEditTimerSetupClick();
    void bitbtnCreateTimerAndUploadClick();
    void bitbtnCancelTimerUploadClick();
    void bitbtnUploadBitmapClick();
    void bitbtnCancelClick();

    // The buttons that start a transfer, and those that cancel one.
    QList<QPushButton*> OperationButtons() const;
    QList<QPushButton*> CancelButtons() const;

    QLabel* lblRoom;
    QComboBox* cboRoom;
    QPushButton* bitbtnCreateCfgAndUpload;
    QPushButton* bitbtnCancelRoomUpload;
    QPushButton* bitbtnEditTimerSetup;
    QPushButton* bitbtnCreateTimerAndUpload;
    QPushButton* bitbtnCancelTimerUpload;
    QPushButton* bitbtnUploadBitmap;
    QPushButton* bitbtnCancel;

private:
    IUploadHost& host_;
    // The chosen room's number and picture name.
    std::optional<int> roomID_;
    QString roomPicName_;
};
