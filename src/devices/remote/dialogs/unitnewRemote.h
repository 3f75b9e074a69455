#pragma once
// TfrmNewRemote ("frmNewRemote"): the IR function options of a wall panel or an input module with a built-in IR
// receiver: the IR function on or off, the low limit of IR dimming and, on some models, whether the temperature
// is shown. What the device type offers decides which groups are shown (TRemoteOptionShape). The options are read
// when the dialog opens and written with one request; the requests are other families' (zanRemoteOptionLinks.h).
// An option the device did not report (none when the read failed; an input module reports its dimming limit alone)
// shows no value, and the save asks for it instead of writing one nobody chose.

#include "familylinks/zanRemoteDialogLinks.h"
#include "familylinks/zanRemoteOptionLinks.h"
#include "ui/forms/zanDialogFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class TUnreadSettings;

// The groups a device type shows and the dimming slider's range.
struct TRemoteOptionShape {
    bool Dimming = false;
    bool IRFunction = false;
    bool ShowTemp = false;
    int DimmingMaximum = 0;
    bool operator==(const TRemoteOptionShape&) const = default;
};
TRemoteOptionShape RemoteOptionShapeOf(quint16 deviceType);

class TfrmNewRemote final : public TZanDialogFrame, public INewRemoteEntry {
    Q_OBJECT
public:
    explicit TfrmNewRemote(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint16 deviceType) override;

    void ScrLightenChange(int position);
    void bitbtnModifyDeviceClick();

    QGroupBox* grpDimmingValue;
    QScrollBar* ScrLighten;
    QLabel* PanelLighten;
    QGroupBox* grpModify;
    QCheckBox* chkIsEnable;
    QCheckBox* chbShowTemp;
    QLabel* lbShowTemp;

protected:
    void SetFormCaptions() override;
    // The options live in the device only: the close step's save writes them whatever the way of data (which
    // only says where the device's remark came from).
    bool SaveToDevice() override { return WriteOptions(); }
    bool SaveToDatabase() override { return WriteOptions(); }
    void RefreshEditor() override { }

private:
    // The options the reply of the read left: a panel's from the panel family, a module of the sensor areas
    // reports its dimming limit alone (nothing about its IR function).
    bool ShowReadOptions();
    // The groups the model offers shown, the others hidden.
    void ShowGroupsOf(const TRemoteOptionShape& shape);
    bool WriteOptions();

    TUnreadSettings* unread_;
    quint16 deviceType_ = 0;
};

void RegisterNewRemoteDialog();
