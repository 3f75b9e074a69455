/*
 * Reads a range of scene entries from the chosen converter one request at a time and shows each
 * answer as a grid row. The device list and the four number fields form the request, and rows_
 * ties the rows shown to the converter, zone and scene they belong to. Each answer's target bytes
 * go through the shared target display on a scratch grid, so the texts match those of other pages.
 * A double click hands converter, zone and scene to the control-target editor. Clearing goes
 * through rows_ rather than the grid, so that both agree on what is shown.
 */
#include "devices/converter/pages/unitEIBNewScenePage.h"

#include "devices/converter/eib/zanEibNewRequests.h"
#include "devices/converter/pages/unitEIBNewFields.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetRowCells.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetDisplay.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int SceneColumns = 10;
constexpr int SceneTargetFirstCol = 4;
constexpr int SceneTargetCells = 6;
constexpr int SceneReplyBytes = 12;
constexpr int SceneTargetKindAt = 5;
constexpr int SceneTargetSecondAt = 9;
constexpr quint8 PanelControlKind = 14;
// A panel control's type that this page names ON or OFF beyond the types the shared target display does.
constexpr int BuzzerControlType = 12;

} // namespace

QStringList EIBNewSceneTargetCells(const QByteArray& payload)
{
    // Bytes up to index 11 are used below, so a shorter answer gives six empty texts and the
    // caller can still fill its six columns.
    if (payload.size() < SceneReplyBytes)
        return QStringList(SceneTargetCells, QString());
    // The shared target display reads a reply target from exactly these bytes (4 number, 5 kind, 6 sub-net, 7
    // device, 8 and 9 parameters, 10-11 run time) into its columns 2 to 7.
    TZanStringGrid scratch;
    // Eight columns and two rows are the least that hold the display's columns 2 to 7 in row 1,
    // below the title row.
    scratch.SetColCount(8);
    scratch.SetRowCount(2);
    const auto* bytes = reinterpret_cast<const quint8*>(payload.constData());
    ShowTargetInGrid(std::span<const quint8>(bytes, std::size_t(payload.size())), payload.size() - 1, quint8(payload[4]),
                     &scratch, false);
    QStringList cells;
    for (int col = 2; col < 2 + SceneTargetCells; ++col)
        cells << scratch.Cells(col, 1);
    // cells[3] is the first parameter's text, here the name of the control type. It is looked up
    // to get the type's number back, and for the buzzer type the second parameter's text,
    // cells[4], is made again from byte 9 with the ON/OFF style.
    if (quint8(payload[SceneTargetKindAt]) == PanelControlKind) {
        const int controlType =
            GetIDFrmNote(PublicQuery2, QStringLiteral("tmpAirControlTypeForPanelControl"), cells[3]);
        if (controlType == BuzzerControlType) {
            TTargetCellStyle onOff;
            onOff.OnOffControlTypes = {BuzzerControlType};
            cells[4] = PanelControlValueText(controlType, quint8(payload[SceneTargetSecondAt]), onOff);
        }
    }
    return cells;
}

TEIBNewScenePage::TEIBNewScenePage(IEIBEditorHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host), rows_([this](int rowCount) {
          // strVacation is still null when this callback is made and is looked up only when it
          // runs, so rows_ must not be asked to clear anything before the grid is created below.
          ClearGridCells(strVacation);
          strVacation->SetRowCount(rowCount);
      })
{
    setObjectName(QStringLiteral("tabsheetScene"));
    pages->addTab(this, QString());
    grpSelScene = NewControl<QGroupBox>("grpSelScene", this);
    cboScene = NewControl<QComboBox>("cboScene", grpSelScene);
    lblSceneZone = NewControl<QLabel>("lblSceneZone", grpSelScene);
    editSceneZone = NewControl<QLineEdit>("editSceneZone", grpSelScene);
    lblSceneNo = NewControl<QLabel>("lblSceneNo", grpSelScene);
    editSceneNo = NewControl<QLineEdit>("editSceneNo", grpSelScene);
    lblSceneFrom = NewControl<QLabel>("lblSceneFrom", grpSelScene);
    editSceneFrom = NewControl<QLineEdit>("editSceneFrom", grpSelScene);
    lblSceneTo = NewControl<QLabel>("lblSceneTo", grpSelScene);
    editSceneTo = NewControl<QLineEdit>("editSceneTo", grpSelScene);
    ReadsLeaveAlone({editSceneZone, editSceneNo, editSceneFrom, editSceneTo});   // the scene and entries it reads
    btnSceneRead = NewControl<QPushButton>("btnSceneRead", grpSelScene);
    strVacation = NewControl<TZanStringGrid>("strVacation", this);
    btnCloseScene = NewCloseButton(host.Window(), this, "btnCloseScene");
    for (QLineEdit* edit : {editSceneZone, editSceneNo, editSceneFrom, editSceneTo}) {
        edit->setText(QStringLiteral("1"));
        // Two digits are enough for the highest number these fields take, 99 for an entry.
        edit->setMaxLength(2);
    }
    WatchEIBNewField(editSceneZone, EIBNewZoneRange);
    WatchEIBNewField(editSceneNo, EIBNewSceneRange);
    WatchEIBNewField(editSceneFrom, EIBNewEntryRange);
    WatchEIBNewField(editSceneTo, EIBNewEntryRange);
    strVacation->SetColCount(SceneColumns);
    strVacation->SetRowCount(2);
    strVacation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strVacation->setSelectionBehavior(QAbstractItemView::SelectRows);
    strVacation->setSelectionMode(QAbstractItemView::SingleSelection);
    // click() does nothing while the button is disabled, so Enter pressed during a read starts no
    // second one.
    connect(editSceneTo, &QLineEdit::returnPressed, this, [this] { btnSceneRead->click(); });
    connect(btnSceneRead, &QPushButton::clicked, this, [this] { btnSceneReadClick(); });
    // activated comes from the user's choice only, not from setCurrentIndex; that is why Enter
    // starts its read itself.
    connect(cboScene, &QComboBox::activated, this, [this] {
        host_.TakeDevice(cboScene->currentText().trimmed());
        btnSceneReadClick();
    });
    connect(strVacation, &QTableWidget::cellDoubleClicked, this, [this] { strVacationDblClick(); });
}

void TEIBNewScenePage::SetCaptions()
{
    const QStringList titles = {
        GetLanguageText("frmEIBNew", "00003"),           GetLanguageText("frmEIBNew", "00005"),
        GetLanguageText("frmEIBNew", "00013"),           GetLanguageText("frmSensorTouchPoint", "03313"),
        GetLanguageText("frmSensorTouchPoint", "03314"), GetLanguageText("frmSensorTouchPoint", "03315"),
        GetLanguageText("frmSensorTouchPoint", "03316"), GetLanguageText("frmSensorTouchPoint", "03317"),
        GetLanguageText("frmSensorTouchPoint", "03319"),
    };
    // Column 0 has no title, so column 1 takes titles[0] and column 9 takes titles[8]. The title
    // list and the width list below must both keep nine items to match SceneColumns.
    for (int col = 1; col < SceneColumns; ++col)
        strVacation->SetCells(col, 0, titles[col - 1]);
    LayOutGridColumns(strVacation, {0.09, 0.09, 0.09, 0.09, 0.09, 0.15, 0.14, 0.14, 0.14});
    WidenColumnsToCaptions(strVacation);
}

void TEIBNewScenePage::ClearTargets()
{
    // The 2 counts the title row and one empty row, the same size the constructor gives the grid.
    rows_.Forget(2);
}

void TEIBNewScenePage::Enter(const QString& deviceText)
{
    // Emptied before the device is looked for, so a converter missing from the list leaves an
    // empty grid and not another one's targets.
    ClearTargets();
    if (SelectEIBNewDevice(cboScene, deviceText))
        btnSceneReadClick();
}

void TEIBNewScenePage::btnSceneReadClick()
{
    const TWaitCursor hourglass;
    btnSceneRead->setEnabled(false);
    try {
        const std::optional<TEIBNewDevice> device = EIBNewListedDevice(cboScene);
        const std::optional<int> zone = EIBNewFieldValue(editSceneZone, EIBNewZoneRange);
        const std::optional<int> sceneNo = EIBNewFieldValue(editSceneNo, EIBNewSceneRange);
        const std::optional<int> from = EIBNewFieldValue(editSceneFrom, EIBNewEntryRange);
        const std::optional<int> to = EIBNewFieldValue(editSceneTo, EIBNewEntryRange);
        // A range such as 5 to 3 asks for nothing, just like a field out of its range. Both empty
        // the grid without a message; only a missing converter is reported below.
        const bool asks = device && zone && sceneNo && from && to && *to >= *from;
        // A read that asks for nothing empties the grid; one that asks keeps the rows shown until an answer.
        if (!asks)
            ClearTargets();
        if (!device)
            ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        else if (asks) {
            const TEIBBusy busy(host_);
            // The key joins converter, zone and scene, because the same entry numbers mean other
            // targets when one of them changes. The row count includes the title row: entries 3 to
            // 7 need 7 - 3 + 2 = 6 rows.
            rows_.BeginRead(QStringLiteral("%1/%2/%3").arg(cboScene->currentText().trimmed()).arg(*zone).arg(*sceneNo),
                            *to - *from + 2);
            for (int entryNo = *from; entryNo <= *to; ++entryNo) {
                if (!ReadEIBObject(device->SubNetID, device->DeviceID, EibNewSceneKind, quint8(*zone),
                                   quint8(entryNo), quint8(*sceneNo)))
                    break;   // the rows read so far stay
                // Called after the answer and before the cells are written: the rows shown are
                // kept until then, and the callback given to rows_ clears the whole grid.
                rows_.TakeRow();
                // The reply is fetched without naming an entry, so it has to be taken before the
                // next request is sent.
                const QByteArray payload = EibNewEntryReply();
                const int row = entryNo - *from + 1;
                // Entry, zone and scene are shown as the answer gives them, not as the fields
                // asked. The row follows from the request: entry 5 of a range from 3 goes to row
                // 3.
                strVacation->SetCells(1, row, QString::number(quint8(payload[4])));
                strVacation->SetCells(2, row, QString::number(quint8(payload[2])));
                strVacation->SetCells(3, row, QString::number(quint8(payload[3])));
                const QStringList cells = EIBNewSceneTargetCells(payload);
                for (int i = 0; i < cells.size(); ++i)
                    strVacation->SetCells(SceneTargetFirstCol + i, row, cells[i]);
            }
        }
    } catch (const std::exception&) {
        // A failed read ends the range; the button comes back.
    }
    // Stands after the catch, so a read that ended with an exception also gives the button back.
    btnSceneRead->setEnabled(true);
}

void TEIBNewScenePage::strVacationDblClick()
{
    const std::optional<TEIBNewDevice> device = EIBNewListedDevice(cboScene);
    const std::optional<int> zone = EIBNewFieldValue(editSceneZone, EIBNewZoneRange);
    const std::optional<int> sceneNo = EIBNewFieldValue(editSceneNo, EIBNewSceneRange);
    // An empty first cell means that no entry is shown, so there is nothing to open the editor on.
    if (!device || !zone || !sceneNo || strVacation->Cells(1, 1).isEmpty())
        return;
    TCachedQuery query;
    TTargetEditorEntry entry;
    entry.ModelText = device->Model;
    entry.SubNetID = device->SubNetID;
    entry.DeviceID = device->DeviceID;
    entry.DeviceType = GetDeviceTypeFrmModelOnQuery(query, device->SubNetID, device->DeviceID, device->Model, true);
    // The editor writes [2, zone, scene, entry, ...]: the zone is the first number it shows, the scene the second.
    entry.KeyNo = quint8(*zone);
    entry.KeyMode = quint8(*sceneNo);
    // Row 0 holds the titles and a grid without a current row may give a number below 1; the first
    // entry is taken then. Without the lower bound, -1 would become 65535 in the cast.
    entry.RowToSelect = quint16(std::max(1, strVacation->Row()));
    OpenTargetEditor(host_.Window(), entry);
}
