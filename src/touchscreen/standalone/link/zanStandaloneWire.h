#pragma once
// The texts of the stand-alone designer's link: the upload header, the screen's go-ahead, the download requests
// and the file list that answers them. Text travels in the screen's code page; the words are compared with letter
// case ignored. A list from the screen is checked whole: one bad item refuses it all.

#include <QByteArray>
#include <QList>
#include <QString>

namespace StandaloneWire {

// One file of a transfer: kind 0 a room or list file, 1 an icon picture.
struct TWireFile {
    int Kind = 0;
    QString Name;
    qint64 Size = 0;
};

enum class TRequest { Rooms, Icons };

// "StartSendFileFileName" followed by "<kind>,<name>,<size>;" per file.
QByteArray UploadHeader(const QList<TWireFile>& files);
// The screen's go-ahead: the whole text "StartSendFile", letter case ignored (blanks and line ends around it too).
bool IsGoAhead(const QString& reply);
// "RequestFile" for the rooms, "RequestIcon" for the icons.
QString RequestWord(TRequest request);
// A name the link sends or stores: one safe file name that has no ';' (the list's separator) and is no staged
// file's name.
bool IsWireFileName(const QString& name);

// What a reply says as an answer to a request.
struct TFileList {
    bool IsList = false;   // the reply begins with the request's word (else it is some other text)
    QString Error;         // why the list is refused; empty when it is taken
    QList<TWireFile> Files;
    qint64 Total = 0;
};
// Reads the reply to `request`: its first 11 characters the request's word (letter case ignored), then items
// "<kind>,<name>,<size>" separated by ';' and one closing character that is not part of the list. Refused with a
// reason: an item without three fields, a kind or size that is no decimal number, a name that is no safe file
// name, a name listed twice, a file above maxFile bytes, a total above maxTotal, or more than maxCount files.
TFileList ParseFileList(const QString& reply, TRequest request, qint64 maxFile, qint64 maxTotal, int maxCount);

} // namespace StandaloneWire
