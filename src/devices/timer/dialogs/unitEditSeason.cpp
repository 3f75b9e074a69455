/*
 * Edits the date ranges of a channel's four seasons, with a check box and four lists for each.
 * Loading fills the controls from tmpSeason, and user actions then mark the season they belong to
 * in SeasonChanged. Saving first checks the input of all seasons, then sends the marked ones in
 * turn, updates their rows and finally rebuilds the node texts from the table. The list arrays
 * hold the start of season s at 2 * s and its end at 2 * s + 1, an order that loading, checking
 * and saving all rely on.
 */
#include "devices/timer/dialogs/unitEditSeason.h"

#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace {

// An empty choice converts to 0, the same number that stands for a date not set. IsInputValid
// therefore has to run before the values are used.
int ListValue(const QComboBox* list)
{
    return list->currentText().toInt();
}

} // namespace

bool UpdateTmpSeasonDate(const QString& dIndex, int channel, int season, int monthFrom, int dayFrom, int monthTo,
                         int dayTo)
{
    // The placeholders take both months before both days, unlike the parameters of this function,
    // so the bound list must keep its own order.
    return ExecSQL(QStringLiteral("update tmpSeason set MonthFrm=?, MonthTo=?, DayFrm=?, DayTo=? where DIndex=? and "
                                  "SeasonIndex=? and ChannelIndex=?"),
                   {monthFrom, monthTo, dayFrom, dayTo, DIndexParam(dIndex), season, channel});
}

TfrmEditSeason::TfrmEditSeason(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditSeason"), {.ColumnParts = {}, .HasValueGrid = false})
{
    lblCurChannelInfo = NewControl<QLabel>("lblCurChannelInfo", grpDeviceInfo);
    lblCurChannelInfoValue = NewControl<QLabel>("lblCurChannelInfoValue", grpDeviceInfo);
    for (int s = 0; s < Seasons; ++s) {
        lblSeason[s] = NewControl<QLabel>(NumberedObjectName("lblSeason", s + 1).constData(), this);
        chkValid[s] = NewControl<QCheckBox>(NumberedObjectName("chkValid", s + 1).constData(), this);
        for (int end = 0; end < 2; ++end) {
            // For the second season, s = 1 gives n = 2 and 3, which are the controls cboMonth3 and
            // cboMonth4 with their day lists.
            const int n = 2 * s + end;   // list n + 1
            cboMonth[n] = NewControl<QComboBox>(NumberedObjectName("cboMonth", n + 1).constData(), this);
            cboDay[n] = NewControl<QComboBox>(NumberedObjectName("cboDay", n + 1).constData(), this);
            for (int month = 1; month <= 12; ++month)
                cboMonth[n]->addItem(QString::number(month));
            for (int day = 1; day <= 31; ++day)
                cboDay[n]->addItem(QString::number(day));
            // The month and day lists of both ends mark the same season, since a season is sent as
            // a whole. The activated signal comes from user choices only, so LoadSeasons sets no
            // marks.
            for (QComboBox* list : {cboMonth[n], cboDay[n]})
                connect(list, &QComboBox::activated, this, [this, s] {
                    SeasonChanged[s] = true;
                    ApplySaveButtonRule();
                });
        }
        lblTo[s] = NewControl<QLabel>(NumberedObjectName("lblTo", s + 1).constData(), this);
        connect(chkValid[s], &QCheckBox::clicked, this, [this, s] { ValidClicked(s); });
    }
    CreateFrame();
    ApplyTimerDialogLook(this);
}

void TfrmEditSeason::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSeason", "05190"));
}

bool TfrmEditSeason::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                            quint8 channel)
{
    channel_ = channel;
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    ShowTimerCurChannel(lblCurChannelInfoValue, QString::number(channel + 1));
    dIndex_.clear();
    if (!IsDatabaseWay()) {
        dIndex_ = HeaderWorkingDIndex();
        LoadSeasons();
    }
    // Cleared after loading and also when the project database is the source, so marks from an
    // earlier use of the dialog do not carry over.
    SeasonChanged.fill(false);
    FinishEntry();
    return true;
}

void TfrmEditSeason::SetSeasonEnabled(int season, bool enabled)
{
    for (QComboBox* list : {cboMonth[2 * season], cboDay[2 * season], cboMonth[2 * season + 1], cboDay[2 * season + 1]})
        list->setEnabled(enabled);
}

// Shown only when the channel has its four seasons: anything else leaves the controls as they were built.
void TfrmEditSeason::LoadSeasons()
{
    QSqlQuery q(PublicConnection);
    if (!RunStatement(q,
                      QStringLiteral("select MonthFrm, DayFrm, MonthTo, DayTo from tmpSeason where ChannelIndex=? and "
                                     "DIndex=? order by SeasonIndex"),
                      {channel_, DIndexParam(dIndex_)}))
        return;
    QList<std::array<int, 4>> rows;
    while (q.next())
        rows << std::array<int, 4>{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
    if (rows.size() != Seasons)
        return;
    for (int s = 0; s < Seasons; ++s) {
        const auto& dates = rows.at(s);
        // One number other than 0 is enough to count as valid here, while ShowSeasonNodes wants
        // all four. With 3, 0, 5, 31 the box is checked and the first day list has no choice, yet
        // the node shows the "not valid" text.
        const bool valid = dates[0] != 0 || dates[1] != 0 || dates[2] != 0 || dates[3] != 0;
        chkValid[s]->setChecked(valid);
        SetSeasonEnabled(s, valid);
        QComboBox* lists[] = {cboMonth[2 * s], cboDay[2 * s], cboMonth[2 * s + 1], cboDay[2 * s + 1]};
        for (int i = 0; i < 4; ++i) {
            const QSignalBlocker quiet(lists[i]);
            // A number the list does not hold (0) leaves it without a choice.
            lists[i]->setCurrentIndex(valid ? lists[i]->findText(QString::number(dates[i])) : -1);
        }
    }
}

// Unchecking only disables the lists and keeps their choices, so checking the box again brings the
// same dates back. SaveToDevice sends zeros for an unchecked season whatever its lists show.
void TfrmEditSeason::ValidClicked(int season)
{
    SeasonChanged[season] = true;
    SetSeasonEnabled(season, chkValid[season]->isChecked());
    ApplySaveButtonRule();
}

// Looks at all four seasons, changed or not: at least one must be checked, and each checked one
// needs a choice in its four lists. Unchecked seasons may have empty lists.
bool TfrmEditSeason::IsInputValid()
{
    bool anyValid = false;
    for (QCheckBox* box : chkValid)
        anyValid = anyValid || box->isChecked();
    if (!anyValid) {
        ShowMessageBox(GetLanguageText("frmEditSeason", "05200"), windowTitle());
        return false;
    }
    for (int s = 0; s < Seasons; ++s) {
        if (!chkValid[s]->isChecked())
            continue;
        for (QComboBox* list : {cboMonth[2 * s], cboDay[2 * s], cboMonth[2 * s + 1], cboDay[2 * s + 1]})
            if (list->currentText().isEmpty()) {
                ShowMessageBox(GetLanguageText("frmEditSeason", "05201"), windowTitle());
                return false;
            }
    }
    return true;
}

// Sends the marked seasons in order and stops at the first failure. If seasons 1 and 3 changed and
// 3 is refused, season 1 is stored and unmarked, its node is refreshed, and false is returned; the
// next press sends only season 3.
bool TfrmEditSeason::SaveToDevice()
{
    if (!IsInputValid() || !MayModifyDevices(windowTitle()))
        return false;
    bool anySaved = false;
    bool allSaved = true;
    for (int s = 0; s < Seasons && allSaved; ++s) {
        if (!SeasonChanged[s])
            continue;
        const bool valid = chkValid[s]->isChecked();
        const int monthFrom = valid ? ListValue(cboMonth[2 * s]) : 0;
        const int dayFrom = valid ? ListValue(cboDay[2 * s]) : 0;
        const int monthTo = valid ? ListValue(cboMonth[2 * s + 1]) : 0;
        const int dayTo = valid ? ListValue(cboDay[2 * s + 1]) : 0;
        if (!ModifySeason(HeaderSubNetID(), HeaderDeviceID(), quint8(s), channel_, quint8(monthFrom), quint8(dayFrom),
                          quint8(monthTo), quint8(dayTo))) {
            allSaved = false;
            break;
        }
        // Set as soon as the timer has taken a season, so the nodes are refreshed even when a
        // later step fails.
        anySaved = true;
        if (!UpdateTmpSeasonDate(dIndex_, channel_, s, monthFrom, dayFrom, monthTo, dayTo)) {
            allSaved = false;
            break;
        }
        // The mark goes only after both the timer and the table have the dates; a failed table
        // update leaves it set, and the season is sent again next time.
        SeasonChanged[s] = false;
    }
    if (anySaved)
        ShowSeasonNodes();
    return allSaved;
}

// The season nodes of the older channel tree with what tmpSeason now holds: the name, then the dates or, for a
// season not fully dated, the "not valid" text.
void TfrmEditSeason::ShowSeasonNodes()
{
    ITimerDialogHost* host = FindTimerDialogHost();
    // Without a timer editor to show the tree there is nothing to refresh, and the save still
    // counts as done.
    if (!host)
        return;
    QString invalid;
    // The text for a season without dates is the note of ID 0 in defValid, looked up once for all
    // rows.
    GetNoteFrmIDInTable(QStringLiteral("defValid"), 0, invalid);
    const QString names[] = {GetLanguageText("frmTimer", "04799"), GetLanguageText("frmTimer", "04800"),
                             GetLanguageText("frmTimer", "04801"), GetLanguageText("frmTimer", "04802")};
    QSqlQuery q(PublicConnection);
    if (!RunStatement(q,
                      QStringLiteral("select SeasonIndex, MonthFrm, DayFrm, MonthTo, DayTo from tmpSeason where "
                                     "DIndex=? and ChannelIndex=? and IsHadUpdatedDate=1 order by SeasonIndex"),
                      {DIndexParam(dIndex_), channel_}))
        return;
    QStringList texts;
    while (q.next()) {
        const int season = q.value(0).toInt();
        // Guards the index into names, which has one entry for each of the four seasons.
        if (season < 0 || season >= Seasons)
            break;
        const int mf = q.value(1).toInt(), df = q.value(2).toInt(), mt = q.value(3).toInt(), dt = q.value(4).toInt();
        const bool dated = mf != 0 && df != 0 && mt != 0 && dt != 0;
        // A season dated 3, 1, 5, 31 becomes its name followed by "(3-1 TO 5-31)".
        texts << names[season] + QLatin1Char('(') +
                     (dated ? QStringLiteral("%1-%2 TO %3-%4").arg(mf).arg(df).arg(mt).arg(dt) : invalid.trimmed()) +
                     QLatin1Char(')');
    }
    host->SetSeasonNodeTexts(channel_, texts);
}

void RegisterEditSeasonDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditSeason"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSeason(owner); });
}
