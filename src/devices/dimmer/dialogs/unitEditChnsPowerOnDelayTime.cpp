/*
 * Edits the delay with a scroll bar and a label placed over the value cell. The base dialog drives
 * it through the overrides: LoadPanel takes a cell into the panel, PanelText gives it back, and
 * SentByte, StoredValue and StoredByte convert between cell, request and storage. The label, not
 * the bar, holds the panel's value. Moving the bar updates the label; the current row takes it
 * when the bar is left, or the rows take it at once when they are synchronised.
 */
#include "devices/dimmer/dialogs/unitEditChnsPowerOnDelayTime.h"

#include "devices/dimmer/protocol/unitRecQueChnsInfo.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

constexpr quint16 PowerOnDelayReadContext = 65;
constexpr int EditorPowerOnColumn = 9;
constexpr int MaxPowerOnSeconds = 60;
// The panel leaves room at the right of the value column.
constexpr int PanelNarrower = 20;

} // namespace

TfrmEditChnsPowerOnDelayTime::TfrmEditChnsPowerOnDelayTime(QWidget* owner)
    : TChnsDelayDialog(owner, {.FormName = EditChnsPowerOnDelayTimeFormName,
                               .GridName = "strgrdChnsPowerOnDelayTime",
                               .ColumnParts = {0.15, 0.2, 0.3, 0.39},
                               .EditorNarrower = PanelNarrower,
                               .Setting = {QStringLiteral("QtyPowerOnDelayTime"),
                                           QStringLiteral("IsHadUpdatedPowerOnDelayTime")},
                               .ProjectColumn = "QtyPowerOnDelayTime",
                               .EditorColumn = EditorPowerOnColumn,
                               .ReadContext = PowerOnDelayReadContext}),
      strgrdChnsPowerOnDelayTime(ValueGrid)
{
    // LayOutPanel and LoadPanel use both controls without a null test, so they must exist before
    // CreateFrame or anything else can trigger a layout.
    panValue = NewControl<QLabel>("panValue", panChns);
    panValue->setFrameShape(QFrame::Panel);
    panValue->setAlignment(Qt::AlignCenter);
    scrbarChns = NewControl<QScrollBar>("scrbarChns", panChns);
    scrbarChns->setOrientation(Qt::Horizontal);
    scrbarChns->setRange(0, MaxPowerOnSeconds);
    scrbarChns->setFocusPolicy(Qt::StrongFocus);
    CreateFrame();

    connect(scrbarChns, &QScrollBar::valueChanged, this, [this] { scrbarChnsChange(); });
    new TEditorExitFilter(scrbarChns, [this] { scrbarChnsExit(); });
}

void TfrmEditChnsPowerOnDelayTime::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditChnsPowerOnDelayTime", "01650"));
    strgrdChnsPowerOnDelayTime->SetCells(1, 0, GetLanguageText("frmEditChnsLoadType", "01505"));
    strgrdChnsPowerOnDelayTime->SetCells(2, 0, GetLanguageText("frmEditChnsLoadType", "01506"));
    strgrdChnsPowerOnDelayTime->SetCells(3, 0, GetLanguageText("frmEditChnsLoadType", "01507"));
    strgrdChnsPowerOnDelayTime->SetCells(4, 0, GetLanguageText("frmEditChnsPowerOnDelayTime", "01656"));
}

QString TfrmEditChnsPowerOnDelayTime::ProjectSelect() const
{
    return QStringLiteral("select ChnsNO,ChnsIndex,Remark,QtyPowerOnDelayTime from tblChns where DIndex=? and "
                          "ZoneIndex=? order by ChnsIndex");
}

// The value at the left, the scroll bar beside it.
void TfrmEditChnsPowerOnDelayTime::LayOutPanel()
{
    const int column = strgrdChnsPowerOnDelayTime->ColWidths(ValueCol);
    const int height = std::max(1, panChns->height() - 2);
    // For a column of 200 pixels the label gets 40 and the bar 134, less if the panel ends sooner.
    const int value = int(std::lround(column * 0.2));
    panValue->setGeometry(0, 1, value, height);
    scrbarChns->setGeometry(value, 1, std::min(int(std::lround(column * 0.67)), panChns->width() - value), height);
}

void TfrmEditChnsPowerOnDelayTime::LoadPanel(const QString& cell)
{
    // setValue emits valueChanged, and with the synchronise box checked scrbarChnsChange would
    // copy this cell into the other rows. The old flag is put back instead of false, so a call
    // nested in another load does not end the guard early.
    const bool loading = LoadingPanel;
    LoadingPanel = true;
    scrbarChns->setValue(cell.toInt());
    // The text is shown as it is: a cell that is not a number puts the bar at 0 but keeps its own
    // text, so leaving the row without moving the bar hands that text back unchanged.
    panValue->setText(cell);
    LoadingPanel = loading;
}

QString TfrmEditChnsPowerOnDelayTime::PanelText() const
{
    return panValue->text().trimmed();
}

void TfrmEditChnsPowerOnDelayTime::scrbarChnsChange()
{
    if (LoadingPanel)
        return;
    Quietly([this] {
        panValue->setText(QString::number(scrbarChns->value()));
        if (chkSynChns->isChecked())
            GiveEveryRow(PanelText(), [](const QString& value) { return value == NotApplicableText(); });
        ApplySaveButtonRule();
    });
}

void TfrmEditChnsPowerOnDelayTime::scrbarChnsExit()
{
    if (LoadingPanel)
        return;
    Quietly([this] {
        // No data row is current below 1, and synchronised rows already took the value while the
        // bar moved.
        if (EditorRow() < 1 || chkSynChns->isChecked())
            return;
        GiveEditorRow(PanelText());
        if (IsModified)
            ApplySaveButtonRule();
    });
}

bool TfrmEditChnsPowerOnDelayTime::IsValidCell(const QString& cell) const
{
    return IsNumericInRange(cell.trimmed(), true, 0, MaxPowerOnSeconds, true);
}

quint8 TfrmEditChnsPowerOnDelayTime::SentByte(const QString& cell) const
{
    // Clamped before the cast: 300 becomes 60, where a bare cast to a byte would wrap to 44. Text
    // that is not a number counts as 0.
    return quint8(std::clamp(cell.trimmed().toInt(), 0, MaxPowerOnSeconds));
}

QVariant TfrmEditChnsPowerOnDelayTime::StoredValue(const QString& cell) const
{
    // Goes through SentByte so that the stored number equals the byte sent.
    return int(SentByte(cell));
}

quint8 TfrmEditChnsPowerOnDelayTime::StoredByte(const QVariant& stored) const
{
    return quint8(std::clamp(stored.toInt(), 0, MaxPowerOnSeconds));
}

bool TfrmEditChnsPowerOnDelayTime::ReadAllDelays(quint8 subNetID, quint8 deviceID)
{
    if (!ReadChnsPowerOnDelayTime(subNetID, deviceID, PowerOnDelayReadContext, CurDeviceType))
        return false;
    // The reply is taken from the shared RecBuf, so this may run only after a successful read and
    // before another reply can replace it.
    ShowChnsPowerOnDelayTime(RecBuf, PowerOnDelayReadContext);
    return true;
}

bool TfrmEditChnsPowerOnDelayTime::SendDelays(quint8 subNetID, quint8 deviceID, int channelCount,
                                               const QByteArray& table)
{
    return ModifyChnsPowerOnDelayTime(subNetID, deviceID, channelCount, table, CurDeviceType);
}
