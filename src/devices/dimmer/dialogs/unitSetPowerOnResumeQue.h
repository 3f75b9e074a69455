#pragma once
// The power-on restore dialog: for every zone of a dimmer or relay module what the zone shows when the power
// returns, the scene before the power cut or a fixed scene. It always works on the module: the entry reads the
// restore kinds (0xF051, context 22) and, when some zone has the fixed kind, the scenes (0xF055, context 23);
// the reply stores fill its grid through ISetPowerOnResumeQueLink. The save sends the kinds (0xF053) when a kind
// changed and the scenes (0xF057; two bytes a zone for 240 and 512 channels) when a scene changed; both change
// marks stay set while the dialog is open, so a second save sends again. When the kinds were not read the zones are
// listed with none chosen, and a save asks for them until each zone has one.

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/protocol/zanPowerOnResumeStore.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

class TfrmSetPowerOnResumeQue final : public TZanFormOf<QDialog>,
                                      public ISetPowerOnResumeQueEntry,
                                      public ISetPowerOnResumeQueLink {
    Q_OBJECT
public:
    static constexpr int ZoneCol = 1;
    static constexpr int KindCol = 2;
    static constexpr int SceneCol = 3;

    explicit TfrmSetPowerOnResumeQue(QWidget* owner);

    bool ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint8 deviceID, int zones, quint8 deviceArea,
                                quint16 deviceType, quint16 maxValue) override;

    // ISetPowerOnResumeQueLink
    QString MaxZoneText() const override;
    int QueRowCount() const override;
    void SetQueRowCount(int count) override;
    QString QueCell(int col, int row) const override;
    void SetQueCell(int col, int row, const QString& text) override;

    QGroupBox* grpDeviceInfo;
    QLabel* lblDeviceType;
    QLabel* lblDeviceTypeValue;
    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblDescribe;
    QLabel* lblDescribeValue;
    QLabel* lblMaxZone;
    QLabel* lblMaxZoneValue;
    QGroupBox* grpQue;
    TZanStringGrid* strgrdQue;
    QComboBox* cboRestoreType;
    QLineEdit* editQue;
    QCheckBox* chkSynType;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

    quint16 ChnsCount = 0;
    quint16 MaxQueNo = 0;
    bool IsTypeChanged = false;
    bool IsQueChanged = false;

    // Handlers.
    void strgrdQueSelectCell(int row);
    void cboRestoreTypeChange();
    void cboRestoreTypeExit();
    void editQueChange();
    void editQueExit();
    void bitbtnSaveClick();

protected:
    void SetFormCaptions() override;

private:
    bool Save();
    bool CheckRows();
    QByteArray KindBytes() const;
    QByteArray SceneBytes() const;
    bool IsFixedKindRow(int row) const;
    int LastDataRow() const;
    void HideEditors();
    // The zones listed without their kinds and scenes, which a failed read did not bring: the installer sets them.
    void ShowZonesToSet(int zones);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    int curRow_ = 0;   // the row the editors are on; 0 while hidden
};

// Registers frmSetPowerOnResumeQue.
void RegisterSetPowerOnResumeQueDialog();
