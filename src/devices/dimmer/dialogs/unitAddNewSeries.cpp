/*
 * Shows how many sequence places are taken and free and adds the typed number of sequences behind
 * them, one at a time in the module or in one call in the database. The value labels are the
 * working state: the count readers write them, and the checks and the first new number are
 * computed back from their text, so the counts must be read before an add. Both click handlers go
 * through CheckAddSeriesCount, and adding_ keeps an add to the module from being started twice or
 * the dialog from being closed meanwhile. The last function makes this dialog and its three
 * relatives available by name.
 */
#include "devices/dimmer/dialogs/unitAddNewSeries.h"

#include "devices/dimmer/dialogs/unitDeleteSeries.h"
#include "devices/dimmer/dialogs/unitFreeRoomSeries.h"
#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/dialogs/unitResumeSeries.h"
#include "devices/dimmer/dialogs/unitSeriesPlacesStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr quint16 CountsContext = 140;
constexpr quint16 FreePlacesForAddingContext = 138;
// A new sequence: mode 0, no steps, endless.
constexpr quint8 NewMode = 0;
constexpr quint8 NewSteps = 0;
constexpr quint8 NewRunTimes = 0;

} // namespace

// The two add buttons are not new widgets: they are the frame's own modify buttons under the names
// given in the options. FrameSavesOnButtons is off and both save overrides only return false, so
// the clicks connected below do all the work.
TfrmAddNewSeries::TfrmAddNewSeries(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(AddNewSeriesFormName),
                      {.ColumnParts = {},
                       .HasZoneLabel = true,
                       .HasValueGrid = false,
                       .ModelLabels = true,
                       .DeviceButtonName = "bitbtnAddInDevice",
                       .DatabaseButtonName = "bitbtnAddInDB",
                       .FrameSavesOnButtons = false}),
      bitbtnAddInDevice(bitbtnModifyDevice), bitbtnAddInDB(bitbtnModifyDB)
{
    grpSeriesCount = NewControl<QGroupBox>("grpSeriesCount", this);
    lblCountUsedSeries = NewControl<QLabel>("lblCountUsedSeries", grpSeriesCount);
    lblCountUsedSeriesValue = NewControl<QLabel>("lblCountUsedSeriesValue", grpSeriesCount);
    lblCountFreeRoom = NewControl<QLabel>("lblCountFreeRoom", grpSeriesCount);
    lblCountFreeRoomValue = NewControl<QLabel>("lblCountFreeRoomValue", grpSeriesCount);
    lblLeftCountRoom = NewControl<QLabel>("lblLeftCountRoom", grpSeriesCount);
    lblLeftCountRoomValue = NewControl<QLabel>("lblLeftCountRoomValue", grpSeriesCount);
    lblLeftSeriesOfZone = NewControl<QLabel>("lblLeftSeriesOfZone", grpSeriesCount);
    lblLeftSeriesOfZoneValue = NewControl<QLabel>("lblLeftSeriesOfZoneValue", grpSeriesCount);
    lblAddCountSeries = NewControl<QLabel>("lblAddCountSeries", this);
    editAddCountSeries = NewControl<QLineEdit>("editAddCountSeries", this);
    // Three characters keep the number at 999 or less; the real bound is the free places, tested
    // in CheckAddSeriesCount.
    editAddCountSeries->setMaxLength(3);
    CreateFrame();
    connect(bitbtnAddInDevice, &QPushButton::clicked, this, [this] { bitbtnAddInDeviceClick(); });
    connect(bitbtnAddInDB, &QPushButton::clicked, this, [this] { bitbtnAddInDBClick(); });
    connect(editAddCountSeries, &QLineEdit::returnPressed, this, [this] { editAddCountSeriesKeyPress(); });
}

void TfrmAddNewSeries::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAddNewSeries", "01850"));
}

bool TfrmAddNewSeries::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                              quint8 deviceID, const QString& zoneText, const QString& dIndex)
{
    try {
        // Must come first: the count functions below take zone, subnet and device from the header,
        // and IsDatabaseWay is asked right after it.
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
        SetFormIcon(this, deviceArea);
        if (IsDatabaseWay()) {
            // Set in the database way only; the device way finds its module by subnet and device
            // number and leaves this empty.
            dIndex_ = dIndex.trimmed();
            ShowSeriesCountFrmDB();
        } else {
            ShowSeriesCountFrmDevice();
        }
        FinishEntry();
    } catch (...) {
        // The dialog opens with what it could read.
    }
    return true;
}

// ---- Counts -----------------------------------------------------------------------------------------------------

int TfrmAddNewSeries::Label(const QLabel* label) const
{
    // An empty or unreadable label counts as 0. When the free places could not be read,
    // CheckAddSeriesCount therefore finds none free and refuses the add.
    return label->text().trimmed().toInt();
}

void TfrmAddNewSeries::SetSeriesCounts(int used, int released)
{
    // The database counts come through here as well, so both ways end in the same labels and the
    // checks need not know the source.
    lblCountUsedSeriesValue->setText(QString::number(used));
    lblCountFreeRoomValue->setText(QString::number(released));
}

void TfrmAddNewSeries::SetFreePlaces(int count)
{
    lblLeftCountRoomValue->setText(QString::number(count));
}

void TfrmAddNewSeries::ShowZoneRest(bool notBelowZero)
{
    // Free places less the released sequences: 40 free and 5 released leave 35. With 3 free and 5
    // released the result is -2, shown as 0 when notBelowZero is set. The label is for display; no
    // check reads it.
    const int rest = Label(lblLeftCountRoomValue) - Label(lblCountFreeRoomValue);
    lblLeftSeriesOfZoneValue->setText(QString::number(notBelowZero ? std::max(rest, 0) : rest));
}

void TfrmAddNewSeries::ShowSeriesCountFrmDevice()
{
    // Without this answer the free places are not asked for either. The rest is worked out after
    // both answers, because it is computed from the released and free labels they fill.
    if (!ReadSeriesTotal(Zone(), HeaderSubNetID(), HeaderDeviceID(), CountsContext))
        return;
    ShowSeriesStatus(RecBuf, CountsContext);
    if (ReadSeriesLeftCountRoom(HeaderSubNetID(), HeaderDeviceID(), FreePlacesForAddingContext))
        ShowZoneRest(true);
}

void TfrmAddNewSeries::ShowSeriesCountFrmDB()
{
    // The last argument selects the state: 1 for sequences in use, 0 for released ones.
    SetSeriesCounts(StoredSeriesCount(dIndex_, Zone(), 1), StoredSeriesCount(dIndex_, Zone(), 0));
    // The places belong to the whole device, not to the zone: with 30 sequences stored for the
    // device, 69 are free for any of its zones. Both this label and the released count must be set
    // before ShowZoneRest.
    SetFreePlaces(SeriesPlacesOfDevice - StoredSeriesOfDevice(dIndex_));
    ShowZoneRest(false);
}

bool TfrmAddNewSeries::CheckAddSeriesCount(int& count)
{
    const QString text = editAddCountSeries->text().trimmed();
    if (!IsNumeric(text, false, 0, 0, true))
        return false;
    count = text.toInt();
    // Returns false itself, so that each refusal below shows its message and leaves the check in
    // one statement.
    const auto refuse = [this](const QString& message) {
        ShowMessageBox(message, windowTitle());
        return false;
    };
    const int free = Label(lblLeftCountRoomValue);
    if (free <= 0)
        return refuse(GetLanguageText("frmAddNewSeries", "01862"));
    if (count <= 0)
        return refuse(GetLanguageText("frmAddNewSeries", "01863"));
    // Released sequences still hold their numbers, so they count here: 90 in use and 9 released
    // fill the zone's 99 even if the device reports free places.
    if (Label(lblCountUsedSeriesValue) + Label(lblCountFreeRoomValue) >= SeriesPlacesOfDevice)
        return refuse(
            GetLanguageText("frmAddNewSeries", "01864").replace('%', QString::number(SeriesPlacesOfDevice)));
    // An exact fit passes: with 5 free, 5 is accepted and 6 refused.
    if (free < count)
        return refuse(GetLanguageText("frmAddNewSeries", "01865"));
    // Answering no gives false just like a failed check, so the callers stop without a further
    // message.
    return AskYesNo(this, GetLanguageText("frmAddNewSeries", "01859").replace('%', QString::number(count)),
                    windowTitle());
}

// ---- Adding -----------------------------------------------------------------------------------------------------

void TfrmAddNewSeries::bitbtnAddInDeviceClick()
{
    int count = 0;
    // adding_ is tested first, so a click that arrives while an add is running ends here without a
    // question or message.
    if (adding_ || !MayModifyDevices(windowTitle()) || !CheckAddSeriesCount(count))
        return;
    // From here until the end of the handler done() ignores attempts to close the dialog, and a
    // second add is turned away. Every path below must reach the reset at the end.
    adding_ = true;
    bool failed = false;
    {
        const TWaitCursor hourglass;
        bitbtnAddInDevice->setEnabled(false);
        // Fixed before the loop, because the loop changes the labels it is computed from. With 12
        // in use, 3 released and a count of 4, the new numbers are 16 to 19.
        const int first = Label(lblCountUsedSeriesValue) + Label(lblCountFreeRoomValue) + 1;
        for (int f = first; f < first + count; ++f) {
            // A failure stops the run at this number; the sequences created before it stay in the
            // module and nothing is taken back.
            if (!AddNewSeries(Zone(), quint8(f), HeaderSubNetID(), HeaderDeviceID(), false)) {
                ShowMessageBox(GetLanguageText("frmAddNewSeries", "01860").replace('%', QString::number(f)),
                               windowTitle());
                failed = true;
                break;
            }
            // Moves the counts on by hand after each creation, so the dialog shows the progress
            // without asking the module again.
            lblCountUsedSeriesValue->setText(QString::number(Label(lblCountUsedSeriesValue) + 1));
            lblLeftCountRoomValue->setText(QString::number(Label(lblLeftCountRoomValue) - 1));
            ShowZoneRest(false);
            // Set before the mode is written: the sequence already exists in the module, so there
            // is a change to report even if the next request fails.
            IsSaved = true;
            if (!ModifySeries(HeaderSubNetID(), HeaderDeviceID(), Zone(), quint8(f), NewMode, NewSteps,
                              NewRunTimes)) {
                failed = true;
                break;
            }
            // Looked up again for each sequence instead of being held across the module requests;
            // without an open editor there is nothing to mark.
            if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
                editor->SetSeriesChanged(true);
        }
        // What the module holds now, whatever happened.
        ShowSeriesCountFrmDevice();
    }
    // Comes after the block so that the wait cursor is gone when the message opens. The button and
    // adding_ are released only once it has been closed.
    if (!failed)
        ShowMessageBox(GetLanguageText("frmAddNewSeries", "01861"), windowTitle());
    bitbtnAddInDevice->setEnabled(true);
    adding_ = false;
}

void TfrmAddNewSeries::bitbtnAddInDBClick()
{
    int count = 0;
    if (adding_ || !MayModifyDevices(windowTitle()) || !CheckAddSeriesCount(count))
        return;
    bool added = false;
    {
        const TWaitCursor hourglass;
        bitbtnAddInDB->setEnabled(false);
        const int first = Label(lblCountUsedSeriesValue) + Label(lblCountFreeRoomValue) + 1;
        // The whole range goes over in one call, so there is no count to move on in between: the
        // labels are read again on success and stay as they were on failure.
        added = AddStoredSeries(dIndex_, Zone(), first, count);
        if (added) {
            IsSaved = true;
            ShowSeriesCountFrmDB();
        }
    }
    if (added)
        ShowMessageBox(GetLanguageText("frmAddNewSeries", "01861"), windowTitle());
    bitbtnAddInDB->setEnabled(true);
}

void TfrmAddNewSeries::editAddCountSeriesKeyPress()
{
    QPushButton* add = IsDatabaseWay() ? bitbtnAddInDB : bitbtnAddInDevice;
    // A disabled button means its handler is still at work, so Enter is ignored. In the database
    // way the button is never shown, but its enabled state still serves as this lock.
    if (!add->isEnabled())
        return;
    if (IsDatabaseWay())
        bitbtnAddInDBClick();
    else
        bitbtnAddInDeviceClick();
}

void TfrmAddNewSeries::done(int result)
{
    // Returning without calling the base leaves the dialog open, since Qt's accept and reject both
    // end in done(). The add handler would otherwise go on with a closed dialog.
    if (adding_)
        return;
    TZanDialogFrame::done(result);
}

void TfrmAddNewSeries::RefreshEditor()
{
    // Hands over IsSaved as it stands, so a dialog that added nothing passes false.
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->SetSeriesChanged(IsSaved);
}

void RegisterSeriesPlacesDialogs()
{
    // The registry can create these four dialogs by name only after this has run. Each call of a
    // factory makes a new dialog with the given owner.
    RegisterFormFactory(QString::fromLatin1(AddNewSeriesFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmAddNewSeries(owner); });
    RegisterFormFactory(QString::fromLatin1(DeleteSeriesFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmDeleteSeries(owner); });
    RegisterFormFactory(QString::fromLatin1(FreeRoomSeriesFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmFreeRoomSeries(owner); });
    RegisterFormFactory(QString::fromLatin1(ResumeSeriesFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmResumeSeries(owner); });
}
