#pragma once
// TfrmTouchScreen ("frmTouchScreen"): the stand-alone designer for its own screen model. Its pages: the rooms with
// their icons (TStandaloneRoomPage), the special scenes, and the upload to and download from the screen. It
// shows its own English texts and places its own controls: it reads no language or layout file. Its database
// opens when the window is first shown (or by OpenDesigner), never while the window is only built.

#include "ui/zanForm.h"

#include <QWidget>

class QPushButton;
class QStatusBar;
class QTabWidget;
class TStandaloneRoomPage;
class TStandaloneModeScenePage;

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
    QWidget* tabUpload;
    QWidget* tabDownload;
    QPushButton* btnUpload;
    QPushButton* btnDownload;
    QStatusBar* stabar;
    QPushButton* bitbtnClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool opened_ = false;
};

// Registers frmTouchScreen and its dialogs frmScene and frmSp.
void RegisterStandaloneDesignerWindows();
