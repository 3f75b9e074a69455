/*
 * Decides whether an upload may start, from a port text and from the icon table compared with the
 * icon folder. The icon check reads all rows first, then stops at the first problem and shows the
 * message itself, so the caller needs only the result.
 */
#include "touchscreen/link/zanUploadChecks.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanScreenFileRows.h"

#include <QDir>

namespace {

constexpr int HighestPort = 65535;

struct TIconPictures {
    QString On;
    QString Off;
};

// The full path a missing picture is reported under: where the icon folder would hold it.
QString ExpectedIconPath(const QString& name)
{
    // The path is composed rather than looked up, since a lookup of a missing file gives only an
    // empty text.
    return QDir(UserFilePath(UserFile::DesignerIcons)).filePath(name);
}

} // namespace

bool IsUploadPortText(const QString& text)
{
    // The flag tells a real "0" from text that is no number, as toInt gives 0 for both. " 80 "
    // passes; "", "-1" and "65536" do not.
    bool isNumber = false;
    const int port = text.trimmed().toInt(&isNumber);
    return isNumber && port >= 0 && port <= HighestPort;
}

bool CheckIconFilesInDB()
{
    QList<TIconPictures> icons;
    const bool read = ForEachScreenRow(QStringLiteral("select * from defTouchScreenIcon order by OrderNO"), {},
                                       [&](const QSqlRecord& row) {
                                           icons.append({TextOfRow(row, "BMPOnFileName").trimmed(),
                                                         TextOfRow(row, "BMPOffFileName").trimmed()});
                                       });
    if (!read || icons.isEmpty()) {
        ShowMessageBox(GetLanguageText("other", "00740"));
        return false;
    }
    for (const TIconPictures& icon : icons) {
        if (icon.On.isEmpty() || icon.Off.isEmpty()) {
            ShowMessageBox(GetLanguageText("other", "00741"));
            return false;
        }
        for (const QString& picture : {icon.On, icon.Off}) {
            if (FindDesignerFile(UserFile::DesignerIcons, picture).isEmpty()) {
                ShowMessageBox(GetLanguageText("other", "00742").replace(QLatin1Char('%'), ExpectedIconPath(picture)));
                return false;
            }
        }
    }
    return true;
}
