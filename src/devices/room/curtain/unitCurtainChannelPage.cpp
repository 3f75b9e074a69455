/*
 * Shows the four channels of a curtain controller in a grid and saves one channel's remark and
 * times. Choosing a device takes its address from the list's text, hands it to the host, lays out
 * the grid for its type and reads the channels. The grid then serves as the page's store:
 * selecting a row copies its cells into the edits and sets CurSwitchNo, by which the saves go, and
 * a successful save writes its cell. While reading_ is set, changes made by code do not enable the
 * time saves.
 */
#include "devices/room/curtain/unitCurtainChannelPage.h"

#include "comm/requests/zanChannelRemarkRequests.h"
#include "comm/requests/zanCurtainRequests.h"
#include "devices/room/curtain/unitCurtainRules.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace {

// Channel n stands in grid row n, below the title row 0, so a channel number also serves as a row
// number.
constexpr int CurtainChannels = 4;
// The channel-remark answers of this page's reads write column 2 of the grid.
constexpr quint16 ChannelRemarkContext = 400;

// Splits a time cell into minutes and seconds: "2:05" gives {2, 5}. An empty cell, or a text
// without exactly one colon, gives {0, 0}, so a channel that was not read shows zeros in the
// edits.
std::pair<int, int> SplitTime(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return {0, 0};
    return {parts[0].trimmed().toInt(), parts[1].trimmed().toInt()};
}

} // namespace

TCurtainChannelPage::TCurtainChannelPage(ICurtainEditorHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetConfig"));
    pages->addTab(this, QString());
    grpSelDeviceInConfig = NewControl<QGroupBox>("grpSelDeviceInConfig", this);
    cboDeviceInConfig = NewControl<QComboBox>("cboDeviceInConfig", grpSelDeviceInConfig);
    strgrdSwitch = NewControl<TZanStringGrid>("strgrdSwitch", this);
    strgrdSwitch->SetFixedCols(1);
    strgrdSwitch->SetFixedRows(1);
    lblCurSwitch = NewControl<QLabel>("lblCurSwitch", this);
    lblCurSwitchValue = NewControl<QLabel>("lblCurSwitchValue", this);
    grpRemark = NewControl<QGroupBox>("grpRemark", this);
    editRemark = NewControl<QLineEdit>("editRemark", grpRemark);
    bitbtnSaveRemark = NewControl<QPushButton>("bitbtnSaveRemark", grpRemark);
    bitbtnCloseInConfig = NewControl<QPushButton>("bitbtnCloseInConfig", this);
    connect(bitbtnCloseInConfig, &QPushButton::clicked, this, [this] { host_.Window()->close(); });

    // Builds one box of minutes, seconds and save, and sets the members passed by reference. The
    // index is the pair's number everywhere on the page: 0 run time, 1 switching-on delay, 2 off
    // delay. It must agree with Pair() and with the grid, where pair n has column 3 + n.
    const auto pairBox = [this](const char* box, const char* minutes, const char* seconds, const char* save,
                                int index, QGroupBox*& group, QSpinBox*& m, QSpinBox*& s, QPushButton*& button) {
        group = NewControl<QGroupBox>(box, this);
        lblMinuteTitles[index] = NewControl<QLabel>(QStringLiteral("lblMinute%1").arg(index).toLatin1(), group);
        m = NewControl<QSpinBox>(minutes, group);
        lblSecondTitles[index] = NewControl<QLabel>(QStringLiteral("lblSecond%1").arg(index).toLatin1(), group);
        s = NewControl<QSpinBox>(seconds, group);
        button = NewControl<QPushButton>(save, group);
        // The two ranges alone would admit 60:59, so IsValidTime has to judge the pair as a whole.
        m->setRange(0, 60);
        s->setRange(0, 59);
        button->setEnabled(false);
        // A change enables the save; the pair is checked when an edit is left (and again before saving), so
        // that a number typed digit by digit is not refused half-typed.
        for (QSpinBox* edit : {m, s}) {
            // The slots capture this and index and find the controls through Pair(): the reference
            // parameters end with this call and must not be captured.
            connect(edit, &QSpinBox::valueChanged, this, [this, index] {
                if (!reading_)
                    Pair(index).Save->setEnabled(CanModify());
            });
            connect(edit, &QSpinBox::editingFinished, this, [this, index] {
                if (!reading_)
                    IsValidTime(index);
            });
        }
        connect(button, &QPushButton::clicked, this, [this, index] { SaveTimePair(index); });
    };
    pairBox("grpRunTime", "speditMinute", "speditSecond", "bitbtnSaveRunTime", 0, grpRunTime, speditMinute,
            speditSecond, bitbtnSaveRunTime);
    pairBox("grpSwitchingOnDelay", "spineditMinuteSwitchingOnDelay", "spineditSecondSwitchingOnDelay",
            "bitbtnSaveSwitchingOnDelay", 1, grpSwitchingOnDelay, spineditMinuteSwitchingOnDelay,
            spineditSecondSwitchingOnDelay, bitbtnSaveSwitchingOnDelay);
    pairBox("grpOffDelay", "spineditMinuteOffDelay", "spineditSecondOffDelay", "bitbtnSaveOffDelay", 2, grpOffDelay,
            spineditMinuteOffDelay, spineditSecondOffDelay, bitbtnSaveOffDelay);

    bitbtnSaveRemark->setEnabled(false);
    // The edit limits characters while the device counts bytes, so this is a first bound and the
    // handler below makes the exact cut.
    editRemark->setMaxLength(RemarkBusBytes);
    connect(editRemark, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The device keeps 20 bytes: a longer text is cut before it can be saved.
        const QString fitted = FitRemark(text, RemarkBusBytes);
        // FitRemark also trims: only a text it had to cut is replaced, so a blank typed between words stays.
        if (fitted != text.trimmed()) {
            // Setting the text by code emits no textEdited, so this does not call the handler
            // again. The cursor goes to the end of what is left.
            editRemark->setText(fitted);
            editRemark->setCursorPosition(int(fitted.size()));
        }
        bitbtnSaveRemark->setEnabled(CanModify());
    });
    connect(bitbtnSaveRemark, &QPushButton::clicked, this, [this] { bitbtnSaveRemarkClick(); });
    connect(cboDeviceInConfig, &QComboBox::activated, this, [this] { cboDeviceInConfigClick(); });
    // The signal gives the table's row, which GridRow turns into the row number that Cells takes.
    connect(strgrdSwitch, &QTableWidget::currentCellChanged, this,
            [this](int row) { ShowSwitchOfRow(strgrdSwitch->GridRow(row)); });
    // The page starts without the delay columns; cboDeviceInConfigClick lays it out again once the
    // device's type is known.
    SetSwitchGridLayout(false);
}

void TCurtainChannelPage::SetCaptions()
{
    // Laying out the grid with the setting it has writes the titles anew in the present language
    // and fits the columns to them.
    SetSwitchGridLayout(hasDelay_);
}

// Gives the edits and the save of a pair; any number other than 1 and 2 means the run time.
TCurtainChannelPage::TPair TCurtainChannelPage::Pair(int pair) const
{
    switch (pair) {
    case 1:
        return {spineditMinuteSwitchingOnDelay, spineditSecondSwitchingOnDelay, bitbtnSaveSwitchingOnDelay};
    case 2:
        return {spineditMinuteOffDelay, spineditSecondOffDelay, bitbtnSaveOffDelay};
    default:
        return {speditMinute, speditSecond, bitbtnSaveRunTime};
    }
}

void TCurtainChannelPage::SetSwitchGridLayout(bool withDelays)
{
    hasDelay_ = withDelays;
    // Column 1 is the channel, 2 the remark, 3 the run time, and 4 and 5 are the two delays.
    // ShowSwitchOfRow and ShowSwitchTime depend on this order.
    strgrdSwitch->SetColCount(withDelays ? 6 : 4);
    strgrdSwitch->SetRowCount(1 + CurtainChannels);
    const QStringList titles{GetLanguageText("frmCurtainController", "00008"),
                             GetLanguageText("frmCurtainController", "00009"),
                             GetLanguageText("frmCurtainController", "00010"),
                             GetLanguageText("frmCurtainController", "00013"),
                             GetLanguageText("frmCurtainController", "00014")};
    for (int column = 1; column < strgrdSwitch->ColCount(); ++column)
        strgrdSwitch->SetCells(column, 0, titles[column - 1]);
    ShareColumnWidths();
    grpSwitchingOnDelay->setVisible(withDelays);
    grpOffDelay->setVisible(withDelays);
}

void TCurtainChannelPage::ShareColumnWidths()
{
    const int room = GridColumnsRoom(strgrdSwitch);
    // One width for each column from 1 on is expected here, as the loop indexes them unchecked.
    const std::vector<int> widths = CurtainGridWidths(room, hasDelay_);
    int used = 0;
    for (int column = 1; column < strgrdSwitch->ColCount(); ++column) {
        // The shares, rounded each, never add up to more than the grid shows; no title is cut: a narrow share
        // grows and the grid scrolls instead.
        const int share = std::min(widths[std::size_t(column - 1)], std::max(0, room - used));
        const int titleWidth = strgrdSwitch->fontMetrics().horizontalAdvance(strgrdSwitch->Cells(column, 0)) + 24;
        const int width = std::max(share, titleWidth);
        strgrdSwitch->SetColWidths(column, width);
        // The width really set is counted, so a column widened for its title takes room from those
        // after it. With a room of 300 and three shares of 101 the last one gets min(101, 300 -
        // 202) = 98, if no title needs more.
        used += width;
    }
}

void TCurtainChannelPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ShareColumnWidths();
}

void TCurtainChannelPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Widths set while the page was hidden may rest on another size, so they are shared again when
    // it appears.
    ShareColumnWidths();
}

void TCurtainChannelPage::Enter(const QString& deviceText)
{
    // When the page already has this device its channels are not read again, and the values shown
    // stay.
    if (deviceText.isEmpty() || cboDeviceInConfig->currentText().trimmed() == deviceText)
        return;
    // Setting the index by code emits no activated, so the handler is called directly.
    cboDeviceInConfig->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInConfig, deviceText, true, 0));
    cboDeviceInConfigClick();
}

void TCurtainChannelPage::cboDeviceInConfigClick()
{
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    cboDeviceInConfig->setEnabled(false);
    // The old values go first: if a read fails, the rows must not show the previous device's
    // channels under the new one.
    for (int row = 1; row < strgrdSwitch->RowCount(); ++row)
        for (int column = 1; column < strgrdSwitch->ColCount(); ++column)
            strgrdSwitch->SetCells(column, row, QString());
    const QString text = cboDeviceInConfig->currentText().trimmed();
    const QStringList fields = text.split(QLatin1Char('-'));
    try {
        if (fields.size() >= 3) {
            subNetID_ = quint8(fields[0].toInt());
            deviceID_ = quint8(fields[1].toInt());
            // The model may contain hyphens itself, so everything from the third field on is
            // joined again: "1-20-AB-C" gives subnet 1, device 20 and model "AB-C".
            const QString model = fields.mid(2).join(QLatin1Char('-'));
            const quint16 type = GetDeviceTypeFrmModel(model, subNetID_, deviceID_, true);
            host_.TakeDevice(text, subNetID_, deviceID_, type);
            // A device without channels has the window leave this page, and its channels are never asked for.
            if (IsShownPage(this)) {
                // The layout has to come before the reads. ReadChannels asks for the delays
                // according to hasDelay_, and ShowSwitchTime drops a time whose column the grid
                // does not have.
                SetSwitchGridLayout(DeviceTypeIsHasSwitchingOnDelayOfCurtain(type));
                ReadChannels();
                // The selected row may be the same as before, in which case no signal comes and
                // the edits would keep the old device's values. Without a selection row 1 is
                // shown.
                ShowSwitchOfRow(std::max(1, strgrdSwitch->Row()));
            }
        }
    } catch (const std::exception& e) {
        // A failed read is never silent: the request has said why, anything else is shown here.
        ShowErrorBox(e, QStringLiteral("(TfrmCurtainController.cboDeviceInConfigClick)"));
    }
    cboDeviceInConfig->setEnabled(true);
}

void TCurtainChannelPage::ReadChannels()
{
    for (int channel = 1; channel <= CurtainChannels; ++channel) {
        // The number is written before the channel is asked for, so the row of a failed read still
        // shows it.
        strgrdSwitch->SetCells(1, channel, QString::number(channel));
        const quint8 number = quint8(channel);
        // The first failed read ends the choice: the later rows stay empty.
        if (!ReadCurtainChnsRemark(subNetID_, deviceID_, number, ChannelRemarkContext)
            || !ReadCurtainStartDelay(subNetID_, deviceID_, number, 0))
            return;
        // Devices without the delays are not asked for them.
        if (hasDelay_
            && (!ReadCurtainOnDelay(subNetID_, deviceID_, number, 0)
                || !ReadCurtainCloseDelay(subNetID_, deviceID_, number, 0)))
            return;
    }
}

void TCurtainChannelPage::ShowSwitchOfRow(int row)
{
    if (row < 1 || row >= strgrdSwitch->RowCount())
        return;
    // Filling the spin boxes emits valueChanged, which would enable the saves as if the user had
    // typed.
    reading_ = true;
    const QString channel = strgrdSwitch->Cells(1, row);
    lblCurSwitchValue->setText(channel);
    if (IsNumericOrNA(channel, true, 1, CurtainChannels, false))
        CurSwitchNo = quint8(channel.toInt());
    // The remark's save listens to textEdited, which setText does not emit, so it needs no guard.
    editRemark->setText(strgrdSwitch->Cells(2, row));
    // Pairs 1 and 2 are filled with the delay layout alone, as columns 4 and 5 exist only there.
    for (int pair = 0; pair < (hasDelay_ ? 3 : 1); ++pair) {
        const auto [minutes, seconds] = SplitTime(strgrdSwitch->Cells(3 + pair, row));
        Pair(pair).Minutes->setValue(minutes);
        Pair(pair).Seconds->setValue(seconds);
    }
    reading_ = false;
}

void TCurtainChannelPage::ShowSwitchRemark(int row, const QString& remark)
{
    if (row >= 1 && row <= CurtainChannels)
        strgrdSwitch->SetCells(2, row, remark);
}

void TCurtainChannelPage::ShowSwitchTime(int row, int column, const QString& time)
{
    // Without delays the grid has 4 columns, so column 3 is taken and a time for column 4 or 5 is
    // dropped.
    if (row >= 1 && row <= CurtainChannels && column >= 3 && column < strgrdSwitch->ColCount())
        strgrdSwitch->SetCells(column, row, time);
}

bool TCurtainChannelPage::IsDeviceSelectedInConfig()
{
    if (!cboDeviceInConfig->currentText().trimmed().isEmpty() && CurSwitchNo >= 1 && CurSwitchNo <= CurtainChannels)
        return true;
    ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
    return false;
}

bool TCurtainChannelPage::IsValidTime(int pair)
{
    const TPair edits = Pair(pair);
    // Besides judging the pair this corrects it: a bad part is set to 0 and gets the focus,
    // without a message, and a time that is too long becomes 60:00 after one.
    switch (CheckCurtainTime(edits.Minutes->text(), edits.Seconds->text())) {
    case TCurtainTimeCheck::Good:
        return true;
    case TCurtainTimeCheck::BadMinutes:
        edits.Minutes->setValue(0);
        edits.Minutes->setFocus();
        return false;
    case TCurtainTimeCheck::BadSeconds:
        edits.Seconds->setValue(0);
        edits.Seconds->setFocus();
        return false;
    case TCurtainTimeCheck::TooLong:
        break;
    }
    ShowMessageBox(GetLanguageText("frmCurtainController", "00012"), host_.Caption());
    // The former state is put back instead of false, so that a call made during a filling would
    // not end its guard early.
    const bool wasReading = reading_;
    reading_ = true;
    edits.Minutes->setValue(60);
    edits.Seconds->setValue(0);
    reading_ = wasReading;
    // The corrected time is refused too: SaveTimePair stops here, and the user sees 60:00 before
    // saving it.
    return false;
}

void TCurtainChannelPage::bitbtnSaveRemarkClick()
{
    if (!IsDeviceSelectedInConfig())
        return;
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    // After a success the button stays disabled until the next edit; a failure enables it again,
    // so the same text can be sent once more.
    bitbtnSaveRemark->setEnabled(false);
    const QString remark = editRemark->text().trimmed();
    if (ModifyChnsRemark(subNetID_, deviceID_, CurSwitchNo, remark, false))
        strgrdSwitch->SetCells(2, CurSwitchNo, remark);
    else
        bitbtnSaveRemark->setEnabled(true);
}

void TCurtainChannelPage::SaveTimePair(int pair)
{
    if (!IsDeviceSelectedInConfig() || !IsValidTime(pair))
        return;
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    const TPair edits = Pair(pair);
    edits.Save->setEnabled(false);
    const int minutes = edits.Minutes->value();
    const int seconds = edits.Seconds->value();
    // The run time goes out as minutes and seconds, the two delays as this single number. The
    // cell's text is made from it for all three.
    const quint16 total = CurtainSeconds(minutes, seconds);
    // The channel is fixed for the whole save, so that the request and the cell written after it
    // mean the same one even if CurSwitchNo changes in between.
    const quint8 channel = CurSwitchNo;
    bool saved = false;
    if (pair == 0)
        saved = ModifyCurtainRunTime(subNetID_, deviceID_, channel, quint8(minutes), quint8(seconds));
    else if (pair == 1)
        saved = ModifyCurtainStartDelay(subNetID_, deviceID_, channel, total);
    else
        saved = ModifyCurtainCloseDelay(subNetID_, deviceID_, channel, total);
    // The cell changes only when the device took the value: pair 1 saved for channel 3 writes
    // column 4 of row 3. A later selection of that row then fills the edits with the saved time.
    if (saved)
        strgrdSwitch->SetCells(3 + pair, channel, CurtainTimeText(total));
    else
        edits.Save->setEnabled(true);
}
