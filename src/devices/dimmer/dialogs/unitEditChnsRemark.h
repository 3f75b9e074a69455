#pragma once
// The channel remark dialog: the channels of a zone (channel page), of the scene being edited (scene levels
// dialog) or of a 96-channel DMX module's group (group page) with their remarks. A device save writes each
// changed channel's remark (0xF010) and then its tmpChns row (a new one in zone 1 when the channel has none);
// a database save the tblChns rows. Remarks can be taken from an INI file's [ChnRemark] section. It refreshes
// its opener itself when it closes.

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QCheckBox;
class QGroupBox;

class TfrmEditChnsRemark final : public TZanDialogFrame, public IEditChnsRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditChnsRemark(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                quint8 deviceID, const QString& channelText, const QString& zoneText, int rows,
                                const QString& dIndex, quint8 fromSceneDialog, quint8 rowToSelect) override;

    // The channel of a row as the module numbers it: column 1 (its second "-" field when it has one); the
    // 96-channel DMX module (type 851) numbers its relay channels from 49, two lower than the dialog shows them.
    static int ChannelOfRow(const QString& column1, quint16 deviceType);

    void btnLoadClick();
    // The import of btnLoad from the chosen file: every row marked, its remark from [ChnRemark].
    void LoadRemarksFromFile(const QString& fileName);

    TZanStringGrid* const strgrdRemark;
    QLineEdit* const editRemark;
    QGroupBox* grpModifyRemark;
    QCheckBox* chbSameRemarks;
    QPushButton* btnLoad;

    bool FromSceneDialog = false;
    bool Is512 = false;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;
    void RemarkTyped(const QString& text) override;

private:
    bool StoreWorkingRemark(const QString& dIndex, int channel, const QString& remark);
};
