#pragma once
// The key pictures of a paged panel (frmDownloadPicToPanel): one BMP file per key of the current page, for the
// keys' normal state (first tab, pictures 1-4) and their on state (second tab, the same pictures sent with the
// page byte + 4). The page's assembled mode decides which slots there are and how tall each one is. Nothing is
// stored: the dialog works from the files the installer picks.

#include "devices/panel/dialogs/zanKeyPictureLayout.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;

class TfrmDownloadPicToPanel final : public TZanFormOf<QDialog>, public IDownloadPicToPanelEntry {
    Q_OBJECT
public:
    static constexpr int SlotCount = 8;

    explicit TfrmDownloadPicToPanel(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint16 deviceType, quint8 assembledValue,
                                quint8 assembledKeyNo, quint8 deviceID) override;

    // Sends one picture (nothing for an empty name, which is success); a picture that does not fit its slot is
    // refused with its message and nothing is sent.
    bool UploadKeyPicture(const QString& fileName, quint8 page, int pictureNo, int slotHeight, quint16 deviceType);

    // Slot 1-8: choose its file, forget it, send it; send every chosen slot of a tab (0 normal, 1 on state).
    void ChoosePicture(int slot);
    void ClearPicture(int slot);
    void SendSlot(int slot);
    void SendTab(int tab);
    void ClearTab(int tab);

    QString SlotPath(int slot) const { return paths_.at(std::size_t(slot - 1)); }
    int SlotHeight(int slot) const { return layout_.at(std::size_t((slot - 1) % 4)).Height; }
    int CurrentSlot() const { return currentSlot_; }

    QGroupBox* grpDeviceInfo;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblDeviceRemark;
    QLabel* lblDeviceRemarkValue;
    QLabel* lblCurPage;
    QLabel* lblCurPageValue;
    QLabel* lblCurAssembled;
    QLabel* lblCurAssembledValue;
    QTabWidget* pageDownload;
    std::array<QWidget*, 2> TabSheets{};
    std::array<QFrame*, 2> Shapes{};
    std::array<QLabel*, SlotCount> Images{};
    std::array<QPushButton*, SlotCount> DownloadButtons{};
    std::array<QLabel*, SlotCount> Tooltips{};
    std::array<QFrame*, 6> Separators{};   // sha1-sha3, sha5-sha7
    QPushButton* bitbtnDownloadNormal;
    QPushButton* btnDowloadOpenStatus;
    QPushButton* btnClearAllInNormal;
    QPushButton* btnClearAllInOpen;
    QProgressBar* probarDownload;
    QLabel* lblProgressValue;
    QPushButton* bitbtnClose;
    QMenu* pomnu;

protected:
    void SetFormCaptions() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An upload waits for the panel inside its handler: the window stays until it has ended.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void PlaceSlots();
    void ShowBlank(int slot);
    void ResetProgress();
    void AddProgress(int step);
    void SetSending(bool sending);
    bool SendOne(int slot);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint8 page_ = 0;
    quint8 assembledMode_ = 0;
    quint16 deviceType_ = 0;
    TKeyPictureLayout layout_ = LayoutKeyPictures(0);
    std::array<QString, SlotCount> paths_{};
    int currentSlot_ = 1;
    bool sending_ = false;
};

void RegisterDownloadPicToPanelDialog();
