#pragma once
// Building steps and checks the pages of the basic security module editor share: the module named by a device
// list item, the area lists "1" to "8", the flag bytes, the range checks of the number edits, the enabled mark of
// a list row and the names of numbered controls (which the newer module's pages share).

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

class QComboBox;
class QLineEdit;
class QTreeWidgetItem;
class QWidget;

inline constexpr quint8 SecurityFlagOn = 0xF8;
inline constexpr quint8 SecurityFlagOff = 0xF5;
inline constexpr int SecurityAreaCount = 8;
// The text most number edits start with and put back.
inline const QString SecurityDefaultNumberText = QStringLiteral("1");
// The column of a page's list that shows whether its row is enabled.
inline constexpr int SecurityStatusColumn = 0;

struct TSecurityModuleAddress {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
};

inline quint8 SecurityFlagOf(bool on)
{
    return on ? SecurityFlagOn : SecurityFlagOff;
}

// Fields 1 and 2 of a device item "sub-net-device-model"; none when the text names no address.
std::optional<TSecurityModuleAddress> SecurityModuleOfText(const QString& deviceText);
// The module of a page's device list; none when it has no text.
std::optional<TSecurityModuleAddress> SecurityModuleOf(const QComboBox* devices);

// An area list with the items "1" to "8" (editable for the area page, whose text may be typed), choosing the area a
// page shows.
QComboBox* NewSecurityAreaCombo(const char* name, QWidget* parent, bool editable);
// The area of a list whose item is chosen (1..8); none without a chosen item.
std::optional<quint8> ChosenSecurityArea(const QComboBox* areas);
// The list's item of that text chosen (none when it has no such item).
void ChooseSecurityAreaText(QComboBox* areas, const QString& text);
// Area 1 chosen, without the list's change signals, when the list has no area chosen yet: a page opens on the
// first area rather than empty.
void ChooseFirstSecurityAreaIfNone(QComboBox* areas);

// A number edit whose text must lie in minimum..maximum: otherwise the range message (public/99904 or 99905 with
// the range), `reset` put back, the edit focused and its text selected. The value when it was in range.
std::optional<int> CheckedSecurityNumber(QLineEdit* edit, int minimum, int maximum, const QString& reset);
// The same without a message (the edits that put their default back silently); the text is selected only in an
// edit that has the focus.
std::optional<int> QuietlyCheckedSecurityNumber(QLineEdit* edit, int minimum, int maximum, const QString& reset);
// An edit that lets only the digits 0 to 9 through.
void AcceptDigitsOnly(QLineEdit* edit);
// The row's status column: a mark for enabled or not, the state kept for the row's editor.
void ShowSecurityRowEnabled(QTreeWidgetItem* row, bool enabled);
bool IsSecurityRowEnabled(const QTreeWidgetItem* row);

// A numbered control's name: the stem, the row counted from 1, the tail, then the item counted from 1 when there
// is one ("chbAuto1", "Dt12", "rbtnMode2Item3").
QByteArray SecurityControlName(const char* stem, int row, const char* tail = "", int item = -1);
