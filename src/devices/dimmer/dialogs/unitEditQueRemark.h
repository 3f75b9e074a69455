#pragma once
// The scene remark dialog: the scenes of one zone that the editor's scene page shows, with their remarks, from
// that page (device way) or from tblQue (database way). Both saves send and store the remarks without quote
// characters: the device save one 0xF026 a changed row (two scene bytes for area 7) and then its tmpQue row,
// the database save the tblQue rows in one transaction. On area 7 with 240 channels the scenes beyond the
// module's limit for its zone count cannot be named.

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class TfrmEditQueRemark final : public TZanDialogFrame, public IEditQueRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditQueRemark(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, quint8 subNetID, quint8 deviceID, const QString& model,
                                const QString& zoneText, quint16 firstScene, quint16 lastScene, int zones,
                                quint16 maxValue, const QString& dIndex) override;

    TZanStringGrid* const strgrdRemark;
    QLineEdit* const editRemark;

    // Whether the scene can be named on this module (false beyond the 240-channel show controllers' limit).
    bool IsSceneNameable(quint16 scene) const;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;
    bool PlacesEditorOn(int row) const override;

private:
    quint8 zoneCount_ = 0;
    quint16 channelCount_ = 0;
    QString dIndex_;
};
