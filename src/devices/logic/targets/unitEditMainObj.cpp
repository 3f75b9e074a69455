/*
 * Shows the members of one controlled group in a grid and edits them through widgets laid over the
 * cells of the current row. The constructor builds the controls, empties the member table and
 * leaves the editors hidden; PrepareFor then names the device and group and fills the lists that
 * depend on them. InitGrid can be run again at any time and keeps open editors on their cells.
 * Changed rows are flagged in rowChanged_, and closing the window asks about them before it lets
 * go.
 */
#include "devices/logic/targets/unitEditMainObj.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanQuestion.h"
#include "foundation/database/zanTargetCells.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetPanels.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlQuery>

TfrmEditMainObj::TfrmEditMainObj(QWidget* owner) : TZanFormOf<QDialog>(owner, EditMainObjFormName)
{
    // The controls come first: everything below works on them, and resizeEvent reaches for the
    // grid and the gauge, so a resize before they exist would use pointers not yet set.
    CreateControls();
    CreateForm();
    // The members read for this window are stored anew: rows of an earlier opening must not show.
    ClearTable(QStringLiteral("tmpLogicGroupFor1102"));
    SetEditorsVisible(false);
    btnReadRemark->hide();
    btnCancelRead->hide();
    btnCancelRead->setEnabled(false);
    chkSynModifyValid->hide();
    gaugeRead->hide();
    ConnectEditors();
    connect(btnModifily, &QPushButton::clicked, this, [this] { btnModifilyClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
}

void TfrmEditMainObj::CreateControls()
{
    lblSubNetID = NewControl<QLabel>("lblSubNetID", this);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", this);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", this);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", this);
    lblModel = NewControl<QLabel>("lblModel", this);
    lblModelValue = NewControl<QLabel>("lblModelValue", this);
    lblGroup = NewControl<QLabel>("lblGroup", this);
    lblGroupValue = NewControl<QLabel>("lblGroupValue", this);

    strGrdMianObjInfo = NewControl<TZanStringGrid>("strGrdMianObjInfo", this);
    strGrdMianObjInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    strGrdMianObjInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid's own cell editing is off, since values are entered through the separate editors
    // created below.
    strGrdMianObjInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);

    chkIsSynSubNetID = NewControl<QCheckBox>("chkIsSynSubNetID", this);
    chkSynDeviceID = NewControl<QCheckBox>("chkSynDeviceID", this);
    chkSynKind = NewControl<QCheckBox>("chkSynKind", this);
    chkSynRunTime = NewControl<QCheckBox>("chkSynRunTime", this);
    chkSynBright = NewControl<QCheckBox>("chkSynBright", this);
    chkSynModifyValid = NewControl<QCheckBox>("chkSynModifyValid", this);
    btnReadRemark = NewDialogButton("btnReadRemark", this);
    btnCancelRead = NewDialogButton("btnCancelRead", this);
    btnModifily = NewDialogButton("btnModifily", this);
    btnExit = NewDialogButton("btnExit", this);
    gaugeRead = NewControl<TGauge>("gaugeRead", this);

    // The editors are children of the viewport, not of the window, so they share the cells'
    // coordinates and are clipped at the edge of the grid.
    QWidget* cells = strGrdMianObjInfo->viewport();
    editSubNetID = NewControl<QLineEdit>("editSubNetID", cells);
    editDeviceID = NewControl<QLineEdit>("editDeviceID", cells);
    cboKind = NewControl<QComboBox>("cboKind", cells);
    editFirst = NewControl<QLineEdit>("editFirst", cells);
    editSecond = NewControl<QLineEdit>("editSecond", cells);
    cboSwitchStatus = NewControl<QComboBox>("cboSwitchStatus", cells);
    cboCurtainStatus = NewControl<QComboBox>("cboCurtainStatus", cells);
    const TLevelPanel level = NewLevelPanel(cells);
    panBright = level.Panel;
    editBright = level.Edit;
    scrbarBright = level.Bar;
    const TRunTimePanel runTime = NewRunTimePanel(cells, true);
    panRunTime = runTime.Panel;
    spineditMinute = runTime.Minutes;
    lblColon = runTime.Colon;
    spineditSecond = runTime.Seconds;
    cboReSentCount = NewControl<QComboBox>("cboReSentCount", cells);
    editGroupPos = NewControl<QLineEdit>("editGroupPos", cells);
    cboAirControlGPRS = NewControl<QComboBox>("cboAirControlGPRS", cells);
    cboPanelControl = NewControl<QComboBox>("cboPanelControl", cells);
    cboAirControlFen = NewControl<QComboBox>("cboAirControlFen", cells);
    cboAirControlMode = NewControl<QComboBox>("cboAirControlMode", cells);
    cboAirControlTem = NewControl<QComboBox>("cboAirControlTem", cells);
    cboHeatingTEM = NewControl<QComboBox>("cboHeatingTEM", cells);
    cboModeForSecurityModule = NewControl<QComboBox>("cboModeForSecurityModule", cells);
    cboValid = NewControl<QComboBox>("cboValid", cells);
    // The remark column is shown only; its edit never appears.
    editRemark = NewControl<QLineEdit>("editRemark", cells);
}

// Brightness and running time are listed by their panels, not by the fields inside them.
QList<QWidget*> TfrmEditMainObj::ParameterEditors() const
{
    return {editFirst,        editSecond,        cboSwitchStatus,  cboCurtainStatus, panBright,
            panRunTime,       cboReSentCount,    editGroupPos,     cboAirControlGPRS, cboPanelControl,
            cboAirControlFen, cboAirControlMode, cboAirControlTem, cboHeatingTEM,    cboModeForSecurityModule};
}

// InitGrid moves only what this list names, so an editor missing here would stay at its old place
// when the grid is resized.
QList<QWidget*> TfrmEditMainObj::CellEditors() const
{
    QList<QWidget*> editors{editSubNetID, editDeviceID, cboKind, cboValid, editRemark};
    editors += ParameterEditors();
    return editors;
}

void TfrmEditMainObj::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditMainObj", "00000"));
}

void TfrmEditMainObj::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The read's gauge lies under the grid, as wide as it.
    const QRect grid = strGrdMianObjInfo->geometry();
    // QRect::bottom() is the last pixel row inside the grid: with top 100 and height 200 it is
    // 299, so the gauge starts at 303 and three rows stay free between them.
    gaugeRead->setGeometry(grid.left(), grid.bottom() + 4, grid.width(), 12);
    // Column widths are shares of the grid's width, so they are worked out again for the new size,
    // and open editors follow their cells.
    InitGrid();
}

namespace {

// One item per row of the table's notes in the active language.
void FillFromTable(QComboBox* combo, const QString& table, const QString& condition = QString())
{
    // Emptied before the query runs, so a query that fails leaves an empty list rather than the
    // items of an earlier device or language.
    combo->clear();
    QSqlQuery query(PublicConnection);
    // The condition is joined directly to the table name and therefore has to begin with a blank.
    if (!query.exec(QStringLiteral("select %1 as Remark from %2%3").arg(LanguageNoteColumn(), table, condition)))
        return;
    while (query.next())
        combo->addItem(query.value(0).toString().trimmed());
}

} // namespace

void TfrmEditMainObj::InitComboBoxes()
{
    // Devices with the short kind list get every ID except 8 to 11, the others the IDs up to 7.
    // Where IDs are left out, an item's position no longer equals its ID: counting from 0, ID 12
    // would move up to index 8. GetKindFrmNote finds the ID from the text instead.
    FillFromTable(cboKind, QStringLiteral("defGroupMemberType"),
                  HasShortKindList(source_.DeviceType)
                      ? QStringLiteral(" where ID<>8 and ID<>9 and ID<>10 and ID<>11 order by ID")
                      : QStringLiteral(" where ID<=7 order by ID"));
    FillFromTable(cboCurtainStatus, QStringLiteral("defCurtainStatus"), QStringLiteral(" order by ID"));
    FillFromTable(cboSwitchStatus, QStringLiteral("defUniversalSwitchStatus"), QStringLiteral(" order by ID"));
    FillFromTable(cboValid, QStringLiteral("defValid"), QStringLiteral(" order by ID"));
    FillFromTable(cboReSentCount, QStringLiteral("tmpSentCount"), QStringLiteral(" order by ID"));
    FillFromTable(cboAirControlGPRS, QStringLiteral("tmpAirControlGPRS"), QStringLiteral(" order by ID"));
    FillFromTable(cboPanelControl, QStringLiteral("tmpAirControlTypeForPanelControl"), QStringLiteral(" order by ID"));
    FillFromTable(cboAirControlFen, QStringLiteral("tmpAirControlMode2"), QStringLiteral(" order by ID"));
    FillFromTable(cboAirControlMode, QStringLiteral("tmpAirControlMode1"), QStringLiteral(" order by ID"));
    FillFromTable(cboModeForSecurityModule, QStringLiteral("defModeForSecurityModule"), QStringLiteral(" order by ID"));
    // Both temperature lists take the same items from code, not from a table.
    for (QComboBox* temperatures : {cboAirControlTem, cboHeatingTEM}) {
        temperatures->clear();
        temperatures->addItems(TemperatureItems());
    }
}

void TfrmEditMainObj::InitGrid()
{
    TZanStringGrid* grid = strGrdMianObjInfo;
    // The size is set only the first time, since this runs on every resize. The row count is
    // raised to at least 2, the title row and one member row, and rows already there are kept.
    if (grid->ColCount() != 9) {
        grid->SetColCount(9);
        grid->SetRowCount(qMax(grid->RowCount(), 2));
    }
    const QStringList titles = TargetGridTitles();
    // The titles start with the one for TargetCol::Number, so the column is shifted by that value
    // to index them.
    for (int col = TargetCol::Number; col <= TargetCol::Third; ++col)
        grid->SetCells(col, 0, titles[col - TargetCol::Number]);
    grid->SetCells(TargetCol::Valid, 0, IsSensorBehaviour() ? GetLanguageText("frmSensorTouchPoint", "03320")
                                                            : GetLanguageText("frmSensorTouchPoint", "03411"));
    // The remark column's share runs past the grid; it takes what the others leave.
    LayOutGridColumns(grid, {0.08, 0.10, 0.10, 0.16, 0.14, 0.14, 0.14, IsSensorBehaviour() ? 0.11 : 0.21});
    // Row 0 holds the titles, so a current row below 1 means no member is chosen. The sub-net edit
    // stands for the whole set: while it is hidden, no editor is moved.
    if (curRow_ >= 1 && editSubNetID->isVisible())
        for (QWidget* editor : CellEditors())
            if (editor->isVisible()) {
                // MainObjCol is the column an editor lies over. An editor without that property
                // would read as 0 and land on the first column.
                PlaceOverCell(editor, grid, editor->property("MainObjCol").toInt(), curRow_);
                // A panel takes the size of its cell, so the fields inside it are arranged again
                // afterwards.
                LayOutPanelParts(editor);
            }
}

// Gives the ID of the kind whose note in the active language equals the text. The result is 0 when
// the query finds nothing, the ID is not a number or it does not fit a byte: 300 gives 0 instead
// of wrapping to 44. A caller can't tell these cases from a real ID 0.
quint8 TfrmEditMainObj::GetKindFrmNote(const QString& note) const
{
    QString id;
    QSqlQuery query(PublicConnection);
    if (!ReadFirstFieldQuietly(query,
                               QStringLiteral("select ID from defGroupMemberType where %1=?").arg(LanguageNoteColumn()),
                               QStringLiteral("ID"), {note}, id))
        return 0;
    bool ok = false;
    const int kind = id.trimmed().toInt(&ok);
    return ok && kind >= 0 && kind <= 255 ? quint8(kind) : 0;
}

void TfrmEditMainObj::PrepareFor(const TMainObjSource& source)
{
    // Stored before anything else, because InitComboBoxes chooses the kinds by source_.DeviceType.
    source_ = source;
    lblSubNetIDValue->setText(QString::number(source.SubNetID));
    lblDeviceIDValue->setText(QString::number(source.DeviceID));
    lblModelValue->setText(source.Model);
    lblGroupValue->setText(QString::number(source.GroupNo));
    InitComboBoxes();
    // The read buttons and the check box go back to the constructor's state, whatever an earlier
    // use of the window left.
    btnReadRemark->hide();
    btnCancelRead->hide();
    btnCancelRead->setEnabled(false);
    chkSynModifyValid->hide();
    btnModifily->setEnabled(CanModify());
    InitGrid();
}

bool TfrmEditMainObj::AnyRowChanged() const
{
    // One flag per row, where anything but 0 means changed; with no rows the answer is false.
    return std::any_of(rowChanged_.begin(), rowChanged_.end(), [](quint8 flag) { return flag != 0; });
}

// True lets the window close. Without changed rows it does so unasked; otherwise Yes closes only
// if the save succeeds, No drops the changes and Cancel keeps the window.
bool TfrmEditMainObj::FormCloseQuery()
{
    // Open editors are left before the flags are looked at, so a change recorded on leaving one
    // still counts.
    ExitVisibleEditors();
    // Changed valid flags alone are no reason to ask: they are sent by the save the user chose to skip.
    if (!AnyRowChanged())
        return true;
    switch (AskYesNoCancel(this, GetLanguageText("frmEditMainObj", "00001"),
                           GetLanguageText("frmEditMainObj", "00002"))) {
    // A save that fails keeps the window, so the rows it could not write are not lost with it.
    case TAnswer::Yes: return btnModifilyClick();
    case TAnswer::No: return true;
    case TAnswer::Cancel: return false;
    }
    // Reached only by a value outside the three answers; the window then stays open.
    return false;
}

void TfrmEditMainObj::btnExitClick()
{
    // Goes through closeEvent, so the button meets the same checks as the window's own close box.
    close();
}

void TfrmEditMainObj::closeEvent(QCloseEvent* event)
{
    // Checked before the question: while work is running, CloseUnlessBusy deals with the event and
    // the user is not asked about changes.
    if (busy_ > 0) {
        CloseUnlessBusy(this, event, true, windowTitle());
        return;
    }
    // Once closing has been agreed, a further close event passes without asking again.
    if (!closingAsked_ && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Set only after the question let the window go. After Cancel or a failed save this line is
    // not reached, so the next attempt asks again.
    closingAsked_ = true;
    QDialog::closeEvent(event);
}

// Has to run before the window can be created by its form name. The factory passes only the owner,
// so the device and group still have to be given through PrepareFor.
void RegisterEditMainObjForm()
{
    RegisterFormFactory(EditMainObjFormName, [](QWidget* owner) -> QWidget* { return new TfrmEditMainObj(owner); });
}
