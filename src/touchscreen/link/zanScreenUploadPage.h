#pragma once
// The upload window's second page (TabSheet2): a screen picture with its preview, the screen's date and time,
// and the reboot, each with its send and cancel buttons.

#include "touchscreen/pictures/zanDesignerPictureFiles.h"

#include <QList>
#include <QWidget>
#include <optional>

class IUploadHost;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimeEdit;

class TScreenUploadPage final : public QWidget {
    Q_OBJECT
public:
    TScreenUploadPage(IUploadHost& host, QTabWidget* pages);

    void bitbtnOpenPicClick();
    void bitbtnUploadScreenPicClick();
    void bitbtnCancelUploadScreenPicClick();
    void bitbtnUploadTimeClick();
    void bitbtnCancelUploadTimeClick();
    void bitbtnRebootClick();
    void bitbtnCancelRebootClick();

    QList<QPushButton*> OperationButtons() const;
    QList<QPushButton*> CancelButtons() const;

    QLabel* imgPic;
    QPushButton* bitbtnOpenPic;
    QPushButton* bitbtnUploadScreenPic;
    QPushButton* bitbtnCancelUploadScreenPic;
    QLabel* lblDate;
    QDateEdit* dtpDate;
    QLabel* lblTime;
    QTimeEdit* dtpTime;
    QPushButton* bitbtnUploadTime;
    QPushButton* bitbtnCancelUploadTime;
    QPushButton* bitbtnReboot;
    QPushButton* bitbtnCancelReboot;

private:
    IUploadHost& host_;
    // The screen picture chosen last (ScreenPic/<name>.jpg).
    std::optional<TScreenPicture> picture_;
};
