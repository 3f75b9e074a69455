#pragma once
// The download window: sends the configuration the project keeps for a dimmer or relay module (zones,
// channels, scenes, sequences) to the module on the bus. Opened modally from the main menu, a new one each time,
// freed when closed. The download runs inside the button's handler; the requests keep the window live, so the
// cancel button and the close box work during it (both ask first).

#include "devices/dimmer/backup/zanDBToNetSteps.h"
#include "backup/zanWindowRun.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <memory>

class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QShowEvent;
class QPushButton;
class TDropDownCombo;

class TfrmDBToNet final : public TZanFormOf<QWidget>, public IDBToNetSeriesLink, public IDBToNetRun {
    Q_OBJECT
public:
    explicit TfrmDBToNet(QWidget* owner = nullptr);
    ~TfrmDBToNet() override;

    void cboDeviceAreaChange();
    void cboDeviceAreaClick();
    bool cboDeviceDropDown();
    void bitbtnDownloadClick();
    void bitbtnCancelClick();

    bool IsDownloading() const { return run_.IsRunning() && !run_.IsCancelled(); }

    // IDBToNetRun
    void StepDownloadProgress(const QString& status = QString()) override;
    bool IsDownloadCancelled() override;
    // IDBToNetSeriesLink: the status read of the running download's sequences.
    void SetSeriesPlaces(quint8 places) override;
    void SetSeriesStatus(const std::vector<quint8>& bits) override;

    QGroupBox* grpSelDevice;
    QLabel* lblDeviceArea;
    QComboBox* cboDeviceArea;
    QLabel* lblDevice;
    TDropDownCombo* cboDevice;
    QLabel* lblTitle;
    QProgressBar* probarLoadData;
    QPushButton* bitbtnDownload;
    QPushButton* bitbtnCancel;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDeviceList();
    // The end of a run: the result shown, the buttons as before.
    void EndDownload(bool succeeded);
    QString Caption() const { return windowTitle(); }

    TWindowRun run_;
    std::unique_ptr<TDBToNetSteps> steps_;
    bool cancelShown_ = false;
};
