// The position and time-zone page of the touch-screen timer window (see unitTimerPositionPage.h).

#include "touchscreen/timer/unitTimerPositionPage.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanTargetCells.h"
#include "touchscreen/timer/zanTimerStore.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVariant>

namespace {

constexpr int ZoneMinuteLength = 2;

// Selecting the text lets the next key replace the refused value.
void FocusAndSelectZoneMinutes(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

// A degree or minute field: the typed text a number from `minimum` to `maximum` (no message of its own).
bool IsPositionNumber(const QLineEdit* edit, int minimum, int maximum)
{
    return IsNumeric(edit->text().trimmed(), true, minimum, maximum, false);
}

} // namespace

// BuildLocationFields must come before the length limit and Connect, which use the controls it
// makes. Connect runs last because it reaches into the fields, the save button and the popup item.
// The popup item has no text until SetCaptions.
TTimerPositionPage::TTimerPositionPage(ITouchScreenTimerHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsht6"));
    grpPosition = NewControl<QGroupBox>("grpPosition", this);
    lblDegree = NewControl<QLabel>("lblDegree", grpPosition);
    lblMinute = NewControl<QLabel>("lblMinute", grpPosition);
    BuildLocationFields(grpPosition);
    editMinuteInTimeZone->setMaxLength(ZoneMinuteLength);
    bitbtnSaveLatitudeLongitude = NewDialogButton("bitbtnSaveLatitudeLongitude", grpPosition);
    bitbtnSaveLatitudeLongitude->setEnabled(false);
    bitbtnCloseInPosition = NewCloseButton(host.Window(), this, "bitbtnCloseInPosition");
    pomnuRefreshInLat = NewControl<QMenu>("pomnuRefreshInLat", this);
    pomnuitemRefreshInLat = pomnuRefreshInLat->addAction(QString());
    pomnuitemRefreshInLat->setObjectName(QStringLiteral("pomnuitemRefreshInLat"));
    Connect();
}

// Every edit ends in FieldChanged, which sets the mark and enables Save. The degree fields and the
// zone minutes do work of their own first. These signals also fire when code sets a value, not
// only when the user does, so the handlers depend on showing_ to tell the two apart.
void TTimerPositionPage::Connect()
{
    PopUpOnRightClick(this, pomnuRefreshInLat);
    connect(pomnuitemRefreshInLat, &QAction::triggered, this, [this] { pomnuitemRefreshInLatClick(); });
    for (QComboBox* list : {cboSignLatitude, cboSignLongitude, cboTimeZone})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { FieldChanged(); });
    for (QLineEdit* degrees : {editLatitude, editLongitude})
        connect(degrees, &QLineEdit::textChanged, this, [this, degrees] {
            // While the row is being shown, the sign list already holds the stored sign, and
            // filling in the degrees must not move it.
            if (!showing_)
                MoveTypedSign(degrees);
            FieldChanged();
        });
    for (QLineEdit* minutes : {editLatitudeMinute, editLongitudeMinute})
        connect(minutes, &QLineEdit::textChanged, this, [this] { FieldChanged(); });
    connect(editMinuteInTimeZone, &QLineEdit::textChanged, this, [this] { editMinuteInTimeZoneChange(); });
    connect(bitbtnSaveLatitudeLongitude, &QPushButton::clicked, this, [this] { bitbtnSaveLatitudeLongitudeClick(); });
}

void TTimerPositionPage::SetCaptions()
{
    // The popup item's caption is the shared "Refresh" text without what follows its first bracket.
    const QString refresh = GetLanguageText("public", "99830");
    // "Refresh(R)" becomes "Refresh". Without a bracket indexOf gives -1, and left(-1) returns the
    // whole text.
    pomnuitemRefreshInLat->setText(refresh.left(refresh.indexOf(QLatin1Char('('))).trimmed());
}

void TTimerPositionPage::FieldChanged()
{
    if (showing_)
        return;
    bitbtnSaveLatitudeLongitude->setEnabled(true);
    modified_ = true;
}

// Empty text is accepted here so the field can be cleared while typing. Replacing a refused value
// with 0 fires textChanged again; that nested call finds a valid number and stops there, so it
// doesn't loop.
void TTimerPositionPage::editMinuteInTimeZoneChange()
{
    if (showing_)
        return;
    const QString text = editMinuteInTimeZone->text().trimmed();
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 0, LocationMinuteMax, true))
        editMinuteInTimeZone->setText(QStringLiteral("0"));
    FieldChanged();
}

// The empty sign stands for "not loaded yet". Loading on each entry instead would throw away edits
// the user chose to keep when leaving the page.
void TTimerPositionPage::Enter()
{
    if (cboSignLatitude->currentText().isEmpty())
        ShowTimeZoneTS();
}

// Reloads without asking: unsaved edits are replaced by the stored row and the mark is cleared.
void TTimerPositionPage::pomnuitemRefreshInLatClick()
{
    ShowTimeZoneTS();
}

void TTimerPositionPage::ShowTimeZoneTS()
{
    // Set before the fields are cleared and held until the last one is filled, or the page's own
    // changes would count as edits.
    showing_ = true;
    ClearLocationFields();
    TCachedQuery query;
    // The values are read by position below, so the order of the columns here must stay in step
    // with the indexes 0 to 6.
    if (RunStatement(query,
                     QStringLiteral("select LatitudeSign,Latitude,LatitudeMinute,LongitudeSign,Longitude,"
                                    "LongitudeMinute,TimeZone from tblGraphicsTimeZone limit 1"),
                     {})
        && query.next()) {
        cboSignLatitude->setCurrentIndex(GetItemIndexIncboCtrl(cboSignLatitude, query.value(0).toString(), true, 0));
        editLatitude->setText(query.value(1).toString());
        editLatitudeMinute->setText(query.value(2).toString());
        cboSignLongitude->setCurrentIndex(
            GetItemIndexIncboCtrl(cboSignLongitude, query.value(3).toString(), true, 0));
        editLongitude->setText(query.value(4).toString());
        editLongitudeMinute->setText(query.value(5).toString());
        // The table keeps the zone in one column; it is split into an hour, found in the list by
        // its text, and a minute shown with two digits, so 5 appears as "05".
        const TZoneOffset zone = DecodeTimeZone(query.value(6).toString());
        cboTimeZone->setCurrentIndex(GetItemIndexIncbo(cboTimeZone, ZoneHourText(zone.Hour), true, 0));
        editMinuteInTimeZone->setText(QStringLiteral("%1").arg(zone.Minute, 2, 10, QLatin1Char('0')));
    }
    // Reached without a row or after a failed query as well: the fields then stay as cleared, with
    // no mark and Save disabled.
    showing_ = false;
    modified_ = false;
    bitbtnSaveLatitudeLongitude->setEnabled(false);
}

// The checks stop at the first failure, so the user gets one message at a time. SavePosition
// relies on this running before it reads any field.
bool TTimerPositionPage::CheckTimeZoneTS()
{
    const QString caption = host_.Caption();
    // Returns false in every case, so a check can show its message and leave in one statement.
    const auto refuse = [&caption](const QString& text) {
        ShowMessageBox(text, caption);
        return false;
    };
    if (cboSignLatitude->currentIndex() < 0)
        return refuse(GetLanguageText("frmEditTouchScreen", "05531"));
    if (cboSignLongitude->currentIndex() < 0)
        return refuse(GetLanguageText("frmEditTouchScreen", "05532"));
    // Latitude degrees and minutes share one message, while the longitude has one for each.
    if (!IsPositionNumber(editLatitude, -LocationLatitudeMax, LocationLatitudeMax)
        || !IsPositionNumber(editLatitudeMinute, 0, LocationMinuteMax))
        return refuse(GetLanguageText("frmEditTouchScreen", "05533"));
    if (!IsPositionNumber(editLongitude, -LocationLongitudeMax, LocationLongitudeMax))
        return refuse(GetLanguageText("frmEditTouchScreen", "05534"));
    if (!IsPositionNumber(editLongitudeMinute, 0, LocationMinuteMax))
        return refuse(GetLanguageText("frmEditTouchScreen", "05535"));
    const QString zoneMinutes = editMinuteInTimeZone->text().trimmed();
    // Doesn't go through refuse; it only brings the user back to the field with its text selected.
    if (!IsNumericOrNA(zoneMinutes, true, 0, LocationMinuteMax, true)) {
        FocusAndSelectZoneMinutes(editMinuteInTimeZone);
        return false;
    }
    // "N/A", which the number check lets through, is no zone minute to store.
    if (zoneMinutes == NotApplicable) {
        ShowMessageBox(GetLanguageText("public", "99904"), caption);
        FocusAndSelectZoneMinutes(editMinuteInTimeZone);
        return false;
    }
    if (cboTimeZone->currentIndex() < 0) {
        cboTimeZone->setFocus();
        return refuse(GetLanguageText("frmEditTouchScreen", "00780"));
    }
    return true;
}

// The result tells bitbtnSaveLatitudeLongitudeClick whether to clear the mark; a failed check and
// a failed store both come back as false.
bool TTimerPositionPage::SavePosition()
{
    if (!CheckTimeZoneTS())
        return false;
    TTimerPosition position;
    const auto degrees = [](const QLineEdit* edit) { return StrToIntDef(edit->text().trimmed(), 0); };
    // The sign is kept apart from the degrees because 0 can't carry one: "-", 0 and 30 stay
    // distinct from 30 minutes on the other side of zero.
    position.LatitudeNegative = cboSignLatitude->currentText() == QLatin1String("-");
    position.Latitude = degrees(editLatitude);
    position.LatitudeMinute = degrees(editLatitudeMinute);
    position.LongitudeNegative = cboSignLongitude->currentText() == QLatin1String("-");
    position.Longitude = degrees(editLongitude);
    position.LongitudeMinute = degrees(editLongitudeMinute);
    // The sign of the zone sits on the hour alone: -3 in the list and 30 in the minutes give {-3,
    // 30}.
    position.Zone = {StrToIntDef(cboTimeZone->currentText(), 0), degrees(editMinuteInTimeZone)};
    return TTimerStore::SavePosition(position);
}

// Save is disabled first and comes back only on failure, when the mark and the edits also stay, so
// the user can correct the field and try again.
void TTimerPositionPage::bitbtnSaveLatitudeLongitudeClick()
{
    bitbtnSaveLatitudeLongitude->setEnabled(false);
    TWaitCursor hourglass;
    if (SavePosition()) {
        modified_ = false;
        return;
    }
    bitbtnSaveLatitudeLongitude->setEnabled(true);
}

// Without edits there is no question. A save that fails after a yes leaves the page marked.
void TTimerPositionPage::AskSaveTimeZoneTS()
{
    if (modified_ && AskYesNo(host_.Window(), GetLanguageText("frmEditTouchScreen", "05529"), host_.Caption()))
        bitbtnSaveLatitudeLongitudeClick();
}

// Never holds the user on the page, whatever the answer or the result of the save; unsaved edits
// stay in the fields with their mark.
bool TTimerPositionPage::MayLeave()
{
    AskSaveTimeZoneTS();
    return true;
}
