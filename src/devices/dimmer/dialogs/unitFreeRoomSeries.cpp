/*
 * Releases the checked sequences of a zone in the module, one after the other, and records each
 * success in the working table. The list is filled from the editor's sequence rows,
 * CheckBeforeRun() stops an empty or unwanted run, and Walk() then calls Release() per checked
 * item. A release the module does not confirm is checked by a second question, whose answer
 * arrives through isReleased_.
 */
#include "devices/dimmer/dialogs/unitFreeRoomSeries.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/dialogs/unitSeriesPlacesStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"

namespace {

// Goes with the request and with the reading of its reply, so both must use the same value.
constexpr quint16 IsReleasedContext = 143;
// The columns of the page's sequence rows the list takes: number, remark, status text.
constexpr int NumberCell = 0;
constexpr int RemarkCell = 1;
constexpr int StatusCell = 5;

} // namespace

TfrmFreeRoomSeries::TfrmFreeRoomSeries(QWidget* owner)
    : TSeriesPlacesListDialog(owner, FreeRoomSeriesFormName, "bitbtnFreeRoomInDevice"),
      bitbtnFreeRoomInDevice(bitbtnModifyDevice)
{
    CreateFrame();
}

void TfrmFreeRoomSeries::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmFreeRoomSeries", "01900"));
    TSeriesPlacesListDialog::SetFormCaptions();
}

QStringList TfrmFreeRoomSeries::ColumnTitles() const
{
    return {GetLanguageText("frmFreeRoomSeries", "01914"), GetLanguageText("frmFreeRoomSeries", "01915"),
            GetLanguageText("frmFreeRoomSeries", "01916")};
}

QString TfrmFreeRoomSeries::EmptyListText() const
{
    return GetLanguageText("frmFreeRoomSeries", "01913");
}

QString TfrmFreeRoomSeries::DoneText() const
{
    return GetLanguageText("frmFreeRoomSeries", "01910");
}

// Gives no items in the database way or without an open editor. The first row with a blank number
// ends the list, even if filled rows follow.
QList<QStringList> TfrmFreeRoomSeries::ItemsOf(const QString&)
{
    QList<QStringList> items;
    const IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    if (IsDatabaseWay() || !editor)
        return items;
    for (const QStringList& row : editor->GridRows(TQueGrid::Sequences)) {
        if (row.value(NumberCell).trimmed().isEmpty())
            break;
        items << QStringList{row.value(NumberCell), row.value(RemarkCell), row.value(StatusCell)};
    }
    return items;
}

bool TfrmFreeRoomSeries::CheckBeforeRun()
{
    // Tested first because an empty list also has nothing checked and would otherwise get the
    // wrong message.
    if (ItemCount() == 0) {
        ShowMessageBox(GetLanguageText("frmFreeRoomSeries", "01911"), windowTitle());
        return false;
    }
    if (CheckedCount() == 0) {
        ShowMessageBox(GetLanguageText("frmFreeRoomSeries", "01912"), windowTitle());
        return false;
    }
    return AskYesNo(this, GetLanguageText("frmFreeRoomSeries", "01907"), windowTitle());
}

// A failed call is not yet a refusal, as the answer may only be late. After a pause the module is
// asked for its state: no reply gives Unknown, a reply gives Yes or No.
TfrmFreeRoomSeries::TReleased TfrmFreeRoomSeries::Release(int sequence)
{
    if (FreeRoomSeries(Zone(), quint8(sequence), HeaderSubNetID(), HeaderDeviceID(), false, 0))
        return TReleased::Yes;
    PauseOnWaitClock(LateAnswerMs);
    // The index counts from 0, so sequence 1 is asked as 0. Clearing isReleased_ before the
    // request keeps the result of the previous sequence from counting for this one.
    askedIndex_ = quint8(sequence - 1);
    isReleased_ = false;
    if (!ReadSeriesTotal(Zone(), HeaderSubNetID(), HeaderDeviceID(), IsReleasedContext))
        return TReleased::Unknown;
    ShowSeriesStatus(RecBuf, IsReleasedContext);
    return isReleased_ ? TReleased::Yes : TReleased::No;
}

// Unknown ends the run at once, while a No lets the user decide whether to go on. With 2, 5 and 7
// checked and 5 refused, 2 stays released and 7 is tried only after a yes; failed stays true
// either way.
void TfrmFreeRoomSeries::Walk(bool& failed)
{
    const QString dIndex = HeaderWorkingDIndex();
    for (int i = 0; i < ItemCount(); ++i) {
        if (!IsItemChecked(i))
            continue;
        const int sequence = SequenceOf(i);
        const TReleased released = Release(sequence);
        if (released == TReleased::Unknown) {
            ShowMessageBox(GetLanguageText("frmFreeRoomSeries", "01909"), windowTitle());
            failed = true;
            return;
        }
        if (released == TReleased::Yes) {
            // Set before the working row is written, because the module has already changed even
            // if that write fails. Such a failure falls through to the same question as a refusal.
            IsSaved = true;
            ItemDone[std::size_t(i)] = 1;
            if (SetTmpSeriesStatus(dIndex, Zone(), sequence, SeriesStatusReleased, true))
                continue;
        }
        failed = true;
        if (!AskYesNo(this, GetLanguageText("frmFreeRoomSeries", "01908").replace('%', QString::number(sequence)),
                      windowTitle()))
            return;
    }
}
