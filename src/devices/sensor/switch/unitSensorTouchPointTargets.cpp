#include "devices/sensor/switch/unitSensorTouchPointTargets.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaMotionSensor.h"
#include "devices/sensor/switch/unitUDPSentconstDeviceAreaSwitchSensor.h"
#include "devices/sensor/protocol/zanSensorState.h"
#include "devices/sensor/protocol/zanSensorTables.h"
#include "devices/sensor/switch/zanSwitchSensorTargetCells.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "familylinks/zanRemoteSensorLinks.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

enum : int { NumberCol = 1, SubNetCol = 2, ValidCol = 8 };
constexpr int PlainCols = 8;
constexpr int ValidCols = 9;
// What the range fields hold when the page opens.
constexpr int FirstShown = 1;
constexpr int LastShown = 5;
// From this many targets on a read shows its progress and can be cancelled.
constexpr int ProgressFrom = 5;
// A target read stores the answer in the working table; under CopySensorTargetContext it fills the copy buffer.
constexpr quint16 StoreInTable = 0;
constexpr quint8 CopiedFromBlock = 0;
constexpr quint8 CopiedToBlock = 1;
// The editor numbers the valid flags of action 1 from 101.
constexpr int SecondActionValidOffset = 100;

} // namespace

bool HasSwitchSensorValidFlags(quint16 type)
{
    return type == 120 || type == 122 || type == 123 || (type >= 125 && type <= 133);
}

TSensorTouchPointTargets::TSensorTouchPointTargets(ISensorTouchPointHost& host, QWidget* page, QComboBox* deviceList,
                                                   QComboBox* actionList)
    : QGroupBox(page), host_(host), page_(page), deviceList_(deviceList), actionList_(actionList)
{
    setObjectName(QStringLiteral("grpObject"));
    lblFrmObject = NewControl<QLabel>("lblFrmObject", this);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", this);
    lblToObject = NewControl<QLabel>("lblToObject", this);
    editToObject = NewControl<QLineEdit>("editToObject", this);
    ReadsLeaveAlone({editFrmObject, editToObject});   // the range the page reads
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", this);
    bitbtnEditObject = NewControl<QPushButton>("bitbtnEditObject", this);
    btnCopyData = NewControl<QPushButton>("btnCopyData", this);
    strgrdSwitchSensor = NewControl<TZanStringGrid>("strgrdSwitchSensor", this);
    for (QLineEdit* edit : {editFrmObject, editToObject})
        edit->setMaxLength(3);
    editFrmObject->setText(QString::number(FirstShown));
    editToObject->setText(QString::number(LastShown));
    strgrdSwitchSensor->SetEditing(false);
    strgrdSwitchSensor->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdSwitchSensor->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdSwitchSensor->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    strgrdSwitchSensor->SetColCount(PlainCols);
    strgrdSwitchSensor->SetRowCount(2);
    for (QPushButton* button : {bitbtnEnter, bitbtnEditObject, btnCopyData})
        button->setAutoDefault(false);
    // Shown once the first action is chosen.
    btnCopyData->hide();

    connect(editFrmObject, &QLineEdit::textEdited, this, [this] { editFrmObjectChange(); });
    connect(editToObject, &QLineEdit::textEdited, this, [this] { editToObjectChange(); });
    connect(editFrmObject, &QLineEdit::returnPressed, this, [this] {
        editToObject->setFocus();
        editToObject->selectAll();
    });
    connect(editToObject, &QLineEdit::returnPressed, this, [this] { bitbtnEnterClick(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(bitbtnEditObject, &QPushButton::clicked, this, [this] { bitbtnEditObjectClick(); });
    connect(strgrdSwitchSensor, &QTableWidget::cellDoubleClicked, this, [this] {
        if (bitbtnEditObject->isEnabled())
            bitbtnEditObjectClick();
    });
    connect(btnCopyData, &QPushButton::clicked, this, [this] { btnCopyDataClick(); });
}

void TSensorTouchPointTargets::SetTexts()
{
    const QStringList titles = TargetGridTitles() << GetLanguageText("frmSensorTouchPoint", "03320");
    for (int col = NumberCol; col < strgrdSwitchSensor->ColCount(); ++col)
        strgrdSwitchSensor->SetCells(col, 0, titles[col - NumberCol]);
}

void TSensorTouchPointTargets::LayOutGrid(quint16 deviceType)
{
    const bool valid = HasSwitchSensorValidFlags(deviceType);
    strgrdSwitchSensor->SetColCount(valid ? ValidCols : PlainCols);
    if (valid)
        LayOutGridColumns(strgrdSwitchSensor, {0.1, 0.1, 0.1, 0.1, 0.15, 0.15, 0.2, 0.1});
    else
        LayOutGridColumns(strgrdSwitchSensor, {0.1, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15});
    SetTexts();
}

void TSensorTouchPointTargets::ClearTargets()
{
    ClearGridCells(strgrdSwitchSensor);
}

void TSensorTouchPointTargets::ShowCopyButton(bool shown)
{
    btnCopyData->setVisible(shown);
}

void TSensorTouchPointTargets::ApplyRights()
{
    const bool mayModify = CanModify();
    bitbtnEditObject->setEnabled(mayModify);
    btnCopyData->setEnabled(mayModify);
}

QString TSensorTouchPointTargets::Caption() const
{
    return host_.Window()->windowTitle();
}

bool TSensorTouchPointTargets::IsFree() const
{
    if (!running_)
        return true;
    ShowMessageBox(GetLanguageText("public", "99950"), Caption());
    return false;
}

// ---- Range check ---------------------------------------------------------------------------------------------------

std::optional<TSensorTouchPointTargets::TRange> TSensorTouchPointTargets::CheckRange(bool show) const
{
    const auto refuse = [&](QLineEdit* field, const QString& text) -> std::optional<TRange> {
        if (show) {
            ShowMessageBox(text, Caption());
            field->setFocus();
            field->selectAll();
        }
        return std::nullopt;
    };
    const QString first = editFrmObject->text().trimmed();
    if (!IsNumericOrNA(first, true, 1, SwitchSensorLastTarget, false))
        return refuse(editFrmObject, GetLanguageText("frmSensorTouchPoint", "03340").replace('%', "99"));
    const QString last = editToObject->text().trimmed();
    if (!IsNumericOrNA(last, true, 1, SwitchSensorLastTarget, false))
        return refuse(editToObject, GetLanguageText("frmSensorTouchPoint", "03341").replace('%', "99"));
    // "N/A" passes the check but names no target: nothing is read, edited or copied.
    const std::optional<int> from = TextToInt(first);
    const std::optional<int> to = TextToInt(last);
    if (!from || !to)
        return std::nullopt;
    const TRange range{*from, *to};
    if (range.Last < range.First)
        return refuse(editToObject, GetLanguageText("frmSensorTouchPoint", "03342"));
    return range;
}

void TSensorTouchPointTargets::editFrmObjectChange()
{
    const QString text = editFrmObject->text().trimmed();
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 1, SwitchSensorLastTarget, true)) {
        editFrmObject->setFocus();
        editFrmObject->selectAll();
    }
}

void TSensorTouchPointTargets::editToObjectChange()
{
    const QString text = editToObject->text().trimmed();
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 1, SwitchSensorLastTarget, true)) {
        editToObject->setFocus();
        editToObject->selectAll();
    }
}

std::optional<TSensorsHDevice> TSensorTouchPointTargets::ChosenDevice(bool show) const
{
    const TSensorsHDevice device = ParseSensorsHDevice(deviceList_->currentText());
    if (device.Valid)
        return device;
    if (show)
        ShowMessageBox(GetLanguageText("public", "99839"), Caption());
    return std::nullopt;
}

bool TSensorTouchPointTargets::IsActionChosen(bool show) const
{
    if (actionList_->currentIndex() >= 0)
        return true;
    if (show)
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03326"), Caption());
    return false;
}

// ---- Reading and showing a range -----------------------------------------------------------------------------------

bool TSensorTouchPointTargets::bitbtnEnterClick()
{
    if (!IsFree())
        return false;
    const TWaitCursor hourglass;
    running_ = true;
    host_.State().IsCancelTargetRead = false;
    bool read = false;
    {
        // The whole page waits: no second read, edit or copy starts meanwhile; the cancel button stays live.
        const TSensorsHBusy busy(host_, page_);
        try {
            read = ReadRange();
        } catch (const std::exception&) {
            // The read reports its failure below.
        }
    }
    host_.SetStatusText(read ? GetLanguageText("public", "99926") : GetLanguageText("public", "99927"));
    host_.ShowProgress(false);
    running_ = false;
    return read;
}

bool TSensorTouchPointTargets::ReadRange()
{
    ClearTargets();
    const std::optional<TSensorsHDevice> device = ChosenDevice(true);
    if (!device || !IsActionChosen(true))
        return false;
    const std::optional<TRange> range = CheckRange(true);
    if (!range)
        return false;
    const QVariant dIndex = SensorDeviceIndex(device->SubNetID, device->DeviceID);
    if (dIndex.isNull())
        return false;
    const quint16 type = GetDeviceTypeFrmModel(device->Model, device->SubNetID, device->DeviceID, true);
    TSensorTouchPointState& state = host_.State();
    state.CurBlock = GetSwitchSensorActionTypeFrmNote(actionList_->currentText()) != 0 ? 1 : 0;
    const bool progress = range->Count() >= ProgressFrom;
    if (progress) {
        host_.ShowProgress(true);
        host_.SetStatusText(GetLanguageText("frmQueControl", "00611"));
    }
    for (int t = range->First; t <= range->Last; ++t) {
        if (state.IsCancelTargetRead)
            return false;
        const bool stored = IsExsitData(QStringLiteral("select DIndex from tmpSensorObjectInfo where DIndex=? and"
                                                       " SensorType=? and BlockID=? and ObjectID=? and"
                                                       " IsHadUpdated=1"),
                                        {dIndex, state.CurSensorType, state.CurBlock, t - 1});
        if (!stored
            && !ReadRemoteSensorTarget(device->SubNetID, device->DeviceID, type, state.CurSensorType, state.CurBlock,
                                       quint8(t - 1), StoreInTable))
            return false;
        if (state.IsCancelTargetRead)
            return false;
        if (progress)
            host_.SetProgress(t - range->First + 1, range->Count());
    }
    ShowRange(dIndex, *range);
    if (HasSwitchSensorValidFlags(type)) {
        if (!ReadSensorTargetValidBits(device->SubNetID, device->DeviceID, state.CurBlock))
            return false;
        ShowValidFlags(*range);
    }
    host_.SetProgress(1, 1);
    return true;
}

void TSensorTouchPointTargets::ShowRange(const QVariant& dIndex, const TRange& range)
{
    const TSensorTouchPointState& state = host_.State();
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select ObjectID,SubNetID,DeviceID,Kind,FirstParameter,SecondParameter,"
                                     "RunTimeMinute,RunTimeSecond from tmpSensorObjectInfo where DIndex=? and"
                                     " SensorType=? and BlockID=? and ObjectID>=? and ObjectID<=? order by ObjectID"),
                      {dIndex, state.CurSensorType, state.CurBlock, range.First - 1, range.Last - 1}))
        return;
    QList<QStringList> rows;
    while (query.next())
        rows << SwitchSensorTargetCells({.ObjectID = query.value(0).toInt(),
                                         .SubNetID = query.value(1).toInt(),
                                         .DeviceID = query.value(2).toInt(),
                                         .Kind = query.value(3).toInt(),
                                         .FirstParameter = query.value(4).toInt(),
                                         .SecondParameter = query.value(5).toInt(),
                                         .RunTimeMinute = query.value(6).toInt(),
                                         .RunTimeSecond = query.value(7).toInt()});
    // Without a row the grid keeps its rows, empty.
    if (rows.isEmpty())
        return;
    strgrdSwitchSensor->SetRowCount(int(rows.size()) + 1);
    for (int row = 1; row <= rows.size(); ++row)
        for (int col = NumberCol; col < ValidCol; ++col)
            strgrdSwitchSensor->SetCells(col, row, rows[row - 1][col - NumberCol]);
}

void TSensorTouchPointTargets::ShowValidFlags(const TRange& range)
{
    for (int t = range.First; t <= range.Last; ++t)
        strgrdSwitchSensor->SetCells(
            ValidCol, t - range.First + 1,
            GetNoteFrmID(PublicQuery2, QStringLiteral("defValid"),
                         SensorTargetValidBit(FirstSensorTargetSwitch + t - 1)));
}

// ---- The control-target editor -------------------------------------------------------------------------------------

void TSensorTouchPointTargets::bitbtnEditObjectClick()
{
    if (!CanModify() || !IsFree())
        return;
    try {
        const std::optional<TSensorsHDevice> device = ChosenDevice(false);
        if (!device || !CheckRange(true))
            return;
        // The editor writes what it was given: every row must have been read.
        for (int row = 1; row < strgrdSwitchSensor->RowCount(); ++row) {
            if (strgrdSwitchSensor->Cells(SubNetCol, row).trimmed().isEmpty()) {
                ShowMessageBox(GetLanguageText("frmQueControl", "00624"), Caption());
                return;
            }
        }
        const int selected = std::max(strgrdSwitchSensor->Row(), 1);
        const TSensorTouchPointState& state = host_.State();
        TTargetEditorEntry entry;
        entry.WayOfData = state.WayOfGetData;
        entry.ModelText = device->Model;
        entry.SubNetID = device->SubNetID;
        entry.DeviceID = device->DeviceID;
        entry.DeviceType = GetDeviceTypeFrmModel(device->Model, device->SubNetID, device->DeviceID, true);
        entry.KeyNo = quint8(StrToIntDef(strgrdSwitchSensor->Cells(NumberCol, selected).trimmed(), 1) - 1);
        entry.SensorListNo = state.CurSensorType;
        entry.BlockNo = state.CurBlock;
        entry.RowToSelect = 1;
        entry.IsAssembledKey = 1;
        IsHadSaved = false;
        OpenTargetEditor(host_.Window(), entry);
        if (IsHadSaved)
            bitbtnEnterClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("frmSensorTouchPoint.bitbtnEditObjectClick"));
    }
}

TTargetGridRows TSensorTouchPointTargets::TargetGridRows() const
{
    return GridRowTexts(strgrdSwitchSensor);
}

void TSensorTouchPointTargets::TakeTargetGridRows(const TTargetGridRows& rows, const QList<int>& columns)
{
    TakeGridRowTexts(strgrdSwitchSensor, rows, columns);
}

void TSensorTouchPointTargets::SetObjectValid(int objectNo, quint8 valid)
{
    const int number = objectNo - (host_.State().CurActionType == 1 ? SecondActionValidOffset : 0);
    for (int row = 1; row < strgrdSwitchSensor->RowCount(); ++row)
        if (strgrdSwitchSensor->Cells(NumberCol, row).trimmed() == QString::number(number))
            strgrdSwitchSensor->SetCells(ValidCol, row, GetNoteFrmID(PublicQuery2, QStringLiteral("defValid"), valid));
}

// ---- Copying action 0 to action 1 ----------------------------------------------------------------------------------

void TSensorTouchPointTargets::btnCopyDataClick()
{
    if (!CanModify() || !IsFree())
        return;
    const std::optional<TRange> range = CheckRange(true);
    if (!range)
        return;
    const std::optional<TSensorsHDevice> device = ChosenDevice(true);
    if (!device
        || !AskYesNo(host_.Window(), GetLanguageText("frmSensorTouchPoint", "03409"),
                     GetLanguageText("frmSensorTouchPoint", "03410")))
        return;
    const TWaitCursor hourglass;
    running_ = true;
    {
        const TSensorsHBusy busy(host_, page_);
        TSensorTouchPointState& state = host_.State();
        const QVariant dIndex = SensorDeviceIndex(device->SubNetID, device->DeviceID);
        host_.ShowProgress(true);
        const int step = 100 / range->Count();
        int done = 0;
        try {
            for (int t = range->First; t <= range->Last && !state.IsCancelTargetRead; ++t) {
                const quint8 object = quint8(t - 1);
                CopiedSensorTarget.Fill(0);
                if (!ReadRemoteSensorTarget(device->SubNetID, device->DeviceID, state.CurDeviceType,
                                            state.CurSensorType, CopiedFromBlock, object, CopySensorTargetContext))
                    break;
                const quint8 kind = CopiedSensorTarget[1];
                if (kind != InvalidTargetKind) {
                    const int seconds = CopiedSensorTarget[6] << 8 | CopiedSensorTarget[7];
                    const TSensorTargetWrite target{.SensorType = state.CurSensorType,
                                                    .Block = CopiedToBlock,
                                                    .ObjectID = object,
                                                    .SubNetID = CopiedSensorTarget[2],
                                                    .DeviceID = CopiedSensorTarget[3],
                                                    .Kind = kind,
                                                    .FirstParameter = CopiedSensorTarget[4],
                                                    .SecondParameter = 0,
                                                    .Minutes = quint8(std::min(seconds / 60, 255)),
                                                    .Seconds = quint8(seconds % 60)};
                    if (!ModifySensorBlockObjectInfo(device->SubNetID, device->DeviceID, state.CurDeviceType, target))
                        break;
                    // The next read of action 1 shows what the device holds now.
                    ExecSQL(QStringLiteral("update tmpSensorObjectInfo set IsHadUpdated=0 where DIndex=? and"
                                           " SensorType=? and BlockID=? and ObjectID=?"),
                            {dIndex, state.CurSensorType, CopiedToBlock, object});
                }
                done += step;
                host_.SetProgress(done, 100);
            }
        } catch (const std::exception&) {
            // The request that failed has said why.
        }
    }
    host_.ShowProgress(false);
    running_ = false;
}
