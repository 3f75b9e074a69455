/*
 * Loads a voice panel's stations into a grid, lets the user edit them in two boxes laid over the
 * chosen row, and writes back the rows that were changed. Choosing a device runs the load, which
 * fills RadioInfos and the grid and then reads the play state and volume. Leaving a box takes its
 * text into the row through boxes_, whose marks later tell the write which rows to send. Play,
 * stop, station and volume commands go through SendControl. Loads and writes start only while the
 * host is idle and keep it busy until they end, so they cannot overlap.
 */
#include "devices/panel/pages/unitPanelRadioPage.h"

#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/deviceviews/zanStationListBoxes.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// The columns come from TStationListBoxes, so the cells filled here are the ones the edit boxes
// lie over.
constexpr int NumberCol = TStationListBoxes::NumberCol;
constexpr int FrequencyCol = TStationListBoxes::FrequencyCol;
constexpr int NameCol = TStationListBoxes::NameCol;
constexpr int MaxVolume = 15;
// These bound only the part before the point; the tenth is checked by itself in editFrequenceExit.
constexpr int MinMHz = 87;
constexpr int MaxMHz = 108;

const QString PlayText = QStringLiteral("Play");
const QString StopText = QStringLiteral("Stop");

// What the status shows of a station: its frequency, two blanks and its name.
QString StationText(const QString& frequency, const QString& name)
{
    return frequency + QStringLiteral("  ") + name;
}

} // namespace

TPanelRadioPage::TPanelRadioPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabRadio")
{
    lblDeviceInRadio = NewControl<QLabel>("lblDeviceInRadio", this);
    cboDeviceInRadio = NewControl<QComboBox>("cboDeviceInRadio", this);
    MarkChoosesDevice(cboDeviceInRadio);
    grpPlayList = NewControl<QGroupBox>("grpPlayList", this);
    sgridPlayList = NewControl<TZanStringGrid>("sgridPlayList", grpPlayList);
    // The two boxes belong to the grid's cells: they move with the chosen row.
    editFrequence = NewControl<QLineEdit>("editFrequence", sgridPlayList->viewport());
    editRadio = NewControl<QLineEdit>("editRadio", sgridPlayList->viewport());
    boxes_ = new TStationListBoxes(sgridPlayList, Stations, editFrequence, editRadio, [this] { editFrequenceExit(); },
                                   [this] { editRadioExit(); });

    grpRadioPlay = NewControl<QGroupBox>("grpRadioPlay", this);
    lbStatus = NewControl<QLabel>("lbStatus", grpRadioPlay);
    SpbtnPlay = NewControl<QPushButton>("SpbtnPlay", grpRadioPlay);
    SpbtnPause = NewControl<QPushButton>("SpbtnPause", grpRadioPlay);
    lblVoice = NewControl<QLabel>("lblVoice", grpRadioPlay);
    trbarVoice = NewControl<QSlider>("trbarVoice", grpRadioPlay);
    trbarVoice->setOrientation(Qt::Horizontal);
    // The range is set before the volume signals are connected below, so building the page sends
    // nothing to a panel.
    trbarVoice->setRange(0, MaxVolume);
    trbarVoice->setPageStep(1);
    bibtnRadio = NewControl<QPushButton>("bibtnRadio", this);
    bibtnExitRadio = NewControl<QPushButton>("bibtnExitRadio", this);
    N4 = NewPopupMenuItem(this, pmenuRadio, "pmenuRadio", "N4");
    PopUpOnRightClick(sgridPlayList, pmenuRadio);

    sgridPlayList->installEventFilter(this);
    // QComboBox emits activated only for a choice made by the user. Code that sets the index, as
    // Enter does, has to call the load itself.
    connect(cboDeviceInRadio, &QComboBox::activated, this, [this] { cboDeviceInRadioClick(); });
    connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    connect(bibtnRadio, &QPushButton::clicked, this, [this] { bibtnRadioClick(); });
    connect(bibtnExitRadio, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    // Moving sideways within a row must not move the boxes, and row is -1 when the table has no
    // current cell. GridRow turns the table's row into the grid's own count, where row 0 holds the
    // titles.
    connect(sgridPlayList, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow && row >= 0)
            sgridPlayListSelectCell(sgridPlayList->GridRow(row));
    });
    connect(sgridPlayList, &QTableWidget::cellDoubleClicked, this, [this] { sgridPlayListDblClick(); });
    connect(SpbtnPlay, &QPushButton::clicked, this, [this] { SpbtnPlayClick(); });
    connect(SpbtnPause, &QPushButton::clicked, this, [this] { SpbtnPauseClick(); });
    // The volume goes to the panel when the user lets the bar go (or moves it with the keys), not at every step
    // of a drag, and not when a reading sets it.
    connect(trbarVoice, &QSlider::valueChanged, this, [this] {
        if (!trbarVoice->isSliderDown())
            trbarVoiceChange();
    });
    connect(trbarVoice, &QSlider::sliderReleased, this, [this] { trbarVoiceChange(); });
}

const std::vector<quint8>& TPanelRadioPage::RadioRowChanged() const
{
    return boxes_->Marks();
}

// The column titles are texts of the language too, so they are renewed together with the menu
// item.
void TPanelRadioPage::SetCaptions()
{
    N4->setText(GetLanguageText("frmNewAirSet", "00058"));
    LayOutGrid();
}

// The shares add up to 0.95: of a width of 400 the columns get about 48, 100 and 232, and about 20
// stay free.
void TPanelRadioPage::LayOutGrid()
{
    sgridPlayList->SetCells(NumberCol, 0, GetLanguageText("frmPanel", "03405"));
    sgridPlayList->SetCells(FrequencyCol, 0, GetLanguageText("frmPanel", "03406"));
    sgridPlayList->SetCells(NameCol, 0, GetLanguageText("frmPanel", "03407"));
    // Room is left for the vertical scroll bar.
    LayOutGridColumns(sgridPlayList, {0.12, 0.25, 0.58});
}

bool TPanelRadioPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sgridPlayList && event->type() == QEvent::Resize)
        LayOutGrid();
    // The resize is only observed; the base class still decides whether the event goes on to the
    // grid.
    return TPanelPage::eventFilter(watched, event);
}

// Adds the panel to the list once, without choosing it. Qt makes the first item added to an empty
// list current, so the index from before, -1 in that case, is put back. Otherwise Enter would find
// the panel shown already and would not load its stations.
void TPanelRadioPage::ApplyDeviceType(quint16 deviceType)
{
    const QString text = host_.State().PanelDeviceText;
    if (deviceType != 274 || text.isEmpty() || cboDeviceInRadio->findText(text) >= 0)
        return;
    const QSignalBlocker quiet(cboDeviceInRadio);
    const int shown = cboDeviceInRadio->currentIndex();
    cboDeviceInRadio->addItem(text);
    cboDeviceInRadio->setCurrentIndex(shown);
}

// Coming back to the page with the same panel returns at once and spares the long load, so edits
// not yet written stay in the grid.
void TPanelRadioPage::Enter()
{
    const QString text = host_.State().PanelDeviceText;
    if (cboDeviceInRadio->currentText().trimmed() == text)
        return;
    for (QWidget* group : std::initializer_list<QWidget*>{grpPlayList, grpRadioPlay, cboDeviceInRadio})
        group->show();
    cboDeviceInRadio->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInRadio, text, true, 0));
    cboDeviceInRadioClick();
}

// The text is parsed anew at each call, so a command goes to the device shown in this list at that
// moment, not to an address remembered from the last load.
std::optional<TPanelRadioPage::TRadioDevice> TPanelRadioPage::ListDevice() const
{
    const std::optional<TPanelDeviceText> device = ParsePanelDeviceText(cboDeviceInRadio->currentText());
    if (cboDeviceInRadio->currentText().trimmed().isEmpty() || !device)
        return std::nullopt;
    return TRadioDevice{device->SubNetID, device->DeviceID};
}

// ---- Loading ------------------------------------------------------------------------------------------------------

void TPanelRadioPage::cboDeviceInRadioClick()
{
    const std::optional<TRadioDevice> device = ListDevice();
    if (!device || host_.IsBusy())
        return;
    cboDeviceInRadio->setEnabled(false);
    {
        // The inner block ends the hourglass and the busy state before the list is enabled again.
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        lbStatus->clear();
        // Entries and marks kept so far stay until the replies overwrite them.
        RadioInfos.resize(Stations + 1);
        boxes_->KeepMarks(Stations);
        sgridPlayList->SetRowCount(Stations + 1);
        bool loaded = true;
        for (int r = 1; r <= Stations && loaded; ++r) {
            loaded = ReadRadioFrequency(device->SubNetID, device->DeviceID, quint8(r))
                     && ReadRadioName(device->SubNetID, device->DeviceID, quint8(r));
            if (!loaded)
                break;
            sgridPlayList->SetCells(NumberCol, r, QString::number(r));
            sgridPlayList->SetCells(FrequencyCol, r, RadioInfos[std::size_t(r)].Channel);
            sgridPlayList->SetCells(NameCol, r, RadioInfos[std::size_t(r)].Name);
        }
        if (loaded)
            ReadPlayState(*device);
    }
    cboDeviceInRadio->setEnabled(true);
}

// Each answer is taken from RecBuf right after its own read. If the play state cannot be read, the
// volume is not asked for either; if only the channel fails, the status stays empty and the volume
// is still read.
void TPanelRadioPage::ReadPlayState(const TRadioDevice& device)
{
    if (!ReadRadioState(device.SubNetID, device.DeviceID, TRadioItem::PlayState))
        return;
    if (RecBuf[1] == 0) {
        lbStatus->setText(StopText);
    } else if (ReadRadioState(device.SubNetID, device.DeviceID, TRadioItem::Channel)) {
        const int channel = RecBuf[2];
        // RadioInfos has 19 entries with index 0 unused, so a channel outside 1 to 18 names no
        // station and leaves the status empty.
        if (channel >= 1 && channel <= Stations)
            lbStatus->setText(StationText(RadioInfos[std::size_t(channel)].Channel, RadioInfos[std::size_t(channel)].Name));
    }
    if (ReadRadioState(device.SubNetID, device.DeviceID, TRadioItem::Volume))
        ShowVolume(RecBuf[2]);
}

// With its signals blocked the bar does not call trbarVoiceChange, which would send the panel's
// own volume back to it. The slider keeps the value in its range, so 20 would show as 15.
void TPanelRadioPage::ShowVolume(int volume)
{
    const QSignalBlocker quiet(trbarVoice);
    trbarVoice->setValue(volume);
}

void TPanelRadioPage::N4Click()
{
    if (host_.IsBusy())
        return;
    // The boxes hand over their text before the cells are emptied. In the other order an exit
    // could put old text back into a cleared row.
    boxes_->RunExits();
    boxes_->Hide();
    // Row 0 and column 0 are left as they are.
    for (int r = 1; r < sgridPlayList->RowCount(); ++r)
        for (int c = 1; c < sgridPlayList->ColCount(); ++c)
            sgridPlayList->SetCells(c, r, QString());
    if (!cboDeviceInRadio->currentText().trimmed().isEmpty())
        cboDeviceInRadioClick();
}

// ---- Editing ----------------------------------------------------------------------------------------------------------

void TPanelRadioPage::sgridPlayListSelectCell(int row)
{
    if (row < 1 || row >= sgridPlayList->RowCount())
        return;
    if (sgridPlayList->Cells(FrequencyCol, row).trimmed().isEmpty()) {
        // A row without a station is not chosen: the boxes stay where they are.
        if (boxes_->Row() >= 1) {
            // Putting the row back would raise currentCellChanged and enter this method again, so
            // the grid's signals are blocked meanwhile.
            const QSignalBlocker quiet(sgridPlayList);
            sgridPlayList->SetRow(boxes_->Row());
        }
        return;
    }
    boxes_->Show(row);
}

// Checks the frequency before the row takes it. "98.5" splits into 98 and 5, and "98" counts as 98
// with tenth 0, while "98.55" is refused because 55 is over 9. After a refusal the row keeps its
// earlier text and the box gets the focus back with everything selected. Before the first load
// there are no marks, and nothing is taken.
void TPanelRadioPage::editFrequenceExit()
{
    const QString text = editFrequence->text().trimmed();
    if (boxes_->Marks().empty() || text.isEmpty() || boxes_->Row() < 1)
        return;
    const QString whole = GetSubString(text, 1, QStringLiteral("."));
    QString tenth = GetSubString(text, 2, QStringLiteral("."));
    if (tenth.isEmpty())
        tenth = QStringLiteral("0");
    if (!IsNumericOrNA(whole, true, MinMHz, MaxMHz, true) || !IsNumericOrNA(tenth, true, 0, 9, true)) {
        editFrequence->setFocus();
        editFrequence->selectAll();
        return;
    }
    boxes_->Take(FrequencyCol, text);
}

void TPanelRadioPage::editRadioExit()
{
    boxes_->Take(NameCol, editRadio->text().trimmed());
}

// ---- Writing ------------------------------------------------------------------------------------------------------------

void TPanelRadioPage::bibtnRadioClick()
{
    const std::optional<TRadioDevice> device = ListDevice();
    if (!device || host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return;
    // Text still standing in a box reaches its row and its mark here, before the rows are gone
    // through.
    boxes_->RunExits();
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    // The mark of row r is at r - 1, so r may equal the number of marks but not exceed it.
    for (int r = 1; r < sgridPlayList->RowCount() && std::size_t(r) <= boxes_->Marks().size(); ++r) {
        if (!boxes_->IsMarked(r))
            continue;
        const std::optional<quint16> frequency = RadioFrequencyOfText(sgridPlayList->Cells(FrequencyCol, r));
        const std::optional<int> channel = TextToInt(sgridPlayList->Cells(NumberCol, r).trimmed());
        if (!frequency || !channel || *channel < 0 || *channel > 255)
            return;
        // The frequency goes by the row and the name by the number column. The load writes the row
        // number into that column, which keeps both on the same station.
        if (!ModifyRadioFrequency(device->SubNetID, device->DeviceID, quint8(r), *frequency))
            return;
        if (!ModifyRadioName(device->SubNetID, device->DeviceID, quint8(*channel), sgridPlayList->Cells(NameCol, r)))
            return;
        // The mark goes only after both parts were written. A row that failed halfway and the
        // marked rows after it stay marked, and the next click takes them up again.
        boxes_->Unmark(r);
    }
}

// The busy state ends when this returns, which lets sgridPlayListDblClick send two commands one
// after the other.
bool TPanelRadioPage::SendControl(TRadioItem item, quint8 a, quint8 b)
{
    const std::optional<TRadioDevice> device = ListDevice();
    if (!device || host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return false;
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    return SendRadioControl(device->SubNetID, device->DeviceID, item, a, b);
}

void TPanelRadioPage::SpbtnPlayClick()
{
    // The status changes only when the command succeeded, so a failed one leaves the earlier text
    // standing.
    if (SendControl(TRadioItem::PlayState, 1, 1))
        lbStatus->setText(PlayText);
}

void TPanelRadioPage::SpbtnPauseClick()
{
    if (SendControl(TRadioItem::PlayState, 0, 0))
        lbStatus->setText(StopText);
}

// The bar's range of 0 to 15 fits the byte sent.
void TPanelRadioPage::trbarVoiceChange()
{
    if (!SendControl(TRadioItem::Volume, 1, quint8(trbarVoice->value())))
        trbarVoice->setEnabled(true);
}

void TPanelRadioPage::sgridPlayListDblClick()
{
    const int row = sgridPlayList->Row();
    if (!ListDevice() || host_.IsBusy() || row < 1 || row > Stations)
        return;
    // Playing is switched on first and the station is chosen after it. The text "Play" gives way
    // to the station's frequency and name once the channel command succeeds.
    SpbtnPlayClick();
    // Without the right to modify, the second command is not tried.
    if (!CanModify())
        return;
    if (SendControl(TRadioItem::Channel, 1, quint8(row)))
        lbStatus->setText(StationText(sgridPlayList->Cells(FrequencyCol, row), sgridPlayList->Cells(NameCol, row)));
    else
        trbarVoice->setEnabled(true);
}
