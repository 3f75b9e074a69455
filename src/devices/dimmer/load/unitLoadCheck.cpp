/*
 * Runs the load monitor window: TLoadAutoCheck calls RefreshLoadStatus, which reads the module
 * chosen in cboDevice, and the values are put into the labels through the ILoadCheckLink methods.
 * Two pieces of state govern closing. The variant's stop flag, which lies outside the window, ends
 * reads and refreshing, and busyDepth_ counts the calls still waiting for the module. While that
 * count is above zero, done just notes the wish to close, and the last TBusy to go carries it out.
 */
#include "devices/dimmer/load/unitLoadCheck.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/dimmer/load/zanLoadAutoCheck.h"
#include "devices/dimmer/load/zanLoadRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanPageRefresh.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanFormLayout.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSqlQuery>
#include <optional>

namespace {

constexpr int DefaultIntervalSeconds = 2;

// Part n, counted from 1, of a text such as "1-25-Model": n = 1 gives 1 and n = 2 gives 25. A part
// that is not a number from 0 to 255 gives nullopt, so the narrowing to quint8 cannot wrap.
std::optional<quint8> AddressPart(const QString& deviceText, int n)
{
    bool ok = false;
    const int value = GetSubString(deviceText, n, QStringLiteral("-")).trimmed().toInt(&ok, 10);
    return ok && value >= 0 && value <= 255 ? std::optional<quint8>(quint8(value)) : std::nullopt;
}

} // namespace

QColor LoadStatusColor(const QString& text)
{
    // The comparison is exact, so "on" gets no colour.
    if (text == QLatin1String("ON") || text == QLatin1String("OK"))
        return QColor(Qt::blue);
    if (text == QLatin1String("OFF") || text == QLatin1String("ERROR"))
        return QColor(Qt::red);
    return {};
}

TfrmLoadCheck::TBusy::~TBusy()
{
    // A load test started while a refresh waits brings the depth to 2; the window may close when
    // the second of them has returned.
    if (--window.busyDepth_ == 0)
        window.CloseIfPending();
}

TfrmLoadCheck::TfrmLoadCheck(QWidget* owner, const TLoadCheckVariant& variant)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(variant.FormName)), variant_(variant),
      imagePaths_(std::size_t(variant.Channels))
{
    LoadFormIcon(this, QString::fromLatin1(variant_.IconFile));
    CreateControls();
    // Needs lblNoAnswer, so it comes after CreateControls.
    RefreshesByItself(this, lblNoAnswer);
    CreateForm();
    cboDevice->BeforeDropDown = [this] { return cboDeviceDropDown(); };
    // activated is sent for a choice by the user and not for setCurrentIndex, so filling the lists
    // starts no read and stores no interval. The labels are cleared before the new module is read,
    // so that they do not show the old module's values for it.
    connect(cboDevice, &QComboBox::activated, this, [this] {
        cboDeviceChange();
        cboDeviceClick();
    });
    connect(cboRefleshTime, &QComboBox::activated, this, [this] { cboRefleshTimeClick(); });
    connect(bitbtnStartLoadTest, &QPushButton::clicked, this, [this] { bitbtnStartLoadTestClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { bitbtnCloseClick(); });
    // Without an open database no modules are listed and refreshInterval_ keeps its 2000 ms.
    if (PublicConnection.isOpen()) {
        FillDevices();
        ReadInterval();
    }
    *variant_.StopFlag = false;
    // The interval is handed over as a function, so a later choice in cboRefleshTime needs no new
    // object. The stop flag is cleared before this, because RefreshLoadStatus returns at once
    // while it is set.
    autoCheck_ = new TLoadAutoCheck(
        this, [this] { RefreshLoadStatus(); }, [this] { return refreshInterval_; }, [this] { return !IsStopping(); });
    StartAutoCheck();
    ClearValueLabels();
}

TfrmLoadCheck::~TfrmLoadCheck()
{
    // The override cursor belongs to the whole application, so a window destroyed before its
    // refresh took the cursor back has to do it here.
    if (waitCursorShown_)
        QApplication::restoreOverrideCursor();
    // Nothing of this window waits any more (closing waits for its requests): the flag that ended them is put
    // back, so that it does not end another monitor's load test as if that one were closing.
    *variant_.StopFlag = false;
}

void TfrmLoadCheck::SetFormCaptions()
{
    setWindowTitle(variant_.Caption());
}

void TfrmLoadCheck::FillDevices()
{
    cboDevice->clear();
    TCachedQuery query;
    // The channel count is compared with MaxValue of the device type, so each variant lists the
    // modules of its own size.
    const QString sql = QStringLiteral(
        "select distinct tmpDevice.SubNetID, tmpDevice.DeviceID, tmpDevice.Model from tmpDevice "
        "inner join defDeviceType on defDeviceType.DeviceType=tmpDevice.DeviceType "
        "where (defDeviceType.DeviceArea=6 or defDeviceType.DeviceArea=1) and defDeviceType.MaxValue=? "
        "order by tmpDevice.SubNetID, tmpDevice.DeviceID");
    if (!RunStatement(query, sql, {variant_.Channels}))
        return;
    // AddressPart takes this text apart again, so the two numbers must stay first and separated by
    // "-".
    while (query.next())
        cboDevice->addItem(QStringLiteral("%1-%2-%3")
                               .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString()));
    // No module is chosen until the user picks one.
    cboDevice->setCurrentIndex(-1);
}

void TfrmLoadCheck::ReadInterval()
{
    QString seconds;
    // A column name cannot be bound, so it is put into the text; it comes from the variant.
    GetSearchResultFrmDB(QStringLiteral("select %1 from defLoadAutoCheckInterval").arg(QLatin1String(variant_.IntervalColumn)),
                         QLatin1String(variant_.IntervalColumn), QString(), seconds);
    bool ok = false;
    const int value = seconds.trimmed().toInt(&ok, 10);
    // "5" gives 5000 ms; an empty text, a word, 0 or a negative number falls back to 2 seconds.
    // The text is written anew from the number, so that " 5 " also matches the entry "5" below.
    if (ok && value > 0) {
        refreshInterval_ = value * 1000;
        seconds = QString::number(value);
    } else {
        refreshInterval_ = DefaultIntervalSeconds * 1000;
        seconds = QString::number(DefaultIntervalSeconds);
    }
    // A value missing from the list gives index -1: the box shows no choice, yet the refresh still
    // uses the value.
    cboRefleshTime->setCurrentIndex(cboRefleshTime->findText(seconds));
}

void TfrmLoadCheck::StartAutoCheck()
{
    autoCheck_->Start();
}

void TfrmLoadCheck::Stop()
{
    *variant_.StopFlag = true;
    // The flag is set first, so a turn that still comes finds IsStopping true and does nothing.
    autoCheck_->Stop();
}

void TfrmLoadCheck::ClearValueLabels()
{
    for (QLabel* label : {lblVValue1, lblVValue2, lblVValue3})
        label->clear();
    for (const auto* column : {&lblMCB, &lblCarrent, &lblRelay, &lblW, &lblRealTimeW})
        for (QLabel* label : *column)
            label->clear();
}

void TfrmLoadCheck::RefreshLoadStatus()
{
    // A turn is skipped while this window or anyone else waits for the bus; the next interval tries again. A read
    // the installer stopped here ends the refreshing too, until he reads again.
    if (IsBusy() || IsStopping() || IsAppClosing || cboDevice->currentText().isEmpty() || IsRequestPending()
        || IsRefreshHeld(this))
        return;
    const QString device = cboDevice->currentText();
    const std::optional<quint8> subNetID = AddressPart(device, 1);
    const std::optional<quint8> deviceID = AddressPart(device, 2);
    if (subNetID && deviceID) {
        // Covers both reads and the colouring, so a close asked for meanwhile waits until this
        // block is left.
        TBusy busy(*this);
        try {
            // The power read doubles as the test whether the module answers; without an answer the
            // second read is left out. The stop flag is tested again after it because
            // bitbtnCloseClick can set it during the wait, and a read ended that way says nothing
            // about the module.
            const bool answered = ReadLoadPower(*subNetID, *deviceID, variant_.PowerContext, false);
            if (!IsStopping())
                NoteRefreshAnswered(this, answered);
            if (answered && !IsStopping())
                ReadLoadInfo(*subNetID, *deviceID, variant_.InfoContext, false);
        } catch (...) {
            // An unanswered read leaves the labels as they were.
        }
        if (!IsStopping())
            SetStatusColor();
    }
    // Takes back the cursor set by cboDeviceClick, at the first turn that gets past the tests at
    // the top.
    if (waitCursorShown_) {
        waitCursorShown_ = false;
        QApplication::restoreOverrideCursor();
    }
}

void TfrmLoadCheck::cboDeviceClick()
{
    // Override cursors are stacked: choosing two modules before a refresh has run would push two,
    // while RefreshLoadStatus takes back one.
    if (!waitCursorShown_) {
        waitCursorShown_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // The chosen module is read at once, also after the installer stopped a read here; the interval counts from
    // there.
    ReleaseRefresh(this);
    if (!IsStopping())
        autoCheck_->Start();
}

void TfrmLoadCheck::cboDeviceChange()
{
    ClearValueLabels();
}

bool TfrmLoadCheck::cboDeviceDropDown()
{
    if (cboDevice->count() == 0) {
        ShowMessageBox(GetLanguageText("frm6ChnsLoadCheck", "00016"), windowTitle());
        return false;
    }
    return true;
}

void TfrmLoadCheck::cboRefleshTimeClick()
{
    const QString text = cboRefleshTime->currentText();
    bool ok = false;
    const int seconds = text.toInt(&ok, 10);
    // Text that is not a number changes neither the stored interval nor the running one.
    if (text.isEmpty() || !ok)
        return;
    // The choice is kept for the next opening only for a user who may change the project; it applies at once.
    if (CanModify())
        ExecSQL(QStringLiteral("update defLoadAutoCheckInterval set %1=?").arg(QLatin1String(variant_.IntervalColumn)),
                {seconds});
    refreshInterval_ = seconds * 1000;
}

void TfrmLoadCheck::bitbtnStartLoadTestClick()
{
    const QString device = cboDevice->currentText();
    const std::optional<quint8> subNetID = AddressPart(device, 1);
    const std::optional<quint8> deviceID = AddressPart(device, 2);
    if (device.isEmpty() || !subNetID || !deviceID) {
        ShowMessageBox(GetLanguageText("public", "99839"), windowTitle());
        return;
    }
    if (!AskYesNo(this, GetLanguageText("frm6ChnsLoadCheck", "00017"), windowTitle()))
        return;
    // Disabled before the wait begins, so a second click cannot start another test during it.
    bitbtnStartLoadTest->setEnabled(false);
    lblTestStatus->setText(GetLanguageText("frm6ChnsLoadCheck", "00018"));
    TBusy busy(*this);
    try {
        // The button stays disabled: the module's end report (or the next opening) enables it again.
        StartLoadTest(*subNetID, *deviceID, true);
    } catch (...) {
    }
}

void TfrmLoadCheck::bitbtnCloseClick()
{
    // Setting the flag before close() tells a read that is still waiting to end; the other
    // variants let it finish, and done calls Stop later.
    if (variant_.StopsAtCloseButton)
        Stop();
    close();
}

// QDialog brings close() and Esc here by way of reject(), so this one test covers them. When it
// returns early the dialog is still visible, and the close event is ignored.
void TfrmLoadCheck::done(int result)
{
    // A refresh or a load test that waits returns first; the window closes then.
    if (IsBusy()) {
        closePending_ = true;
        return;
    }
    closePending_ = false;
    // Comes before the dialog is finished, so that no further turn starts for a closed window.
    Stop();
    QDialog::done(result);
}

void TfrmLoadCheck::CloseIfPending()
{
    // Called at depth 0, so done does not put the closing off again. The result is Rejected,
    // whatever was passed to the call that was put off.
    if (closePending_)
        done(QDialog::Rejected);
}

QLabel* TfrmLoadCheck::LabelOf(TLoadValue value, int channel) const
{
    // Channels count from 1 and the vectors from 0: channel 6 is index 5, and channel 7 of a
    // 6-channel module gives nullptr, which the setter ignores and the getter turns into an empty
    // text.
    if (channel < 1 || channel > variant_.Channels)
        return nullptr;
    const std::size_t i = std::size_t(channel - 1);
    switch (value) {
    case TLoadValue::Power:
        return lblW[i];
    case TLoadValue::Current:
        return lblCarrent[i];
    case TLoadValue::Breaker:
        return lblMCB[i];
    case TLoadValue::Relay:
        return lblRelay[i];
    case TLoadValue::RealTimePower:
        return lblRealTimeW[i];
    }
    return nullptr;
}

void TfrmLoadCheck::SetChannelValue(TLoadValue value, int channel, const QString& text)
{
    if (QLabel* label = LabelOf(value, channel))
        label->setText(text);
}

QString TfrmLoadCheck::ChannelValue(TLoadValue value, int channel) const
{
    const QLabel* label = LabelOf(value, channel);
    return label ? label->text() : QString();
}

void TfrmLoadCheck::SetPhaseVolts(int phase, const QString& text)
{
    // Any other phase number is ignored, and PhaseVolts returns an empty text for it.
    if (phase >= 1 && phase <= 3)
        (phase == 1 ? lblVValue1 : phase == 2 ? lblVValue2 : lblVValue3)->setText(text);
}

QString TfrmLoadCheck::PhaseVolts(int phase) const
{
    if (phase < 1 || phase > 3)
        return {};
    return (phase == 1 ? lblVValue1 : phase == 2 ? lblVValue2 : lblVValue3)->text();
}

QString TfrmLoadCheck::MonitoredDevice() const
{
    // The full "1-25-Model" text, empty while no module is chosen.
    return cboDevice->currentText();
}

void TfrmLoadCheck::SetTestStatus(const QString& text)
{
    lblTestStatus->setText(text);
}

void TfrmLoadCheck::SetStateImage(int channel, const QString& iconPath)
{
    if (channel < 1 || channel > variant_.Channels)
        return;
    QLabel* picture = img[std::size_t(channel - 1)];
    // The path is kept even if the file cannot be read; the label is then emptied rather than left
    // with the earlier picture.
    imagePaths_[std::size_t(channel - 1)] = iconPath;
    const QPixmap pixmap = ReadPixmapFile(iconPath);
    // Fitted to the label's size at this moment, so the label needs its final size before the
    // call.
    picture->setPixmap(pixmap.isNull() ? QPixmap()
                                       : pixmap.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QString TfrmLoadCheck::StateImagePath(int channel) const
{
    return channel >= 1 && channel <= variant_.Channels ? imagePaths_[std::size_t(channel - 1)] : QString();
}

void TfrmLoadCheck::SetStatusColor()
{
    for (const auto* column : {&lblMCB, &lblRelay})
        for (QLabel* label : *column) {
            const QColor color = LoadStatusColor(label->text());
            // An empty style sheet removes the colour of an earlier state.
            label->setStyleSheet(color.isValid() ? QStringLiteral("color: %1;").arg(color.name()) : QString());
        }
}

void TfrmLoadCheck::EnableStartLoadTest()
{
    bitbtnStartLoadTest->setEnabled(true);
}
