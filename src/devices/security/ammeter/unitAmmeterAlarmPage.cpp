/*
 * Presents a meter's voltage alarm conditions and lets the user read and edit the output targets
 * of one of them. The limits and supervision flags are not read here: they come from the ranges_
 * object, and FillConditions turns them into grid rows. Choosing a meter refreshes those texts and
 * asks for its voltages, while selecting a condition row stores its number in selectedCondition_
 * and reads that condition's targets one by one. The same number later goes to the target editor,
 * so it has to remain a valid condition number.
 */
#include "devices/security/ammeter/unitAmmeterAlarmPage.h"

#include "devices/security/ammeter/unitAmmeterVoltageArea.h"
#include "devices/security/ammeter/zanAmmeterAlarmConditions.h"
#include "devices/security/ammeter/zanAmmeterRequests.h"
#include "devices/security/pages/unitSecurityListedDevice.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetDisplay.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Both counts include column 0, which gets no title, so the loops over titles and widths start at
// column 1 and shift their array index to match.
constexpr int ConditionCols = 5;
constexpr int OutputCols = 8;
constexpr int PhaseCol = 2;
constexpr int ConditionCol = 3;
constexpr int ValidCol = 4;

// Same order and count as captionTexts in SetCaptions: entry i names the label that gets text i.
// The loops run over captions_.size(), so a list shorter than that array would be read past its
// end.
const char* const CaptionNames[] = {"lblDeviceInextra", "lbAarea", "lbBarea", "lbCarea",
                                    "lbCurVoltage", "lbPhaseInextra", "lbStatusInExtra", "lblOutPutFrmTo"};

} // namespace

// Builds the controls as children of the page and connects the list, grid and read handlers last,
// so setting up the grids cannot start a read. Titles and captions stay empty until SetCaptions
// runs.
TAmmeterAlarmPage::TAmmeterAlarmPage(IAmmeterHost& host, TAmmeterVoltageArea& ranges, QTabWidget* pages)
    : QWidget(pages), host_(host), ranges_(ranges)
{
    setObjectName(QStringLiteral("tabExtraSet"));
    pages->addTab(this, QString());
    for (std::size_t i = 0; i < captions_.size(); ++i)
        captions_[i] = NewControl<QLabel>(CaptionNames[i], this);
    cboDeviceInextra = NewControl<QComboBox>("cboDeviceInextra", this);
    const char* const areaNames[] = {"lbAareaValue", "lbBareaValue", "lbCareaValue"};
    const char* const voltageNames[] = {"lbCurVoltageA", "lbCurVoltageB", "lbCurVoltageC"};
    for (int phase = 0; phase < 3; ++phase) {
        lbAreaValue[phase] = NewControl<QLabel>(areaNames[phase], this);
        lbCurVoltage[phase] = NewControl<QLabel>(voltageNames[phase], this);
    }
    strgrdZoneInZone = NewControl<TZanStringGrid>("strgrdZoneInZone", this);
    strgrdZoneInZone->SetColCount(ConditionCols);
    // One row more than there are conditions, since row 0 holds the titles.
    strgrdZoneInZone->SetRowCount(AmmeterAlarmConditions + 1);
    strgrdZoneInZone->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strgrdZoneInZone->setSelectionBehavior(QAbstractItemView::SelectRows);
    lbPhaseInextraValue = NewControl<QLabel>("lbPhaseInextraValue", this);
    lbStatusInExtraValue = NewControl<QLabel>("lbStatusInExtraValue", this);
    EditOutPutFrm = NewControl<QLineEdit>("EditOutPutFrm", this);
    EditOutPutTo = NewControl<QLineEdit>("EditOutPutTo", this);
    ReadsLeaveAlone({EditOutPutFrm, EditOutPutTo});   // the range the page reads
    for (QLineEdit* edit : {EditOutPutFrm, EditOutPutTo})
        edit->setMaxLength(2);
    // With 1 as start and AmmeterAlarmTargets as end, a read covers the whole target list of a
    // condition until the user narrows it.
    EditOutPutFrm->setText(QStringLiteral("1"));
    EditOutPutTo->setText(QString::number(AmmeterAlarmTargets));
    bibtnEnterInExtra = NewControl<QPushButton>("bibtnEnterInExtra", this);
    strgridOutPutsInfo = NewControl<TZanStringGrid>("strgridOutPutsInfo", this);
    strgridOutPutsInfo->SetColCount(OutputCols);
    strgridOutPutsInfo->SetRowCount(2);
    strgridOutPutsInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strgridOutPutsInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    bitbtnCloseInExtra = NewControl<QPushButton>("bitbtnCloseInExtra", this);
    connect(bitbtnCloseInExtra, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    // The device page's refresh menu, which on the 899 refreshes this page.
    pomnuDevice = new QMenu(this);
    pomnuitemRefreshDevice = pomnuDevice->addAction(QString());
    pomnuitemRefreshDevice->setObjectName(QStringLiteral("pomnuitemRefreshDevice"));
    PopUpOnRightClick(this, pomnuDevice);
    connect(pomnuitemRefreshDevice, &QAction::triggered, this, [this] { pomnuitemRefreshDeviceClick(); });

    // The column widths are worked out from the grid widths, so the page has to see the resize
    // events of both grids.
    strgrdZoneInZone->installEventFilter(this);
    strgridOutPutsInfo->installEventFilter(this);
    connect(cboDeviceInextra, &QComboBox::activated, this, [this] { cboDeviceInextraClick(); });
    // The signal carries the table's own row number, while the handler expects the numbering in
    // which row 0 holds the titles; GridRow converts it.
    connect(strgrdZoneInZone, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdZoneInZoneSelectCell(strgrdZoneInZone->GridRow(row)); });
    connect(bibtnEnterInExtra, &QPushButton::clicked, this, [this] { bibtnEnterInExtraClick(); });
    connect(strgridOutPutsInfo, &QTableWidget::cellDoubleClicked, this, [this] { strgridOutPutsInfoDblClick(); });
}

// Ends with FillConditions, so the condition rows are rebuilt along with the titles, and the two
// labels of the selected condition are filled before a meter has been chosen.
void TAmmeterAlarmPage::SetCaptions()
{
    const QString captionTexts[] = {
        GetLanguageText("frmAmmeter", "00081"), GetLanguageText("frmAmmeter", "00082"),
        GetLanguageText("frmAmmeter", "00083"), GetLanguageText("frmAmmeter", "00084"),
        GetLanguageText("frmAmmeter", "00085"), GetLanguageText("frmAmmeter", "00086"),
        GetLanguageText("frmAmmeter", "00087"), GetLanguageText("frmAmmeter", "00088")};
    for (std::size_t i = 0; i < captions_.size(); ++i)
        captions_[i]->setText(captionTexts[i]);
    const QString conditionTitles[] = {GetLanguageText("frmAmmeter", "00077"), GetLanguageText("frmAmmeter", "00078"),
                                       GetLanguageText("frmAmmeter", "00079"), GetLanguageText("frmAmmeter", "00080")};
    for (int col = 1; col < ConditionCols; ++col)
        strgrdZoneInZone->SetCells(col, 0, conditionTitles[col - 1]);
    strgridOutPutsInfo->SetCells(1, 0, GetLanguageText("frmPanel", "00285"));
    const QString targetTitles[] = {
        GetLanguageText("frmSensorTouchPoint", "03313"), GetLanguageText("frmSensorTouchPoint", "03314"),
        GetLanguageText("frmSensorTouchPoint", "03315"), GetLanguageText("frmSensorTouchPoint", "03316"),
        GetLanguageText("frmSensorTouchPoint", "03317"), GetLanguageText("frmSensorTouchPoint", "03319")};
    for (int col = 2; col < OutputCols; ++col)
        strgridOutPutsInfo->SetCells(col, 0, targetTitles[col - 2]);
    bibtnEnterInExtra->setText(GetLanguageText("frmAmmeter", "00097"));
    pomnuitemRefreshDevice->setText(GetLanguageText("frmNewAirSet", "00058"));
    FillConditions();
}

// Reacts to the resize but does not consume it: the event goes on to the base class, so the grid
// still handles it as usual.
bool TAmmeterAlarmPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == strgrdZoneInZone || watched == strgridOutPutsInfo))
        SizeColumns();
    return QWidget::eventFilter(watched, event);
}

void TAmmeterAlarmPage::SizeColumns()
{
    // The grids share their width out by fixed parts, so they follow the layout and the language's grid size.
    const int width = strgrdZoneInZone->width() - strgrdZoneInZone->ColWidths(0) - 4;
    // The parts add up to 0.95 of the width left beside column 0. With 400 pixels to share, the
    // columns become 80, 100, 100 and 100.
    const double conditionRatios[] = {0.2, 0.25, 0.25, 0.25};
    for (int col = 1; col < ConditionCols; ++col)
        strgrdZoneInZone->SetColWidths(col, int(width * conditionRatios[col - 1]));
    // These are parts of the full grid width, column 0 included, and add up to 0.96.
    const double outputRatios[] = {0.11, 0.11, 0.11, 0.2, 0.13, 0.15, 0.15};
    for (int col = 1; col < OutputCols; ++col)
        strgridOutPutsInfo->SetColWidths(col, int(strgridOutPutsInfo->width() * outputRatios[col - 1]));
}

void TAmmeterAlarmPage::SetControlsEnabled(bool enabled)
{
    cboDeviceInextra->setEnabled(enabled);
    strgrdZoneInZone->setEnabled(enabled);
    bibtnEnterInExtra->setEnabled(enabled);
}

// Rewrites the condition grid from ranges_, then copies the selected row into the two labels, so
// that they follow a changed limit too.
void TAmmeterAlarmPage::FillConditions()
{
    for (int row = 1; row <= AmmeterAlarmConditions; ++row) {
        // The rows carry the condition numbers, which start at 1, so the lookup is dereferenced
        // without a check; the loop must not run outside 1 to AmmeterAlarmConditions.
        const TAmmeterAlarmCondition c = *AmmeterAlarmConditionOf(row);
        const QString limit = c.Above ? ranges_.UpperLimitText(c.Phase) : ranges_.LowerLimitText(c.Phase);
        strgrdZoneInZone->SetCells(1, row, QString::number(row));
        // Phases count from 0, so phase 2 is shown as C.
        strgrdZoneInZone->SetCells(PhaseCol, row, QString(QChar(u'A' + c.Phase)));
        strgrdZoneInZone->SetCells(ConditionCol, row, AmmeterAlarmConditionText(c.Above, limit));
        QString valid;
        // The note comes from the database; while that is closed the cell is left empty.
        if (PublicConnection.isOpen())
            GetNoteFrmIDInTable(QStringLiteral("defValid"), ranges_.IsSupervised(c.Phase) ? 1 : 0, valid);
        strgrdZoneInZone->SetCells(ValidCol, row, valid);
    }
    lbPhaseInextraValue->setText(strgrdZoneInZone->Cells(PhaseCol, selectedCondition_));
    lbStatusInExtraValue->setText(strgrdZoneInZone->Cells(ConditionCol, selectedCondition_));
}

// Gives nothing, without telling the user, when the list text yields no address; callers then just
// return. The host is not informed here either: cboDeviceInextraClick does that.
std::optional<std::pair<quint8, quint8>> TAmmeterAlarmPage::ChosenMeter() const
{
    const std::optional<TDeviceAddress> meter = ListedDeviceAddress(cboDeviceInextra->currentText(), 2);
    if (!meter)
        return std::nullopt;
    return std::pair{meter->SubNetID, meter->DeviceID};
}

// The range texts and conditions come from ranges_, so they are refreshed even when no meter is
// chosen. After that the order matters: the host decides whether the page stays before it is told
// of the meter and before anything is sent.
void TAmmeterAlarmPage::cboDeviceInextraClick()
{
    const TWaitCursor hourglass;
    for (int phase = 0; phase < 3; ++phase)
        lbAreaValue[phase]->setText(ranges_.LowerLimitText(phase) + QStringLiteral("<--->") + ranges_.UpperLimitText(phase));
    FillConditions();
    const std::optional<std::pair<quint8, quint8>> meter = ChosenMeter();
    // A meter without voltage alarms has the window leave this page, and its voltages are never asked for.
    if (!meter || !host_.KeepsPageForMeter(this, cboDeviceInextra->currentText()))
        return;
    host_.TakeDevice(cboDeviceInextra->currentText().trimmed(), meter->first, meter->second);
    const TAmmeterHostBusy busy(host_);
    ReadAmmeterVoltage(meter->first, meter->second, 0);
}

// Both grids are cleared from row 1 and column 1 on, which keeps the titles. The condition rows
// come back through cboDeviceInextraClick, while the output rows stay empty until a condition is
// read again.
void TAmmeterAlarmPage::pomnuitemRefreshDeviceClick()
{
    for (TZanStringGrid* grid : {strgrdZoneInZone, strgridOutPutsInfo})
        for (int row = 1; row < grid->RowCount(); ++row)
            for (int col = 1; col < grid->ColCount(); ++col)
                grid->SetCells(col, row, QString());
    cboDeviceInextraClick();
}

void TAmmeterAlarmPage::ShowVoltages(const std::array<QString, 3>& texts)
{
    for (int phase = 0; phase < 3; ++phase)
        lbCurVoltage[phase]->setText(texts[phase]);
}

// Makes the row the selected condition and reads its targets at once. Rows without a condition,
// such as the title row, are ignored; together with the starting value of 1 this keeps
// selectedCondition_ valid for the unchecked lookup in bibtnEnterInExtraClick.
void TAmmeterAlarmPage::strgrdZoneInZoneSelectCell(int row)
{
    if (!AmmeterAlarmConditionOf(row))
        return;
    selectedCondition_ = row;
    lbPhaseInextraValue->setText(strgrdZoneInZone->Cells(PhaseCol, row));
    lbStatusInExtraValue->setText(strgrdZoneInZone->Cells(ConditionCol, row));
    // Without a condition text or a complete range there is nothing to read, so only the selection
    // and the labels change and no message box interrupts the user.
    if (lbPhaseInextraValue->text().isEmpty() || lbStatusInExtraValue->text().isEmpty()
        || EditOutPutFrm->text().isEmpty() || EditOutPutTo->text().isEmpty())
        return;
    bibtnEnterInExtraClick();
}

// Reads the targets of the selected condition over the typed span and shows each one as it
// arrives. The checks come before the controls are disabled, so the early returns have nothing to
// undo.
void TAmmeterAlarmPage::bibtnEnterInExtraClick()
{
    const std::optional<std::pair<quint8, quint8>> meter = ChosenMeter();
    if (!meter)
        return;
    // The meter keeps ten targets a condition: an index outside them would only time out.
    const std::optional<TAmmeterOutputSpan> span = AmmeterOutputSpanOf(EditOutPutFrm->text(), EditOutPutTo->text());
    if (!span) {
        ShowMessageBox(GetLanguageText("frmAmmeter", "00096"), host_.Caption());
        return;
    }
    const TAmmeterAlarmCondition condition = *AmmeterAlarmConditionOf(selectedCondition_);
    const TWaitCursor hourglass;
    const TAmmeterHostBusy busy(host_);
    SetControlsEnabled(false);
    ClearGridCells(strgridOutPutsInfo);
    // One title row plus one row for each target: a span of 3 to 5 gives 5 - 3 + 2 = 4 rows, and
    // the loop asks for the zero-based indexes 2, 3 and 4.
    strgridOutPutsInfo->SetRowCount(span->Last - span->First + 2);
    for (int k = span->First - 1; k <= span->Last - 1; ++k) {
        // A failed read ends the loop instead of waiting for the remaining targets too. Rows
        // already shown stay, and the controls are still enabled again below.
        if (!ReadAmmeterOutputTarget(meter->first, meter->second, condition.Code, quint8(k)))
            break;
        // The first index goes along because the grid has rows for the span only, so they have to
        // be counted from its start and not from target 1.
        ShowTargetInGridRow(strgridOutPutsInfo, AmmeterOutputRecord, quint8(span->First - 1));
    }
    SetControlsEnabled(true);
}

// An empty phase label means that no condition is shown yet, and the user is told so. The meter
// and the right to modify are checked before the editor entry is built.
void TAmmeterAlarmPage::strgridOutPutsInfoDblClick()
{
    if (lbPhaseInextraValue->text().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSensorLinearity", "03440"), host_.Caption());
        return;
    }
    const std::optional<std::pair<quint8, quint8>> meter = ChosenMeter();
    if (!meter || !CanModify())
        return;
    TTargetEditorEntry entry = ListedDeviceTargetEntry(cboDeviceInextra->currentText(), {meter->first, meter->second});
    // The editor numbers the conditions 1-6 as the grid shows them and writes each to the meter's code.
    entry.OutputNo = quint8(selectedCondition_);
    OpenTargetEditor(host_.Window(), entry);
}

// Works with TakeTargetRows on the same grid, whose rows were set up for the span last read, so a
// row number alone does not tell the target number.
TTargetGridRows TAmmeterAlarmPage::TargetRows() const
{
    return GridRowTexts(strgridOutPutsInfo);
}

void TAmmeterAlarmPage::TakeTargetRows(const TTargetGridRows& rows, const QList<int>& columns)
{
    TakeGridRowTexts(strgridOutPutsInfo, rows, columns);
}
