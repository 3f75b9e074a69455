#pragma once
// The load monitors of 6-, 12- and 24-channel modules (frm6ChnsLoadCheck, frm12ChnsLoadCheck,
// frm24ChnsLoadCheck): for the module chosen in cboDevice, per channel its breaker (MCB), current, relay, load
// state, recorded power and real-time power, and the three phase voltages, refreshed at the chosen interval;
// the module's load test is started from here. The replies reach the window through ILoadCheckLink.

#include "devices/dimmer/load/unitLoadCheckVariant.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class QColor;
class QGroupBox;
class QLabel;
class QPushButton;
class TDropDownCombo;
class TLoadAutoCheck;
class QComboBox;

// The colour of a state text: blue for "ON" and "OK", red for "OFF" and "ERROR", none (the window's text
// colour) for anything else.
QColor LoadStatusColor(const QString& text);

class TfrmLoadCheck : public TZanFormOf<QDialog>, public ILoadCheckLink {
    Q_OBJECT
public:
    TfrmLoadCheck(QWidget* owner, const TLoadCheckVariant& variant);
    ~TfrmLoadCheck() override;

    const TLoadCheckVariant& Variant() const { return variant_; }
    int Channels() const { return variant_.Channels; }
    // Milliseconds between two refreshes.
    int RefreshInterval() const { return refreshInterval_; }
    TLoadAutoCheck* AutoCheckThread() const { return autoCheck_; }
    // A refresh or a load test waits for the module: closing is put off until it has returned.
    bool IsBusy() const { return busyDepth_ > 0; }

    // Handlers (the design's names).
    void RefreshLoadStatus();
    void cboDeviceClick();
    void cboDeviceChange();
    bool cboDeviceDropDown();
    void cboRefleshTimeClick();
    void bitbtnStartLoadTestClick();
    void bitbtnCloseClick();
    void ClearValueLabels();

    // ILoadCheckLink
    void SetChannelValue(TLoadValue value, int channel, const QString& text) override;
    QString ChannelValue(TLoadValue value, int channel) const override;
    void SetPhaseVolts(int phase, const QString& text) override;
    QString PhaseVolts(int phase) const override;
    QString MonitoredDevice() const override;
    void SetTestStatus(const QString& text) override;
    void SetStateImage(int channel, const QString& iconPath) override;
    void SetStatusColor() override;
    void EnableStartLoadTest() override;

    // The picture file img<channel> shows (empty while none).
    QString StateImagePath(int channel) const;

    void done(int result) override;

    // Controls (i = 1..N in the names; index i - 1 here).
    QLabel* lblDevice;
    TDropDownCombo* cboDevice;
    QLabel* lblRefleshTime;
    QComboBox* cboRefleshTime;
    QLabel* lblSecond;
    QGroupBox* grpVoltage;
    QLabel* lblVA;
    QLabel* lblVB;
    QLabel* lblVC;
    QLabel* lblVValue1;
    QLabel* lblVValue2;
    QLabel* lblVValue3;
    std::vector<QGroupBox*> grpChannels;   // one block of up to 12 channels each
    std::vector<QLabel*> lblChn;           // the channel numbers
    std::vector<QLabel*> lblMCB;
    std::vector<QLabel*> lblCarrent;
    std::vector<QLabel*> lblRelay;
    std::vector<QLabel*> img;
    std::vector<QLabel*> lblW;
    std::vector<QLabel*> lblRealTimeW;
    std::vector<std::vector<QLabel*>> lblColumnCaptions;   // per block: channel, MCB, current, relay, load, W, real-time W
    QLabel* lblTestStatus;
    QPushButton* bitbtnStartLoadTest;
    QPushButton* bitbtnClose;
    QLabel* lblNoAnswer;   // shown while the module does not answer the refresh

protected:
    void SetFormCaptions() override;

private:
    void CreateControls();
    void FillDevices();
    void ReadInterval();
    void StartAutoCheck();
    void Stop();
    bool IsStopping() const { return *variant_.StopFlag; }
    QLabel* LabelOf(TLoadValue value, int channel) const;
    void CloseIfPending();

    struct TBusy {
        TfrmLoadCheck& window;
        explicit TBusy(TfrmLoadCheck& w) : window(w) { ++window.busyDepth_; }
        ~TBusy();
    };

    const TLoadCheckVariant& variant_;
    int refreshInterval_ = 2000;
    TLoadAutoCheck* autoCheck_ = nullptr;
    int busyDepth_ = 0;
    bool closePending_ = false;
    bool waitCursorShown_ = false;
    std::vector<QString> imagePaths_;
};

class Tfrm6ChnsLoadCheck final : public TfrmLoadCheck {
public:
    explicit Tfrm6ChnsLoadCheck(QWidget* owner = nullptr);
};
class Tfrm12ChnsLoadCheck final : public TfrmLoadCheck {
public:
    explicit Tfrm12ChnsLoadCheck(QWidget* owner = nullptr);
};
class Tfrm24ChnsLoadCheck final : public TfrmLoadCheck {
public:
    explicit Tfrm24ChnsLoadCheck(QWidget* owner = nullptr);
};
