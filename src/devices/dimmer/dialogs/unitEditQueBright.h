#pragma once
// The scene levels dialog: the scenes of one zone over the scene page's range (run times) and the channels of
// the chosen scene (levels), from that page's grids (device way) or from tblQue/tblQueBright (database way).
// Levels are numbers (0..CurMaxLevel; percent on the 512-channel models in show style 0), relay states, or on
// the hotel module on/off states (channels 3..6) and the curtain state (channel 9); run times m:s, m:s.t on the
// show controllers, the DALI fade-time names on area 23. Edits go into the scratch table tmpEditQueBright at
// once; a scene the dialog has not yet seen is taken from tmpQueBright or read from the module (context 99,
// whose decoder fills both tables). Scenes can be copied onto others and previewed live on the module.
//
// Saving: to the module one scene write per marked scene in scene order (a scene whose levels were never loaded
// is read first; scene 0 is all off), then tmpQueBright and tmpQue; to the project (Yes on closing) tblQue and
// tblQueBright in one transaction. Closing ends a preview and shows the saved run times and levels in the
// editor (device way) or reads its scene page again (database way).

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "ui/forms/zanDialogFrame.h"

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QScrollBar;
class QSpinBox;
class QTimer;

class TfrmEditQueBright final : public TZanDialogFrame, public IEditQueBrightEntry, public IQueBrightChannelRows {
    Q_OBJECT
public:
    static constexpr int NumberCol = 1;
    static constexpr int RemarkCol = 2;
    static constexpr int ValueCol = 3;          // the run time of a scene row, the level of a channel row
    static constexpr quint16 NoCopiedQue = 65535;
    static constexpr int PreviewPaceMs = 200;
    static constexpr quint16 LevelReadContext = 99;

    explicit TfrmEditQueBright(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& zoneText, quint16 scene, quint16 firstScene, quint16 lastScene,
                                const QString& dIndex) override;

    // IQueBrightChannelRows: the channel remark dialog's rows and its saved remarks.
    QList<QStringList> ChannelRows() const override;
    void SetChannelRemarks(const QStringList& remarks) override;

    // Controls.
    QLabel* lblCurQueInfo;
    QLabel* lblCurQueInfoValue;
    QGroupBox* grpQue;
    TZanStringGrid* strgrdQue;
    QCheckBox* chkSynRunTime;
    QGroupBox* grpQueBright;
    TZanStringGrid* strgrdQueBright;
    QCheckBox* chkSynBright;
    QCheckBox* chkIsOutputQue;
    QPushButton* bitbtnEditChnsRemark;
    QWidget* panQueRunTime;
    QSpinBox* spineditMinute;
    QLabel* lblColon;
    QSpinBox* spineditSecond;
    QWidget* panRunTimeOfShowController;
    QSpinBox* spineditMinute1;
    QLabel* lblColon1;
    QSpinBox* spineditSecond1;
    QLabel* lblDot;
    QSpinBox* spinTenthSecond1;
    QComboBox* cboTimeDL;
    QWidget* panQueBright;
    QLineEdit* editBright;
    QScrollBar* scrbarBright;
    QComboBox* cboRelayStatus;
    QComboBox* cboOnOff;
    QComboBox* cboCurtainStatus;
    QMenu* pomnuCopyQue;
    QAction* pomnuitemCopyQue;
    QAction* pomnuitemPasteQue;
    QTimer* timTimeOutInEditQue;

    // The dialog state.
    bool IsShowController = false;
    quint16 CurDeviceType = 0;
    quint16 ChnsCount = 0;
    quint16 CurMaxLevel = 100;
    bool IsDevice512 = false;
    bool IsHotelDevice = false;
    quint8 CurZoneNo = 0;
    quint16 FirstQueNo = 0;
    quint16 CurQueNo = 0;
    bool IsClosing = false;
    bool IsPreviewStarted = false;
    quint16 PreviewQueNo = 0;
    bool IsPreviewArmed = false;
    bool CanPreview = false;
    quint16 CopiedQueNo = NoCopiedQue;
    QString CopiedRunTime;
    bool IsPlacingEditor = false;
    bool IsSelectingChns = false;

    // How a channel row's level is shown and edited.
    enum class TLevelKind { Number, Relay, OnOff, Curtain };
    TLevelKind LevelKindOf(int row) const;
    // The channel of a channel row (its first "-" field: the hotel module's rows read "3-Relay").
    std::optional<int> ChannelOfRow(int row) const;
    // A level as stored and as its cell shows it, by the row's kind.
    std::optional<int> StoredLevelOf(int row, const QString& cell) const;
    QString CellOfStoredLevel(int row, int level) const;
    // The run time of scene row `row` as the module takes it.
    TQueTime RunTimeOfRow(int row) const;
    // The scene row of a scene number; 0 outside the range.
    int RowOfScene(quint16 scene) const;
    int CurChannelRow() const { return curChannelRow_; }

    // Handlers.
    void strgrdQueSelectCell(int row);
    void strgrdQueBrightSelectCell(int row);
    void editBrightChange();
    void scrbarBrightChange();
    void scrbarBrightExit();
    void editBrightKeyPress();
    void scrbarBrightScroll(int action);
    void cboRelayStatusChange();
    void cboRelayStatusExit();
    void cboOnOffChange();
    void cboOnOffExit();
    void cboCurtainStatusChange();
    void cboCurtainStatusExit();
    void spineditMinuteChange(QSpinBox* changed);
    void spineditMinuteExit();
    void spineditMinute1Change(QSpinBox* changed);
    void spineditMinute1Exit();
    void cboTimeDLChange();
    void cboTimeDLExit();
    void chkIsOutputQueClick();
    void timTimeOutInEditQueTimer();
    void pomnuitemCopyQueClick();
    void pomnuitemPasteQueClick();
    void bitbtnEditChnsRemarkClick();
    void FormClick();

    // The named steps.
    // The levels of the current scene's channel rows (or of the one row) into tmpEditQueBright; false after an
    // error box when a statement failed or the device has no key. UpdateQueBrightToDB: the same in the database
    // way.
    bool UpdateToTmpTable(std::optional<int> onlyRow = std::nullopt);
    bool UpdateQueBrightToDB(std::optional<int> onlyRow = std::nullopt);
    bool ShowQueBrightFrmTmpEdit(const QString& dIndex, const QString& table = QStringLiteral("tmpEditQueBright"));
    bool ShowQueFrmTblQue(quint16 lastScene);
    bool ShowQueBrightFrmTblQueBright(quint16 scene);
    void PreviewCurQue();
    void StopPreviewQue(quint16 scene);
    void HideCellEditors();
    void ClearTmpEditQueBright();

    // What the level editor and the run-time editor hold goes to the channel row and the scene row each stands
    // over (before another scene or channel is chosen, before a save, on closing).
    void CommitCellEdits() override;
    void done(int result) override;

protected:
    void SetFormCaptions() override;
    void mousePressEvent(QMouseEvent* event) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;

private:
    void CreateCellEditors();
    void ConnectHandlers();
    void LayOutForArea();
    void FillCombos();
    bool FillFromEditor();
    bool FillFromProject(quint16 lastScene);
    // The key of the scratch rows: the tblDevice key in the database way, else the tmpDevice key.
    QString ScratchDIndex() const;
    QString CurSceneText() const;
    void MarkScene(quint16 scene);
    void MarkCurScene() { MarkScene(CurQueNo); }
    bool IsCurSceneMarked() const;
    bool StoreCurScene(std::optional<int> onlyRow);
    bool ShowLevelsOfScene(quint16 scene);
    void PlaceRunTimeEditor(int row);
    void PlaceLevelEditor(int row);
    // A run-time text typed into the visible editor applied to the current row, or to every row with
    // chkSynRunTime; `writeCurrent` false only marks the current row (the change handlers).
    void ApplyRunTime(const QString& text, bool writeCurrent);
    // A level text applied to every channel row (chkSynBright) or to the current one.
    void ApplyLevelToAllRows(const QString& text);
    // The hotel module's on/off or curtain state chosen for the current channel row (either way).
    void StateComboExit(QComboBox* combo);
    void FinishEditInProgress();
    void CommitLevelEdit();
    void CommitRunTimeEdit();
    bool WriteSceneToDevice(int row, const QString& dIndex);
    QByteArray PreviewLevels(bool& ok) const;
    void ArmPreviewThrottle();

    QString dIndex_;           // the tblDevice key handed over in the database way
    int curSceneRow_ = 0;      // the scene row the run-time editor stands over (0: none)
    int curChannelRow_ = 0;    // the channel row the level editor stands over (0: none)
};

// Registers frmEditQueBright.
void RegisterEditQueBrightDialog();
