#pragma once
// TfrmTSDownloadPC ("frmTSDownloadPC"): what one touch screen holds, fetched into the project. Page 1: the
// screen's room list (read into the room choice or into the list, renumbered, entries removed, written back to
// the screen) and the download of one room; page 2: the download of the icon library. The exchanges are
// TTouchScreenLink's; the window starts them, shows their progress and log, and stores what they brought
// (RoomDownloadStore) only when all of it arrived.

#include "foundation/text/zanMessage.h"
#include "ui/forms/zanForm.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;
class TTouchScreenLink;
struct TLinkResult;
enum class TScreenRefusal;

class TfrmTSDownloadPC final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmTSDownloadPC(QWidget* owner = nullptr);
    ~TfrmTSDownloadPC() override;

    // The link, for tests that point it at a simulated screen.
    TTouchScreenLink& Link() { return *link_; }
    // Whether a room was downloaded while the window was open.
    bool IsRoomDownloaded() const { return isRoomDownloaded_; }
    // Closing (the frame, Close or Esc) ends a running operation and the connection.
    void reject() override;

    void chkConnectClick();
    void bitbtnRefreshIPClick();
    void bitbtnReadRoomClick();
    void bitbtnCancelClick();
    void bitbtnDownloadClick();
    void bitbtnCancelDownloadClick();
    void bibbtnReadListClick();
    void bitbtnCancelReadRoomListClick();
    void bitbtnModifyCurRoomNOClick();
    void bitbtnRemoveRoomClick();
    void bitbtnUpdateRoomListClick();
    void bitbtnCancelUpdateClick();
    void bitbtnDownloadBMPClick();
    void bitbtnCancelBMPClick();

    QFrame* Panel1;
    QProgressBar* probarLoadData;
    QLabel* lblProgressValue;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLabel* lblIP;
    QComboBox* cboIP;
    QPushButton* bitbtnRefreshIP;
    QCheckBox* chkConnect;
    QPlainTextEdit* mmoInfo;
    QLabel* lblRoom;
    QComboBox* cboRoom;
    QPushButton* bitbtnReadRoom;
    QPushButton* bitbtnCancel;
    QPushButton* bitbtnDownload;
    QPushButton* bitbtnCancelDownload;
    QTreeWidget* lsvRoomList;
    QPushButton* bibbtnReadList;
    QPushButton* bitbtnCancelReadRoomList;
    QPushButton* bitbtnModifyCurRoomNO;
    QPushButton* bitbtnRemoveRoom;
    QPushButton* bitbtnUpdateRoomList;
    QPushButton* bitbtnCancelUpdate;
    QLabel* lblCurIPInfoInSysSetup;
    QLabel* lblCurIPInfoInSysSetupValue;
    QLabel* lblCurStatus;
    QLabel* lblCurStatusValue;
    QPushButton* bitbtnDownloadBMP;
    QPushButton* bitbtnCancelBMP;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    // The progress bar (no layout entry of its own) fills the bottom panel up to its percentage label.
    void resizeEvent(QResizeEvent* event) override;
    // Opening the room choice while it is empty reads the room list first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a room list read goes.
    enum class TRoomListTarget { RoomChoice, RoomList };

    void Say(const QString& text);
    void Log(const QString& line);
    // The trimmed address text is not empty (else the message "05649").
    bool IsAddressChosen();
    void ShowProgress(int percent);
    void StartRoomListRead(TRoomListTarget target, QPushButton* button);
    void ShowRoomList(TRoomListTarget target);
    void AddRoomListEntry(const QString& number, const QString& name);
    // The list's entries in their (number) order, each compared with the next one (message "05663").
    bool CheckRoomNOUnique();
    void LinkFinished(const TLinkResult& result);
    void ScreenRefused(TScreenRefusal refusal);
    // What a completed download brought, into the project with its files; a download that is not stored leaves
    // nothing on disk.
    void StoreDownloadedRoom(const TLinkResult& result);
    void StoreDownloadedIcons(const TLinkResult& result);
    // The operation's button enabled again and the normal cursor, however it ended.
    void OperationEnded();

    TTouchScreenLink* link_;
    QPushButton* runningButton_ = nullptr;
    TRoomListTarget listTarget_ = TRoomListTarget::RoomChoice;
    QString downloadingRoom_;
    std::optional<int> replacedRoom_;
    bool isRoomDownloaded_ = false;
    // The open question whether to stop the download, withdrawn when the operation ends.
    TQuestionWithdrawal stopQuestion_;
};

// Registers frmTSDownloadPC.
void RegisterTSDownloadWindow();
