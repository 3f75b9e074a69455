/*
 * Lists a zone's released sequences and asks the module to take the checked ones back. The base
 * class drives the order: ItemsOf fills the list and requests the free place count, CheckBeforeRun
 * compares that count with the checked items, and Walk sends one request after another. The free
 * count lives only in the text of lblLeftRoomValue, which SetFreePlaces writes and the later steps
 * read back. Resumed records each success in the labels, in ItemDone and in tmpSeries.
 */
#include "devices/dimmer/dialogs/unitResumeSeries.h"

#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "devices/dimmer/dialogs/unitSeriesPlacesStore.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"

#include <QLabel>
#include <algorithm>

namespace {

constexpr quint16 FreePlacesForResumingContext = 141;

} // namespace

TfrmResumeSeries::TfrmResumeSeries(QWidget* owner)
    : TSeriesPlacesListDialog(owner, ResumeSeriesFormName, "bitbtnResumeSeries"),
      bitbtnResumeSeries(bitbtnModifyDevice)
{
    lblLeftRoom = NewControl<QLabel>("lblLeftRoom", this);
    lblLeftRoomValue = NewControl<QLabel>("lblLeftRoomValue", this);
    CreateFrame();
}

void TfrmResumeSeries::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmResumeSeries", "01950"));
    TSeriesPlacesListDialog::SetFormCaptions();
}

QStringList TfrmResumeSeries::ColumnTitles() const
{
    return {GetLanguageText("frmResumeSeries", "01967"), GetLanguageText("frmResumeSeries", "01968"),
            GetLanguageText("frmResumeSeries", "01969")};
}

QString TfrmResumeSeries::EmptyListText() const
{
    return GetLanguageText("frmResumeSeries", "01966");
}

QString TfrmResumeSeries::DoneText() const
{
    return GetLanguageText("frmResumeSeries", "01965");
}

void TfrmResumeSeries::SetFreePlaces(int count)
{
    lblLeftRoomValue->setText(QString::number(count));
}

QList<QStringList> TfrmResumeSeries::ItemsOf(const QString&)
{
    // Cleared before the request, so that without a new answer the label stays empty. Empty text
    // reads as 0 in CheckBeforeRun, which then refuses the run.
    lblLeftRoomValue->clear();
    if (IsDatabaseWay() || !ReadSeriesLeftCountRoom(HeaderSubNetID(), HeaderDeviceID(), FreePlacesForResumingContext))
        return {};
    const QString working = HeaderWorkingDIndex();
    if (working.isEmpty())
        return {};
    // By the status itself: a status text written in the other language names the same status.
    return TextRowsOf(QStringLiteral("select SeriesIndex,Remark,SeriesStatusNote,SeriesStatus from tmpSeries where "
                                     "DIndex=? and ZoneIndex=? and SeriesStatus=0 order by SeriesIndex"),
                      {DIndexParam(working), Zone()});
}

bool TfrmResumeSeries::CheckBeforeRun()
{
    // Only the low byte counts: 48 stays 48, while 256 would become 0 and be refused as no room.
    const int free = lblLeftRoomValue->text().trimmed().toInt() & 0xFF;
    const auto refuse = [this](const QString& text) {
        ShowMessageBox(text, windowTitle());
        return false;
    };
    if (free == 0)
        return refuse(GetLanguageText("frmResumeSeries", "01958"));
    if (ItemCount() == 0)
        return refuse(GetLanguageText("frmResumeSeries", "01959"));
    const int checked = CheckedCount();
    if (checked == 0)
        return refuse(GetLanguageText("frmResumeSeries", "01960"));
    // With 3 places free and 5 items checked, the % in the message becomes 2, the number of items
    // to uncheck.
    if (free < checked)
        return refuse(GetLanguageText("frmResumeSeries", "01961").replace('%', QString::number(checked - free)));
    return true;
}

void TfrmResumeSeries::Resumed(int index, int sequence, const QString& dIndex)
{
    IsSaved = true;
    // The label is the counter itself, so it is lowered with each success and held at 0 at the
    // least.
    lblLeftRoomValue->setText(QString::number(std::max(lblLeftRoomValue->text().toInt() - 1, 0)));
    lblCountValue->setText(QString::number(std::max(lblCountValue->text().toInt() - 1, 0)));
    // This mark makes RemoveDoneItems take the item off the list after the run. The index stays
    // valid because Walk removes no items itself.
    ItemDone[std::size_t(index)] = 1;
    // The numeric status is written as well as its text, because the select in ItemsOf filters on
    // SeriesStatus.
    SetTmpSeriesStatus(dIndex, Zone(), sequence, SeriesStatusInUse, true);
}

void TfrmResumeSeries::Walk(bool& failed)
{
    const QString dIndex = HeaderWorkingDIndex();
    for (int i = 0; i < ItemCount(); ++i) {
        if (!IsItemChecked(i))
            continue;
        const int sequence = SequenceOf(i);
        const QString number = QString::number(sequence);
        if (ResumeSeries(Zone(), quint8(sequence), HeaderSubNetID(), HeaderDeviceID(), false)) {
            Resumed(i, sequence, dIndex);
            continue;
        }
        // A No here skips creating the sequence and counts as a failure. The second question then
        // decides between going on with the next checked item and ending the run.
        if (!AskYesNo(this, GetLanguageText("frmResumeSeries", "01962").replace('%', number), windowTitle())) {
            failed = true;
            if (!AskYesNo(this, GetLanguageText("frmResumeSeries", "01964"), windowTitle()))
                return;
            continue;
        }
        // Created anew under its own number.
        if (AddNewSeries(Zone(), quint8(sequence), HeaderSubNetID(), HeaderDeviceID(), false)) {
            Resumed(i, sequence, dIndex);
            continue;
        }
        // The run counts as failed even when the user goes on and all later items succeed, so
        // ActionClick leaves out the done message.
        failed = true;
        if (!AskYesNo(this, GetLanguageText("frmResumeSeries", "01963").replace('%', number), windowTitle()))
            return;
    }
}
