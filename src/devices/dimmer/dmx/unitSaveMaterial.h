#pragma once
// Building and storing a material detail (frmSaveMaterial), opened by frmSetMaterial for the lamp channels
// checked there. The dialog works on a scratch copy of the scene (tmpQueBrightForDMX, made from the scene
// editor's tmpEditQueBright at entry), so the scene itself is not changed: the user chooses the lamp's start
// address, sets the chosen channels' levels while the module shows the scratch scene live (preview frames only),
// or loads a stored detail's levels, and stores the levels as a detail of a material for the sub-type.
//
// Levels are edited in 0..CurMaxLevel (255 in show style 1, else 100); on the 512-channel models in show style
// 0 they are shown in percent and stored as level x 255 / 100, halves to even. Nothing is stored in the scratch
// copy or previewed before a start address is chosen, and a lamp channel that the scene has no row for is
// neither stored nor previewed.

#include "devices/dimmer/dmx/zanDMXMaterialStore.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanForm.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTimer;
class TZanStringGrid;

inline constexpr char SaveMaterialFormName[] = "frmSaveMaterial";

// The pacing of the previews while the level scroll bar is dragged; kept for the program's run.
struct TDMXPreviewPacing {
    bool IsPreviewArmed = false;
    bool CanPreview = false;
};
TDMXPreviewPacing& DMXMaterialPreviewPacing();

class TfrmSaveMaterial : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    static constexpr int NumberCol = 1;
    static constexpr int PropertyCol = 2;
    static constexpr int LevelCol = 3;
    static constexpr int PreviewPaceMs = 400;
    static constexpr int EndOfScrollPreviews = 3;

    explicit TfrmSaveMaterial(QWidget* owner = nullptr);

    // The scene editor's device, zone and scene, the lamp's type and sub-type and the model's channel count;
    // the grid's rows are the channels checked in the open frmSetMaterial. False after an error box.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int chosenCount, int lampType, int lampSubType,
                                quint8 zoneNo, quint16 queNo, int chnsCount);

    void strgrdChnsSelectCell(int row);
    void scrbarBrightChange();
    void scrbarBrightScroll(int action);
    void scrbarBrightExit();
    void editBrightChange();
    void editBrightKeyPress();
    void timTimeOutTimer();
    void cboMaterialClick();
    bool cboMaterialDtlDropDown();
    void cboMaterialDtlClick();
    void cboDMXStartAddrClick();
    void bitbtnAddNewMaterialClick();
    void bitbtnAddNewMaterialDtlClick();
    void bitbtnSaveClick();

    // The named steps.
    bool InitTmpQueBrightForDMX();
    void UpdateTmpDMXQueBright(int channel, int level);
    void PreviewCurQue();
    void ShowLevelsOfMaterialDtl();

    // A level as stored (and previewed) for a level as shown, and back.
    int StoredLevelOf(int shown) const;
    int ShownLevelOf(int stored) const;
    int PreviewLevelOf(int shown) const;

    QTabWidget* pageSaveMaterial;
    QWidget* TabSheet1;
    QLabel* lblCurLampType;
    QLabel* lblCurLampTypeValue;
    QLabel* lblCurLampSubType;
    QLabel* lblCurLampSubTypeValue;
    QLabel* lblDMXStartAddr;
    QComboBox* cboDMXStartAddr;
    TZanStringGrid* strgrdChns;
    QWidget* panQueBright;
    QLineEdit* editBright;
    QScrollBar* scrbarBright;
    QLabel* lblMaterial;
    QComboBox* cboMaterial;
    QPushButton* bitbtnAddNewMaterial;
    QLabel* lblMaterialDtl;
    TDropDownCombo* cboMaterialDtl;
    QPushButton* bitbtnAddNewMaterialDtl;
    QPushButton* bitbtnSave;
    QPushButton* btibtnClose;
    QTimer* timTimeOut;

    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    int ChnsCount = 0;
    quint8 CurZoneNo = 1;
    quint16 CurQueNo = 1;
    QString CurDIndex;
    int CurLampType = 0;
    int CurLampSubType = 0;
    std::optional<int> CurDMXStartAddr;   // none until one is chosen in this opening
    int CurMaterialID = -1;
    int CurMaterialDtlID = -1;
    int CurMaxLevel = 100;
    QByteArray PreviewPayload;

protected:
    void SetFormCaptions() override;
    void done(int result) override;

private:
    void ConnectHandlers();
    void LayOutLevelPanel();
    void FillMaterials();
    void FillMaterialDtls();
    TDMXSceneKey Scene() const;
    // The scene channel of a grid row for the chosen start address; nullopt without an address.
    std::optional<int> ChannelOfRow(int row) const;
    bool IsPercentShown() const;
    bool HasStartAddr() const;
    int DataRows() const;

    QList<int> previewChannels_;   // the scratch scene's channels in the order of the preview's level bytes
};
