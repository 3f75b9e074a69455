/*
 * Lists the sequences of a zone and deletes the checked ones. CheckBeforeRun refuses an unsuitable
 * selection and asks for confirmation, then Walk takes the checked rows from the bottom up through
 * Release and Delete. When a request gets no answer, ReadZoneAbout reads the zone's status and the
 * result arrives through the link setters in readStatus_ and isLast_, which therefore mean
 * something only directly after such a read. The working rows of a sequence are removed only once
 * the module has answered or the read has shown the deletion.
 */
#include "devices/dimmer/dialogs/unitDeleteSeries.h"

#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/dialogs/unitSeriesPlacesStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>

namespace {

// Used after an unanswered release, where readStatus_ decides.
constexpr quint16 StatusOfOneContext = 142;
// Used after an unanswered delete, where isLast_ decides.
constexpr quint16 IsLastContext = 144;

} // namespace

// The delete button is the base dialog's bitbtnModifyDevice under a second name, not an additional
// button.
TfrmDeleteSeries::TfrmDeleteSeries(QWidget* owner)
    : TSeriesPlacesListDialog(owner, DeleteSeriesFormName, "bitbtnDeleteSeriesFrmDevice"),
      bitbtnDeleteSeriesFrmDevice(bitbtnModifyDevice)
{
    lblTootipValue = NewControl<QLabel>("lblTootipValue", grpDeviceInfo);
    lblTootipValue->setWordWrap(true);
    CreateFrame();
}

void TfrmDeleteSeries::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmDeleteSeries", "02000"));
    TSeriesPlacesListDialog::SetFormCaptions();
}

QStringList TfrmDeleteSeries::ColumnTitles() const
{
    return {GetLanguageText("frmDeleteSeries", "02010"), GetLanguageText("frmDeleteSeries", "02011"),
            GetLanguageText("frmDeleteSeries", "02012")};
}

QString TfrmDeleteSeries::EmptyListText() const
{
    return GetLanguageText("frmDeleteSeries", "02013");
}

QString TfrmDeleteSeries::DoneText() const
{
    return GetLanguageText("frmDeleteSeries", "02020");
}

// Both queries give the same column order, index, remark, status text and status code, so code
// that reads the rows need not know which way is active.
QList<QStringList> TfrmDeleteSeries::ItemsOf(const QString& dIndex)
{
    if (IsDatabaseWay()) {
        // The name of the note column depends on the language and cannot be bound as a parameter,
        // so it is put into the text, while the values are bound. The inner join leaves out a
        // sequence whose status has no row in defSeriesStatus.
        const QString note = LanguageNoteColumn();
        return TextRowsOf(QStringLiteral("select SeriesIndex,tblSeries.Remark,defSeriesStatus.%1,tblSeries.Status "
                                         "from tblSeries inner join defSeriesStatus on "
                                         "defSeriesStatus.SeriesStatus=tblSeries.Status where DIndex=? and "
                                         "ZoneIndex=? order by SeriesIndex")
                              .arg(note),
                          {DIndexParam(dIndex), Zone()});
    }
    const QString working = HeaderWorkingDIndex();
    if (working.isEmpty())
        return {};
    return TextRowsOf(QStringLiteral("select SeriesIndex,Remark,SeriesStatusNote,SeriesStatus from tmpSeries where "
                                     "DIndex=? and ZoneIndex=? order by SeriesIndex"),
                      {DIndexParam(working), Zone()});
}

bool TfrmDeleteSeries::CheckBeforeRun()
{
    if (ItemCount() == 0) {
        ShowMessageBox(GetLanguageText("frmDeleteSeries", "02013"), windowTitle());
        return false;
    }
    if (CheckedCount() == 0) {
        ShowMessageBox(GetLanguageText("frmDeleteSeries", "02014"), windowTitle());
        return false;
    }
    // The ticks are passed in row order, because their position decides: of five rows, 4 and 5
    // form an unbroken end, 3 and 5 do not.
    std::vector<bool> checked;
    for (int i = 0; i < ItemCount(); ++i)
        checked.push_back(IsItemChecked(i));
    if (!IsDeleteSelectionValid(checked)) {
        ShowMessageBox(GetLanguageText("frmDeleteSeries", "02015"), windowTitle());
        return false;
    }
    return AskYesNo(this, GetLanguageText("frmDeleteSeries", "02017"), windowTitle());
}

bool TfrmDeleteSeries::ReadZoneAbout(int sequence, quint16 context)
{
    // Gives a late answer time to arrive before the next request goes out.
    PauseOnWaitClock(LateAnswerMs);
    // The status decoder is asked with an index counted from 0, so sequence 5 is asked about as 4.
    askedIndex_ = quint8(sequence - 1);
    // Both results start at the unfavourable value: if the answer says nothing about the sequence,
    // it counts as still in use and still last, and the caller reports a failure.
    readStatus_ = SeriesStatusInUse;
    isLast_ = true;
    if (!ReadSeriesTotal(Zone(), HeaderSubNetID(), HeaderDeviceID(), context))
        return false;
    ShowSeriesStatus(RecBuf, context);
    return true;
}

bool TfrmDeleteSeries::Release(int index, int sequence, const QString& dIndex)
{
    if (!FreeRoomSeries(Zone(), quint8(sequence), HeaderSubNetID(), HeaderDeviceID(), false, 0)) {
        if (!ReadZoneAbout(sequence, StatusOfOneContext) || readStatus_ != SeriesStatusReleased) {
            ShowMessageBox(GetLanguageText("frmDeleteSeries", "02018").replace('%', QString::number(sequence)),
                           windowTitle());
            return false;
        }
        SetStatusText(index, GetSeriesNoteFrmStatus(SeriesStatusReleased));
    }
    // Reached when the module answered the release or when the read showed the sequence as
    // released.
    SetTmpSeriesStatus(dIndex, Zone(), sequence, SeriesStatusReleased, false);
    return true;
}

bool TfrmDeleteSeries::Delete(int index, int sequence, const QString& dIndex)
{
    const auto failed = [&] {
        ShowMessageBox(GetLanguageText("frmDeleteSeries", "02019").replace('%', QString::number(sequence)),
                       windowTitle());
        return false;
    };
    const bool answered = DeleteSeries(HeaderSubNetID(), HeaderDeviceID(), Zone(), quint8(sequence), false);
    // Unanswered: the delete took effect when the sequence is no longer the zone's last.
    if (!answered && (!ReadZoneAbout(sequence, IsLastContext) || isLast_)) {
        ItemDone[std::size_t(index)] = 0;
        return failed();
    }
    // Set before the working rows are touched: the module has already changed, even if removing
    // the rows fails afterwards.
    IsSaved = true;
    ItemDone[std::size_t(index)] = 1;
    if (!DeleteSeriesFromTmp(dIndex, Zone(), sequence))
        return failed();
    // A text that is not a number reads as 0, and the lower bound keeps the label from showing -1.
    if (answered)
        lblCountValue->setText(QString::number(std::max(lblCountValue->text().toInt() - 1, 0)));
    return true;
}

void TfrmDeleteSeries::Walk(bool& failed)
{
    const QString dIndex = HeaderWorkingDIndex();
    // Backwards, so that each sequence is the zone's last when its turn comes; Delete depends on
    // this when it judges an unanswered request by isLast_. With 4 and 5 checked, 5 goes first.
    for (int i = ItemCount() - 1; i >= 0; --i) {
        if (!IsItemChecked(i))
            continue;
        const int sequence = SequenceOf(i);
        // A sequence not in use needs no release request; only its working row is set to released
        // before the delete.
        if (StatusOf(i) != SeriesStatusInUse)
            SetTmpSeriesStatus(dIndex, Zone(), sequence, SeriesStatusReleased, false);
        else if (!Release(i, sequence, dIndex)) {
            failed = true;
            return;
        }
        // A failure ends the walk, because the sequences above it in the list are not the last
        // ones while this one stays.
        if (!Delete(i, sequence, dIndex)) {
            failed = true;
            return;
        }
    }
}
