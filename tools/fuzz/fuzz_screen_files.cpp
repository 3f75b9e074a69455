// Fuzz target of the files received from a touch screen: byte 0 picks the reader (0 room configuration file in
// INI form, 1 in text form, 2 room list, 3 icon list), the rest is the file. A room file read whole leaves the
// room its six scenes and only values in range; a refused one leaves the tables as they were. Every room and icon
// taken from a list has a number in range (icon 0 is the default icon) and safe file names. Built in the fuzz configuration with fuzz_receive.

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/files/zanRoomConfigReader.h"
#include "touchscreen/files/zanScreenListFiles.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <cstddef>
#include <cstdint>

namespace {

struct TQuietMessages final : IMessageSink {
    void ShowMessage(const QString&, const QString&) override {}
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
    void ShowError(const QString&) override {}
};

int room = 0;

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

int RowsOf(const char* sql)
{
    return GetIntFrmSQL(QLatin1String(sql), QStringLiteral("Rows"), {room});
}

// Counts of the room's rows, and of those holding a value out of range.
QList<int> RoomState()
{
    return {RowsOf("select count(*) as Rows from tblGraphicsLampInfo where RoomID=?"),
            RowsOf("select count(*) as Rows from tblGraphicsQueInfo where RoomID=?"),
            RowsOf("select count(*) as Rows from tblGraphicsChnsInfoOfCurQue where RoomID=?"),
            RowsOf("select count(*) as Rows from tblGraphicsLampInfo where RoomID=? and (SubNetID not between 0 and "
                   "255 or DeviceID not between 0 and 255 or RunTimeMinuteOn>60 or RunTimeMinuteOff>60)"),
            RowsOf("select count(*) as Rows from tblGraphicsChnsInfoOfCurQue where RoomID=? and (QueID not between "
                   "1 and 6 or SubNetID not between 0 and 255 or FirstParameter not between 0 and 255)")};
}

void ReadRoomFile(bool ini, const QByteArray& file)
{
    const QList<int> before = RoomState();
    const bool read = ini ? RoomConfigReader::ReadIniForm(room, file) : RoomConfigReader::ReadTextForm(room, file);
    const QList<int> after = RoomState();
    if (read) {
        Require(after[1] == TRoomStore::ScenesOfRoom);
        Require(after[3] == 0 && after[4] == 0);
    } else {
        Require(after == before);
    }
    // The next input starts from an empty room again.
    ExecSQL(QStringLiteral("delete from tblGraphicsLampInfo where RoomID=?"), {room});
    ExecSQL(QStringLiteral("delete from tblGraphicsChnsInfoOfCurQue where RoomID=?"), {room});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    QString error;
    if (!OpenPublicConnection(QStringLiteral(":memory:"), &error, QStringLiteral(TAVIX_FUZZ_SCHEMA_DIR)))
        qFatal("cannot create the fuzz database: %s", qPrintable(error));
    static TQuietMessages messages;
    SetMessageSink(&messages);
    room = TRoomStore::NewRoom(QStringLiteral("Hall.bmp")).value_or(0);
    if (room <= 0)
        qFatal("cannot make the fuzz room");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray file(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 4) {
    case 0:
    case 1:
        ReadRoomFile(data[0] % 4 == 0, file);
        break;
    case 2:
        for (const TScreenRoom& entry : ScreenListFiles::ParseRoomList(file))
            Require(entry.Number >= 0 && IsSafeDesignerFileName(entry.Name));
        break;
    default:
        for (const TScreenIcon& icon : ScreenListFiles::ParseIconList(file))
            Require(icon.ID >= 0 && icon.ID <= 255 && IsSafeDesignerFileName(icon.OnPicture)
                    && IsSafeDesignerFileName(icon.OffPicture));
        break;
    }
    return 0;
}
