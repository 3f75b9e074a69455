/*
 * Shows, checks and saves a device's network settings. Values come in from a device reply or from
 * the tmpDevice row, the user edits them, and a save checks the texts, packs them into 14 bytes,
 * sends them with the port and only then updates the row. The modified marks of the edits are the
 * shared state: filling or saving leaves them unset, typing sets them, and they decide whether the
 * save button may be on. After filling the box, SetControlsEnabled has to run for the button to
 * match the marks.
 */
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"

#include "ui/controls/zanSettingControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <algorithm>

namespace {

constexpr int AddressTextLength = 15;

// Both limits are included and blanks around the number are dropped: with 0..255, " 10" gives 10
// and "256" gives nothing.
std::optional<int> NumberIn(const QString& text, int minimum, int maximum)
{
    const std::optional<int> value = TextToInt(text.trimmed());
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

bool AddressInto(const QString& text, TNetInfoBytes& bytes, std::size_t at)
{
    const QStringList fields = text.trimmed().split(QLatin1Char('.'));
    if (fields.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> field = NumberIn(fields[i], 0, 255);
        if (!field)
            return false;
        bytes[at + std::size_t(i)] = quint8(*field);
    }
    return true;
}

} // namespace

// The order of the bytes is fixed: 0 to 3 the IP address, 4 to 7 the route address, 8 to 10 the
// letters, 11 to 13 the numbers. One bad field gives no result at all, never a half-filled array.
std::optional<TNetInfoBytes> NetInfoBytesOf(const QString& ip, const QString& routeIP,
                                            const std::array<QString, 3>& letters,
                                            const std::array<QString, 3>& numbers)
{
    TNetInfoBytes bytes{};
    if (!AddressInto(ip, bytes, 0) || !AddressInto(routeIP, bytes, 4))
        return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        const QString letter = letters[i].trimmed();
        // One bus byte a letter: a character outside ASCII has none.
        if (letter.isEmpty() || letter.at(0).unicode() > 0x7F)
            return std::nullopt;
        // Only the first character counts: "A" and "AB" both give 65.
        bytes[8 + i] = quint8(letter.at(0).unicode());
        const std::optional<int> number = NumberIn(numbers[i], 0, 255);
        if (!number)
            return std::nullopt;
        bytes[11 + i] = quint8(*number);
    }
    return bytes;
}

TDeviceNetInfoBox::TDeviceNetInfoBox(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("grpNetInfo"));
    lblIP = NewControl<QLabel>("lblIP", this);
    maskeditIP = NewControl<QLineEdit>("maskeditIP", this);
    lblRouteIP = NewControl<QLabel>("lblRouteIP", this);
    maskeditRouteIP = NewControl<QLineEdit>("maskeditRouteIP", this);
    lblPort = NewControl<QLabel>("lblPort", this);
    editPort = NewControl<QLineEdit>("editPort", this);
    lblIPMAC = NewControl<QLabel>("lblIPMAC", this);
    editIPMAC1 = NewControl<QLineEdit>("editIPMAC1", this);
    editIPMAC2 = NewControl<QLineEdit>("editIPMAC2", this);
    editIPMAC3 = NewControl<QLineEdit>("editIPMAC3", this);
    editIPMAC4 = NewControl<QLineEdit>("editIPMAC4", this);
    editIPMAC5 = NewControl<QLineEdit>("editIPMAC5", this);
    editIPMAC6 = NewControl<QLineEdit>("editIPMAC6", this);
    bitbtnModifyNetInfo = NewControl<QPushButton>("bitbtnModifyNetInfo", this);
    for (QLineEdit* address : {maskeditIP, maskeditRouteIP})
        address->setMaxLength(AddressTextLength);
    // The letters are the interface's fixed part: shown, never typed.
    for (QLineEdit* letter : {editIPMAC1, editIPMAC2, editIPMAC3}) {
        letter->setMaxLength(1);
        letter->setEnabled(false);
    }
    for (QLineEdit* number : {editIPMAC4, editIPMAC5, editIPMAC6})
        number->setMaxLength(3);
    editPort->setMaxLength(5);
    bitbtnModifyNetInfo->setEnabled(false);
    // textEdited comes only from the user's typing, not from setText, so showing a device's values
    // does not turn the save button on.
    for (QLineEdit* edit : ValueFields())
        connect(edit, &QLineEdit::textEdited, this, [this] { ValueEdited(); });
}

// The constructor's connections, HasUnsavedEdit and the reset of the marks in Save all walk this
// list, so a new editable field has to be added here to take part in the three. The letters are
// left out because they are disabled and cannot be typed.
std::array<QLineEdit*, 6> TDeviceNetInfoBox::ValueFields() const
{
    return {maskeditIP, maskeditRouteIP, editPort, editIPMAC4, editIPMAC5, editIPMAC6};
}

bool TDeviceNetInfoBox::HasUnsavedEdit() const
{
    // QLineEdit::isModified: typed since the field was last shown, emptied or saved.
    const std::array<QLineEdit*, 6> fields = ValueFields();
    return std::any_of(fields.begin(), fields.end(), [](const QLineEdit* field) { return field->isModified(); });
}

// Only the right is asked, not the values: a half-typed address enables the button too, and Save
// does the checking.
void TDeviceNetInfoBox::ValueEdited()
{
    bitbtnModifyNetInfo->setEnabled(CanModify());
}

// setText also resets a field's modified mark, so edits not yet saved are replaced and no longer
// count as something to save. The save button is not touched here.
void TDeviceNetInfoBox::ShowNetInfo(const TDeviceNetInfo& info)
{
    maskeditIP->setText(info.IP);
    maskeditRouteIP->setText(info.RouteIP);
    editPort->setText(QString::number(info.Port));
    const std::array<QLineEdit*, 3> letters{editIPMAC1, editIPMAC2, editIPMAC3};
    const std::array<QLineEdit*, 3> numbers{editIPMAC4, editIPMAC5, editIPMAC6};
    // One step fills a letter and its number: i = 0 sets editIPMAC1 and editIPMAC4, i = 2 sets
    // editIPMAC3 and editIPMAC6.
    for (std::size_t i = 0; i < 3; ++i) {
        letters[i]->setText(info.IPMACLetters[i]);
        numbers[i]->setText(QString::number(info.IPMACBytes[i]));
    }
}

bool TDeviceNetInfoBox::ShowStoredNetInfo(const QString& dIndex)
{
    try {
        QSqlQuery row(PublicConnection);
        // The order matters: an empty index runs no statement, and the row is fetched only after
        // the statement succeeded. A row whose IsHadUpdatedNetInfo is not 1 is not found either,
        // and in these cases the fields keep what they showed.
        if (dIndex.isEmpty()
            || !RunStatement(row, QStringLiteral("select IP, RouteIP, Port, IPMAC1, IPMAC2, IPMAC3, IPMAC4, IPMAC5,"
                                                 " IPMAC6 from tmpDevice where DIndex=? and IsHadUpdatedNetInfo=1"),
                             {DIndexParam(dIndex)})
            || !row.next())
            return false;
        const auto field = [&row](const char* name) { return row.value(QLatin1String(name)).toString(); };
        maskeditIP->setText(field("IP"));
        maskeditRouteIP->setText(field("RouteIP"));
        editPort->setText(field("Port"));
        const char* const columns[] = {"IPMAC1", "IPMAC2", "IPMAC3", "IPMAC4", "IPMAC5", "IPMAC6"};
        // Paired with `columns` by position, so the two lists must keep the same order and length.
        const std::array<QLineEdit*, 6> edits{editIPMAC1, editIPMAC2, editIPMAC3, editIPMAC4, editIPMAC5, editIPMAC6};
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i]->setText(field(columns[i]));
        // What the device answered an earlier read, kept in the project.
        for (QLineEdit* edit : {maskeditIP, maskeditRouteIP, editPort, editIPMAC1, editIPMAC2, editIPMAC3, editIPMAC4,
                                editIPMAC5, editIPMAC6})
            NoteFilledByRead(edit);
        return true;
    } catch (...) {
        // A row that cannot be read is read from the device instead.
        return false;
    }
}

void TDeviceNetInfoBox::Clear()
{
    for (QLineEdit* edit : {maskeditIP, maskeditRouteIP, editPort, editIPMAC1, editIPMAC2, editIPMAC3, editIPMAC4,
                            editIPMAC5, editIPMAC6}) {
        edit->clear();
        // Emptied by the page, not by the user: nothing to save.
        edit->setModified(false);
    }
}

// The addresses follow `enabled` and the three numbers follow `numbersEnabled`, so a page can lock
// one group without the other.
void TDeviceNetInfoBox::SetControlsEnabled(bool enabled, bool numbersEnabled)
{
    for (QLineEdit* address : {maskeditIP, maskeditRouteIP})
        address->setEnabled(enabled);
    // Both conditions are needed: with `enabled` true the button stays off just after ShowNetInfo
    // and comes on once a value field has been typed in.
    bitbtnModifyNetInfo->setEnabled(enabled && HasUnsavedEdit());
    for (QLineEdit* number : {editIPMAC4, editIPMAC5, editIPMAC6})
        number->setEnabled(numbersEnabled);
}

std::array<QString, 3> TDeviceNetInfoBox::Letters() const
{
    return {editIPMAC1->text().trimmed(), editIPMAC2->text().trimmed(), editIPMAC3->text().trimmed()};
}

std::array<QString, 3> TDeviceNetInfoBox::Numbers() const
{
    return {editIPMAC4->text().trimmed(), editIPMAC5->text().trimmed(), editIPMAC6->text().trimmed()};
}

// Port 0 is accepted: the result then holds a value, so a caller must test whether there is one,
// not whether it is zero. "65536" fits the edit's five characters but gives nothing.
std::optional<quint16> TDeviceNetInfoBox::Port() const
{
    const std::optional<int> port = NumberIn(editPort->text(), 0, 65535);
    return port ? std::optional<quint16>(quint16(*port)) : std::nullopt;
}

bool TDeviceNetInfoBox::IsValidNetInfo(const QString& caption)
{
    // Returns false so that each failed check can report, focus and leave in one statement.
    const auto refuse = [&caption](QLineEdit* field, const QString& text) {
        ShowMessageBox(text, caption);
        field->setFocus();
        return false;
    };
    // This check is told to show its own message, so only the focus is set here; the route address
    // is checked silently and gets its message from `refuse`.
    if (!IsValidIP(maskeditIP->text().trimmed(), true)) {
        maskeditIP->setFocus();
        return false;
    }
    if (!IsValidIP(maskeditRouteIP->text().trimmed(), false))
        return refuse(maskeditRouteIP, GetLanguageText("frmQueControl", "00619"));
    if (!Port())
        return refuse(editPort, GetLanguageText("frmQueControl", "00620"));
    for (QLineEdit* letter : {editIPMAC1, editIPMAC2, editIPMAC3})
        if (letter->text().trimmed().isEmpty())
            return refuse(letter, GetLanguageText("frmQueControl", "00621"));
    for (QLineEdit* number : {editIPMAC4, editIPMAC5, editIPMAC6})
        if (!NumberIn(number->text(), 0, 255))
            return refuse(number, GetLanguageText("frmQueControl", "00621"));
    return true;
}

// The order is check, pack, send, store, reset the marks. When the device does not take the
// values, the row and the marks stay as they were, so the working table does not claim settings
// the device never got and the edits still count as unsaved.
bool TDeviceNetInfoBox::Save(quint8 subNetID, quint8 deviceID, const QString& caption)
{
    if (!IsValidNetInfo(caption))
        return false;
    const std::optional<TNetInfoBytes> bytes =
        NetInfoBytesOf(maskeditIP->text(), maskeditRouteIP->text(), Letters(), Numbers());
    // The checks above passed, but a letter with no single byte is still refused here, before anything is sent.
    if (!bytes) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00621"), caption);
        return false;
    }
    // IsValidNetInfo has already refused a text without a port, so there is a value to take.
    const quint16 port = *Port();
    if (!ModifyNetInfo(subNetID, deviceID, *bytes, port, false, 0, 0))
        return false;
    // The device has the new values by now, so the result of the row's update does not change what
    // Save returns.
    SaveToTmp(subNetID, deviceID, port);
    for (QLineEdit* field : ValueFields())
        field->setModified(false);
    return true;
}

// Rows are matched by the device's address, not by DIndex. Setting IsHadUpdatedNetInfo to 1 is
// what lets ShowStoredNetInfo find the values later.
bool TDeviceNetInfoBox::SaveToTmp(quint8 subNetID, quint8 deviceID, quint16 port)
{
    const std::array<QString, 3> letters = Letters();
    const std::array<QString, 3> numbers = Numbers();
    // The values are bound by position, with the port before the route address as in the
    // statement. toInt gives 0 for a text that is no number, so the checks in Save must come
    // before this.
    return ExecSQL(QStringLiteral("update tmpDevice set IP=?, Port=?, RouteIP=?, IPMAC1=?, IPMAC2=?, IPMAC3=?,"
                                  " IPMAC4=?, IPMAC5=?, IPMAC6=?, IsHadUpdatedNetInfo=1"
                                  " where SubNetID=? and DeviceID=?"),
                   {maskeditIP->text().trimmed(), port, maskeditRouteIP->text().trimmed(), letters[0], letters[1],
                    letters[2], numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), subNetID, deviceID});
}
