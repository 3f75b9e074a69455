#pragma once
// TfrmTouchScreen ("frmTouchScreen"): the stand-alone designer for its own screen model. Its pages: the rooms with
// their icons (TStandaloneRoomPage), the special scenes, and the upload to and download from the screen. It
// shows its own English texts and places its own controls: it reads no language or layout file. Its database
// opens when the window is first shown (or by OpenDesigner), never while the window is only built.

#include "ui/forms/zanForm.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TStandaloneDownloadPage;
class TStandaloneRoomPage;
class TStandaloneModeScenePage;
class TStandaloneScreenLink;
class TStandaloneUploadPage;

class TfrmTouchScreen final : public TZanFormOf<QWidget> {
    Q_OBJECT
public:
    explicit TfrmTouchScreen(QWidget* owner = nullptr);
    ~TfrmTouchScreen() override;

    // Opens the designer's database and reads the room list into the room tree; once per window. False, after a
    // message, when the database or the list cannot be read.
    bool OpenDesigner();

    QTabWidget* PageControl1;
    TStandaloneRoomPage* tabbasic;
    TStandaloneModeScenePage* tabScene;
    TStandaloneUploadPage* tabUpload;
    TStandaloneDownloadPage* tabDownload;
    QStatusBar* stabar;
    QPushButton* bitbtnClose;

    // The link both transfer pages use (tests point it at their simulated screen).
    TStandaloneScreenLink* ScreenLink() const { return link_; }
    // The text of the status bar's link panel.
    QString LinkStatus() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectLinkPages();
    void ShowLinkStatus(const QString& text);
    void PageEntered(int page);

    TStandaloneScreenLink* link_;
    QLabel* linkStatus_;
    bool opened_ = false;
};

// Registers frmTouchScreen and its dialogs frmScene and frmSp.
void RegisterStandaloneDesignerWindows();
