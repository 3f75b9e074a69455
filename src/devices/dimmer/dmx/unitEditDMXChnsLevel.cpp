// The DMX scene levels dialog (see unitEditDMXChnsLevel.h): creation, captions, entry, opening a scene, the lamp
// list and the library, material and backup windows it opens. Run times and copy and paste:
// unitEditDMXChnsLevelEditing.cpp; preview, saving and closing: unitEditDMXChnsLevelSave.cpp.

#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/dimmer/dmx/unitEditDMXChnsLevel.h"

#include "devices/dimmer/dmx/unitAddNewDMXLampSubType.h"
#include "devices/dimmer/dmx/unitDMXNameLists.h"
#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/pages/unitQueRunTimeSpins.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/dmx/unitSelectMaterial.h"
#include "devices/dimmer/dmx/unitSetMaterial.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanFormOnPage.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanListView.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/forms/zanWindowMenuBar.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

namespace {

constexpr int FirstLampType = 1;  // the lamp type with a picture of its own in the lamp list

// The action starts without text because SetFormCaptions supplies it. The menu owns the action, so
// nobody has to delete it.
QAction* NewAction(QMenu* menu, const char* name)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

// Builds the window in an order that matters: controls first, then the frame, the captions, the
// column widths measured from those captions, the run-time panel measured from the widths, and the
// signal connections last.
TfrmEditDMXChnsLevel::TfrmEditDMXChnsLevel(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditDMXChnsLevelFormName),
                      {.ColumnParts = {}, .HasZoneLabel = true, .HasValueGrid = false})
{
    mnuMainDMX = new TWindowMenuBar(this, "mnuMainDMX");
    mnuDataBackAndRestore = mnuMainDMX->addMenu(QString());
    mnuDataBackAndRestore->setObjectName(QStringLiteral("mnuDataBackAndRestore"));
    mnuitemDataBackup = NewAction(mnuDataBackAndRestore, "mnuitemDataBackup");
    mnuitemDataRestore = NewAction(mnuDataBackAndRestore, "mnuitemDataRestore");
    lblCurQueInfo = NewControl<QLabel>("lblCurQueInfo", this);
    lblCurQueInfoValue = NewControl<QLabel>("lblCurQueInfoValue", this);
    grpQue = NewControl<QGroupBox>("grpQue", this);
    strgrdQue = NewControl<TZanStringGrid>("strgrdQue", grpQue);
    chkSynRunTime = NewControl<QCheckBox>("chkSynRunTime", grpQue);
    grpLamp = NewControl<QGroupBox>("grpLamp", this);
    lsvLampSubType = NewControl<QTreeWidget>("lsvLampSubType", grpLamp);
    chkIsOutputQue = NewControl<QCheckBox>("chkIsOutputQue", grpLamp);
    bitbtnSelectMaterial = NewDialogButton("bitbtnSelectMaterial", this);
    bitbtnSetMaterial = NewDialogButton("bitbtnSetMaterial", this);
    bitbtnSetType = NewDialogButton("bitbtnSetType", this);
    bitbtnSetSubType = NewDialogButton("bitbtnSetSubType", this);

    // Cells are not typed into. A run time is changed through the spin panel that
    // PlaceRunTimeEditor lays over the cell of the open scene.
    strgrdQue->SetEditing(false);
    strgrdQue->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdQue->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdQue->SetColCount(4);
    // Row 0 holds the captions and row 1 is the first data row, so even an empty list keeps one
    // blank data row.
    strgrdQue->SetRowCount(2);

    // The panel is a child of the grid's viewport and not of the dialog, so it shares the cells'
    // coordinates and is clipped at the edge of the visible cells.
    QWidget* scenes = strgrdQue->viewport();
    panQueRunTime = NewControl<QWidget>("panQueRunTime", scenes);
    spineditMinute = NewRunTimeSpin("spineditMinute", panQueRunTime);
    lblColon = NewControl<QLabel>("lblColon", panQueRunTime);
    spineditSecond = NewRunTimeSpin("spineditSecond", panQueRunTime);
    lblDot = NewControl<QLabel>("lblDot", panQueRunTime);
    spinTenthSecond = NewRunTimeSpin("spinTenthSecond", panQueRunTime);
    for (QLabel* label : {lblColon, lblDot}) {
        label->setAlignment(Qt::AlignCenter);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    lblColon->setText(QStringLiteral(":"));
    lblDot->setText(QStringLiteral("."));

    pomnuCopyQue = new QMenu(this);
    pomnuCopyQue->setObjectName(QStringLiteral("pomnuCopyQue"));
    pomnuitemCopyQue = NewAction(pomnuCopyQue, "pomnuitemCopyQue");
    pomnuitemPasteQue = NewAction(pomnuCopyQue, "pomnuitemPasteQue");
    pomnuCopyLamp = new QMenu(this);
    pomnuCopyLamp->setObjectName(QStringLiteral("pomnuCopyLamp"));
    pomnuitemCopyLamp = NewAction(pomnuCopyLamp, "pomnuitemCopyLamp");
    pomnuitemPasteLamp = NewAction(pomnuCopyLamp, "pomnuitemPasteLamp");

    CreateFrame();
    // The five empty captions are placeholders for the five columns; SetFormCaptions puts the real
    // header texts in below.
    SetUpListView(lsvLampSubType, {QString(), QString(), QString(), QString(), QString()});
    lsvLampSubType->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvLampSubType->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvLampSubType->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvLampSubType->setIconSize(QSize(16, 16));
    // The order of the images counts: FillLampList picks them by index, 0 for the lamp picture and
    // 1 for the plain file icon.
    SetListImages(lsvLampSubType, {ReadIconFile(IconFilePath(QStringLiteral("32By32/Light4.ico"))),
                                   style()->standardIcon(QStyle::SP_FileIcon)});
    // Has to come before the widths are set, because WidenColumnsToCaptions needs the header texts
    // in place.
    SetFormCaptions();
    LayOutGridColumns(strgrdQue, {0.12, 0.30, 0.53});
    // A caption longer than its column's part (the English "Scene") widens the column instead of being cut.
    WidenColumnsToCaptions(strgrdQue);
    // Comes after both width steps, since the panel takes its size from the final width of the
    // run-time column.
    LayOutRunTimePanel();
    // The caption column holds the whole lamp text; the four numbers share the rest. The list gets its final size
    // from the window's layout only later: the columns follow it, their captions always whole.
    KeepListColumnsFitted(lsvLampSubType, {0.4, 0.15, 0.15, 0.15, 0.15});
    // Nothing has been copied yet when the dialog opens, so there is no scene to paste.
    pomnuitemPasteQue->setEnabled(false);
    panQueRunTime->hide();
    // Empties the whole table, not just one device's rows. LoadQueLevels prefers levels already
    // under edit to all other sources, so rows left by an earlier dialog would be shown as if they
    // had been edited in this one.
    ExecSQL(QStringLiteral("delete from tmpEditQueBright"));
    // Connected last, so that filling and sizing the controls above does not run the handlers on a
    // half-built window.
    ConnectHandlers();
}

void TfrmEditDMXChnsLevel::LayOutRunTimePanel()
{
    // m : s . t, each spin a quarter of the run-time column.
    const int runWidth = strgrdQue->ColWidths(RunTimeCol);
    const int rowHeight = strgrdQue->verticalHeader()->defaultSectionSize();
    // For a column 103 pixels wide, quarter is 25 and gap is (103 - 75) / 2 = 14: minutes start at
    // 0, the colon at 25, seconds at 39, the dot at 64 and tenths at 78.
    const int quarter = runWidth / 4;
    const int gap = (runWidth - 3 * quarter) / 2;
    panQueRunTime->resize(runWidth, rowHeight);
    spineditMinute->setGeometry(0, 0, quarter, rowHeight);
    lblColon->setGeometry(quarter, 0, gap, rowHeight);
    spineditSecond->setGeometry(quarter + gap, 0, quarter, rowHeight);
    lblDot->setGeometry(2 * quarter + gap, 0, gap, rowHeight);
    // Placed from the right edge, so a pixel lost in the division falls before this spin and not
    // at the end of the cell. At 102 pixels gap is 13, the dot ends at 76 and the spin starts at
    // 77.
    spinTenthSecond->setGeometry(runWidth - quarter, 0, quarter, rowHeight);
}

void TfrmEditDMXChnsLevel::ConnectHandlers()
{
    // Reacts to a move of the current cell by mouse or keyboard. The cellClicked connection below
    // adds the click on the cell that is already current, which changes nothing and so sends no
    // currentCellChanged. GridRow turns the table's row into the grid's own count, in which the
    // captions are row 0.
    connect(strgrdQue, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdQueSelectCell(strgrdQue->GridRow(row)); });
    connect(strgrdQue, &QTableWidget::cellClicked, this, [this](int row) { strgrdQueSelectCell(strgrdQue->GridRow(row)); });
    PopUpOnRightClick(strgrdQue, pomnuCopyQue);
    connect(pomnuitemCopyQue, &QAction::triggered, this, [this] { pomnuitemCopyQueClick(); });
    connect(pomnuitemPasteQue, &QAction::triggered, this, [this] { pomnuitemPasteQueClick(); });
    for (QSpinBox* spin : {spineditMinute, spineditSecond, spinTenthSecond}) {
        // valueChanged is also sent when code sets the value, so code that only shows a time must
        // block the spins' signals, as PlaceRunTimeEditor does. The handler is told which spin
        // changed, while the exit handler below is the same for all three.
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { spineditMinute1Change(spin); });
        new TEditorExitFilter(spin, [this] { spineditMinute1Exit(); });
    }

    PopUpOnRightClick(lsvLampSubType, pomnuCopyLamp);
    connect(lsvLampSubType, &QTreeWidget::itemSelectionChanged, this, [this] { lsvLampSubTypeSelectItem(); });
    // A double click is a shortcut for the select-material button and passes through the same
    // checks.
    connect(lsvLampSubType, &QTreeWidget::itemDoubleClicked, this, [this] { bitbtnSelectMaterialClick(); });
    connect(pomnuitemCopyLamp, &QAction::triggered, this, [this] { pomnuitemCopyLampClick(); });
    connect(pomnuitemPasteLamp, &QAction::triggered, this, [this] { pomnuitemPasteLampClick(); });

    // clicked is sent for the user's click but not for setChecked, so code can set the box without
    // starting the handler.
    connect(chkIsOutputQue, &QCheckBox::clicked, this, [this] { chkIsOutputQueClick(); });
    connect(bitbtnSelectMaterial, &QPushButton::clicked, this, [this] { bitbtnSelectMaterialClick(); });
    connect(bitbtnSetMaterial, &QPushButton::clicked, this, [this] { bitbtnSetMaterialClick(); });
    connect(bitbtnSetType, &QPushButton::clicked, this, [this] { bitbtnSetTypeClick(); });
    connect(bitbtnSetSubType, &QPushButton::clicked, this, [this] { bitbtnSetSubTypeClick(); });
    connect(mnuitemDataBackup, &QAction::triggered, this, [this] { mnuitemDataBackupClick(); });
    connect(mnuitemDataRestore, &QAction::triggered, this, [this] { mnuitemDataRestoreClick(); });
}

// The three scene-grid captions come from the language section frmEditQueBright, the other texts
// here from the dialog's own section. The constructor calls this before it measures the columns;
// longer captions set later do not widen the scene grid from here.
void TfrmEditDMXChnsLevel::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditDMXChnsLevel", "03900"));
    mnuDataBackAndRestore->setTitle(GetLanguageText("frmEditDMXChnsLevel", "03936"));
    mnuitemDataBackup->setText(GetLanguageText("frmEditDMXChnsLevel", "03937"));
    mnuitemDataRestore->setText(GetLanguageText("frmEditDMXChnsLevel", "03938"));
    pomnuitemCopyQue->setText(GetLanguageText("frmEditDMXChnsLevel", "03921"));
    pomnuitemPasteQue->setText(GetLanguageText("frmEditDMXChnsLevel", "03922"));
    pomnuitemCopyLamp->setText(GetLanguageText("frmEditDMXChnsLevel", "03919"));
    pomnuitemPasteLamp->setText(GetLanguageText("frmEditDMXChnsLevel", "03920"));
    strgrdQue->SetCells(NumberCol, 0, GetLanguageText("frmEditQueBright", "01809"));
    strgrdQue->SetCells(RemarkCol, 0, GetLanguageText("frmEditQueBright", "01810"));
    strgrdQue->SetCells(RunTimeCol, 0, GetLanguageText("frmEditQueBright", "01811"));
    lsvLampSubType->setHeaderLabels(
        {GetLanguageText("frmEditDMXChnsLevel", "03923"), GetLanguageText("frmEditDMXChnsLevel", "03924"),
         GetLanguageText("frmEditDMXChnsLevel", "03925"), GetLanguageText("frmEditDMXChnsLevel", "03926"),
         GetLanguageText("frmEditDMXChnsLevel", "03927")});
}

// ---- Entry ----------------------------------------------------------------------------------------------------

bool TfrmEditDMXChnsLevel::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model,
                                                  quint8 subNetID, quint8 deviceID, const QString& zoneText,
                                                  quint16 /*scene*/, quint16 firstScene, quint16 /*lastScene*/,
                                                  int channelRows)
{
    // While this is set, strgrdQueSelectCell ignores the grid, so filling the rows opens no scene.
    // It is cleared after the try block, which a std::exception reaches as well, because otherwise
    // the grid would stay deaf.
    IsLoading = true;
    bool received = false;
    try {
        // There is no project save: whatever the caller says, the dialog works on the device.
        (void)way;
        ChnsRowCount = channelRows;
        CurDIndex = TmpDeviceIndex(subNetID, deviceID).toString();
        FirstQueNo = firstScene;
        // The zone number is the part of the text before the "-": "3-Hall" gives 3. Text that is
        // not a number gives 0.
        CurZoneNo = quint8(GetSubString(zoneText, 1, QStringLiteral("-")).trimmed().toUInt());
        const quint16 deviceType = GetDeviceTypeFrmModelOnQuery(PublicQuery1, subNetID, deviceID, model, true);
        // A device type of 0 means that the type was not found; the channel count is then taken
        // from the model name.
        ChnsCount = deviceType != 0 ? GetMaxValueFrmDeviceType(deviceType) : GetMaxValueFrmModel(model);
        // The header gets the fixed DeviceWay, not the way passed in by the caller.
        FillDeviceHeader(DeviceWay, deviceArea, model, subNetID, deviceID, zoneText);
        lblCurZoneValue->setText(QString::number(CurZoneNo));
        SetFormIcon(this, deviceArea);

        // The scenes are copied from the grid of the editor that hosts this dialog, not read from
        // the device. Without such an editor the list stays empty and the dialog still opens.
        QList<QStringList> rows;
        if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
            rows = editor->GridRows(TQueGrid::Scenes);
        // One row for the captions and at least one for data: five scenes give 6 rows, no scenes
        // give 2, the second of them blank.
        strgrdQue->SetRowCount(std::max<int>(int(rows.size()), 1) + 1);
        // Row 1 takes the first record. value() yields an empty string where a record has fewer
        // fields than the grid has columns, while at() on the field would run past its end.
        for (int row = 1; row <= rows.size(); ++row)
            for (int col = NumberCol; col <= RunTimeCol; ++col)
                strgrdQue->SetCells(col, row, rows.at(row - 1).value(col - 1).trimmed());
        // Set only after all rows are in, so after an exception no scene is opened and the caller
        // gets false.
        received = true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditDMXChnsLevel.ReceiveValueFrmSrcForm)"));
    }
    IsLoading = false;
    if (received) {
        {
            // IsLoading is already off here, so without the blocker a move to row 1 would open the
            // scene through the handler and the call below would open it again. The explicit call
            // is needed in any case, since no signal comes if row 1 is already current.
            const QSignalBlocker quiet(strgrdQue);
            strgrdQue->SetRow(1);
        }
        ShowQueOfRow(1);
        // Replaces the "number-remark" text written by ShowQueOfRow with the number alone until a
        // scene is opened again.
        lblCurQueInfoValue->setText(strgrdQue->Cells(NumberCol, 1));
    }
    // One mark per data row, all cleared, so the list starts as unchanged. It is sized from the
    // row count set above and must be sized again if that count changes.
    RowModified.assign(size_t(std::max(strgrdQue->RowCount() - 1, 0)), 0);
    // Opening the first scene may have shown the run-time panel; it stays hidden until a scene is
    // opened from the grid.
    panQueRunTime->hide();
    return received;
}

// ---- Opening a scene ------------------------------------------------------------------------------------------

TDMXSceneKey TfrmEditDMXChnsLevel::SceneKey(quint16 scene) const
{
    // Device and zone are set once by ReceiveValueFrmSrcForm, so only the scene number tells the
    // keys of this dialog apart.
    return {.DIndex = CurDIndex, .ZoneNo = CurZoneNo, .QueNo = scene};
}

// Returns 0 when the scene is not listed, which cannot be mistaken for a hit because row 0 holds
// the captions. A cell without a number yields no value and so does not match scene 0. If a number
// is listed twice, the upper row wins.
int TfrmEditDMXChnsLevel::RowOfScene(quint16 scene) const
{
    for (int row = 1; row < strgrdQue->RowCount(); ++row)
        if (TextToInt(strgrdQue->Cells(NumberCol, row).trimmed()) == int(scene))
            return row;
    return 0;
}

// Reads the scene back from the label: "12-Evening" gives 12. An empty label, text without a
// number, or a number such as 70000 that does not fit 16 bits gives no value. 0 is passed on, so
// callers that need a real scene test for it themselves.
std::optional<quint16> TfrmEditDMXChnsLevel::ShownQueNo() const
{
    const std::optional<int> scene = TextToInt(GetSubString(lblCurQueInfoValue->text(), 1, QStringLiteral("-")).trimmed());
    if (!scene || *scene < 0 || *scene > 0xFFFF)
        return std::nullopt;
    return quint16(*scene);
}

void TfrmEditDMXChnsLevel::strgrdQueSelectCell(int row)
{
    if (!IsLoading)
        ShowQueOfRow(row);
}

// Opens the current scene again, or row 1 if none has been opened so far.
void TfrmEditDMXChnsLevel::ShowQueOfRow()
{
    ShowQueOfRow(curSceneRow_ > 0 ? curSceneRow_ : 1);
}

// Opens the scene of a row: label, levels, lamp list, run-time panel and, if output is ticked, the
// preview. The returns inside the lambda leave only the lambda, so the grid is enabled again after
// them too.
void TfrmEditDMXChnsLevel::ShowQueOfRow(int row)
{
    // A disabled grid takes no clicks, so no other scene can be picked there while this one's
    // levels are being fetched.
    strgrdQue->setEnabled(false);
    panQueRunTime->hide();
    Quietly([&] {
        const TWaitCursor hourglass;
        if (row < 1 || row >= strgrdQue->RowCount())
            return;
        // Remembered only after the range check, so that the overload without a row returns to a
        // row that existed.
        curSceneRow_ = row;
        lblCurQueInfoValue->setText(strgrdQue->Cells(NumberCol, row) + QStringLiteral("-")
                                    + strgrdQue->Cells(RemarkCol, row));
        // A row without a run time, such as the blank row of an empty list, ends here: the label
        // is set, but no levels are read and CurQueNo stays as it was.
        if (strgrdQue->Cells(RunTimeCol, row).trimmed().isEmpty())
            return;
        CurQueNo = quint16(strgrdQue->Cells(NumberCol, row).trimmed().toUInt());
        // Must follow the assignment of CurQueNo, from which it builds its key. Its result is not
        // used: the lamps and the run time are shown even when no levels could be loaded.
        LoadQueLevels();
        FillLampList();
        PlaceRunTimeEditor(row);
        if (chkIsOutputQue->isChecked())
            PreviewCurQue();
    });
    strgrdQue->setEnabled(true);
}

// Looks for the scene's levels in three places, nearest first: those already under edit, those in
// the temporary table, then the device itself. True means that there are levels to edit. Without a
// device index the first two are passed over.
bool TfrmEditDMXChnsLevel::LoadQueLevels()
{
    const TDMXSceneKey scene = SceneKey(CurQueNo);
    if (!CurDIndex.isEmpty()) {
        // Must stay first: loading from either of the other sources could replace changes the user
        // has made to this scene but not saved.
        if (HasEditedQueLevels(scene))
            return true;
        // Levels fetched earlier are copied to the edit table, which spares a read from the
        // device. If the copy fails, the user is told and the method gives up without trying the
        // device.
        if (IsExistedQueBrightFrmTmp(scene)) {
            if (UpdateTmpQueBrightToTmpEdit(scene))
                return true;
            ShowErrorBox(GetLanguageText("frmEditQueBright", "01823"),
                         QStringLiteral("(TfrmEditDMXChnsLevel.UpdateTmpQueBrightToTmpEdit)"));
            return false;
        }
    }
    // The decoder of this context fills tmpQueBright and tmpEditQueBright while the dialog is open.
    if (!ReadQueOfZone(CurZoneNo, CurQueNo, HeaderSubNetID(), HeaderDeviceID(), LevelReadContext, true, ChnsCount))
        return false;
    SettleSceneLevels();
    // A read that succeeded is not enough; the answer depends on whether the scene now has levels
    // under edit.
    return HasEditedQueLevels(scene);
}

void TfrmEditDMXChnsLevel::PlaceRunTimeEditor(int row)
{
    const TQueTime time = QueTimeOfText(strgrdQue->Cells(RunTimeCol, row).trimmed());
    {
        // Showing a stored time is not an edit. Without the blockers each setValue would run
        // spineditMinute1Change, with some spins still holding the previous scene's time. They end
        // with this block, so the user's own input is noticed.
        const QSignalBlocker m(spineditMinute), s(spineditSecond), t(spinTenthSecond);
        spineditMinute->setValue(time.Minute);
        spineditSecond->setValue(time.Second);
        spinTenthSecond->setValue(time.Tenth);
    }
    PlaceOverCell(panQueRunTime, strgrdQue, RunTimeCol, row, 0);
    panQueRunTime->show();
}

// ---- The lamp list ----------------------------------------------------------------------------------------------

void TfrmEditDMXChnsLevel::FillLampList()
{
    // Keeps clearing and refilling from running the selection handler. CurLamp therefore still
    // holds the lamp chosen before, and users of it must ask HasSelectedLamp first.
    const QSignalBlocker quiet(lsvLampSubType);
    lsvLampSubType->clear();
    const QString typeWord = GetLanguageText("frmAddNewDMXLampSubType", "04139");
    const QString addressWord = GetLanguageText("frmAddNewDMXLampSubType", "04120");
    for (const TDMXSceneLamp& lamp : LampsOfZone(CurDIndex, CurZoneNo)) {
        // Giving the tree as parent appends the item and makes the tree its owner; clear() deletes
        // it.
        auto* item = new QTreeWidgetItem(lsvLampSubType);
        // A sub-type "Par" of type "Spot" at address 17 reads "Par(", the word for type, "Spot",
        // four spaces, the word for address and "17)".
        item->setText(0, lamp.SubTypeName + QStringLiteral("(") + typeWord + lamp.LampTypeName + QStringLiteral("    ")
                             + addressWord + QString::number(lamp.StartAddr) + QStringLiteral(")"));
        // These four positions are a contract with lsvLampSubTypeSelectItem, which reads the
        // numbers back by index. They also fill the columns after the caption, so the header
        // labels follow the same order.
        SetSubItem(item, 0, QString::number(lamp.LampType));
        SetSubItem(item, 1, QString::number(lamp.LampSubType));
        SetSubItem(item, 2, QString::number(lamp.QtyChns));
        SetSubItem(item, 3, QString::number(lamp.StartAddr));
        SetItemImageIndex(item, lamp.LampType == FirstLampType ? 0 : 1);
    }
    RefitListColumns(lsvLampSubType);
}

// The list is cleared here first because ShowQueOfRow can return before it reaches FillLampList,
// as for a row without a run time; lamps changed in the library would then still be listed.
void TfrmEditDMXChnsLevel::RebuildLampList()
{
    lsvLampSubType->clear();
    ShowQueOfRow();
}

// In Qt an item can be current without being selected, for instance after the selection was
// cleared, so both are tested.
bool TfrmEditDMXChnsLevel::HasSelectedLamp() const
{
    return lsvLampSubType->currentItem() && lsvLampSubType->currentItem()->isSelected();
}

// Copies the chosen lamp's numbers from the list into CurLamp, which is later handed to the
// material dialog. When the selection is cleared, CurLamp keeps its last value.
void TfrmEditDMXChnsLevel::lsvLampSubTypeSelectItem()
{
    bitbtnModifyDevice->setEnabled(true);
    if (!HasSelectedLamp())
        return;
    const QTreeWidgetItem* item = lsvLampSubType->currentItem();
    CurLamp = {.LampType = SubItem(item, 0).toInt(), .LampSubType = SubItem(item, 1).toInt(),
               .QtyChns = SubItem(item, 2).toInt(), .StartAddr = SubItem(item, 3).toInt()};
}

// Returns nothing, so the handlers can write "return Say(...)" to show a message and leave their
// lambda in one step.
void TfrmEditDMXChnsLevel::Say(const QString& message) const
{
    ShowMessageBox(message, windowTitle());
}

// ---- Materials and the library ------------------------------------------------------------------------------------

void TfrmEditDMXChnsLevel::bitbtnSelectMaterialClick()
{
    const TWaitCursor hourglass;
    // The button stays disabled until the dialog has closed, as exec() returns only then.
    bitbtnSelectMaterial->setEnabled(false);
    Quietly([this] {
        if (!HasSelectedLamp())
            return Say(GetLanguageText("frmEditDMXChnsLevel", "03928"));
        // The scene is taken from the label, and both a missing number and scene 0 are refused
        // with the same message.
        const std::optional<quint16> scene = ShownQueNo();
        if (!scene || *scene == 0)
            return Say(GetLanguageText("frmEditDMXChnsLevel", "03929"));
        // The dialog has this window as parent, but the unique_ptr deletes it when the lambda
        // ends; otherwise a closed dialog would stay in memory for each click. Qt takes a deleted
        // child off its parent, so it is not deleted twice.
        const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(SelectMaterialFormName), this));
        // A dynamic_cast of a null pointer gives null, so this one test covers both a window that
        // was not created and one of another class.
        auto* select = dynamic_cast<TfrmSelectMaterial*>(dialog.get());
        if (!select)
            return ShowFormNotAvailable(QLatin1String(SelectMaterialFormName));
        // The dialog runs only if it accepted the device, scene and lamp; if it refuses, nothing
        // opens and no message is added here.
        if (select->ReceiveValueFrmSrcForm(HeaderSubNetID(), HeaderDeviceID(), CurZoneNo, *scene, CurLamp.LampType,
                                           CurLamp.LampSubType, CurLamp.QtyChns, CurLamp.StartAddr, ChnsCount))
            select->exec();
    });
    bitbtnSelectMaterial->setEnabled(true);
}

// Unlike selecting a material, this needs a scene but no chosen lamp, and no lamp is passed on.
void TfrmEditDMXChnsLevel::bitbtnSetMaterialClick()
{
    Quietly([this] {
        const std::optional<quint16> scene = ShownQueNo();
        if (!scene || *scene == 0)
            return Say(GetLanguageText("frmEditDMXChnsLevel", "03929"));
        const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(SetMaterialFormName), this));
        auto* build = dynamic_cast<TfrmSetMaterial*>(dialog.get());
        if (!build)
            return ShowFormNotAvailable(QLatin1String(SetMaterialFormName));
        if (build->ReceiveValueFrmSrcForm(HeaderSubNetID(), HeaderDeviceID(), CurZoneNo, CurQueNo, ChnsCount))
            build->exec();
    });
}

void TfrmEditDMXChnsLevel::bitbtnSetTypeClick()
{
    bitbtnSetType->setEnabled(false);
    Quietly([this] {
        const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(AddNewDMXLampTypeFormName), this));
        // Any QDialog will do here, since the lamp-type list is not given a device or scene to
        // work on.
        if (auto* types = qobject_cast<QDialog*>(dialog.get()))
            types->exec();
        else
            ShowFormNotAvailable(QLatin1String(AddNewDMXLampTypeFormName));
    });
    bitbtnSetType->setEnabled(true);
}

void TfrmEditDMXChnsLevel::bitbtnSetSubTypeClick()
{
    bitbtnSetSubType->setEnabled(false);
    Quietly([this] {
        const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QLatin1String(AddNewDMXLampSubTypeFormName), this));
        auto* subTypes = dynamic_cast<TfrmAddNewDMXLampSubType*>(dialog.get());
        // The exact class is needed to hand over the device index and the zone, which has to
        // happen before exec() blocks.
        if (!subTypes)
            return ShowFormNotAvailable(QLatin1String(AddNewDMXLampSubTypeFormName));
        // Closing after a change of the library, it has this dialog build its lamp list again (RebuildLampList).
        subTypes->ReceiveValueFrmSrcForm(CurDIndex, QString::number(CurZoneNo));
        subTypes->exec();
    });
    bitbtnSetSubType->setEnabled(true);
}

// ---- Backup and restore of the library ------------------------------------------------------------------------------

void TfrmEditDMXChnsLevel::mnuitemDataBackupClick()
{
    // The window is this modal dialog's own, so that it takes input above it.
    ShowBackupWindowOnPage(TBackupWindow::Backup, BackupLibraryPage, this);
}

void TfrmEditDMXChnsLevel::mnuitemDataRestoreClick()
{
    ShowBackupWindowOnPage(TBackupWindow::Restore, BackupLibraryPage, this);
}

// The name registered here is the same constant that the constructor gives to its base class. The
// factory returns a plain new window, which its parent or the caller has to delete.
void RegisterEditDMXChnsLevelDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditDMXChnsLevelFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditDMXChnsLevel(owner); });
}
