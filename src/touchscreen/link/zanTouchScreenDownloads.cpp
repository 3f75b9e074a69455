#include "touchscreen/link/zanTouchScreenDownloads.h"

#include "foundation/zanLanguage.h"
#include "foundation/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanScreenListFiles.h"
#include "touchscreen/files/zanScreenTextFile.h"

#include <memory>
#include <vector>

namespace {

using TSession = TTouchScreenSession;

// A received file and where it goes.
struct TReceivedScreenFile {
    QString path;
    QByteArray bytes;
};

// Writes every received file (each through a temporary file) and records them in the result; false, with the
// operation ended, when a folder cannot be made or a file cannot be written.
bool StoreReceivedScreenFiles(TSession& session, const std::vector<TReceivedScreenFile>& files)
{
    QString error;
    if (!PrepareDesignerFolders(&error)) {
        session.Finish(TLinkOutcome::LocalFileFailed, GetLanguageText("other", "00724").replace('%', error));
        return false;
    }
    for (const TReceivedScreenFile& file : files) {
        if (file.path.isEmpty() || !WriteScreenFile(file.path, file.bytes)) {
            session.Finish(TLinkOutcome::LocalFileFailed, GetLanguageText("other", "00724").replace('%', file.path));
            return false;
        }
        session.result.ReceivedFiles << file.path;
    }
    return true;
}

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
                        const QString path = UserFilePath(UserFile::DesignerReceivedFiles + "/RoomList.cfg");
                        if (!StoreReceivedScreenFiles(session, {{path, list}}))
                            return;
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
                        [&session, room, config](const QByteArray& picture) {
            const bool isBmp = IsScreenBitmapStart(picture);
            const QString configPath = DesignerFilePath(UserFile::DesignerRoomFiles, room + QStringLiteral(".ini"));
            const QString picturePath = DesignerFilePath(UserFile::DesignerRoomPictures,
                                                         room + (isBmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg")));
            if (!StoreReceivedScreenFiles(session, {{configPath, config}, {picturePath, picture}}))
                return;
            session.result.ReceivedPath = configPath;
            session.result.PicturePath = picturePath;
            session.result.IsPicBmp = isBmp;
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
        auto files = std::make_shared<std::vector<TReceivedScreenFile>>();
        files->push_back({DesignerFilePath(UserFile::DesignerIconList + QStringLiteral("/TMP"),
                                           QStringLiteral("LIGHT")),
                          list});
        auto next = std::make_shared<std::function<void(int)>>();
        *next = [&session, names, files, weak = std::weak_ptr(next)](int index) {
            const auto self = weak.lock();
            if (!self)
                return;
            session.SetProgress(int(index * 100 / (names.size() + 1)));
            if (index == names.size()) {
                if (!StoreReceivedScreenFiles(session, *files))
                    return;
                session.SetProgress(100);
                session.Finish(TLinkOutcome::Completed);
                return;
            }
            const QString name = names.at(index);
            session.Receive({QStringLiteral("REQUEST_BMP_SIZE"), name}, {QStringLiteral("REQUEST_BMP"), name},
                            [self, files, name, index](const QByteArray& picture) {
                                files->push_back({DesignerFilePath(UserFile::DesignerIcons, name), picture});
                                (*self)(index + 1);
                            });
        };
        (*next)(0);
    });
}

} // namespace ScreenDownloads
