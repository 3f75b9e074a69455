#include "touchscreen/link/zanTouchScreenDownloads.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanScreenListFiles.h"
#include "foundation/program/zanWholeFile.h"

#include <functional>
#include <memory>

namespace {

using TSession = TTouchScreenSession;

// A room picture is a bitmap when it begins with the letters B and M, else it is kept as a JPEG.
bool IsScreenBitmapStart(const QByteArray& bytes)
{
    return bytes.startsWith("BM");
}

} // namespace

namespace ScreenDownloads {

void RunRoomListRead(TSession& session)
{
    session.Receive({QStringLiteral("Request room list size")}, {QStringLiteral("Request room list")},
                    [&session](const QByteArray& list) {
                        QString error;
                        const QString path = UserFilePath(UserFile::DesignerReceivedFiles + "/RoomList.cfg");
                        if (!PrepareDesignerFolders(&error) || !WriteWholeFile(path, list, &error)) {
                            session.Finish(TLinkOutcome::LocalFileFailed, error);
                            return;
                        }
                        session.result.ReceivedPath = path;
                        session.Finish(TLinkOutcome::Completed);
                    });
}

void RunRoomDownload(TSession& session, const QString& room)
{
    session.SetProgress(0);
    session.Receive({QStringLiteral("Request CFG Size"), room}, {QStringLiteral("Request CFG")},
                    [&session, room](const QByteArray& config) {
        session.SetProgress(2);
        session.Receive({QStringLiteral("Request room pic size"), room}, {QStringLiteral("Request room pic")},
                        [&session, config](const QByteArray& picture) {
            // Nothing is written here: the window stores the room, its files with its rows, when it takes it.
            session.result.RoomConfig = config;
            session.result.RoomPicture = picture;
            session.result.IsPicBmp = IsScreenBitmapStart(picture);
            session.SetProgress(98);
            session.Probe([&session](bool isIniScreen) {
                session.result.IsIniScreen = isIniScreen;
                session.SetProgress(100);
                session.Finish(TLinkOutcome::Completed);
            });
        }, true);
    });
}

void RunIconDownload(TSession& session)
{
    session.Receive({QStringLiteral("REQUEST_BMP_CONFIG_SIZE")}, {QStringLiteral("REQUEST_BMP_CONFIG_FILE")},
                    [&session](const QByteArray& list) {
        // Entries whose names are no safe file names are refused (and reported) by the list reader.
        QStringList names;
        for (const TScreenIcon& icon : ScreenListFiles::ParseIconList(list))
            names << icon.OnPicture << icon.OffPicture;
        session.result.IconList = list;
        // Nothing is written here: the window stores the pictures with the library when it takes them.
        auto next = std::make_shared<std::function<void(int)>>();
        *next = [&session, names, weak = std::weak_ptr(next)](int index) {
            const auto self = weak.lock();
            if (!self)
                return;
            session.SetProgress(int(index * 100 / (names.size() + 1)));
            if (index == names.size()) {
                session.SetProgress(100);
                session.Finish(TLinkOutcome::Completed);
                return;
            }
            const QString name = names.at(index);
            session.Receive({QStringLiteral("REQUEST_BMP_SIZE"), name}, {QStringLiteral("REQUEST_BMP"), name},
                            [&session, self, name, index](const QByteArray& picture) {
                                session.result.IconPictures.append({name, picture});
                                (*self)(index + 1);
                            });
        };
        (*next)(0);
    });
}

} // namespace ScreenDownloads
