// The scene levels dialog (see unitEditQueBright.h): creation, captions, entry, what a scene and a channel show.
// Editing: unitEditQueBrightEditing.cpp; the scratch table: unitEditQueBrightStore.cpp; preview, saves and
// closing: unitEditQueBrightSave.cpp.

#include "devices/dimmer/dialogs/unitEditQueBright.h"

#include "devices/dimmer/protocol/zanDimmerState.h"
#include "devices/dimmer/protocol/zanHotelChannels.h"
#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/pages/unitQueRunTimeSpins.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/controls/zanDragOnlyScrollBar.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

// Builds the dialog, takes over the device and scene it is opened for, and shows the levels of
// whichever scene is chosen. ReceiveValueFrmSrcForm settles the device facts first, since
// captions, layout and cell conversion depend on them, then fills the grids from the project or
// the open editor page and copies the levels to the scratch table. Choosing a scene commits open
// edits before its levels replace those shown; choosing a channel places the editor that
// LevelKindOf calls for. curSceneRow_ and curChannelRow_ tell which rows the editors belong to,
// with 0 for none.
TfrmEditQueBright::TfrmEditQueBright(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditQueBrightFormName),
                      {.ColumnParts = {}, .HasZoneLabel = true, .HasValueGrid = false})
{
    lblCurQueInfo = NewControl<QLabel>("lblCurQueInfo", this);
    lblCurQueInfoValue = NewControl<QLabel>("lblCurQueInfoValue", this);
    grpQue = NewControl<QGroupBox>("grpQue", this);
    strgrdQue = NewControl<TZanStringGrid>("strgrdQue", grpQue);
    chkSynRunTime = NewControl<QCheckBox>("chkSynRunTime", grpQue);
    grpQueBright = NewControl<QGroupBox>("grpQueBright", this);
    strgrdQueBright = NewControl<TZanStringGrid>("strgrdQueBright", grpQueBright);
    chkSynBright = NewControl<QCheckBox>("chkSynBright", grpQueBright);
    chkIsOutputQue = NewControl<QCheckBox>("chkIsOutputQue", grpQueBright);
    bitbtnEditChnsRemark = NewDialogButton("bitbtnEditChnsRemark", this);
    // The cells themselves cannot be edited; input goes through the controls that are laid over
    // them.
    for (TZanStringGrid* grid : {strgrdQue, strgrdQueBright}) {
        grid->SetEditing(false);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->SetColCount(4);
        grid->SetRowCount(2);
    }
    CreateCellEditors();
    pomnuCopyQue = new QMenu(this);
    pomnuCopyQue->setObjectName(QStringLiteral("pomnuCopyQue"));
    pomnuitemCopyQue = pomnuCopyQue->addAction(QString());
    pomnuitemCopyQue->setObjectName(QStringLiteral("pomnuitemCopyQue"));
    pomnuitemPasteQue = pomnuCopyQue->addAction(QString());
    pomnuitemPasteQue->setObjectName(QStringLiteral("pomnuitemPasteQue"));
    timTimeOutInEditQue = new QTimer(this);
    timTimeOutInEditQue->setObjectName(QStringLiteral("timTimeOutInEditQue"));
    timTimeOutInEditQue->setInterval(PreviewPaceMs);

    CreateFrame();
    LayOutForArea();   // again by the entry, for the area's captions
    pomnuitemPasteQue->setEnabled(false);
    HideCellEditors();
    ClearTmpEditQueBright();
    // Connected last, so the filling and layout above run no handler.
    ConnectHandlers();
}

void TfrmEditQueBright::CreateCellEditors()
{
    // The editors are children of the grid's viewport, so they share its coordinates and are
    // clipped at its edges.
    QWidget* scenes = strgrdQue->viewport();
    panQueRunTime = NewControl<QWidget>("panQueRunTime", scenes);
    spineditMinute = NewRunTimeSpin("spineditMinute", panQueRunTime);
    lblColon = NewControl<QLabel>("lblColon", panQueRunTime);
    spineditSecond = NewRunTimeSpin("spineditSecond", panQueRunTime);
    panRunTimeOfShowController = NewControl<QWidget>("panRunTimeOfShowController", scenes);
    spineditMinute1 = NewRunTimeSpin("spineditMinute1", panRunTimeOfShowController);
    lblColon1 = NewControl<QLabel>("lblColon1", panRunTimeOfShowController);
    spineditSecond1 = NewRunTimeSpin("spineditSecond1", panRunTimeOfShowController);
    lblDot = NewControl<QLabel>("lblDot", panRunTimeOfShowController);
    spinTenthSecond1 = NewRunTimeSpin("spinTenthSecond1", panRunTimeOfShowController);
    cboTimeDL = NewControl<QComboBox>("cboTimeDL", scenes);
    for (QLabel* label : {lblColon, lblColon1, lblDot}) {
        label->setAlignment(Qt::AlignCenter);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    lblColon->setText(QStringLiteral(":"));
    lblColon1->setText(QStringLiteral(":"));
    lblDot->setText(QStringLiteral("."));

    QWidget* channels = strgrdQueBright->viewport();
    panQueBright = NewControl<QWidget>("panQueBright", channels);
    editBright = NewControl<QLineEdit>("editBright", panQueBright);
    scrbarBright = NewControl<QScrollBar>("scrbarBright", panQueBright);
    scrbarBright->setOrientation(Qt::Horizontal);
    TakeOnlyDragsAndKeys(scrbarBright);
    cboRelayStatus = NewControl<QComboBox>("cboRelayStatus", channels);
    cboOnOff = NewControl<QComboBox>("cboOnOff", channels);
    cboCurtainStatus = NewControl<QComboBox>("cboCurtainStatus", channels);
}

// Reads CurDeviceArea, IsDevice512 and QueShowStyle, so the entry sets the device facts before
// calling it.
void TfrmEditQueBright::SetFormCaptions()
{
    const bool relay = CurDeviceArea == DeviceArea::Relay;
    setWindowTitle(relay ? GetLanguageText("frmEditQueBright", "01816") : GetLanguageText("frmEditQueBright", "01800"));
    chkSynBright->setText(relay ? GetLanguageText("frmEditQueBright", "01817")
                                : GetLanguageText("frmEditQueBright", "01805"));
    grpQueBright->setTitle(relay ? GetLanguageText("frmEditQueBright", "01818")
                                 : GetLanguageText("frmEditQueBright", "01808"));
    strgrdQue->SetCells(1, 0, GetLanguageText("frmEditQueBright", "01809"));
    strgrdQue->SetCells(2, 0, GetLanguageText("frmEditQueBright", "01810"));
    strgrdQue->SetCells(3, 0, CurDeviceArea == DeviceArea::DALI ? GetLanguageText("2006-10-26", "00013")
                                                        : GetLanguageText("frmEditQueBright", "01811"));
    strgrdQueBright->SetCells(1, 0, GetLanguageText("public", "99912"));
    strgrdQueBright->SetCells(2, 0, GetLanguageText("public", "99913"));
    // For raw values the caption is cut at its first bracket: one such as "Level (%)" becomes
    // "Level".
    QString level = relay ? GetLanguageText("frmEditQueBright", "01815") : GetLanguageText("frmEditQueBright", "01814");
    // Raw values of the 512-channel models carry no unit.
    if (IsDevice512 && QueShowStyle == 1 && level.contains(QLatin1Char('(')))
        level = level.left(level.indexOf(QLatin1Char('('))).trimmed();
    strgrdQueBright->SetCells(3, 0, level);
    pomnuitemCopyQue->setText(GetLanguageText("other", "00080"));
    pomnuitemPasteQue->setText(GetLanguageText("other", "00081"));
}

// ---- Entry ----------------------------------------------------------------------------------------------------

bool TfrmEditQueBright::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                               quint8 deviceID, const QString& zoneText, quint16 scene,
                                               quint16 firstScene, quint16 lastScene, const QString& dIndex)
{
    // Both select handlers return at once while this is set, so filling the grids and choosing the
    // row start no read and place no editor.
    IsLoading = true;
    try {
        WayOfGetData = way;
        CurDeviceArea = deviceArea;
        dIndex_ = dIndex.trimmed();
        CurDeviceType = GetDeviceTypeFrmModelOnQuery(PublicQuery1, subNetID, deviceID, model, true);
        // Type 0 means the type could not be told, and the channel count then comes from the model
        // text.
        ChnsCount = CurDeviceType != 0 ? GetMaxValueFrmDeviceType(CurDeviceType) : GetMaxValueFrmModel(model);
        // Needed before LayOutForArea, which takes it as the upper end of the level bar.
        CurMaxLevel = GetMaxLevel(deviceArea, CurDeviceType, QueShowStyle);
        IsDevice512 = DeviceTypeIs512(CurDeviceType);
        IsHotelDevice = DeviceTypeIsHotel(CurDeviceType);
        // The zone number is the part before the first dash: "3-Lobby" gives 3, and text without a
        // leading number gives 0.
        CurZoneNo = quint8(GetSubString(zoneText, 1, QStringLiteral("-")).trimmed().toUInt());
        CurQueNo = scene;
        FirstQueNo = firstScene;
        IsShowController = deviceArea == DeviceArea::ShowController;
        // The rows of a hotel device can mix numbers, switch states and curtain states, so one
        // value does not fit them all.
        chkSynBright->setVisible(!IsHotelDevice);

        SetFormCaptions();
        LayOutForArea();
        FillCombos();
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
        SetFormIcon(this, deviceArea);
        if (IsDatabaseWay())
            FillFromProject(lastScene);
        else
            FillFromEditor();
        // One cleared mark for each scene row, sized after the fill because that sets the row
        // count: 4 grid rows with the header give 3 marks.
        RowModified.assign(size_t(std::max(strgrdQue->RowCount() - 1, 0)), 0);
        IsLoading = false;
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditQueBright.ReceiveValueFrmSrcForm)"));
    }
    // After an error the marks must still match the grid as it was left, and IsLoading must end or
    // the select handlers would stay dead.
    RowModified.assign(size_t(std::max(strgrdQue->RowCount() - 1, 0)), 0);
    IsLoading = false;
    return false;
}

// Copies the scenes and levels shown on the open editor page instead of reading them again.
// Without such a page the grids stay as they are, and this counts as success.
bool TfrmEditQueBright::FillFromEditor()
{
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    if (!editor)
        return true;
    const auto copy = [](TZanStringGrid* grid, const QList<QStringList>& rows) {
        // Keeps at least one row below the header: an empty list gives 2 grid rows, five entries
        // give 6.
        grid->SetRowCount(std::max<int>(int(rows.size()), 1) + 1);
        for (int row = 1; row <= rows.size(); ++row)
            for (int col = NumberCol; col <= ValueCol; ++col)
                grid->SetCells(col, row, rows.at(row - 1).value(col - 1).trimmed());
    };
    copy(strgrdQue, editor->GridRows(TQueGrid::Scenes));
    copy(strgrdQueBright, editor->GridRows(TQueGrid::SceneLevels));
    curSceneRow_ = RowOfScene(CurQueNo);
    // Row 0 means the scene is not in the grid; no row is chosen then, and the label below falls
    // back to row 1.
    if (curSceneRow_ > 0)
        strgrdQue->SetRow(curSceneRow_);
    lblCurQueInfoValue->setText(strgrdQue->Cells(NumberCol, std::max(curSceneRow_, 1)));
    return UpdateToTmpTable();
}

// The scene grid has to be filled before RowOfScene can search it, and the levels have to be shown
// before UpdateToTmpTable takes them over.
bool TfrmEditQueBright::FillFromProject(quint16 lastScene)
{
    ShowQueFrmTblQue(lastScene);
    curSceneRow_ = RowOfScene(CurQueNo);
    if (curSceneRow_ > 0)
        strgrdQue->SetRow(curSceneRow_);
    const int row = std::max(curSceneRow_, 1);
    // Number and remark are joined with a dash, as in "5-Evening"; CurSceneText takes the number
    // back out.
    lblCurQueInfoValue->setText(strgrdQue->Cells(NumberCol, row) + QStringLiteral("-")
                                + strgrdQue->Cells(RemarkCol, row));
    ShowQueBrightFrmTblQueBright(CurQueNo);
    return UpdateToTmpTable();
}

// Sizes come from the current column widths, so the columns are laid out first. The entry runs it
// again because the range of the level bar depends on CurMaxLevel.
void TfrmEditQueBright::LayOutForArea()
{
    LayOutGridColumns(strgrdQue, {0.15, 0.40, 0.44});
    LayOutGridColumns(strgrdQueBright, {0.20, 0.35, 0.45});
    const int runWidth = strgrdQue->ColWidths(ValueCol);
    const int rowHeight = strgrdQue->verticalHeader()->defaultSectionSize();
    // m : s, each spin two fifths of the column; m : s . t, each a quarter.
    const int two5 = runWidth * 2 / 5;
    // With a column 101 wide, two5 is 40: minutes at 0 to 40, the colon 21 wide, seconds from 61.
    // The colon takes what the rounding leaves over.
    panQueRunTime->resize(runWidth, rowHeight);
    spineditMinute->setGeometry(0, 0, two5, rowHeight);
    lblColon->setGeometry(two5, 0, runWidth - 2 * two5, rowHeight);
    spineditSecond->setGeometry(runWidth - two5, 0, two5, rowHeight);
    // With a column 101 wide, a quarter is 25 and the gap 13: seconds start at 38, the dot at 63,
    // tenths at 76. The last spin is set from the right edge, so a leftover pixel falls in front
    // of it.
    const int quarter = runWidth / 4;
    const int gap = (runWidth - 3 * quarter) / 2;
    panRunTimeOfShowController->resize(runWidth, rowHeight);
    spineditMinute1->setGeometry(0, 0, quarter, rowHeight);
    lblColon1->setGeometry(quarter, 0, gap, rowHeight);
    spineditSecond1->setGeometry(quarter + gap, 0, quarter, rowHeight);
    lblDot->setGeometry(2 * quarter + gap, 0, gap, rowHeight);
    spinTenthSecond1->setGeometry(runWidth - quarter, 0, quarter, rowHeight);

    const int levelWidth = strgrdQueBright->ColWidths(ValueCol);
    const int levelHeight = strgrdQueBright->verticalHeader()->defaultSectionSize();
    const int editWidth = levelWidth * 3 / 10;
    panQueBright->resize(levelWidth, levelHeight);
    editBright->setGeometry(0, 0, editWidth, levelHeight);
    // A cell 100 wide gives the edit 30 and the bar 62 starting at 34, which leaves 4 free on
    // either side. The bar never gets narrower than 8.
    scrbarBright->setGeometry(editWidth + 4, 0, std::max(levelWidth - editWidth - 8, 8), levelHeight);
    scrbarBright->setRange(0, CurMaxLevel);
}

void TfrmEditQueBright::FillCombos()
{
    // Each list is cleared before it is filled, so a second entry does not double its items.
    cboRelayStatus->clear();
    cboRelayStatus->addItems(LanguageNotesOf(QStringLiteral("select %1 from defRelayStatus where RelayStatus<>50 "
                                                    "order by RelayStatus")));
    cboOnOff->clear();
    cboOnOff->addItems(LanguageNotesOf(QStringLiteral("select %1 from defOnOff order by ID")));
    cboCurtainStatus->clear();
    cboCurtainStatus->addItems(LanguageNotesOf(QStringLiteral("select %1 from defCurtainStatus order by ID")));
    // Emptied for every area but filled only for DALI, whose run times are chosen from a list and
    // not typed.
    cboTimeDL->clear();
    if (CurDeviceArea == DeviceArea::DALI)
        for (const QVariantList& row : ReadQueRows(QStringLiteral("select FadeTime from defFadeTime order by X"), {}))
            cboTimeDL->addItem(row.value(0).toString().trimmed());
}

// ---- Facts of the rows ----------------------------------------------------------------------------------------

std::optional<int> TfrmEditQueBright::ChannelOfRow(int row) const
{
    // Takes the part of the label before the first dash and gives no value when that is not a
    // number.
    return TextToInt(GetSubString(strgrdQueBright->Cells(NumberCol, row), 1, QStringLiteral("-")).trimmed());
}

// The relay area decides before the hotel check. A hotel row whose channel cannot be read is
// looked up as channel 0, and kinds other than switch and curtain are edited as numbers.
TfrmEditQueBright::TLevelKind TfrmEditQueBright::LevelKindOf(int row) const
{
    if (CurDeviceArea == DeviceArea::Relay)
        return TLevelKind::Relay;
    if (IsHotelDevice) {
        switch (HotelChannelKind(ChannelOfRow(row).value_or(0))) {
        case THotelChannelKind::Switch:
            return TLevelKind::OnOff;
        case THotelChannelKind::Curtain:
            return TLevelKind::Curtain;
        default:
            break;
        }
    }
    return TLevelKind::Number;
}

// The way back from CellOfStoredLevel: both must choose the same kind and the same percent rule,
// or a level would change by being shown and stored. A number cell that cannot be read gives no
// value, which callers can tell from level 0.
std::optional<int> TfrmEditQueBright::StoredLevelOf(int row, const QString& cell) const
{
    const QString text = cell.trimmed();
    switch (LevelKindOf(row)) {
    case TLevelKind::Relay:
        return RelayLevelOfStatus(GetRelayStatusFrmRelayNote(text));
    case TLevelKind::OnOff:
        return GetIDFrmNote(PublicQuery1, QStringLiteral("defOnOff"), text);
    case TLevelKind::Curtain:
        return GetIDFrmNote(PublicQuery1, QStringLiteral("defCurtainStatus"), text);
    case TLevelKind::Number:
        break;
    }
    const std::optional<int> level = TextToInt(text);
    if (!level)
        return std::nullopt;
    // Only the 512-channel models with QueShowStyle 0 show percent in the cell and need
    // converting; other cells hold the stored number itself.
    return IsDevice512 && QueShowStyle == 0 ? QueLevelOfPercent(*level) : *level;
}

QString TfrmEditQueBright::CellOfStoredLevel(int row, int level) const
{
    switch (LevelKindOf(row)) {
    case TLevelKind::Relay: {
        // Stays empty unless the query finds a note for the status.
        QString note;
        ReadFirstFieldQuietly(PublicQuery1,
                              QStringLiteral("select %1 from defRelayStatus where RelayStatus=?").arg(LanguageNoteColumn()),
                              LanguageNoteColumn(), {RelayLevelOfStatus(level)}, note);
        return note.trimmed();
    }
    case TLevelKind::OnOff:
        return GetNoteFrmID(PublicQuery1, QStringLiteral("defOnOff"), level);
    case TLevelKind::Curtain:
        return GetNoteFrmID(PublicQuery1, QStringLiteral("defCurtainStatus"), level);
    case TLevelKind::Number:
        break;
    }
    // Applies the same condition as StoredLevelOf, in the other direction.
    return QString::number(IsDevice512 && QueShowStyle == 0 ? QueLevelPercentOf(level) : level);
}

TQueTime TfrmEditQueBright::RunTimeOfRow(int row) const
{
    const QString cell = strgrdQue->Cells(ValueCol, row).trimmed();
    // For DALI the middle field carries the X value of the chosen fade time, not seconds; an empty
    // cell gives 0.
    if (CurDeviceArea == DeviceArea::DALI)
        return {0, cell.isEmpty() ? 0 : GetXFrmFadeTime(cell), 0};
    TQueTime time = QueTimeOfText(cell);
    // Only the show controller's editor has a spin for tenths, so they are dropped for the other
    // areas.
    if (!IsShowController)
        time.Tenth = 0;
    return time;
}

// Searches by the number in the cell instead of computing the row from FirstQueNo. The result 0 is
// the header row and stands for "not found", so callers test for it or fall back to row 1.
int TfrmEditQueBright::RowOfScene(quint16 scene) const
{
    // The rows are the scenes of the range in order; the project may lack some of them.
    for (int row = 1; row < strgrdQue->RowCount(); ++row)
        if (TextToInt(strgrdQue->Cells(NumberCol, row).trimmed()) == int(scene))
            return row;
    return 0;
}

// The label holds "5" or "5-Evening" depending on who filled it; both give "5".
QString TfrmEditQueBright::CurSceneText() const
{
    return GetSubString(lblCurQueInfoValue->text(), 1, QStringLiteral("-")).trimmed();
}

// The key under which this dialog's rows stand in the scratch table. For a module it is the
// header's working index; for the project it is the index handed to the entry, and the device is
// looked up only if that was empty.
QString TfrmEditQueBright::ScratchDIndex() const
{
    if (!IsDatabaseWay())
        return HeaderWorkingDIndex();
    if (!dIndex_.isEmpty())
        return dIndex_;
    QString stored;
    GetDIndexFrmSubNetIDAndDeviceID(HeaderSubNetID(), HeaderDeviceID(), stored);
    return stored.trimmed();
}

// The button rule is applied after the marking, so that it sees the new mark.
void TfrmEditQueBright::MarkScene(quint16 scene)
{
    MarkRow(RowOfScene(scene));
    ApplySaveButtonRule();
}

bool TfrmEditQueBright::IsCurSceneMarked() const
{
    return IsRowModified(RowOfScene(CurQueNo));
}

// ---- Choosing a scene and a channel ---------------------------------------------------------------------------

void TfrmEditQueBright::strgrdQueSelectCell(int row)
{
    if (IsLoading)
        return;
    // The level and the run time being edited belong to the scene shown so far.
    CommitCellEdits();
    // Cleared only after the commit, so that the pending edits still go to the old rows.
    curChannelRow_ = 0;
    curSceneRow_ = 0;
    // A read of the scene waits for the module; the grid takes no other choice meanwhile. Disabling it hands its
    // focus on, which it gets back afterwards.
    const bool hadFocus = strgrdQue->hasFocus();
    strgrdQue->setEnabled(false);
    try {
        const TWaitCursor hourglass;
        HideCellEditors();
        if (row >= 1 && row < strgrdQue->RowCount()) {
            curSceneRow_ = row;
            lblCurQueInfoValue->setText(strgrdQue->Cells(NumberCol, row));
            // A row with an empty run time is not loaded: its number appears in the label, but
            // CurQueNo and the levels stay with the earlier scene.
            if (!strgrdQue->Cells(ValueCol, row).trimmed().isEmpty()) {
                CurQueNo = quint16(strgrdQue->Cells(NumberCol, row).trimmed().toUInt());
                ShowLevelsOfScene(CurQueNo);
                PlaceRunTimeEditor(row);
                // The preview follows the choice only when working on a module, and only with the
                // output box checked. It comes after CurQueNo and the levels have been set.
                if (!IsDatabaseWay() && chkIsOutputQue->isChecked())
                    PreviewCurQue();
            }
        }
    } catch (...) {
    }
    // Also reached after an exception, which is swallowed above, so the grid does not stay
    // disabled.
    strgrdQue->setEnabled(true);
    if (hadFocus)
        strgrdQue->setFocus();
}

// Tries the scratch table first, so edits not yet saved win over stored levels when a scene is
// chosen again. Only when it has no rows for the scene are the levels taken from the project, from
// tmpQueBright or, last, from the module itself.
bool TfrmEditQueBright::ShowLevelsOfScene(quint16 scene)
{
    const QString dIndex = ScratchDIndex();
    if (IsDatabaseWay()) {
        if (ShowQueBrightFrmTmpEdit(dIndex))
            return true;
        // The scratch table is filled from the grid, so this happens only if the grid was filled.
        return ShowQueBrightFrmTblQueBright(scene) && UpdateQueBrightToDB();
    }
    if (!dIndex.isEmpty()) {
        if (ShowQueBrightFrmTmpEdit(dIndex))
            return true;
        // Levels found in tmpQueBright spare a read from the module; they are copied to the
        // scratch table so that the next choice finds them there.
        if (ShowQueBrightFrmTmpEdit(dIndex, QStringLiteral("tmpQueBright")))
            return UpdateToTmpTable();
    }
    if (!ReadQueOfZone(CurZoneNo, scene, HeaderSubNetID(), HeaderDeviceID(), LevelReadContext, IsShowController,
                       ChnsCount))
        return false;
    SettleSceneLevels();
    // The index is asked for again, since the one taken before the read may have been empty.
    return ShowQueBrightFrmTmpEdit(HeaderWorkingDIndex());
}

// Places one of three editors: minutes, seconds and tenths for the show controller, the fade time
// list for DALI, minutes and seconds otherwise. The signals are blocked while the values are set,
// so opening an editor does not count as an edit.
void TfrmEditQueBright::PlaceRunTimeEditor(int row)
{
    const QString cell = strgrdQue->Cells(ValueCol, row).trimmed();
    const TQueTime time = QueTimeOfText(cell);
    if (IsShowController) {
        const QSignalBlocker m(spineditMinute1), s(spineditSecond1), t(spinTenthSecond1);
        spineditMinute1->setValue(time.Minute);
        spineditSecond1->setValue(time.Second);
        spinTenthSecond1->setValue(time.Tenth);
        PlaceOverCell(panRunTimeOfShowController, strgrdQue, ValueCol, row, 0);
        panRunTimeOfShowController->show();
    } else if (CurDeviceArea == DeviceArea::DALI) {
        const QSignalBlocker b(cboTimeDL);
        cboTimeDL->setCurrentIndex(GetItemIndexIncbo(cboTimeDL, cell, true, 1));
        PlaceOverCell(cboTimeDL, strgrdQue, ValueCol, row, 0);
        cboTimeDL->show();
    } else {
        const QSignalBlocker m(spineditMinute), s(spineditSecond);
        spineditMinute->setValue(time.Minute);
        spineditSecond->setValue(time.Second);
        PlaceOverCell(panQueRunTime, strgrdQue, ValueCol, row, 0);
        panQueRunTime->show();
    }
}

void TfrmEditQueBright::strgrdQueBrightSelectCell(int row)
{
    if (IsLoading)
        return;
    try {
        // What the level editor holds goes to the channel it stands over before it moves: a choice never takes
        // it to another channel.
        CommitLevelEdit();
        curChannelRow_ = 0;
        panQueRunTime->hide();
        IsSelectingChns = true;
        const std::optional<int> scene = TextToInt(CurSceneText());
        // The scene number is read from the label. A number that is missing or outside 0 to
        // GetMaxQueNum gets no level editor.
        if (!scene || *scene < 0 || *scene > GetMaxQueNum(CurDeviceArea, CurDeviceType, ChnsCount)) {
            strgrdQueBright->setToolTip(QString());
        } else if (*scene != 0 && row >= 1 && row < strgrdQueBright->RowCount()) {
            // Not reached for scene 0, whose levels are shown but get no editor here, nor for the
            // header row.
            PlaceLevelEditor(row);
        }
    } catch (...) {
    }
    // Both flags are cleared outside the try, because an exception in PlaceLevelEditor can leave
    // IsPlacingEditor set.
    IsSelectingChns = false;
    IsPlacingEditor = false;
}

void TfrmEditQueBright::PlaceLevelEditor(int row)
{
    // Hidden while it belongs to no row: hiding a focused editor runs its exit, which then writes nothing.
    for (QWidget* editor : std::initializer_list<QWidget*>{panQueBright, cboRelayStatus, cboOnOff, cboCurtainStatus})
        editor->hide();
    const QString cell = strgrdQueBright->Cells(ValueCol, row).trimmed();
    QComboBox* combo = nullptr;
    switch (LevelKindOf(row)) {
    case TLevelKind::Relay:
        combo = cboRelayStatus;
        break;
    case TLevelKind::OnOff:
        combo = cboOnOff;
        break;
    case TLevelKind::Curtain:
        combo = cboCurtainStatus;
        break;
    case TLevelKind::Number:
        break;
    }
    if (combo) {
        // Choosing the item that matches the cell must not run the handler for a user's choice.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(GetItemIndexIncboCtrl(combo, cell, true, 1));
        PlaceOverCell(combo, strgrdQueBright, ValueCol, row, 0);
        combo->show();
        curChannelRow_ = row;
        return;
    }
    // A number cell without text has no level to edit, so curChannelRow_ stays 0. The lists above
    // are placed over an empty cell as well.
    if (cell.isEmpty())
        return;
    // The editor opens at the stored level: placing it writes nothing into any cell.
    IsPlacingEditor = true;
    {
        const QSignalBlocker quietEdit(editBright);
        // Edit and bar are both silenced, since either one's handler would otherwise react to the
        // value set here.
        const QSignalBlocker quietBar(scrbarBright);
        scrbarBright->setValue(TextToInt(cell).value_or(0));
        editBright->setText(cell);
    }
    PlaceOverCell(panQueBright, strgrdQueBright, ValueCol, row, 0);
    panQueBright->show();
    IsPlacingEditor = false;
    // Set only once the editor shows this row's level, so nothing left over from the former row
    // can be written to it.
    curChannelRow_ = row;
    editBright->setFocus();
    editBright->selectAll();
}

// Stores nothing. Callers that want to keep an open edit commit it first, as FormClick and
// strgrdQueSelectCell do.
void TfrmEditQueBright::HideCellEditors()
{
    for (QWidget* editor : std::initializer_list<QWidget*>{panQueRunTime, panRunTimeOfShowController, cboTimeDL,
                                                           panQueBright, cboRelayStatus, cboOnOff, cboCurtainStatus})
        editor->hide();
}

void TfrmEditQueBright::FormClick()
{
    // The commit has to come first, while the editors still stand over their rows.
    CommitCellEdits();
    HideCellEditors();
}

// A press on a free part of the dialog ends the open edit; presses that a child control accepts do
// not arrive here.
void TfrmEditQueBright::mousePressEvent(QMouseEvent* event)
{
    FormClick();
    TZanDialogFrame::mousePressEvent(event);
}

// ---- The channel remark dialog --------------------------------------------------------------------------------

QList<QStringList> TfrmEditQueBright::ChannelRows() const
{
    // The header is left out, so entry 0 is grid row 1. SetChannelRemarks expects its list in the
    // same order.
    QList<QStringList> rows;
    for (int row = 1; row < strgrdQueBright->RowCount(); ++row) {
        QStringList cells;
        for (int col = NumberCol; col <= ValueCol; ++col)
            cells << strgrdQueBright->Cells(col, row);
        rows << cells;
    }
    return rows;
}

// Stops at the shorter of grid and list: surplus remarks are ignored and rows without one keep
// theirs. Only the grid changes.
void TfrmEditQueBright::SetChannelRemarks(const QStringList& remarks)
{
    for (int row = 1; row < strgrdQueBright->RowCount() && row <= remarks.size(); ++row)
        strgrdQueBright->SetCells(RemarkCol, row, remarks.at(row - 1));
}

void TfrmEditQueBright::bitbtnEditChnsRemarkClick()
{
    try {
        // With no row chosen, or the header, the dialog opens for the first channel.
        const int row = std::max(strgrdQueBright->Row(), 1);
        // Joined as number, dash and remark, the same form as the scene label.
        const QString channelText = strgrdQueBright->Cells(NumberCol, row) + QStringLiteral("-")
                                    + strgrdQueBright->Cells(RemarkCol, row);
        RunFamilyDialog<IEditChnsRemarkEntry>(EditChnsRemarkFormName, this, [&](IEditChnsRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(WayOfGetData, CurDeviceArea, HeaderModel(), HeaderSubNetID(),
                                                 HeaderDeviceID(), channelText, lblCurZoneValue->text(), ChnsCount,
                                                 QString(), 1, quint8(row));
        });
    } catch (...) {
    }
}

void RegisterEditQueBrightDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditQueBrightFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditQueBright(owner); });
}
