#pragma once
// The standard scene set of a new module ("frmCopyQue", from the Tools menu): one relay module (device area 6)
// or dimmer module (area 1) found on the bus is given every channel in zone 1 and scenes that switch its
// channels one after another; a relay module also turn-on delays of 10, 20, 30, ... and no power-on delays, a
// dimmer open channel limits, full maximum levels and (except type 17) sequence 1 running through its scenes.
// Nothing is read from another module: the set is built from the target's channel count. Shown without being
// modal; closing only hides it, so the next opening shows the device list filled when it was created.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanForm.h"

#include <QByteArray>
#include <QDialog>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

inline constexpr char CopyQueFormName[] = "frmCopyQue";

// One scene of the set: its number, the level of each channel and its run time in seconds.
struct TStandardScene {
    quint16 Scene = 0;
    QByteArray Levels;
    quint8 Seconds = 0;
};
// The scenes of zone 1 the set writes for a module of `channels` channels: a relay module scene 0 off and scene 1
// all on; a dimmer scene 0 off, scene k channel k alone on (1 s), scene channels + 1 all on (3 s).
std::vector<TStandardScene> StandardScenes(bool relay, int channels);

class TfrmCopyQue final : public TZanFormOf<QDialog>, public ICopyQueLink {
    Q_OBJECT
public:
    explicit TfrmCopyQue(QWidget* owner = nullptr);

    // The number of sequences of zone 1, as the target's status answer gives it.
    void SetSeriesPlaces(quint8 places) override { SeriesCountOfZone1 = places; }

    QGroupBox* GroupBox2;
    QLabel* Label2;
    QComboBox* cboObjDevice;
    QPushButton* BitBtn1;
    QPushButton* bitbtnClose;
    quint8 SeriesCountOfZone1 = 0;

    // Handlers.
    void BitBtn1Click();

protected:
    void SetFormCaptions() override;
    void showEvent(QShowEvent* event) override;

private:
    // The writes of the set to the target; false at the first request the target did not answer.
    bool CopyToRelay(quint8 subNetID, quint8 deviceID, int channels);
    bool CopyToDimmer(quint8 subNetID, quint8 deviceID, int channels, quint16 deviceType);
    bool WriteScenes(quint8 subNetID, quint8 deviceID, int channels, bool relay);
    bool WriteSequence(quint8 subNetID, quint8 deviceID, int channels);
};

void RegisterCopyQueWindow();
