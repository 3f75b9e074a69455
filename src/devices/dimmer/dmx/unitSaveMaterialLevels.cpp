// Level editing and the live preview of the material-detail builder (see unitSaveMaterial.h). Handlers end
// quietly; the named steps show their error box where they have one.

#include "devices/dimmer/dmx/unitSaveMaterial.h"

#include "devices/dimmer/dialogs/unitTypedLevel.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int ChannelsOf512 = 512;
constexpr int FirstLevelByte = 5;   // after the count, the zone and the scene

} // namespace

// ---- Level values -----------------------------------------------------------------------------------------------

bool TfrmSaveMaterial::IsPercentShown() const
{
    return QueShowStyle == 0 && ChnsCount == ChannelsOf512;
}

int TfrmSaveMaterial::StoredLevelOf(int shown) const
{
    return IsPercentShown() ? QueLevelOfPercent(shown) : shown;
}

int TfrmSaveMaterial::ShownLevelOf(int stored) const
{
    return IsPercentShown() ? QueLevelPercentOf(stored) : stored;
}

int TfrmSaveMaterial::PreviewLevelOf(int shown) const
{
    // The preview frame cuts the fraction off where the stored level rounds it. Levels that are shown as they
    // are stored go out as they are, in the scale of the frame's other levels.
    return IsPercentShown() ? shown * FullLevel / MaxPercent : shown;
}

// ---- The level editor over the level column ---------------------------------------------------------------------

void TfrmSaveMaterial::strgrdChnsSelectCell(int row)
{
    const QString cell = strgrdChns->Cells(LevelCol, row);
    if (row < 1 || row > DataRows() || cell.isEmpty()) {
        panQueBright->hide();
        return;
    }
    // Placing the editor is no level change: no message, nothing stored.
    const QSignalBlocker quietBar(scrbarBright);
    const QSignalBlocker quietEdit(editBright);
    editBright->setText(QStringLiteral("0"));
    scrbarBright->setValue(0);
    PlaceOverCell(panQueBright, strgrdChns, LevelCol, row);
    panQueBright->show();
    scrbarBright->setValue(TextToInt(cell).value_or(0));
    editBright->setText(cell);
    editBright->setFocus();
    editBright->selectAll();
}

void TfrmSaveMaterial::scrbarBrightChange()
{
    bitbtnSave->setEnabled(true);
    if (cboDMXStartAddr->currentText().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSaveMaterial", "04211"), windowTitle());
        return;
    }
    const QSignalBlocker quiet(editBright);
    editBright->setText(QString::number(scrbarBright->sliderPosition()));
}

void TfrmSaveMaterial::scrbarBrightExit()
{
    try {
        const int row = strgrdChns->Row();
        // Before a start address is chosen there is no scene channel to store the level at.
        const std::optional<int> channel = ChannelOfRow(row);
        if (!channel || panQueBright->isHidden() || row > DataRows())
            return;
        const int position = scrbarBright->sliderPosition();
        strgrdChns->SetCells(LevelCol, row, QString::number(position));
        UpdateTmpDMXQueBright(*channel, StoredLevelOf(position));
    } catch (...) {
    }
}

void TfrmSaveMaterial::UpdateTmpDMXQueBright(int channel, int level)
{
    try {
        SetDMXScratchLevel(Scene(), channel, level);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmSaveMaterial.UpdateTmpDMXQueBright)"));
    }
}

void TfrmSaveMaterial::editBrightChange()
{
    try {
        const QString text = editBright->text().trimmed();
        if (text.isEmpty())
            return;
        TakeTypedLevel(editBright, scrbarBright, CurMaxLevel);
        scrbarBrightChange();
        scrbarBrightExit();   // a typed level is shown live at once, so it is the lamp's level now
        PreviewCurQue();
    } catch (...) {
    }
}

void TfrmSaveMaterial::editBrightKeyPress()
{
    const int row = strgrdChns->Row();
    if (row < 1 || row >= DataRows())
        return;
    scrbarBrightExit();
    strgrdChns->SetRow(row + 1);
    strgrdChnsSelectCell(row + 1);
}

// ---- Live preview and its pacing --------------------------------------------------------------------------------

void TfrmSaveMaterial::scrbarBrightScroll(int action)
{
    if (cboDMXStartAddr->currentText().isEmpty())
        return;
    TDMXPreviewPacing& pacing = DMXMaterialPreviewPacing();
    if (!timTimeOut->isActive())
        timTimeOut->start();
    {
        const QSignalBlocker quiet(editBright);
        editBright->setText(QString::number(scrbarBright->sliderPosition()));
    }
    // A drag ends with the release; a click on an arrow or the track is a whole movement by itself.
    if (action != QAbstractSlider::SliderMove) {
        scrbarBrightExit();
        for (int i = 0; i < EndOfScrollPreviews; ++i)
            PreviewCurQue();
        return;
    }
    if (pacing.CanPreview) {
        scrbarBrightExit();
        PreviewCurQue();
        pacing.IsPreviewArmed = true;
        pacing.CanPreview = false;
    }
}

void TfrmSaveMaterial::timTimeOutTimer()
{
    TDMXPreviewPacing& pacing = DMXMaterialPreviewPacing();
    if (pacing.IsPreviewArmed) {
        pacing.IsPreviewArmed = false;
        return;
    }
    timTimeOut->stop();
    pacing.CanPreview = true;
}

void TfrmSaveMaterial::PreviewCurQue()
{
    try {
        if (!HasStartAddr() || PreviewPayload.size() < FirstLevelByte)
            return;
        for (int row = 1; row <= DataRows(); ++row) {
            const std::optional<int> channel = ChannelOfRow(row);
            // A lamp channel the scene does not hold has no byte of its own in the frame.
            const qsizetype rank = channel ? previewChannels_.indexOf(*channel) : -1;
            const std::optional<int> shown = TextToInt(strgrdChns->Cells(LevelCol, row));
            if (rank < 0 || !shown || FirstLevelByte + rank >= PreviewPayload.size())
                continue;
            PreviewPayload[FirstLevelByte + rank] = char(quint8(PreviewLevelOf(*shown)));
        }
        PreviewQue(SubNetID, DeviceID, PreviewPayload, true, ChnsCount);
    } catch (...) {
    }
}
