#pragma once
// The four pictures of a panel without pages (frmSendPic): one 64 × 32 BMP per key screen, chosen, shown and
// sent as 16 numbered blocks each (0xE032). Nothing is stored: the dialog works from the files the installer
// picks.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TfrmSendPic final : public TZanFormOf<QDialog>, public ISendPicEntry {
    Q_OBJECT
public:
    static constexpr int PictureCount = 4;

    explicit TfrmSendPic(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(const QString& subNetText, const QString& deviceText, const QString& remark,
                                const QString& model) override;

    // Sends picture n (1-4) from the file; with `sendAll` an empty path is success and moves the progress by 1 a
    // block, without it an empty path is refused and each block moves it by 6.
    bool UploadPanelPicture(bool sendAll, const QString& path, int pictureNo);

    void ChoosePicture(int pictureNo);
    void SendOne(int pictureNo);
    void SendAll();
    void ClearAll();

    QString PicturePath(int pictureNo) const { return paths_.at(std::size_t(pictureNo - 1)); }

    QGroupBox* grpDeviceInfo;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QLabel* lblDeviceRemark;
    QLabel* lblDeviceRemarkValue;
    QGroupBox* grpPictures;
    std::array<QLabel*, PictureCount> Images{};
    std::array<QPushButton*, PictureCount> OpenButtons{};
    std::array<QPushButton*, PictureCount> SendButtons{};
    QPushButton* btnSendAll;
    QPushButton* btnClearAll;
    QProgressBar* probarDownload;
    QLabel* lblProgressValue;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    // An upload waits for the panel inside its handler: the window stays until it has ended.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void SetSending(bool sending);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    std::array<QString, PictureCount> paths_{};
    bool sending_ = false;
};

void RegisterSendPicDialog();
