/*
 * Turns file lists into the link's texts and reads them back. UploadHeader writes items in the
 * form that ParseFileList reads, and RequestWord gives both the request to send and the word its
 * answer must begin with. ParseFileList separates a reply that is no list (IsList false) from a
 * list it refuses (IsList true, Error set). The functions share no changing state.
 */
#include "touchscreen/standalone/link/zanStandaloneWire.h"

#include "foundation/text/zanConvert.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanStagedFiles.h"

#include <QRegularExpression>
#include <QSet>

namespace StandaloneWire {

namespace {

// Only plain decimal digits count: a sign, blanks inside or any other character makes no number.
std::optional<qint64> WireNumberOf(const QString& text)
{
    // Eighteen digits stay below the qint64 limit of about 9.2e18, so toLongLong cannot overflow.
    // A longer number is refused, not cut.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

} // namespace

QByteArray UploadHeader(const QList<TWireFile>& files)
{
    QString header = QStringLiteral("StartSendFileFileName");
    // A room list of 120 bytes becomes "0,RoomList.ini,120;". The ';' also follows the last item.
    for (const TWireFile& file : files)
        header += QStringLiteral("%1,%2,%3;").arg(file.Kind).arg(file.Name).arg(file.Size);
    return TextToBusBytes(header);
}

bool IsGoAhead(const QString& reply)
{
    // The whole text must match: the upload header begins with the same word, and a reply that
    // repeats it is no go-ahead.
    return reply.trimmed().compare(QLatin1String("StartSendFile"), Qt::CaseInsensitive) == 0;
}

QString RequestWord(TRequest request)
{
    return request == TRequest::Rooms ? QStringLiteral("RequestFile") : QStringLiteral("RequestIcon");
}

bool IsWireFileName(const QString& name)
{
    return IsSafeDesignerFileName(name) && !name.contains(QLatin1Char(';')) && !IsStagedFileName(name);
}

TFileList ParseFileList(const QString& reply, TRequest request, qint64 maxFile, qint64 maxTotal, int maxCount)
{
    TFileList list;
    const QString word = RequestWord(request);
    // A reply shorter than the word fails here as well. Error stays empty, since such a reply is
    // another text and not a bad list.
    if (reply.left(word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return list;
    list.IsList = true;
    // Drops the items already taken, so no caller can work with half a list. IsList stays true.
    auto refuse = [&list](const QString& reason) {
        list.Error = reason;
        list.Files.clear();
        list.Total = 0;
        return list;
    };
    // The closing character is not part of the list.
    const QString text = reply.mid(word.size()).chopped(reply.size() > word.size() ? 1 : 0);
    // Holds names in lower case, because a stored file replaces one of the same name in any letter
    // case: "Hall.ini" and "HALL.INI" would be two items for one file.
    QSet<QString> seen;
    for (const QString& rawItem : text.split(QLatin1Char(';'))) {
        const QString item = rawItem.trimmed();
        // The ';' after the last item leaves an empty piece: "0,A.ini,5;" splits into the item and
        // "". A reply with no items is therefore a valid, empty list.
        if (item.isEmpty())
            continue;
        const QStringList fields = item.split(QLatin1Char(','));
        if (fields.size() != 3)
            return refuse(QStringLiteral("the item \"%1\" is not <kind>,<name>,<size>").arg(item));
        const QString name = fields[1].trimmed();
        const std::optional<qint64> kind = WireNumberOf(fields[0].trimmed());
        const std::optional<qint64> size = WireNumberOf(fields[2].trimmed());
        if (!kind || *kind > 1)
            return refuse(QStringLiteral("the kind \"%1\" of \"%2\" is neither 0 nor 1").arg(fields[0], item));
        if (!IsWireFileName(name))
            return refuse(QStringLiteral("\"%1\" is no safe file name").arg(name));
        if (seen.contains(name.toLower()))
            return refuse(QStringLiteral("\"%1\" is listed twice").arg(name));
        if (!size || *size > maxFile)
            return refuse(QStringLiteral("the size \"%1\" of \"%2\" is no number from 0 to %3")
                              .arg(fields[2].trimmed(), name)
                              .arg(maxFile));
        if (list.Files.size() >= maxCount)
            return refuse(QStringLiteral("the list names more than %1 files").arg(maxCount));
        list.Total += *size;
        // Tested after each addition, with each size already capped, so Total never exceeds
        // maxTotal + maxFile before the list is refused.
        if (list.Total > maxTotal)
            return refuse(QStringLiteral("the files add up to more than %1 bytes").arg(maxTotal));
        seen.insert(name.toLower());
        list.Files.append(TWireFile{int(*kind), name, *size});
    }
    return list;
}

} // namespace StandaloneWire
