/*
 * Plays the screen's side of the standalone file exchange, with room files and icons kept in two
 * lists. An upload takes two calls in order: TakeHeader notes the announced names and sizes, then
 * TakeUpload cuts the received data by them and stores the files. A download is one call to Serve,
 * which writes the list at once and leaves the data to timers. A fault that is set changes the
 * list or the data Serve sends, not the files kept.
 */
#include "tools/busim/sim/zanSimStandaloneScreen.h"

#include <QPointer>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

const QString SimStandaloneHeader = QStringLiteral("StartSendFileFileName");
const QString SimStandaloneRooms = QStringLiteral("RequestFile");
const QString SimStandaloneIcons = QStringLiteral("RequestIcon");
// The pause between the list and the data, and between pieces of the data, so that each arrives in a read of its
// own.
constexpr int SimStandalonePauseMs = 20;

QByteArray SimStandaloneBytes(const QString& text)
{
    // Not every Qt build has a GBK converter; without one the text goes out as Latin-1, which has
    // no Chinese characters.
    QStringEncoder gbk("GBK");
    return gbk.isValid() ? QByteArray(gbk.encode(text)) : text.toLatin1();
}

void SimStandaloneStore(QList<TSimStandaloneScreen::TFile>& files, const QString& name, const QByteArray& bytes)
{
    // An upload of "lobby.ini" replaces the bytes of a kept "Lobby.ini", whose spelling and place
    // in the list stay.
    for (TSimStandaloneScreen::TFile& file : files)
        if (file.Name.compare(name, Qt::CaseInsensitive) == 0) {
            file.Bytes = bytes;
            return;
        }
    files.append({name, bytes});
}

// A room file in the screen's INI dialect with one device and no scenes.
QByteArray SimStandaloneRoomFile(const QString& room)
{
    return SimStandaloneBytes(QStringLiteral("[Room]\r\nRoomENName=%1\r\nDeviceCount=1\r\nSceneCount=0\r\n"
                                             "[Device01]\r\nType=1\r\nSubNetID=1\r\nDeviceID=2\r\nChannel=1\r\n")
                                  .arg(room));
}

// Writes the first piece and the rest each a moment later, until none is left or the connection is gone.
void SimStandaloneSendPieces(QObject& owner, const QPointer<QTcpSocket>& target,
                             const std::shared_ptr<QList<QByteArray>>& pieces,
                             const std::function<void(const QString&)>& note)
{
    // The socket may be closed or deleted during a pause; the QPointer is null after a deletion,
    // and the remaining pieces are then dropped.
    if (pieces->isEmpty() || !target || target->state() != QAbstractSocket::ConnectedState)
        return;
    const QByteArray bytes = pieces->takeFirst();
    note(QStringLiteral("TS: <%1 bytes>").arg(bytes.size()));
    target->write(bytes);
    // With the owner as the timer's context, the step does not run once the owner is destroyed, so
    // the captured reference is not used after that. The list of pieces is shared, so each step
    // goes on where the last one stopped.
    QTimer::singleShot(SimStandalonePauseMs, &owner, [&owner, target, pieces, note] {
        SimStandaloneSendPieces(owner, target, pieces, note);
    });
}

} // namespace

bool TSimStandaloneScreen::IsStandaloneText(const QString& text)
{
    return text.startsWith(SimStandaloneHeader, Qt::CaseInsensitive)
           || text.startsWith(SimStandaloneRooms, Qt::CaseInsensitive)
           || text.startsWith(SimStandaloneIcons, Qt::CaseInsensitive);
}

void TSimStandaloneScreen::SetRoomFiles(const QList<TFile>& files) { rooms_ = files; }
QList<TSimStandaloneScreen::TFile> TSimStandaloneScreen::RoomFiles() const { return rooms_; }
void TSimStandaloneScreen::SetIcons(const QList<TFile>& files) { icons_ = files; }
QList<TSimStandaloneScreen::TFile> TSimStandaloneScreen::Icons() const { return icons_; }
void TSimStandaloneScreen::SetSplitSize(int bytes) { splitSize_ = bytes; }
void TSimStandaloneScreen::SetFault(TFault fault) { fault_ = fault; }
QStringList TSimStandaloneScreen::Headers() const { return headers_; }

void TSimStandaloneScreen::LoadSamples(const QList<TFile>& icons)
{
    // The names in RoomList.ini have to match the room files beside it: Lobby goes with Lobby.ini.
    rooms_ = {
        {QStringLiteral("RoomList.ini"),
         QByteArrayLiteral("[Room]\r\nRoomCount=2\r\nRoomName1=Lobby\r\nRoomName2=Office\r\n[Mode]\r\nModeCount=0\r\n")},
        {QStringLiteral("Lobby.ini"), SimStandaloneRoomFile(QStringLiteral("Lobby"))},
        {QStringLiteral("Office.ini"), SimStandaloneRoomFile(QStringLiteral("Office"))},
    };
    icons_ = icons;
}

std::optional<qint64> TSimStandaloneScreen::TakeHeader(const QString& text)
{
    // Twelve digits at most keep each size well within 64 bits.
    static const QRegularExpression item(QStringLiteral("^([01]),([^,;]+),([0-9]{1,12})$"));
    // The header is recorded before it is checked, so Headers also shows the refused ones.
    headers_ << text;
    announced_.clear();
    qint64 total = 0;
    // The text must start with the header word, which is cut off by length without a check.
    // "0,Lobby.ini,120;1,a.png,30;" after it gives two files and a total of 150; no items at all
    // give 0, not a refusal.
    const QStringList items = text.mid(SimStandaloneHeader.size()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& text : items) {
        const QRegularExpressionMatch match = item.match(text);
        if (!match.hasMatch()) {
            // One malformed item refuses the whole header, and a TakeUpload after it stores
            // nothing.
            announced_.clear();
            return std::nullopt;
        }
        announced_.append({match.captured(1).toInt(), match.captured(2), match.captured(3).toLongLong()});
        total += announced_.last().Size;
    }
    return total;
}

QList<std::pair<QString, QByteArray>> TSimStandaloneScreen::TakeUpload(const QByteArray& data)
{
    QList<std::pair<QString, QByteArray>> kept;
    qint64 offset = 0;
    for (const TAnnounced& file : announced_) {
        // Sizes of 120 and 30 take bytes 0 to 119 and 120 to 149. The data should hold the total
        // TakeHeader returned: past its end mid gives a shorter or empty file, not an error.
        const QByteArray bytes = data.mid(offset, file.Size);
        offset += file.Size;
        const bool isIcon = file.Kind == 1;
        SimStandaloneStore(isIcon ? icons_ : rooms_, file.Name, bytes);
        // The folder is only in the returned name; the lists keep the bare one.
        kept.append({(isIcon ? QStringLiteral("Icon1/") : QStringLiteral("RoomInfos/")) + file.Name, bytes});
    }
    // An announcement serves one upload, so a second call without a new header returns an empty
    // list.
    announced_.clear();
    return kept;
}

void TSimStandaloneScreen::Serve(QObject& owner, QTcpSocket* socket, const QString& request, bool lowerCase,
                                 const std::function<void(const QString&)>& note)
{
    const bool isRooms = request.startsWith(SimStandaloneRooms, Qt::CaseInsensitive);
    const QList<TFile>& files = isRooms ? rooms_ : icons_;
    QString word = isRooms ? SimStandaloneRooms : SimStandaloneIcons;
    if (lowerCase)
        word = word.toLower();
    QStringList items;
    QByteArray data;
    // The three list faults touch only the first file's entry, so they show nothing when there are
    // no files. The data still gets that file's real bytes.
    for (const TFile& file : files) {
        QString name = file.Name;
        QString size = QString::number(file.Bytes.size());
        if (items.isEmpty() && fault_ == TFault::HostileName)
            name = QStringLiteral("../x");
        else if (items.isEmpty() && fault_ == TFault::NegativeSize)
            size = QStringLiteral("-5");
        else if (items.isEmpty() && fault_ == TFault::HugeSize)
            size = QStringLiteral("999999999999");
        items << QStringLiteral("%1,%2,%3").arg(isRooms ? 0 : 1).arg(name, size);
        data += file.Bytes;
    }
    // The list keeps the full sizes while only half the data follows: 150 of 301 bytes.
    if (fault_ == TFault::StopMidway)
        data.truncate(data.size() / 2);
    // The list ends in a semicolon, as in "RequestFile0,Lobby.ini,120;", and no files give
    // "RequestFile;".
    const QString list = word + items.join(QLatin1Char(';')) + QLatin1Char(';');
    note(QStringLiteral("TS: ") + list);
    socket->write(SimStandaloneBytes(list));

    // The data follow in pieces, each a moment after the one before.
    const qsizetype piece = splitSize_ > 0 ? splitSize_ : std::max<qsizetype>(data.size(), 1);
    // A split size of 100 cuts 250 bytes into 100, 100 and 50; without one the data go as a single
    // piece. No data give no pieces, and the first step then ends at once.
    auto pieces = std::make_shared<QList<QByteArray>>();
    for (qsizetype at = 0; at < data.size(); at += piece)
        pieces->append(data.mid(at, piece));
    QTimer::singleShot(SimStandalonePauseMs, &owner, [&owner, target = QPointer<QTcpSocket>(socket), pieces, note] {
        SimStandaloneSendPieces(owner, target, pieces, note);
    });
}
