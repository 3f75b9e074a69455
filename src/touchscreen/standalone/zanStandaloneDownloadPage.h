#pragma once
// The download page of the stand-alone designer ("Glimra -->PC"): the screen's address and the connect box, the
// room files read into RoomInfos/ and the icon pictures into Icon1/, the cancel button, the progress and the
// log. The transfers run on the window's link.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TStandaloneLinkBar;
class TStandaloneScreenLink;
struct TStandaloneResult;

class TStandaloneDownloadPage final : public QWidget {
    Q_OBJECT
public:
    explicit TStandaloneDownloadPage(TStandaloneScreenLink* link, QWidget* parent = nullptr);

    void BitBtn1Click(); // Read Room List: the room files
    void BitBtn2Click(); // Download Icons
    void BitBtn4Click(); // Cancel Download: ends the transfer
    bool IsTransferRunning() const;

    TStandaloneLinkBar* linkBar;
    QComboBox* cboIPDl;
    QLineEdit* Edit1;
    QCheckBox* CheckBox3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn4;
    QProgressBar* pgbDownload;
    QPlainTextEdit* Memo1;

signals:
    void StatusText(const QString& text);

private:
    void Start(bool rooms);
    void Finished(const TStandaloneResult& result);
    void SetRunning(bool running);

    TStandaloneScreenLink* link_;
    bool running_ = false;
};
