#pragma once
// The DMX scene levels dialog of a show controller (frmEditDMXChnsLevel): the scenes of one zone over the scene
// page's range (run times m:s.t) and, for the chosen scene, the lamps of the DMX lamp library placed in the zone.
// A scene changes lamp by lamp: a material applied to a lamp (frmSelectMaterial), a lamp's levels pasted onto a
// lamp of the same sub-type (with the material details recorded for it), a whole scene pasted; it can be shown
// live on the module. Edits go into tmpEditQueBright; a scene the dialog has not yet seen is taken from
// tmpQueBright or read from the module (context 89, whose decoder fills both tables while this dialog is open).
//
// Saving writes every marked scene to the module (device way only; levels of the zone's channels at their
// positions), then tmpQueBright and tmpQue. Closing offers to save, hands the run times to the editor's scene
// grid and shows its current scene again, and always ends the preview of the current scene.

#include "devices/dimmer/dmx/unitDMXLampLinks.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/dmx/zanDMXSceneLamps.h"
#include "ui/forms/zanDialogFrame.h"

#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QSpinBox;
class QTreeWidget;

class TfrmEditDMXChnsLevel final : public TZanDialogFrame,
                                   public IEditDMXChnsLevelEntry,
                                   public IDMXLampListLink,
                                   public IDMXSceneMarkLink,
                                   public IDMXSceneRowLink {
    Q_OBJECT
public:
    static constexpr int NumberCol = 1;
    static constexpr int RemarkCol = 2;
    static constexpr int RunTimeCol = 3;
    static constexpr quint16 LevelReadContext = 89;
    static constexpr quint8 ShowControllerArea = 7;
    static constexpr int BackupLibraryPage = 2;   // the DMX lamp library's page of the backup and restore windows

    explicit TfrmEditDMXChnsLevel(QWidget* owner = nullptr);

    // `way` is always the device way; the current and the last scene are not used (the dialog starts on its
    // first row); `channelRows` is the editor's channel row count, not used either: a scene write takes the zone's
    // channels from tmpChns.
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& zoneText, quint16 scene, quint16 firstScene, quint16 lastScene,
                                int channelRows) override;

    // The links of the library and material dialogs.
    void RebuildLampList() override;
    void MarkQueModified(quint16 scene) override;
    void ShowQueOfRow() override;

    // Controls.
    QMenuBar* mnuMainDMX;
    QMenu* mnuDataBackAndRestore;
    QAction* mnuitemDataBackup;
    QAction* mnuitemDataRestore;
    QLabel* lblCurQueInfo;
    QLabel* lblCurQueInfoValue;
    QGroupBox* grpQue;
    TZanStringGrid* strgrdQue;
    QCheckBox* chkSynRunTime;
    QWidget* panQueRunTime;
    QSpinBox* spineditMinute;
    QLabel* lblColon;
    QSpinBox* spineditSecond;
    QLabel* lblDot;
    QSpinBox* spinTenthSecond;
    QGroupBox* grpLamp;
    QTreeWidget* lsvLampSubType;
    QCheckBox* chkIsOutputQue;
    QPushButton* bitbtnSelectMaterial;
    QPushButton* bitbtnSetMaterial;
    QPushButton* bitbtnSetType;
    QPushButton* bitbtnSetSubType;
    QMenu* pomnuCopyQue;
    QAction* pomnuitemCopyQue;
    QAction* pomnuitemPasteQue;
    QMenu* pomnuCopyLamp;
    QAction* pomnuitemCopyLamp;
    QAction* pomnuitemPasteLamp;

    // The dialog state.
    QString CurDIndex;
    quint8 CurZoneNo = 0;
    quint16 ChnsCount = 0;
    int ChnsRowCount = 0;
    quint16 FirstQueNo = 0;
    quint16 CurQueNo = 0;
    TDMXLampOfScene CurLamp;
    std::optional<TDMXLampOfScene> CopiedLamp;
    std::optional<quint16> CopiedQueNo;
    QString CopiedRunTime;

    // Handlers.
    void strgrdQueSelectCell(int row);
    void spineditMinute1Change(QSpinBox* changed);
    void spineditMinute1Exit();
    void lsvLampSubTypeSelectItem();
    void bitbtnSelectMaterialClick();
    void bitbtnSetMaterialClick();
    void bitbtnSetTypeClick();
    void bitbtnSetSubTypeClick();
    void pomnuitemCopyQueClick();
    void pomnuitemPasteQueClick();
    void pomnuitemCopyLampClick();
    void pomnuitemPasteLampClick();
    void chkIsOutputQueClick();
    void mnuitemDataBackupClick();
    void mnuitemDataRestoreClick();

    // The named steps.
    void ShowQueOfRow(int row);
    void FillLampList();
    void PreviewCurQue();
    void StopPreviewQue();
    // The scene row of a scene number; 0 outside the range.
    int RowOfScene(quint16 scene) const;
    // The scene of lblCurQueInfoValue's first field; nothing when it shows none.
    std::optional<quint16> ShownQueNo() const;

    void done(int result) override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }   // the device way only
    void RefreshEditor() override;

private:
    void ConnectHandlers();
    void LayOutRunTimePanel();
    TDMXSceneKey SceneKey(quint16 scene) const;
    bool LoadQueLevels();
    void PlaceRunTimeEditor(int row);
    void ApplyRunTime(const QString& text, bool writeCurrent);
    QString RunTimeOfSpins() const;
    void MarkScene(quint16 scene);
    bool HasSelectedLamp() const;
    void Say(const QString& message) const;

    int curSceneRow_ = 0;
    bool isClosing_ = false;
};

// Registers frmEditDMXChnsLevel.
void RegisterEditDMXChnsLevelDialog();
