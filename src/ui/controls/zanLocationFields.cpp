/*
 * Builds, fills, checks and reads the controls of a location and its time zone.
 * BuildLocationFields has to run first, since the other methods use the control pointers without
 * testing them. For typed input, MoveTypedSign takes a sign out of the degrees, and
 * CheckTypedDegrees and CheckTypedMinutes replace what is out of range. For a save,
 * CheckLocationToSave looks over the number fields and the zone, and LocationToSave hands the
 * texts to BusLocationOf.
 */
#include "ui/controls/zanLocationFields.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Row numbers in the sign lists; they must match the order in which BuildLocationFields adds "+"
// and "-".
constexpr int SignPlus = 0;
constexpr int SignMinus = 1;

void FocusAndSelect(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

// -12 over -01, 00 and +01 to +13, as the devices report the zone.
QString TimeZoneItemText(int hours)
{
    // Pads to two digits: -3 gives "-03", 0 gives "00" and 13 gives "+13". ShowLocationFields
    // looks a zone up by this text, so the format must stay equal to what the device views carry.
    const QString digits = QStringLiteral("%1").arg(qAbs(hours), 2, 10, QLatin1Char('0'));
    return hours < 0 ? QStringLiteral("-") + digits : hours > 0 ? QStringLiteral("+") + digits : digits;
}

TTypedLocationNumber CheckTypedNumber(QLineEdit* edit, int maximum, const QString& replacement)
{
    const QString text = edit->text().trimmed();
    // An empty edit is left as it is, so the user can clear it and type a new number without being
    // interrupted.
    if (text.isEmpty())
        return TTypedLocationNumber::Empty;
    if (IsNumeric(text, true, 0, maximum, true))
        return TTypedLocationNumber::InRange;
    // The text is set before the selection, because setText drops any selection. It also emits
    // textChanged when the text differs, so a handler on that signal runs again from here.
    edit->setText(replacement);
    FocusAndSelect(edit);
    return TTypedLocationNumber::Replaced;
}

} // namespace

void TLocationFields::BuildLocationFields(QWidget* group)
{
    lblLatitude = NewControl<QLabel>("lblLatitude", group);
    cboSignLatitude = NewControl<QComboBox>("cboSignLatitude", group);
    editLatitude = NewControl<QLineEdit>("editLatitude", group);
    editLatitudeMinute = NewControl<QLineEdit>("editLatitudeMinute", group);
    lblLongitude = NewControl<QLabel>("lblLongitude", group);
    cboSignLongitude = NewControl<QComboBox>("cboSignLongitude", group);
    editLongitude = NewControl<QLineEdit>("editLongitude", group);
    editLongitudeMinute = NewControl<QLineEdit>("editLongitudeMinute", group);
    lblTimeZone = NewControl<QLabel>("lblTimeZone", group);
    cboTimeZone = NewControl<QComboBox>("cboTimeZone", group);
    lblMinuteInTimeZone = NewControl<QLabel>("lblMinuteInTimeZone", group);
    editMinuteInTimeZone = NewControl<QLineEdit>("editMinuteInTimeZone", group);
    for (QComboBox* sign : {cboSignLatitude, cboSignLongitude}) {
        sign->addItems({QStringLiteral("+"), QStringLiteral("-")});
        // Filling an empty combo box makes its first item current; -1 takes that back, so that "+"
        // does not look like a choice.
        sign->setCurrentIndex(-1);
    }
    // Gives 26 rows, where the row is the hours plus 12: -12 is row 0, 00 is row 12 and +13 is row
    // 25.
    for (int zone = -12; zone <= 13; ++zone)
        cboTimeZone->addItem(TimeZoneItemText(zone));
    cboTimeZone->setCurrentIndex(-1);
    // One character more than the largest degrees need, 90 and 180, which leaves room for a typed
    // sign until MoveTypedSign takes it away.
    editLatitude->setMaxLength(3);
    editLongitude->setMaxLength(4);
    for (QLineEdit* edit : {editLatitudeMinute, editLongitudeMinute, editMinuteInTimeZone})
        edit->setMaxLength(3);   // "N/A" as the device may report it
}

void TLocationFields::ClearLocationFields()
{
    for (QComboBox* list : {cboSignLatitude, cboSignLongitude, cboTimeZone})
        list->setCurrentIndex(-1);
    for (QLineEdit* edit : {editLatitude, editLatitudeMinute, editLongitude, editLongitudeMinute, editMinuteInTimeZone})
        edit->clear();
}

void TLocationFields::ShowLocationFields(int latitudeSignItem, int latitude, int latitudeMinute,
                                         int longitudeSignItem, int longitude, int longitudeMinute,
                                         const QString& timeZoneText, const QString& timeZoneMinuteText)
{
    cboSignLatitude->setCurrentIndex(latitudeSignItem);
    editLatitude->setText(QString::number(latitude));
    editLatitudeMinute->setText(QString::number(latitudeMinute));
    cboSignLongitude->setCurrentIndex(longitudeSignItem);
    editLongitude->setText(QString::number(longitude));
    editLongitudeMinute->setText(QString::number(longitudeMinute));
    // A zone text that is not in the list gives -1 and leaves the zone unchosen.
    cboTimeZone->setCurrentIndex(cboTimeZone->findText(timeZoneText));
    editMinuteInTimeZone->setText(timeZoneMinuteText);
}

bool TLocationFields::MoveTypedSign(QLineEdit* degrees)
{
    QString text = degrees->text().trimmed();
    if (!text.startsWith(QLatin1Char('-')) && !text.startsWith(QLatin1Char('+')))
        return false;
    // An edit other than editLatitude is taken for the longitude, here and in CheckTypedDegrees,
    // so pass only these two.
    QComboBox* sign = degrees == editLatitude ? cboSignLatitude : cboSignLongitude;
    sign->setCurrentIndex(text.startsWith(QLatin1Char('-')) ? SignMinus : SignPlus);
    // The first sign decides and any further ones are dropped: "-+12" chooses "-" and leaves "12".
    while (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    degrees->setText(text);
    return true;
}

// MoveTypedSign should run before this: the range starts at 0, so a "-12" still in the latitude
// would count as out of range and become 90. A typed 95 becomes 90 there too.
TTypedLocationNumber TLocationFields::CheckTypedDegrees(QLineEdit* degrees)
{
    const int maximum = degrees == editLatitude ? LocationLatitudeMax : LocationLongitudeMax;
    return CheckTypedNumber(degrees, maximum, QString::number(maximum));
}

TTypedLocationNumber TLocationFields::CheckTypedMinutes(QLineEdit* minutes)
{
    return CheckTypedNumber(minutes, LocationMinuteMax, QStringLiteral("0"));
}

bool TLocationFields::CheckLocationToSave(const QString& caption)
{
    const struct {
        QLineEdit* Edit;
        int Maximum;
        QString Message;
    } fields[] = {{editLatitude, LocationLatitudeMax, GetLanguageText("other", "00053")},
                  {editLatitudeMinute, LocationMinuteMax, GetLanguageText("other", "00054")},
                  {editLongitude, LocationLongitudeMax, GetLanguageText("other", "00054")},
                  {editLongitudeMinute, LocationMinuteMax, GetLanguageText("other", "00055")}};
    // The first field that is wrong is told, focused and selected: one press, one box.
    for (const auto& field : fields) {
        // The last argument is false here because the field's own message follows; the zone's
        // minutes below pass true and show no box of their own.
        if (IsNumeric(field.Edit->text().trimmed(), true, 0, field.Maximum, false))
            continue;
        ShowMessageBox(field.Message, caption);
        FocusAndSelect(field.Edit);
        return false;
    }
    // The zone's minutes: "N/A" as the device may report it is no value to send.
    if (!IsNumeric(editMinuteInTimeZone->text().trimmed(), true, 0, LocationMinuteMax, true)) {
        FocusAndSelect(editMinuteInTimeZone);
        return false;
    }
    // The zone is reached only when the number fields have passed. A missing choice brings no
    // message, just the focus.
    if (cboTimeZone->currentIndex() < 0) {
        cboTimeZone->setFocus();
        return false;
    }
    return true;
}

// The result can be empty, so the caller has to test it before using the location.
std::optional<TBusLocation> TLocationFields::LocationToSave() const
{
    return BusLocationOf(cboSignLatitude->currentText(), editLatitude->text(), editLatitudeMinute->text(),
                         cboSignLongitude->currentText(), editLongitude->text(), editLongitudeMinute->text(),
                         cboTimeZone->currentText(), editMinuteInTimeZone->text());
}
