#pragma once
// TfrmAirControlBmpFor75 ("frmAirControlBmpFor75"): the monochrome pictures of a panel's HVAC page. For each of
// its three kinds (an icon, an information picture, eight connection pictures) the panel keeps a flag, default
// or custom, and the custom pictures themselves. The dialog reads the flags, takes BMP files of the exact sizes,
// sends them in 19-byte packets and writes the flags. Every write needs the modify right; a packet the panel
// refuses ends the upload at once. Flags the panel did not report show neither choice, and the flags' write (which
// carries all three, also before a picture) asks for them instead of writing ones nobody chose.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TGauge;
class TUnreadSettings;

class TfrmAirControlBmpFor75 final : public TZanFormOf<QDialog>, public IAirControlBmpFor75Entry {
    Q_OBJECT
public:
    static constexpr int ConnPictures = 8;
    // The ten pictures: the icon, the information picture and connection pictures 1-8.
    enum TPicture { IconPicture = 0, InfoPicture = 1, FirstConnPicture = 2, PictureCount = 10 };
    // A kind's code in the packets and its place in the three flags.
    enum TKind : quint8 { IconKind = 1, InfoKind = 2, ConnKind = 3 };

    explicit TfrmAirControlBmpFor75(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType) override;
    // The pages the model has, without reading anything (the entry's first steps).
    void ShowPagesOf(quint16 deviceType);

    void btnSetBmpClick() { SendPicture(IconPicture); }
    void btnSendBmpClick() { SendPicture(InfoPicture); }
    void btnSendConnBmpClick(int n) { SendPicture(FirstConnPicture + n - 1); }
    void btnSaveStateOneClick() { SaveFlag(IconKind); }
    void btnSaveStateThreeClick() { SaveFlag(InfoKind); }
    void btnSaveStateTwoClick() { SaveFlag(ConnKind); }
    void btnClearIconBmpClick() { ClearPicture(IconPicture); }
    void btnClearBmpClick() { ClearPicture(InfoPicture); }
    void btnClearConnBmpClick(int n) { ClearPicture(FirstConnPicture + n - 1); }
    void imBmpIconDblClick() { ChoosePicture(IconPicture); }
    void imgBmpDblClick() { ChoosePicture(InfoPicture); }
    void imBmpConnDblClick(int n) { ChoosePicture(FirstConnPicture + n - 1); }
    // The radio handlers: a kind's custom controls shown for custom, hidden for default (nothing is sent).
    void ShowKindControls(TKind kind);

    // The file accepted for a picture (empty when none).
    QString AcceptedFile(int picture) const { return accepted_.at(std::size_t(picture)); }
    bool IsSending() const { return sending_; }

    QTabWidget* pageAirBmp;
    QWidget* tabIconBmp;
    QWidget* tabBmp;
    QWidget* tabConnBmp;
    QGroupBox* grpIconBmp;
    QRadioButton* rbIconDef;
    QRadioButton* rbIconSet;
    QPushButton* btnSaveStateOne;
    QLabel* lblIconType;
    QComboBox* cbIcon;
    QLabel* Label2;
    QLabel* imBmpIcon;
    QLabel* lblBmpIcon;
    QLabel* lblBmpIconValue;
    QPushButton* btnSetBmp;
    QPushButton* btnClearIconBmp;
    QGroupBox* grpInfoBmp;
    QRadioButton* rbInfoDef;
    QRadioButton* rbInfoSet;
    QPushButton* btnSaveStateThree;
    QLabel* lblBmpType;
    QComboBox* cboBmp;
    QLabel* Label1;
    QLabel* imgBmp;
    QLabel* lblBmp;
    QLabel* lblBmpName;
    QPushButton* btnSendBmp;
    QPushButton* btnClearBmp;
    QGroupBox* grpConnBmp;
    QRadioButton* rbConnDef;
    QRadioButton* rbConnSet;
    QPushButton* btnSaveStateTwo;
    QTabWidget* pageSendConnBmp;
    QWidget* tabPage1;
    QWidget* tabPage2;
    std::array<QLabel*, ConnPictures> lblConnNo{};
    std::array<QLabel*, ConnPictures> imBmpConn{};
    std::array<QLabel*, ConnPictures> lblConnSize{};
    std::array<QPushButton*, ConnPictures> btnSendConnBmp{};
    std::array<QPushButton*, ConnPictures> btnClearConnBmp{};
    TGauge* gaPro;
    QPushButton* btnClose;

protected:
    void SetFormCaptions() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An upload waits for the panel inside its handler: the window stays until it has ended.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QLabel* Image(int picture) const;
    static TKind KindOf(int picture);
    QGroupBox* GroupOf(TKind kind) const;
    QRadioButton* DefaultButtonOf(TKind kind) const;
    QRadioButton* CustomButtonOf(TKind kind) const;
    void FillKindLists();
    void PlaceConnImages();
    void ShowDefaultPicture(int picture);
    void ChoosePicture(int picture);
    // The file's picture when it reads and has the exact size of that picture; else null, the reason said.
    QImage FittingPicture(const QString& path, int picture) const;
    void ClearPicture(int picture);
    void SendPicture(int picture);
    void SaveFlag(TKind kind);
    // The number byte of a picture's packets.
    quint8 NumberOf(int picture) const;
    // The kind's flag from its radio buttons, then all three written (those the panel did not report from their
    // buttons too, a kind the model lacks as default); the record is kept as it was when the panel does not take
    // them.
    bool WriteFlags(std::optional<TKind> fromButtons);
    // Whether a write of the flags must wait: a kind the model has shows neither choice. Asks for it.
    bool AskedForFlags() const;
    bool HasKind(TKind kind) const;
    void SetSending(TKind kind, bool sending);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    std::array<QString, PictureCount> accepted_{};
    bool sending_ = false;
    TUnreadSettings* unread_;
    bool flagsRead_ = false;
};

void RegisterAirControlBmpFor75Dialog();
