/*
 * Fills the station grid from the chosen player, takes edits through two boxes and writes the
 * marked rows back. A choice in the list first makes the player the host's, then reads its
 * functions and stations for the type the host now holds. An edit passes from its box through the
 * exit handler to boxes_->Take, and bibtnRadioClick later reads the cells, not the boxes. Grid row
 * n stands for station n and for slot n - 1 of RadioInfoList, which like AudioSelector lives
 * outside this class.
 */
#include "devices/room/audio/pages/unitTuvradioRadioPage.h"

#include "devices/room/audio/pages/unitTuvradioPageRules.h"
#include "devices/room/audio/pages/unitTuvradioPlayerChoice.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/deviceviews/zanStationListBoxes.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

namespace {

constexpr int NumberCol = TStationListBoxes::NumberCol;
constexpr int FrequencyCol = TStationListBoxes::FrequencyCol;
constexpr int NameCol = TStationListBoxes::NameCol;

} // namespace

TTuvradioRadioPage::TTuvradioRadioPage(ITuvradioHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabRadio"));
    pages->addTab(this, QString());
    grpRadioDevice = NewControl<QGroupBox>("grpRadioDevice", this);
    lblDeviceInRadio = NewControl<QLabel>("lblDeviceInRadio", grpRadioDevice);
    cboDeviceInRadio = NewControl<QComboBox>("cboDeviceInRadio", grpRadioDevice);
    sgridPlayList = NewControl<TZanStringGrid>("sgridPlayList", this);
    // The boxes belong to the grid's cells: they move with the chosen row.
    editFrequence = NewControl<QLineEdit>("editFrequence", sgridPlayList->viewport());
    editRadio = NewControl<QLineEdit>("editRadio", sgridPlayList->viewport());
    // The grid and both edits must exist before this call. The two callbacks are the exit
    // handlers, which check or trim a box's text and hand it back through Take.
    boxes_ = new TStationListBoxes(sgridPlayList, RadioStationCount, editFrequence, editRadio,
                                   [this] { editFrequenceExit(); }, [this] { editRadioExit(); });
    bibtnRadio = NewControl<QPushButton>("bibtnRadio", this);
    bibtnExitInRadio = NewCloseButton(host_.Window(), this, "bibtnExitInRadio");

    grpRadioPlay = NewControl<QGroupBox>("grpRadioPlay", this);
    lbStatus = NewControl<QLabel>("lbStatus", grpRadioPlay);
    SpbtnPlay = NewControl<QPushButton>("SpbtnPlay", grpRadioPlay);
    SpbtnPause = NewControl<QPushButton>("SpbtnPause", grpRadioPlay);
    lblRadioVoice = NewControl<QLabel>("lblRadioVoice", grpRadioPlay);
    trbarVoice = NewControl<QSlider>("trbarVoice", grpRadioPlay);
    trbarVoice->setOrientation(Qt::Horizontal);
    // The bar runs from -79 to 0 and its absolute value is sent, so the left end goes out as 79
    // and the right end as 0. The value is set before the signals are connected, so building the
    // page sends no command.
    trbarVoice->setRange(-79, 0);
    trbarVoice->setValue(-79);

    grpFunctions = NewControl<QGroupBox>("grpFunctions", this);
    const QStringList items = AudioFunctionItems();
    // The position in chbFunctons is the bit number used for reading and writing the switches, so
    // the boxes must be added in the order of AudioFunctionItems.
    for (int i = 0; i < items.size(); ++i) {
        // The player's names of its sources; the window's layout file gives each its caption in the language.
        auto* box = NewControl<QCheckBox>(QStringLiteral("chbFunctons%1").arg(i).toLatin1().constData(), grpFunctions);
        box->setText(items[i]);
        chbFunctons.push_back(box);
    }
    btnModify = NewControl<QPushButton>("btnModify", grpFunctions);

    // The grid's size changes arrive in eventFilter, which lays out the columns anew.
    sgridPlayList->installEventFilter(this);
    // activated comes from a user's choice only, not from setCurrentIndex; Enter therefore calls
    // the handler itself.
    connect(cboDeviceInRadio, &QComboBox::activated, this, [this] { cboDeviceInRadioClick(); });
    // A move between cells of one row leaves the boxes alone. The row is -1 when the grid has no
    // current cell.
    connect(sgridPlayList, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow && row >= 0)
            sgridPlayListSelectCell(sgridPlayList->GridRow(row));
    });
    connect(sgridPlayList, &QTableWidget::cellDoubleClicked, this, [this] { SpbtnPlayClick(); });
    connect(bibtnRadio, &QPushButton::clicked, this, [this] { bibtnRadioClick(); });
    connect(SpbtnPlay, &QPushButton::clicked, this, [this] { SpbtnPlayClick(); });
    connect(SpbtnPause, &QPushButton::clicked, this, [this] { SpbtnPauseClick(); });
    // The volume goes out when the bar is let go (or moved with the keys), not at every step of a drag.
    connect(trbarVoice, &QSlider::valueChanged, this, [this] {
        if (!trbarVoice->isSliderDown())
            trbarVoiceChange();
    });
    connect(trbarVoice, &QSlider::sliderReleased, this, [this] { trbarVoiceChange(); });
    connect(btnModify, &QPushButton::clicked, this, [this] { btnModifyClick(); });
}

const std::vector<quint8>& TTuvradioRadioPage::RadioChanged() const
{
    return boxes_->Marks();
}

void TTuvradioRadioPage::SetCaptions()
{
    LayOutGrid();
}

void TTuvradioRadioPage::LayOutGrid()
{
    sgridPlayList->SetCells(NumberCol, 0, GetLanguageText("frmNewAirSet", "00134"));
    sgridPlayList->SetCells(FrequencyCol, 0, GetLanguageText("frmNewAirSet", "00135"));
    sgridPlayList->SetCells(NameCol, 0, GetLanguageText("frmNewAirSet", "00136"));
    // The boxes lie over cells, so they are placed only after the columns have their new widths.
    LayOutGridColumns(sgridPlayList, {0.15, 0.25, 0.55});
    boxes_->Place();
}

bool TTuvradioRadioPage::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only observed here: the event still goes on to the grid through the base
    // class's answer.
    if (watched == sgridPlayList && event->type() == QEvent::Resize)
        LayOutGrid();
    return QWidget::eventFilter(watched, event);
}

void TTuvradioRadioPage::Enter(const QString& deviceText)
{
    // Returning to the page with the same player reads nothing again, which spares the requests
    // for 25 stations; Refresh reads in any case.
    if (deviceText.isEmpty() || cboDeviceInRadio->currentText().trimmed() == deviceText)
        return;
    cboDeviceInRadio->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInRadio, deviceText, true, 0));
    cboDeviceInRadioClick();
}

bool TTuvradioRadioPage::IsDeviceChosen() const
{
    return !cboDeviceInRadio->currentText().trimmed().isEmpty();
}

// ---- Reading ----------------------------------------------------------------------------------------------------

void TTuvradioRadioPage::ClearGrid()
{
    boxes_->Hide();
    // Row 0 keeps the titles. The inner loop relies on the three columns lying side by side, from
    // NumberCol up to NameCol.
    for (int r = 1; r < sgridPlayList->RowCount(); ++r)
        for (int c = NumberCol; c <= NameCol; ++c)
            sgridPlayList->SetCells(c, r, QString());
}

void TTuvradioRadioPage::cboDeviceInRadioClick()
{
    // Cleared before anything can fail, so the stations of the former player never stand under the
    // name of the new one.
    ClearGrid();
    if (!IsDeviceChosen())
        return;
    const TWaitCursor hourglass;
    const TTuvradioBusy busy(host_);
    // No other player can be picked from the list while this one is read. The list is enabled
    // again after the catch, so a return added in between would leave it disabled.
    cboDeviceInRadio->setEnabled(false);
    try {
        // A player without a radio has the window leave this page, and its stations are never asked for.
        if (ChooseListedPlayer(host_, cboDeviceInRadio->currentText()) && IsShownPage(this)) {
            lbStatus->clear();
            // Taken after ChooseListedPlayer, because that call changes the host's device type.
            const TAudioDevice device = ChosenAudioDevice(host_.DeviceType());
            // The stations are asked for only when the function byte was read. If either step
            // fails, the switches keep their former state.
            if (ReadAudioFunctions(device, {QString(), host_.Caption()}) && ReadStations()) {
                // The same bit order as AudioFunctionBits: a value of 5 checks boxes 0 and 2 and
                // unchecks the others.
                for (std::size_t i = 0; i < chbFunctons.size(); ++i)
                    chbFunctons[i]->setChecked(AudioSelector & (1u << i));
                host_.ShowAudioLayoutByType(host_.DeviceType());
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.cboDeviceInRadioClick)"));
    }
    cboDeviceInRadio->setEnabled(true);
}

bool TTuvradioRadioPage::ReadStations()
{
    // Sized first, so that slot n - 1 exists for every station taken from the list below.
    RadioInfoList.resize(RadioStationCount);
    // Marks of an earlier edit stay: those stations are still to be written.
    boxes_->KeepMarks(RadioStationCount);
    const TAudioDevice device = ChosenAudioDevice(host_.DeviceType());
    for (int n = 1; n <= RadioStationCount; ++n) {
        // The rows filled before a failed station stay in the grid; the rows after it stay empty.
        if (!ReadRadioStation(device, quint8(n), {QString(), host_.Caption()}))
            return false;
        const TRadioInfo& station = RadioInfoList[std::size_t(n - 1)];
        sgridPlayList->SetCells(NumberCol, n, QString::number(n));
        sgridPlayList->SetCells(FrequencyCol, n, station.Channel);
        sgridPlayList->SetCells(NameCol, n, station.Name);
    }
    return true;
}

// ---- Editing ----------------------------------------------------------------------------------------------------

void TTuvradioRadioPage::sgridPlayListSelectCell(int row)
{
    // An empty frequency means the row holds no station that was read, so there is nothing to lay
    // the boxes over.
    if (row < 1 || row >= sgridPlayList->RowCount() || sgridPlayList->Cells(FrequencyCol, row).trimmed().isEmpty())
        return;
    boxes_->Show(row);
}

void TTuvradioRadioPage::editFrequenceExit()
{
    const QString text = editFrequence->text().trimmed();
    // Without marks or a chosen row there is no cell the text could go to, so it is not checked
    // either.
    if (boxes_->Marks().empty() || boxes_->Row() < 1)
        return;
    const TRadioFrequencyParts parts = SplitRadioFrequency(text);
    // Whole and decimal part are checked apart: "86.5" fails on 86 although its decimal is in
    // range.
    const bool inRange = IsNumericOrNA(parts.Whole, true, 87, 108, true) && IsNumericOrNA(parts.Decimal, true, 0, 9, true);
    // "N/A" passes the range check but is no frequency.
    if (inRange && !RadioFrequencyTimesTen(text))
        ShowMessageBox(GetLanguageText("public", "99904"), host_.Caption());
    // A refused text does not reach Take, so the cell keeps its former frequency. The box gets the
    // focus back with its text selected, and the next key replaces it.
    if (!inRange || !RadioFrequencyTimesTen(text)) {
        editFrequence->setFocus();
        editFrequence->selectAll();
        return;
    }
    // The cell takes the text as typed: "98" stays "98" and becomes 980 only when it is written.
    boxes_->Take(FrequencyCol, text);
}

void TTuvradioRadioPage::editRadioExit()
{
    // Quotation marks stay visible in the cell; RadioNameToSend drops them when the station is
    // written.
    boxes_->Take(NameCol, editRadio->text().trimmed());
}

// ---- Writing ----------------------------------------------------------------------------------------------------

void TTuvradioRadioPage::bibtnRadioClick()
{
    // Text still standing in a box must reach its cell first, since the loop below reads the grid
    // alone.
    boxes_->RunExits();
    // A frequency the check refused keeps the focus: nothing is written until it is mended.
    if (boxes_->IsEditing() && !RadioFrequencyTimesTen(editFrequence->text()))
        return;
    if (!IsDeviceChosen() || !CanModify())
        return;
    const TWaitCursor hourglass;
    // Both scope objects end with the function, so the early returns in the loop need no tidying
    // of their own.
    const TTuvradioBusy busy(host_);
    try {
        const TAudioDevice device = ChosenAudioDevice(host_.DeviceType());
        // The second bound keeps the loop within the marks; with an empty list nothing is written.
        for (int n = 1; n <= RadioStationCount && std::size_t(n) <= boxes_->Marks().size(); ++n) {
            if (!boxes_->IsMarked(n))
                continue;
            const std::optional<quint16> frequency =
                RadioFrequencyTimesTen(sgridPlayList->Cells(FrequencyCol, n));
            if (!frequency)
                return;
            const QString name = RadioNameToSend(sgridPlayList->Cells(NameCol, n));
            if (!ModifyRadioStation(device, quint8(n), *frequency, name, {QString(), host_.Caption()}))
                return;
            // Unmarked only after the station was written. With 3, 7 and 9 marked and a failure at
            // 7, station 3 is done and the next press starts at 7.
            boxes_->Unmark(n);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.bibtnRadioClick)"));
    }
}

// ---- Playback and functions ---------------------------------------------------------------------------------------

void TTuvradioRadioPage::SpbtnPlayClick()
{
    const int row = sgridPlayList->GridRow(sgridPlayList->currentRow());
    // Row 0 is the title row, and the row number goes into the command as the station number, so
    // it must lie in 1..25.
    if (!IsDeviceChosen() || row < 1 || row > RadioStationCount)
        return;
    SendAudioTextCommand(ChosenAudioDevice(host_.DeviceType()), QStringLiteral("*S5LIST%1,SONG0").arg(row));
    // The status shows what the grid holds for this row; it is not an answer from the player.
    lbStatus->setText(sgridPlayList->Cells(FrequencyCol, row) + QStringLiteral("    ")
                      + sgridPlayList->Cells(NameCol, row));
}

void TTuvradioRadioPage::SpbtnPauseClick()
{
    if (IsDeviceChosen())
        SendAudioTextCommand(ChosenAudioDevice(host_.DeviceType()), QStringLiteral("*S5STOP"));
}

void TTuvradioRadioPage::trbarVoiceChange()
{
    // Like playback, the volume needs a chosen station row; without one, moving the bar sends
    // nothing.
    if (!IsDeviceChosen() || sgridPlayList->GridRow(sgridPlayList->currentRow()) < 1)
        return;
    // A bar at -30 sends "*Z1VOL30", so a smaller number means a position further right.
    SendAudioTextCommand(ChosenAudioDevice(host_.DeviceType()),
                         QStringLiteral("*Z1VOL%1").arg(std::abs(trbarVoice->value())));
}

void TTuvradioRadioPage::btnModifyClick()
{
    if (!IsDeviceChosen() || !CanModify())
        return;
    QList<bool> checked;
    // Collected in the order of chbFunctons, which AudioFunctionBits turns into bits 0 to 6.
    for (QCheckBox* box : chbFunctons)
        checked << box->isChecked();
    const TWaitCursor hourglass;
    const TTuvradioBusy busy(host_);
    // Disabled against a second press during the request. The catch lets the code reach the line
    // that enables it again.
    btnModify->setEnabled(false);
    try {
        ModifyAudioFunctions(ChosenAudioDevice(host_.DeviceType()), AudioFunctionBits(checked),
                             {QString(), host_.Caption()});
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.btnModifyClick)"));
    }
    btnModify->setEnabled(true);
}
