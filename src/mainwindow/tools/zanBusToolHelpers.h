#pragma once
// What the search, address and MAC tools share: address texts typed into their edits, the sub-net combo, the
// sub-net dialog, listing a device by its remark, and the main window's lists.

#include <QString>
#include <QtGlobal>

class QComboBox;
class QLineEdit;
class QWidget;
class TfrmMainZanVelmora;

// A typed address text is a whole number from minimum to maximum (decimal, or "$1F" / "0x1F"); with `show`
// a failure says why in a message box.
bool IsAddressText(const QString& text, int minimum, int maximum, bool show);
// The number of a text that passed IsAddressText.
quint8 AddressByte(const QString& text);
// Checks an address edit as it is typed. An empty text or a number from minimum to maximum passes; anything
// else is reported (the number check's message, or `message` when given), replaced by `replacement` when one
// is given, focused and selected, and gives false.
bool CheckTypedAddress(QLineEdit* edit, int minimum, int maximum, const QString& replacement = {},
                       const QString& message = {});

// Fills the combo with the sub-nets of defSubNetID in order and selects the last one. Nothing while the
// database is not open.
void FillSubNetCombo(QComboBox* combo);
// Shows the sub-net dialog modally (or says that it is not available), then refills the combo.
void EditSubNetsAndRefill(QComboBox* combo, QWidget* owner);

// Reads the remark of the device at the address (context 8, no time-out message) and, when it answers, stores
// it with its remark in tmpDevice and lists it in the main window's on-line list, and in the search window's
// list too when `alsoSearchWindow`. False when the device did not answer.
bool AddDeviceByRemark(quint8 subNetID, quint8 deviceID, bool alsoSearchWindow);

// The main window while it is open.
TfrmMainZanVelmora* MainWindow();

// Tells the user that their account may not change devices (frmMainZanVelmora/00920) and gives false, unless
// it may.
bool MayModifyDevices(const QString& caption);
