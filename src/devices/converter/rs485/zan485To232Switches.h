#pragma once
// The switches of an RS232/RS485 converter as the window's pages use them: one switch's values from its working
// row, read from the converter where the row does not hold them yet, its commands as the pages show them and a
// written command kept in the row. The switch page and the group page both read switches through here.

#include <QString>
#include <functional>
#include <optional>

inline constexpr char Rs485NoOffCommand[] = "N/A";   // the Off cell of an on-only switch or of an empty command

// What a switch's working row holds.
struct TRs485Switch {
    int SwitchNo = 0;
    QString Remark;
    int Status = 0;        // the status byte as reported (see Rs485SwitchStatusOf); 0 before a read
    QString StatusNote;    // the status named in the language in use (empty while not read)
    quint8 ShowStyle = 0;
    bool HasRemark = false, HasStatus = false, HasOnCommand = false, HasOffCommand = false;
};
std::optional<TRs485Switch> Rs485SwitchRow(const QString& dIndex, int switchNo);

// Reads from the converter, in this order, whichever of the switch's remark, status, On command (which brings
// the show style both commands are shown in) and, for a switch shown as on and off (any status byte but 1), Off
// command its row does not hold; `step` runs after each of the four. False at the first value the converter did
// not give (the request has said why).
bool Load485To232Switch(quint8 subNetID, quint8 deviceID, const QString& dIndex, int switchNo,
                        const std::function<void()>& step = {});

// A stored command as the pages show it in the given style; its length is that of its own stored text, so the
// On and Off commands of a switch keep theirs. An empty Off command is shown as "N/A".
QString Rs485SwitchCommandText(const QString& dIndex, int switchNo, bool isOn, quint8 showStyle);

// The command as typed in the style, cut to what the converter takes: the bytes a write carries and the row
// keeps. Throws EZanError for a hexadecimal field that is no byte.
QByteArray Rs485TypedCommand(const QString& text, quint8 showStyle);
// Keeps a command written to the converter in the switch's row, with its style and its own length; false when
// the row could not be updated.
bool SaveCOMVariantToTmp(const QString& dIndex, int switchNo, bool isOn, const QByteArray& command, quint8 showStyle);
