#pragma once
// The remarks of the groups listed on the 96-channel module's group page: typed (chbSameRemark gives one remark
// to every group) or imported from an INI file ([GroupRemark], key = group number); each changed remark is
// written to the module (0xF906, group number - 1) and then to tmp96ChannelDMXGroup. Closing after a save shows
// the remarks on the group page.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanDialogFrame.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

class TfrmEdit96ChannelGroupRemark final : public TZanDialogFrame, public IEdit96ChannelGroupRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEdit96ChannelGroupRemark(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                quint8 deviceID, int groupRow, const QString& dIndex) override;

    void btnLoadClick();
    // The remarks of the file's [GroupRemark] by group number; a group without a key gets an empty remark.
    void LoadRemarksFromFile(const QString& fileName);

    QGroupBox* grpModifyRemark;
    TZanStringGrid* const strgrdRemark;
    QLineEdit* const editRemark;
    QCheckBox* chbSameRemark;
    QPushButton* btnLoad;

protected:
    void SetFormCaptions() override;
    void RemarkTyped(const QString& text) override;
    bool PlacesEditorOn(int row) const override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override;

private:
    QString dIndex_;
};

// Registers frmEdit96ChannelGroupRemark by name.
void RegisterGroupRemarkDialog();
