#pragma once
// The texts of the touch-screen link: commands as the screen's code page bytes, replies as upper-cased texts
// compared whole, the decimal sizes the screen announces, and the names and hosts the windows hand over.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace ScreenWire {

// The command's fields joined by ',', in the screen's code page, with no terminator.
QByteArray CommandBytes(const QStringList& fields);
// The log text of a command: its fields joined by ',', the credential field (the second) masked when
// `carriesCredential`.
QString CommandLogText(const QStringList& fields, bool carriesCredential);
// A reply as the link compares it: the whole text of one read, upper-cased.
QString ReplyText(const QByteArray& bytes);
// A reply whose first five characters are "VEZER": the screen reads INI room files.
bool IsVersionReply(const QString& reply);

// What a reply to a size request says.
struct TSizeReply {
    enum class TKind {
        NotASize,   // not an integer, or minus one: the screen's "no size", ignored
        Size,       // an integer in 0..max
        Refused,    // an integer outside 0..max
    } Kind = TKind::NotASize;
    qint64 Size = 0;
};
TSizeReply ParseSizeReply(const QString& reply, qint64 max);

// The text of an address entry before the separator, split at '.' into four trimmed fields joined again;
// empty when there are not four fields that are each a number from 0 to 255.
QString HostOfEntry(const QString& entry, QChar separator);
// A room picture's room name (up to the first '.') and configuration file name (last extension -> ".ini").
QString RoomNameOf(const QString& pictureName);
QString ConfigNameOf(const QString& pictureName);

} // namespace ScreenWire
