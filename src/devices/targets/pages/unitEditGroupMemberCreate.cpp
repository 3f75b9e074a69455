// The target editor's controls, each under the name its layout files and handlers use.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "ui/deviceviews/zanTargetPanels.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

// Builds the window's widgets and leaves each in the member the handlers use. Fixed controls are
// children of the window or of the device box, while the row editors are children of the grid's
// viewport, so strgrdMember has to exist before CreateCellEditors runs. That method makes the
// editors and ends with ConnectCellEditors, which goes through the list returned by CellEditors to
// attach the change tracking. Control therefore runs one way: fixed controls, grid, editors,
// signals.
void TfrmEditGroupMember::CreateControls()
{
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblCurSubNetID = NewControl<QLabel>("lblCurSubNetID", grpDeviceInfo);
    lblCurSubNetIDValue = NewControl<QLabel>("lblCurSubNetIDValue", grpDeviceInfo);
    lblCurDeviceID = NewControl<QLabel>("lblCurDeviceID", grpDeviceInfo);
    lblCurDeviceIDValue = NewControl<QLabel>("lblCurDeviceIDValue", grpDeviceInfo);
    lblDeviceType = NewControl<QLabel>("lblDeviceType", grpDeviceInfo);
    lblDeviceTypeValue = NewControl<QLabel>("lblDeviceTypeValue", grpDeviceInfo);
    lblWayOfGetData = NewControl<QLabel>("lblWayOfGetData", grpDeviceInfo);
    lblWayOfGetDataValue = NewControl<QLabel>("lblWayOfGetDataValue", grpDeviceInfo);
    lblDeviceRemark = NewControl<QLabel>("lblDeviceRemark", grpDeviceInfo);
    lblDeviceRemarkValue = NewControl<QLabel>("lblDeviceRemarkValue", grpDeviceInfo);
    lblRemoteAddr = NewControl<QLabel>("lblRemoteAddr", grpDeviceInfo);
    lblRemoteAddrValue = NewControl<QLabel>("lblRemoteAddrValue", grpDeviceInfo);

    lblFirst = NewControl<QLabel>("lblFirst", this);
    lblFirstValue = NewControl<QLabel>("lblFirstValue", this);
    lblSecond = NewControl<QLabel>("lblSecond", this);
    lblSecondValue = NewControl<QLabel>("lblSecondValue", this);
    lblThird = NewControl<QLabel>("lblThird", this);
    lblThirdValue = NewControl<QLabel>("lblThirdValue", this);
    lblHelpInfo = NewControl<QLabel>("lblHelpInfo", this);
    lblHelpInfo->setWordWrap(true);
    lblOutOfRange = NewControl<QLabel>("lblOutOfRange", this);
    lblOutOfRange->setWordWrap(true);
    lblOutOfRange->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));

    lblGroupNO = NewControl<QLabel>("lblGroupNO", this);
    editGroupNO = NewControl<QLineEdit>("editGroupNO", this);
    bitbtnLoadGroup = NewControl<QPushButton>("bitbtnLoadGroup", this);
    editGroupRemark = NewControl<QLineEdit>("editGroupRemark", this);
    bitbtnModifyRemark = NewControl<QPushButton>("bitbtnModifyRemark", this);

    strgrdMember = NewControl<TZanStringGrid>("strgrdMember", this);
    // One whole row at a time fits the overlay editors, which are loaded from a single row, the
    // one held in curRow_.
    strgrdMember->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdMember->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own in-place editing stays off because the overlay editors write the cells. A double
    // click would otherwise open a second editor on the same cell, whose text would skip the range
    // rules and units of the exit handlers.
    strgrdMember->setEditTriggers(QAbstractItemView::NoEditTriggers);

    chkIsSynSubNetID = NewControl<QCheckBox>("chkIsSynSubNetID", this);
    chkSynDeviceID = NewControl<QCheckBox>("chkSynDeviceID", this);
    chkSynKind = NewControl<QCheckBox>("chkSynKind", this);
    chkSynBright = NewControl<QCheckBox>("chkSynBright", this);
    chkSynRunTime = NewControl<QCheckBox>("chkSynRunTime", this);
    chkSynModifyValid = NewControl<QCheckBox>("chkSynModifyValid", this);

    bitbtnModifyDevice = NewControl<QPushButton>("bitbtnModifyDevice", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);

    // The menu is made for every caller. ApplyCallerView sets the grid's context menu policy,
    // which decides whether a right click asks for it.
    popMenuCur = new QMenu(this);
    popMenuCur->setObjectName(QStringLiteral("popMenuCur"));
    PopMenuCurModifilyInfo = popMenuCur->addAction(QString());
    PopMenuCurModifilyInfo->setObjectName(QStringLiteral("PopMenuCurModifilyInfo"));

    CreateCellEditors();
}

// As children of the viewport the editors are placed in its coordinates, are clipped at its edges
// and are destroyed with the grid.
void TfrmEditGroupMember::CreateCellEditors()
{
    // The editors belong to the grid's cells: they are laid over the row they edit.
    QWidget* cells = strgrdMember->viewport();
    editSubNetID = NewControl<QLineEdit>("editSubNetID", cells);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", cells);
    cboKind = NewControl<QComboBox>("cboKind", cells);
    editFirst = NewControl<QLineEdit>("editFirst", cells);
    editSecond = NewControl<QLineEdit>("editSecond", cells);

    // The panel is shown, hidden and placed as one, so it is the panel that stands in CellEditors.
    // The edit and the bar are kept apart because their handlers read and set them, and their
    // exits test whether the panel is shown.
    const TLevelPanel level = NewLevelPanel(cells);
    panBright = level.Panel;
    editBright = level.Edit;
    scrbarBright = level.Bar;
    // Both spin boxes work as one value: either one calls spineditMinuteChange on a change and
    // spineditMinuteExit on leaving.
    const TRunTimePanel runTime = NewRunTimePanel(cells, true);
    panRunTime = runTime.Panel;
    spineditMinute = runTime.Minutes;
    lblRunTimeColon = runTime.Colon;
    spineditSecond = runTime.Seconds;

    cboSwitchStatus = NewControl<QComboBox>("cboSwitchStatus", cells);
    cboCurtainStatus = NewControl<QComboBox>("cboCurtainStatus", cells);
    cboValid = NewControl<QComboBox>("cboValid", cells);
    cboPanelControl = NewControl<QComboBox>("cboPanelControl", cells);
    cboAirControlFen = NewControl<QComboBox>("cboAirControlFen", cells);
    cboAirControlMode = NewControl<QComboBox>("cboAirControlMode", cells);
    cboAirControlTem = NewControl<QComboBox>("cboAirControlTem", cells);
    cboHeatingTEM = NewControl<QComboBox>("cboHeatingTEM", cells);
    cboAirControlGPRS = NewControl<QComboBox>("cboAirControlGPRS", cells);
    cboThird = NewControl<QComboBox>("cboThird", cells);
    editGroupPos = NewControl<QLineEdit>("editGroupPos", cells);
    cboModeForSecurityModule = NewControl<QComboBox>("cboModeForSecurityModule", cells);
    cboTHMode = NewControl<QComboBox>("cboTHMode", cells);
    cboAudio = NewControl<QComboBox>("cboAudio", cells);
    // From here to cboVoice the lists take turns over the same column, one per audio category, and
    // share cboAudioSourceExit.
    cboAudioSource = NewControl<QComboBox>("cboAudioSource", cells);
    cboPlayMode = NewControl<QComboBox>("cboPlayMode", cells);
    cboPlayList = NewControl<QComboBox>("cboPlayList", cells);
    cboPlayControl = NewControl<QComboBox>("cboPlayControl", cells);
    cboVoice = NewControl<QComboBox>("cboVoice", cells);
    // Two lists for one column: cboVoiceChange shows cboVoiceUD0 for item 0 of cboVoice and
    // cboVoiceUD for items 1 and 2.
    cboVoiceUD = NewControl<QComboBox>("cboVoiceUD", cells);
    cboVoiceUD0 = NewControl<QComboBox>("cboVoiceUD0", cells);
    // This has to stay last. Connecting reads the pointers at once, so an editor created after
    // this call would not yet be there to connect.
    ConnectCellEditors();
}

QList<QWidget*> TfrmEditGroupMember::CellEditors() const
{
    // Panels stand here for their parts, which ConnectCellEditors reaches through findChildren. A
    // new row editor has to be added to this list, or its changes do not reach NoteEditorChange
    // and the row is not noted as edited.
    return {editSubNetID,   editDeviceID,     cboKind,          editFirst,        editSecond,
            panBright,      panRunTime,       cboSwitchStatus,  cboCurtainStatus, cboValid,
            cboPanelControl, cboAirControlFen, cboAirControlMode, cboAirControlTem, cboHeatingTEM,
            cboAirControlGPRS, cboThird,       editGroupPos,     cboModeForSecurityModule, cboTHMode,
            cboAudio,       cboAudioSource,   cboPlayMode,      cboPlayList,      cboPlayControl,
            cboVoice,       cboVoiceUD,       cboVoiceUD0};
}
