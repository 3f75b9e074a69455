/*
 * Window that sends the settings of one project device to the real device. The user picks an area
 * and then a device; the download builds a TDBToNetSteps object, which works through the writes
 * and calls back into this window for progress and for the question whether to stop. The object
 * exists only during a run, and run_ keeps track of running, cancelling and closing. Cancelling
 * merely raises a mark in run_; the window shows it once the steps ask IsDownloadCancelled.
 */
#include "devices/dimmer/backup/unitDBToNet.h"

#include "backup/zanBackupWindowParts.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>

namespace {

// Pause per step while the bar runs back after a cancel: from 100 down to 0 that makes about a
// second.
constexpr int RunBackPauseMs = 10;

} // namespace

TfrmDBToNet::TfrmDBToNet(QWidget* owner) : TZanFormOf<QWidget>(owner, QStringLiteral("frmDBToNet"))
{
    setWindowFlag(Qt::Window);
    grpSelDevice = NewControl<QGroupBox>("grpSelDevice", this);
    lblDeviceArea = NewControl<QLabel>("lblDeviceArea", grpSelDevice);
    cboDeviceArea = NewControl<QComboBox>("cboDeviceArea", grpSelDevice);
    lblDevice = NewControl<QLabel>("lblDevice", grpSelDevice);
    cboDevice = NewControl<TDropDownCombo>("cboDevice", grpSelDevice);
    lblTitle = NewControl<QLabel>("lblTitle", this);
    probarLoadData = NewControl<QProgressBar>("probarLoadData", this);
    probarLoadData->setRange(0, 100);
    bitbtnDownload = NewControl<QPushButton>("bitbtnDownload", this);
    bitbtnCancel = NewControl<QPushButton>("bitbtnCancel", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    for (QPushButton* button : {bitbtnDownload, bitbtnCancel, bitbtnClose})
        button->setAutoDefault(false);
    CreateForm();
    PlaceProgressUnder(probarLoadData, lblTitle);

    FillDownloadAreaCombo(cboDeviceArea);
    lblTitle->clear();
    probarLoadData->setValue(0);
    bitbtnDownload->setEnabled(true);
    bitbtnCancel->setEnabled(false);

    // Connected after the area list is filled, so filling it triggers neither handler. The first
    // signal comes with each change of index and empties the devices; the second comes only when
    // the user picks an entry and loads them.
    connect(cboDeviceArea, &QComboBox::currentIndexChanged, this, [this] { cboDeviceAreaChange(); });
    connect(cboDeviceArea, &QComboBox::activated, this, [this] { cboDeviceAreaClick(); });
    cboDevice->BeforeDropDown = [this] { return cboDeviceDropDown(); };
    connect(bitbtnDownload, &QPushButton::clicked, this, [this] { bitbtnDownloadClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

TfrmDBToNet::~TfrmDBToNet() = default;

void TfrmDBToNet::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmDBToNet", "03100"));
}

void TfrmDBToNet::cboDeviceAreaChange()
{
    // The listed devices belong to the previous area. With no entry selected, the download stops
    // at its check of the device box.
    cboDevice->clear();
    cboDevice->setCurrentIndex(-1);
}

void TfrmDBToNet::cboDeviceAreaClick()
{
    FillDeviceList();
}

bool TfrmDBToNet::cboDeviceDropDown()
{
    // Without an area there is nothing to list, so the user gets a message and false goes back to
    // the combo.
    if (cboDeviceArea->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmDBToNet", "03115"), Caption());
        return false;
    }
    FillDeviceList();
    return true;
}

void TfrmDBToNet::FillDeviceList()
{
    if (cboDeviceArea->currentIndex() < 0)
        return;
    const TWaitCursor wait;
    // Remembered before the list is emptied. If the device is no longer listed, findText gives -1
    // and nothing is selected.
    const QString chosen = cboDevice->currentText();
    cboDevice->clear();
    TCachedQuery query;
    query.prepare(QStringLiteral("select distinct tblDevice.SubNetID, tblDevice.DeviceID, defDeviceType.Model, "
                                 "tblDevice.Remark from tblDevice inner join defDeviceType on "
                                 "defDeviceType.DeviceType=tblDevice.DeviceType where defDeviceType.DeviceArea=? "
                                 "order by tblDevice.SubNetID, tblDevice.DeviceID"));
    query.addBindValue(cboDeviceArea->currentData().toInt());
    if (!query.exec())
        return;
    // The text is also the key: bitbtnDownloadClick takes the subnet and device numbers from its
    // first two parts split at "-", so the format must change in both places together.
    while (query.next())
        cboDevice->addItem(QStringLiteral("%1-%2-%3 Remark:%4")
                               .arg(query.value(0).toInt())
                               .arg(query.value(1).toInt())
                               .arg(query.value(2).toString().trimmed(), query.value(3).toString().trimmed()));
    // A refill keeps the device the user had chosen.
    cboDevice->setCurrentIndex(cboDevice->findText(chosen));
}

void TfrmDBToNet::StepDownloadProgress(const QString& status)
{
    // The bar runs round instead of showing a share of the whole: at 100 the next step puts it to
    // 0 and then to 1.
    if (probarLoadData->value() >= probarLoadData->maximum())
        probarLoadData->setValue(0);
    probarLoadData->setValue(probarLoadData->value() + 1);
    // An empty status leaves the last text standing while the bar moves on.
    if (!status.isEmpty())
        lblTitle->setText(status);
}

// Asked by the steps between their writes; true tells them to stop. The first such call of a run
// also plays the cancel display, later ones only answer.
bool TfrmDBToNet::IsDownloadCancelled()
{
    if (!run_.IsCancelled() && !IsAppClosing)
        return false;
    if (!cancelShown_) {
        // Set before the pauses below, so a further call in the same run does not start the
        // display again.
        cancelShown_ = true;
        lblTitle->setText(GetLanguageText("frmDBToNet", "03125"));
        // The window can be destroyed while a pause is running. The guarded pointer becomes null
        // then, and it is tested before each use of a member.
        const QPointer<TfrmDBToNet> self(this);
        while (self && probarLoadData->value() > 0) {
            probarLoadData->setValue(probarLoadData->value() - 1);
            PauseOnWaitClock(RunBackPauseMs);
        }
        if (!self)
            return true;
        lblTitle->setText(GetLanguageText("frmDBToNet", "03126"));
        bitbtnDownload->setEnabled(true);
        bitbtnCancel->setEnabled(false);
    }
    return true;
}

void TfrmDBToNet::SetSeriesPlaces(quint8 places)
{
    // Outside a run there are no steps, and the call has no effect.
    if (steps_)
        steps_->SetSeriesPlaces(places);
}

void TfrmDBToNet::SetSeriesStatus(const std::vector<quint8>& bits)
{
    if (steps_)
        steps_->SetSeriesStatus(bits);
}

void TfrmDBToNet::bitbtnDownloadClick()
{
    // Needed although the button is disabled during a run: the cancel display enables it again
    // before the run has ended.
    if (run_.IsRunning())
        return;
    if (cboDeviceArea->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmDBToNet", "03111"), Caption());
        return;
    }
    if (cboDevice->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmDBToNet", "03112"), Caption());
        return;
    }
    if (!AskYesNo(this, GetLanguageText("frmDBToNet", "03113"), Caption()))
        return;

    // An entry such as "1-5-Model Remark:Hall" gives subnet 1 and device 5.
    const QString item = cboDevice->currentText();
    const auto subNetID = quint8(GetSubString(item, 1, QStringLiteral("-")).toUInt());
    const auto deviceID = quint8(GetSubString(item, 2, QStringLiteral("-")).toUInt());
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(subNetID, deviceID, dIndex);
    const auto area = quint8(cboDeviceArea->currentData().toInt());

    bitbtnDownload->setEnabled(false);
    bitbtnCancel->setEnabled(true);
    // Lets the cancel display appear once more for the new run.
    cancelShown_ = false;
    probarLoadData->setValue(0);
    bool succeeded = false;
    // Run tells whether the window still exists afterwards. EndDownload touches its controls, so
    // it may follow only on true.
    const bool windowStays = run_.Run(this, [&] {
        steps_ = std::make_unique<TDBToNetSteps>(ProjectDeviceForDownload(dIndex, subNetID, deviceID, area), *this);
        succeeded = steps_->Run();
        // A cancel that ended the write being waited for shows as a cancel too, not as a failed write.
        if (!succeeded)
            IsDownloadCancelled();
        steps_.reset();
    });
    if (windowStays)
        EndDownload(succeeded);
}

void TfrmDBToNet::EndDownload(bool succeeded)
{
    // A finished download counts as success even if a cancel came late. After a cancel that took
    // effect the title and bar are already set, so neither branch changes them and no failure
    // message appears.
    const bool wasCancelled = run_.TakeCancel();
    if (succeeded) {
        lblTitle->setText(GetLanguageText("frmDBToNet", "03127"));
        probarLoadData->setValue(probarLoadData->maximum());
    } else if (!wasCancelled) {
        lblTitle->setText(GetLanguageText("frmDBToNet", "03128"));
        probarLoadData->setValue(0);
        ShowMessageBox(lblTitle->text(), Caption());
    }
    bitbtnDownload->setEnabled(true);
    bitbtnCancel->setEnabled(false);
}

void TfrmDBToNet::bitbtnCancelClick()
{
    // The running test comes first, so the question is not asked when there is nothing to cancel.
    if (!IsDownloading() || !AskYesNo(this, GetLanguageText("frmDBToNet", "03114"), Caption()))
        return;
    run_.Cancel();
}

void TfrmDBToNet::closeEvent(QCloseEvent* event)
{
    // During a run closing is subject to the same question as the Cancel button; on false the
    // event is left as MayClose set it.
    if (!run_.MayClose(this, event, GetLanguageText("frmDBToNet", "03114"), Caption()))
        return;
    event->accept();
}

void TfrmDBToNet::showEvent(QShowEvent* event)
{
    // Repeated at each show, so that the bar follows the place the title has by then.
    PlaceProgressUnder(probarLoadData, lblTitle);
    TZanFormOf<QWidget>::showEvent(event);
}
