#pragma once
// The upload page of the stand-alone designer ("PC -->Glimra"): the screen's address from the project's address
// list, the connect box, the design's rooms and special scenes (the rooms' files are sent), the room upload with
// its progress and cancel button, and the icon library: the ten tools' on and off pictures, replaced by a double
// click on one of them (77 pixels wide, at most 87 high) and sent with "Upload Icon". The transfers run on the
// window's link.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TStandaloneScreenLink;
class TStandaloneLinkBar;
struct TStandaloneResult;

class TStandaloneUploadPage final : public QWidget {
    Q_OBJECT
public:
    TStandaloneUploadPage(TStandaloneScreenLink* link, QWidget* parent = nullptr);

    // Entering the page: lists the rooms and then the special scenes, and the icon library's ten rows.
    void ShowItems(const QStringList& rooms, const QStringList& specialScenes);
    // Writes every room file and the room list, then sends the list and the rooms' files.
    void bitbtnCancelTimerUploadClick();
    // Cancel Uploading: ends the transfer and closes the connection.
    void bitbtnEditTimerSetupClick();
    // Sends every picture of the icon library.
    void BitBtn6Click();
    // Shows the row's on and off pictures with their names.
    void lsvClick();
    // A double click on imgOn or imgOff: a chosen JPEG of the library's size replaces that picture.
    void ReplacePictureClick(bool isOn);
    bool IsTransferRunning() const;

    TStandaloneLinkBar* linkBar;
    QComboBox* cboIP;
    QLineEdit* editPort;
    QCheckBox* chkConnect;
    QTreeWidget* lvListAll;
    QPushButton* bitbtnCancelTimerUpload; // "Upload..."
    QPushButton* bitbtnEditTimerSetup;    // "Cancel Uploading"
    QProgressBar* pgbUpload;
    QGroupBox* grpIcon;
    QTreeWidget* lsv;
    QLabel* imgOn;
    QLabel* imgOff;
    QLabel* stxtOnFileName;
    QLabel* stxtOffFileName;
    QPushButton* BitBtn6; // "Upload Icon"

signals:
    void StatusText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finished(const TStandaloneResult& result);
    void SetRunning(bool running);
    void ShowPicture(QLabel* image, QLabel* name, const QString& fileName);
    int CurrentTool() const;

    TStandaloneScreenLink* link_;
    QStringList rooms_; // the rooms the list shows, in order
    bool running_ = false;
};
