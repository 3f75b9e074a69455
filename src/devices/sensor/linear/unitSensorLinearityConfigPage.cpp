/*
 * Shows one linear sensor device's blocks and control targets, and opens the dialogs that change
 * them. Choosing a device runs a fixed sequence: sensor type, maximum level, blocks, then the
 * objects of the current block. Each step asks the device only for what the working tables do not
 * yet mark as read, and the grids are filled from those tables. The sensor type found first is
 * part of the key of the block and object queries, so the order matters. While a read runs the
 * page is disabled and the host counts as busy, which makes the grids ignore row changes.
 */
#include "devices/sensor/linear/unitSensorLinearityConfigPage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/linear/zanSensorLinearityDialogs.h"
#include "devices/sensor/linear/zanSensorLinearityRows.h"
#include "devices/sensor/linear/zanSensorLinearityState.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"
#include "familylinks/zanRemoteSensorLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The context of the block reads of the reading sequence; the sensor type and maximum level are read with 0.
constexpr quint16 BlockContext = 253;
// Also used for reading the objects of a block.
constexpr quint16 PlainContext = 0;
// Column 0 carries no data in either grid: the block grid fills columns 1 and 2, the object grid
// columns 1 to 7.
constexpr int BlockCols = 3;
constexpr int ObjectCols = 8;
constexpr int RangeFieldChars = 3;
const QString FirstRangeText = QStringLiteral("1");

// Returns the first column of the first row. A failed statement, no row and a null value all come
// back as the same empty string, so a caller cannot tell them apart.
QString ValueOf(const QString& sql, const TSqlParams& params)
{
    TCachedQuery query;
    if (!RunStatement(query, sql, params) || !query.next())
        return QString();
    return query.value(0).toString();
}

// An empty result means the sensor type still has to be read from the device. The null test makes
// a row that exists without a type count as not read.
QString SensorTypeOf(const QString& dIndex)
{
    return ValueOf(QStringLiteral("select SensorType from tmpSensorTypeInfo where DIndex=? and SensorType is not null"),
                   {dIndex.toInt()});
}

// A row choice of the user: a click, or the keyboard moving the current cell; ignored while the window waits and
// while the grid is being filled.
void ConnectRowChoice(QObject* context, const ISensorsHEditorHost& host, TZanStringGrid* grid,
                      const std::function<void(int row)>& choose)
{
    // The click signal also comes for the row that is already current, so clicking it again
    // repeats the choice. The handler holds its own copy of choose but only a reference to the
    // host, which must therefore outlive the connection. GridRow turns the widget's row into the
    // numbering of Cells, where row 0 holds the captions.
    QObject::connect(grid, &QTableWidget::cellClicked, context, [&host, grid, choose](int row, int) {
        if (!host.IsBusy())
            choose(grid->GridRow(row));
    });
    QObject::connect(grid, &QTableWidget::currentCellChanged, context,
                     [&host, grid, choose](int row, int, int previousRow, int) {
                         // A mouse press moves the current cell too; the button test leaves that
                         // case to cellClicked, so one click does not read twice. The focus test
                         // skips moves made by code while another control has the focus, and the
                         // comparison of rows skips moves sideways within a row.
                         if (!host.IsBusy() && row >= 0 && row != previousRow && grid->hasFocus()
                             && QApplication::mouseButtons() == Qt::NoButton)
                             choose(grid->GridRow(row));
                     });
}

} // namespace

// Builds and wires the controls without reading anything; the caption texts come later through
// SetCaptions. The host is kept by reference and is used by nearly every handler.
TSensorLinearityConfigPage::TSensorLinearityConfigPage(ISensorLinearityHost& host, QTabWidget* pages) : host_(host)
{
    AddSensorsHPage(pages, this, "tabsheetConfig");
    grpSelDeviceInSetup = NewControl<QGroupBox>("grpSelDeviceInSetup", this);
    cboDeviceInSetup = NewControl<QComboBox>("cboDeviceInSetup", grpSelDeviceInSetup);
    grpBlockInfo = NewControl<QGroupBox>("grpBlockInfo", this);
    strgrdBlock = NewControl<TZanStringGrid>("strgrdBlock", grpBlockInfo);
    lblCurBlock = NewControl<QLabel>("lblCurBlock", grpBlockInfo);
    lblCurBlockValue = NewControl<QLabel>("lblCurBlockValue", grpBlockInfo);
    btnEditLevel = NewControl<QPushButton>("btnEditLevel", grpBlockInfo);
    btnEditMaxLevel = NewControl<QPushButton>("btnEditMaxLevel", grpBlockInfo);
    btnEditChangeValue = NewControl<QPushButton>("btnEditChangeValue", grpBlockInfo);
    btnSetJumpinessValue = NewControl<QPushButton>("btnSetJumpinessValue", grpBlockInfo);
    grpObjectInfo = NewControl<QGroupBox>("grpObjectInfo", this);
    lblInputObjectIDFrm = NewControl<QLabel>("lblInputObjectIDFrm", grpObjectInfo);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", grpObjectInfo);
    lblInputObjectIDTo = NewControl<QLabel>("lblInputObjectIDTo", grpObjectInfo);
    editToObject = NewControl<QLineEdit>("editToObject", grpObjectInfo);
    ReadsLeaveAlone({editFrmObject, editToObject});   // the range the page reads
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpObjectInfo);
    strgrdObject = NewControl<TZanStringGrid>("strgrdObject", grpObjectInfo);
    lblCurObject = NewControl<QLabel>("lblCurObject", grpObjectInfo);
    lblCurObjectValue = NewControl<QLabel>("lblCurObjectValue", grpObjectInfo);
    btnEditObject = NewControl<QPushButton>("btnEditObject", grpObjectInfo);
    btnClose = NewControl<QPushButton>("btnClose", this);

    for (TZanStringGrid* grid : {strgrdBlock, strgrdObject}) {
        grid->SetEditing(false);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    strgrdBlock->SetColCount(BlockCols);
    // One row for each block plus the caption row, so grid row n stands for block number n.
    strgrdBlock->SetRowCount(LinearBlockCount + 1);
    strgrdObject->SetColCount(ObjectCols);
    // The caption row and one blank row. That blank row is how btnEditObjectClick recognises that
    // no objects are shown.
    strgrdObject->SetRowCount(2);
    for (QLineEdit* edit : {editFrmObject, editToObject}) {
        edit->setMaxLength(RangeFieldChars);
        edit->setText(FirstRangeText);
    }

    pomnuRefreshInConfig = NewControl<QMenu>("pomnuRefreshInConfig", this);
    pomnuitemRefreshInConfig = pomnuRefreshInConfig->addAction(QString());
    pomnuitemRefreshInConfig->setObjectName(QStringLiteral("pomnuitemRefreshInConfig"));
    PopUpOnRightClick(this, pomnuRefreshInConfig);
    // A refresh in the middle of a read would clear the page and the stored values that the read
    // is just filling, so it is dropped while the host is busy.
    connect(pomnuitemRefreshInConfig, &QAction::triggered, this, [this] {
        if (!host_.IsBusy())
            pomnuitemRefreshInConfigClick();
    });

    // The activated signal comes only from a choice of the user, also when the same entry is
    // picked again. Filling the list from code therefore starts no read.
    connect(cboDeviceInSetup, &QComboBox::activated, this, [this] { cboDeviceInSetupClick(); });
    ConnectRowChoice(this, host_, strgrdBlock, [this](int row) { strgrdBlockSelectCell(row); });
    ConnectRowChoice(this, host_, strgrdObject, [this](int row) { strgrdObjectSelectCell(row); });
    // The double click reaches the editor without passing btnEditObject, so the button being
    // disabled does not stop it; btnEditObjectClick tests the modify right itself.
    connect(strgrdObject, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!host_.IsBusy())
            btnEditObjectClick();
    });
    // textEdited is sent for typing but not for setText, so the correction made in CheckRangeField
    // does not call these handlers again.
    connect(editFrmObject, &QLineEdit::textEdited, this, [this] { editFrmObjectChange(); });
    connect(editToObject, &QLineEdit::textEdited, this, [this] { editToObjectChange(); });
    connect(editFrmObject, &QLineEdit::returnPressed, this, [this] { editFrmObjectKeyPress(); });
    connect(editToObject, &QLineEdit::returnPressed, this, [this] { editToObjectKeyPress(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(btnEditObject, &QPushButton::clicked, this, [this] { btnEditObjectClick(); });
    connect(btnEditLevel, &QPushButton::clicked, this, [this] { btnEditLevelClick(); });
    connect(btnEditMaxLevel, &QPushButton::clicked, this, [this] { btnEditMaxLevelClick(); });
    connect(btnEditChangeValue, &QPushButton::clicked, this, [this] { btnEditChangeValueClick(); });
    connect(btnSetJumpinessValue, &QPushButton::clicked, this, [this] { btnSetJumpinessValueClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void TSensorLinearityConfigPage::SetCaptions()
{
    strgrdBlock->SetCells(1, 0, GetLanguageText("frmSensorLinearity", "03403"));
    strgrdBlock->SetCells(2, 0, GetLanguageText("frmSensorLinearity", "03404"));
    // The list must hold at least seven titles, as it is indexed without a check: column 1 takes
    // title 0 and column 7 takes title 6.
    const QStringList objectHeads = TargetGridTitles();
    for (int col = 1; col < ObjectCols; ++col)
        strgrdObject->SetCells(col, 0, objectHeads[col - 1]);
    pomnuitemRefreshInConfig->setText(GetLanguageText("public", "99830"));
}

void TSensorLinearityConfigPage::LayOutGrids()
{
    // The object grid's parts leave each caption whole.
    LayOutGridColumns(strgrdBlock, {0.3, 0.7});
    // One share for each column from column 1 on; the seven add up to 1, as do the two of the
    // block grid. A new column needs its own share and the others reduced.
    LayOutGridColumns(strgrdObject, {0.12, 0.12, 0.12, 0.155, 0.16, 0.16, 0.165});
    WidenColumnsToCaptions(strgrdBlock);
    WidenColumnsToCaptions(strgrdObject);
}

// Cutting the grid back to one row first drops the rest of a longer list, so no object of the
// previous block stays visible.
void TSensorLinearityConfigPage::ClearObjectGrid()
{
    strgrdObject->SetRowCount(2);
    ClearGridCells(strgrdObject);
    lblCurObjectValue->clear();
}

// Empties only what is shown. The working tables keep their values, so choosing the device again
// fills the page without asking for what is already marked as read.
void TSensorLinearityConfigPage::ClearPage()
{
    ClearGridCells(strgrdBlock);
    ClearObjectGrid();
    lblCurBlockValue->clear();
}

void TSensorLinearityConfigPage::SetEnabled(bool on)
{
    // Two levels: the controls for looking follow the flag alone, while the buttons that change
    // something also need the modify right.
    const bool modify = on && CanModify();
    for (QWidget* control : {static_cast<QWidget*>(cboDeviceInSetup), static_cast<QWidget*>(grpBlockInfo),
                             static_cast<QWidget*>(grpObjectInfo), static_cast<QWidget*>(btnClose)})
        control->setEnabled(on);
    // Enabling a group box does not enable a child that was disabled on its own, so these buttons
    // need their own call each time the page is switched on or off.
    for (QPushButton* button : {btnEditLevel, btnEditObject, btnEditMaxLevel, btnEditChangeValue})
        button->setEnabled(modify);
    // No device chosen yet (the window just built): no type to look up.
    btnSetJumpinessValue->setEnabled(modify && CurLinearDeviceType != 0 &&
                                     DeviceTypeIsHasSensorJumpValue(CurLinearDeviceType));
}

// Not a silent test: it shows a message when the entry is blank. It does not check that the text
// can be parsed; callers do that through the Valid flag or an empty index.
bool TSensorLinearityConfigPage::IsDeviceChosen() const
{
    if (!cboDeviceInSetup->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("public", "99839"), host_.Window()->windowTitle());
    return false;
}

QString TSensorLinearityConfigPage::ChosenDIndex() const
{
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInSetup->currentText());
    // Stays empty when the entry cannot be parsed, and the callers take an empty index as having
    // no device to work on.
    QString dIndex;
    if (device.Valid)
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device.SubNetID), QString::number(device.DeviceID),
                                           QString(), dIndex);
    return dIndex;
}

// ---- The reading sequence -----------------------------------------------------------------------------------------

void TSensorLinearityConfigPage::cboDeviceInSetupClick()
{
    if (!IsDeviceChosen())
        return;
    const TWaitCursor hourglass;
    ClearPage();
    // The page is locked before the first request. The failures thrown below are caught in this
    // method, so they still reach the last line, which unlocks it.
    host_.SetPageEnabled(TLinearPage::Config, false);
    try {
        // Lives only inside the try block, so the busy state ends on a throw as well as on
        // success. ReadBlockObjects takes a second guard inside this one, which works because the
        // host counts the depth.
        const TSensorsHBusy busy(host_);
        const QString text = cboDeviceInSetup->currentText().trimmed();
        TSensorsHDevice device;
        // The host must take the device before DevType is asked below and before
        // ReadMissingBlocks, which sends its requests to the host's address.
        if (!host_.TakeDevice(text))
            throw std::runtime_error("no device");
        device = ParseSensorsHDevice(text);
        const QString dIndex = ChosenDIndex();
        if (dIndex.isEmpty())
            throw std::runtime_error("no working row");
        // The shared values change only once the device is taken and its working row is found; a
        // failure before this point leaves the earlier ones in place.
        CurLinearSensorDevice = text;
        CurLinearDeviceType = host_.DevType();
        host_.Window()->setWindowTitle(GetDescribeFrmDeviceType(CurLinearDeviceType));
        // Types with eight objects need no range, so the range fields are hidden and the current
        // object label is shown instead. The choice is kept in IsLinearObjectRange for
        // strgrdBlockSelectCell.
        const bool range = !HasEightLinearObjects(CurLinearDeviceType);
        IsLinearObjectRange = range ? 1 : 0;
        for (QWidget* control : {static_cast<QWidget*>(lblInputObjectIDFrm), static_cast<QWidget*>(editFrmObject),
                                 static_cast<QWidget*>(lblInputObjectIDTo), static_cast<QWidget*>(editToObject),
                                 static_cast<QWidget*>(bitbtnEnter)})
            control->setVisible(range);
        lblCurObject->setVisible(!range);
        lblCurObjectValue->setVisible(!range);

        QString sensorType = SensorTypeOf(dIndex);
        if (sensorType.isEmpty()) {
            // A successful call alone is not enough: the type is looked up again in the working
            // table, and if it is still missing there the sequence ends.
            if (!ReadSensorBlockInfo(device.SubNetID, device.DeviceID, 0, PlainContext, true))
                throw std::runtime_error("sensor type");
            sensorType = SensorTypeOf(dIndex);
            if (sensorType.isEmpty())
                throw std::runtime_error("sensor type");
        }
        CurLinearSensorType = quint8(sensorType.toUInt());
        // The device is asked only when no row is marked as updated. With the mark at 1 the second
        // condition is not evaluated and no request goes out; without it, only a failed read ends
        // the sequence.
        if (!IsExsitData(QStringLiteral("select MaxLevel from tmpDevice where DIndex=? and IsHadUpdatedMaxLevel=1"),
                         {dIndex.toInt()})
            && !ReadSensorMaxLevel(device.SubNetID, device.DeviceID, PlainContext))
            throw std::runtime_error("maximum level");
        if (!ReadMissingBlocks(dIndex, CurLinearSensorType))
            throw std::runtime_error("blocks");
        ShowBlockGrid(dIndex, CurLinearSensorType);
        // The current row can be the caption row or none at all. Moving to row 1 gives the object
        // read below a real block, and the busy guard keeps this move from being taken as a user's
        // choice.
        if (strgrdBlock->Row() < 1)
            strgrdBlock->SetRow(1);
        lblCurBlockValue->setText(strgrdBlock->Cells(1, strgrdBlock->Row()));
        // With an invalid range the blocks stay on show and only the objects are left out.
        if (!range || LinearObjectRange(editFrmObject->text(), editToObject->text()))
            ReadBlockObjects(strgrdBlock->Row());
    } catch (...) {
        // The read that failed has said why; what was shown so far stays.
    }
    host_.SetPageEnabled(TLinearPage::Config, true);
}

// Stops at the first block that fails. Blocks already marked are skipped, so with blocks 0 and 1
// marked the first request is for block 2. The host must already hold the device that dIndex
// belongs to, because the address comes from the host and not from the index.
bool TSensorLinearityConfigPage::ReadMissingBlocks(const QString& dIndex, quint8 sensorType)
{
    for (int block = 0; block < LinearBlockCount; ++block) {
        if (IsExsitData(QStringLiteral("select DIndex from tmpSensorBlockInfo where DIndex=? and SensorType=? and"
                                       " BlockID=? and IsHadUpdatedLevel=1"),
                        {dIndex.toInt(), sensorType, block}))
            continue;
        if (!ReadSensorBlockInfo(host_.DevSubNetID(), host_.DevDeviceID(), quint8(block), BlockContext, true))
            return false;
    }
    return true;
}

// Works from the tables alone and sends no request. Without a maximum level marked as updated it
// returns at once and leaves the grid as it was.
void TSensorLinearityConfigPage::ShowBlockGrid(const QString& dIndex, quint8 sensorType)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select MaxLevel from tmpDevice where DIndex=? and IsHadUpdatedMaxLevel=1"),
                      {dIndex.toInt()})
        || !query.next())
        return;
    const quint16 maxLevel = quint16(query.value(0).toUInt());
    std::array<quint16, LinearBlockCount> starts{};
    if (RunStatement(query,
                     QStringLiteral("select LevelStart from tmpSensorBlockInfo where DIndex=? and SensorType=? order by"
                                    " BlockID"),
                     {dIndex.toInt(), sensorType})) {
        // Values are placed by their order in the result, not by BlockID, so the table must hold a
        // row for each block. With only blocks 0 and 2 present, block 2 would land in slot 1.
        // ReadMissingBlocks therefore runs before this method.
        for (std::size_t slot = 0; slot < starts.size() && query.next(); ++slot)
            starts[slot] = quint16(query.value(0).toUInt());
    }
    const QStringList ranges = LinearBlockRanges(starts, maxLevel);
    strgrdBlock->SetRowCount(LinearBlockCount + 1);
    for (int row = 1; row <= LinearBlockCount; ++row) {
        // The grid counts blocks from 1 and the tables from 0: row 1 shows BlockID 0.
        strgrdBlock->SetCells(1, row, QString::number(row));
        strgrdBlock->SetCells(2, row, ranges[row - 1]);
    }
}

// Changes only the shown text. Because row 0 is the caption row, row LinearBlockCount is the last
// block.
void TSensorLinearityConfigPage::SetLastBlockRange(const QString& range)
{
    strgrdBlock->SetCells(2, LinearBlockCount, range);
}

// ---- Blocks and objects -----------------------------------------------------------------------------------------

void TSensorLinearityConfigPage::strgrdBlockSelectCell(int row)
{
    const TWaitCursor hourglass;
    host_.SetPageEnabled(TLinearPage::Config, false);
    try {
        // The label and the cleared grid come before the range test, so that with an invalid range
        // the page shows the new block without objects and not the objects of the previous one.
        lblCurBlockValue->setText(strgrdBlock->Cells(1, row));
        ClearObjectGrid();
        // For a type without a range the hidden fields are not looked at, whatever text they hold.
        if (IsLinearObjectRange == 0 || LinearObjectRange(editFrmObject->text(), editToObject->text()))
            ReadBlockObjects(row);
    } catch (...) {
        // The read that failed has said why.
    }
    host_.SetPageEnabled(TLinearPage::Config, true);
}

// Reads the objects of the block in the given row that are not yet marked as updated, then shows
// the whole range. Failures of the read are caught here and not reported to the caller, and the
// page is enabled again at the end in either case.
void TSensorLinearityConfigPage::ReadBlockObjects(int row)
{
    host_.SetPageEnabled(TLinearPage::Config, false);
    ClearObjectGrid();
    try {
        const TSensorsHBusy busy(host_);
        const QString text = cboDeviceInSetup->currentText().trimmed();
        const TSensorsHDevice device = ParseSensorsHDevice(text);
        const QString dIndex = ChosenDIndex();
        if (text.isEmpty() || !device.Valid || dIndex.isEmpty())
            throw std::runtime_error("no device");
        const quint16 type = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
        const QString blockText = strgrdBlock->Cells(1, row).trimmed();
        lblCurBlockValue->setText(blockText);
        // A blank cell means the blocks have not been shown yet, so there is nothing to read.
        if (blockText.isEmpty() || !IsNumeric(blockText, true, 1, LinearBlockCount, true))
            throw std::runtime_error("no block");
        // From the shown number to the stored one: "3" becomes block 2.
        const int block = blockText.toInt() - 1;
        const auto range = LinearObjectsToRead(type, editFrmObject->text(), editToObject->text());
        if (!range)
            throw std::runtime_error("no range");
        // Both ends of the range are included. The grid is filled only after the loop, so a
        // failure at one object shows none of them, but those already marked as updated are
        // skipped on the next try.
        for (int object = range->first; object <= range->second; ++object) {
            if (IsExsitData(QStringLiteral("select DIndex from tmpSensorObjectInfo where DIndex=? and SensorType=? and"
                                           " BlockID=? and ObjectID=? and IsHadUpdated=1"),
                            {dIndex.toInt(), CurLinearSensorType, block, object}))
                continue;
            if (!ReadRemoteSensorTarget(device.SubNetID, device.DeviceID, type, CurLinearSensorType, quint8(block),
                                        quint8(object), PlainContext))
                throw std::runtime_error("object");
        }
        ShowObjectGrid(dIndex, CurLinearSensorType, block, range->first, range->second);
        lblCurObjectValue->setText(strgrdObject->Cells(1, std::max(1, strgrdObject->Row())));
    } catch (...) {
        // The read that failed has said why; the grid stays cleared.
    }
    host_.SetPageEnabled(TLinearPage::Config, true);
}

// Can show fewer rows than the range has objects: the inner join drops an object whose Kind has no
// entry in defGroupMemberType.
void TSensorLinearityConfigPage::ShowObjectGrid(const QString& dIndex, quint8 sensorType, int block, int first,
                                                int last)
{
    TCachedQuery query;
    // The name of the note column depends on the language and is put in as text, because a bound
    // parameter can stand for a value but not for a column name.
    const QString sql =
        QStringLiteral("select tmpSensorObjectInfo.ObjectID, tmpSensorObjectInfo.SubNetID, tmpSensorObjectInfo.DeviceID,"
                       " tmpSensorObjectInfo.Kind, tmpSensorObjectInfo.FirstParameter,"
                       " tmpSensorObjectInfo.SecondParameter, tmpSensorObjectInfo.RunTimeMinute,"
                       " tmpSensorObjectInfo.RunTimeSecond, defGroupMemberType.%1 as TypeNote"
                       " from tmpSensorObjectInfo inner join defGroupMemberType on"
                       " tmpSensorObjectInfo.Kind=defGroupMemberType.ID where DIndex=? and SensorType=? and BlockID=?"
                       " and IsHadUpdated=1 and ObjectID>=? and ObjectID<=? order by ObjectID")
            .arg(LanguageNoteColumn());
    QList<QStringList> rows;
    if (RunStatement(query, sql, {dIndex.toInt(), sensorType, block, first, last})) {
        while (query.next()) {
            // The values are fetched by position, so this list and the select list must change
            // together. The note is selected last and is therefore value 8, although it is set
            // between the kind and the parameters.
            const TLinearTarget target{.ObjectID = query.value(0).toInt(),
                                       .SubNetID = query.value(1).toInt(),
                                       .DeviceID = query.value(2).toInt(),
                                       .Kind = query.value(3).toInt(),
                                       .KindNote = query.value(8).toString(),
                                       .FirstParameter = query.value(4).toInt(),
                                       .SecondParameter = query.value(5).toInt(),
                                       .RunTimeMinute = query.value(6).toInt(),
                                       .RunTimeSecond = query.value(7).toInt()};
            rows << LinearTargetCells(target);
        }
    }
    if (rows.isEmpty()) {
        lblCurObjectValue->setText(QStringLiteral("0"));
        return;
    }
    strgrdObject->SetRowCount(int(rows.size()) + 1);
    // value() returns an empty string past the end of a list, so a target with fewer than seven
    // cells leaves blanks instead of failing.
    for (int row = 1; row <= rows.size(); ++row)
        for (int col = 1; col < ObjectCols; ++col)
            strgrdObject->SetCells(col, row, rows[row - 1].value(col - 1));
    // Makes the first object current; ReadBlockObjects then copies its number into the label.
    strgrdObject->SetRow(1);
}

// Only the label follows the row and nothing is read. The target editor takes its object from the
// grid's current row, not from this label.
void TSensorLinearityConfigPage::strgrdObjectSelectCell(int row)
{
    lblCurObjectValue->setText(strgrdObject->Cells(1, row));
}

// ---- Object range ---------------------------------------------------------------------------------------------------

void TSensorLinearityConfigPage::CheckRangeField(QLineEdit* edit)
{
    const QString text = edit->text();
    // An empty field is allowed so that the user can delete the old number and type a new one.
    // Whether the two fields form a usable range is decided by LinearObjectRange before a read.
    if (text.isEmpty())
        return;
    if (!IsNumericOrNA(text, true, FirstLinearObjectNumber, LastLinearObjectNumber, true)) {
        // Runs on each edit, so a wrong character is replaced at once by "1". The text is left
        // selected, and the next key overwrites it.
        edit->setText(FirstRangeText);
        edit->setFocus();
        edit->selectAll();
    }
}

void TSensorLinearityConfigPage::editFrmObjectChange()
{
    CheckRangeField(editFrmObject);
}

void TSensorLinearityConfigPage::editToObjectChange()
{
    CheckRangeField(editToObject);
}

// Enter leads through the range: from the first field to the second with its text selected for
// overwriting, and from the second straight into the read.
void TSensorLinearityConfigPage::editFrmObjectKeyPress()
{
    editToObject->setFocus();
    editToObject->selectAll();
}

void TSensorLinearityConfigPage::editToObjectKeyPress()
{
    bitbtnEnter->setFocus();
    bitbtnEnterClick();
}

void TSensorLinearityConfigPage::bitbtnEnterClick()
{
    // An invalid range is refused without a word: nothing is read or shown.
    if (host_.IsBusy() || !LinearObjectRange(editFrmObject->text(), editToObject->text()))
        return;
    const TWaitCursor hourglass;
    // ReadBlockObjects enables the page at its own end, but a button disabled on its own stays so
    // until it is enabled again here.
    bitbtnEnter->setEnabled(false);
    ReadBlockObjects(strgrdBlock->Row());
    bitbtnEnter->setEnabled(true);
}

// ---- The target editor and the dialogs ----------------------------------------------------------------------------

void TSensorLinearityConfigPage::btnEditObjectClick()
{
    const TWaitCursor hourglass;
    // The right is tested first, so a user without it gets no message about a missing device.
    if (!CanModify() || !IsDeviceChosen())
        return;
    // One blank number in any row refuses the editor. A cleared grid has exactly one blank row and
    // is caught here too.
    for (int row = 1; row < strgrdObject->RowCount(); ++row) {
        if (strgrdObject->Cells(1, row).trimmed().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmSensorLinearity", "03445"), host_.Window()->windowTitle());
            return;
        }
    }
    // The block comes from the label, which was set when its objects were read, and not from the
    // current row of the block grid.
    const QString blockText = lblCurBlockValue->text().trimmed();
    if (blockText.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorLinearity", "03440"), host_.Window()->windowTitle());
        return;
    }
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInSetup->currentText());
    if (!device.Valid)
        return;
    // The number shown counts from 1 and KeyNo from 0: "5" gives KeyNo 4. A cell that is not a
    // number falls back to 1 and so to KeyNo 0. BlockNo is derived from the label in the same way.
    const int objectNumber = StrToIntDef(strgrdObject->Cells(1, std::max(1, strgrdObject->Row())).trimmed(), 1);
    TTargetEditorEntry entry;
    entry.WayOfData = WayOfDialogFlag(CurLinearWayOfData);
    entry.ModelText = device.Model;
    entry.SubNetID = device.SubNetID;
    entry.DeviceID = device.DeviceID;
    entry.DeviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
    entry.BlockNo = quint8(StrToIntDef(blockText, 1) - 1);
    entry.SensorListNo = CurLinearSensorType;
    entry.KeyNo = quint8(objectNumber - 1);
    entry.RowToSelect = 1;
    entry.IsAssembledKey = 1;
    OpenTargetEditor(host_.Window(), entry);
}

void TSensorLinearityConfigPage::btnEditLevelClick()
{
    const TWaitCursor hourglass;
    if (!CanModify() || !IsDeviceChosen())
        return;
    // Forgets a change reported earlier, so that the test after the dialog sees only what was
    // reported since this click.
    host_.ClearLevelChanged();
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInSetup->currentText());
    const QString dIndex = ChosenDIndex();
    // Taking the device again makes sure that the host's address, used by ReadMissingBlocks,
    // matches the entry shown in the list.
    if (!device.Valid || dIndex.isEmpty() || !host_.TakeDevice(device.Text))
        return;
    try {
        // The guard ends with the try block, before the dialog opens, so the window is not held
        // busy by it while the user edits. The dialog opens only when all blocks are marked as
        // read.
        const TSensorsHBusy busy(host_, btnEditLevel);
        if (!ReadMissingBlocks(dIndex, CurLinearSensorType))
            return;
    } catch (...) {
        return;
    }
    RunFamilyDialog<IEditSensorLinearityLevelEntry>(
        EditSensorLinearityLevelFormName, host_.Window(), [&](IEditSensorLinearityLevelEntry& dialog) {
            // DeviceID goes before SubNetID here, the reverse of the order in the read calls. The
            // other dialogs of this page take them the same way.
            dialog.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), device.Model, CurLinearSensorType,
                                          device.DeviceID, device.SubNetID);
            return true;
        });
    // The new limits are taken from the working tables, without another request to the device.
    if (host_.IsLevelChanged())
        ShowBlockGrid(dIndex, CurLinearSensorType);
    host_.ClearLevelChanged();
}

void TSensorLinearityConfigPage::btnEditMaxLevelClick()
{
    if (!CanModify() || !IsDeviceChosen())
        return;
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInSetup->currentText());
    if (!device.Valid)
        return;
    // The device type is passed along with the sensor type, unlike in the level dialog. Nothing is
    // redrawn after the call; a new range for the last block comes in through SetLastBlockRange.
    const quint16 type = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
    RunFamilyDialog<IEditSensorMaxLevelEntry>(EditSensorMaxLevelDialogName, host_.Window(),
                                              [&](IEditSensorMaxLevelEntry& dialog) {
                                                  dialog.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device),
                                                                                device.Model, type,
                                                                                CurLinearSensorType, device.DeviceID,
                                                                                device.SubNetID);
                                                  return true;
                                              });
}

// Needs only a valid entry in the device list, not a block or a sensor type, so it can open even
// when the reading sequence stopped halfway.
void TSensorLinearityConfigPage::btnEditChangeValueClick()
{
    if (!CanModify() || !IsDeviceChosen())
        return;
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInSetup->currentText());
    if (!device.Valid)
        return;
    RunFamilyDialog<IEditSensorChangeValueEntry>(EditSensorChangeValueFormName, host_.Window(),
                                                 [&](IEditSensorChangeValueEntry& dialog) {
                                                     dialog.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device),
                                                                                   device.Model, device.DeviceID,
                                                                                   device.SubNetID);
                                                     return true;
                                                 });
}

void TSensorLinearityConfigPage::btnSetJumpinessValueClick()
{
    if (!CanModify() || !IsDeviceChosen())
        return;
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInSetup->currentText());
    if (!device.Valid)
        return;
    // The lookup passes the model as well, whereas ChosenDIndex passes an empty one. The device
    // type is not tested here, since SetEnabled enables the button only for types that have this
    // value.
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device.SubNetID), QString::number(device.DeviceID),
                                       device.Model, dIndex);
    RunFamilyDialog<IEditJumpinessValueEntry>(EditJumpinessValueFormName, host_.Window(),
                                              [&](IEditJumpinessValueEntry& dialog) {
                                                  dialog.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device),
                                                                                device.Model, dIndex, device.DeviceID,
                                                                                device.SubNetID);
                                                  return true;
                                              });
}

void TSensorLinearityConfigPage::pomnuitemRefreshInConfigClick()
{
    if (!IsDeviceChosen())
        return;
    ClearPage();
    const QString dIndex = ChosenDIndex();
    // Without this step the reading sequence would find the marks of the earlier read and ask the
    // device for nothing. With no index the step is skipped, and the sequence then ends in its own
    // checks.
    if (!dIndex.isEmpty())
        ClearSensorTmpTables(false, false, dIndex, true);
    cboDeviceInSetupClick();
}

void TSensorLinearityConfigPage::btnCloseClick()
{
    // Closes the whole editor window and not just the page, so the window's closeEvent runs as it
    // does for any other way of closing.
    host_.Window()->close();
}
