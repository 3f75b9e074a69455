/*
 * Lists and edits the rows of defTouchScreenIcon and writes the picture files those rows name.
 * Nothing is kept between calls: each one works on what the database holds at that moment. Edits
 * of several rows leave the lambda given to RunInTransaction with false at the first failed
 * statement, and IsBuiltIn guards both deletion and pictures. SetPicture ties rows and files
 * together: ReadIconPicture checks the content, IsPictureNameTaken the name, then the file is
 * written and the row comes last.
 */
#include "touchscreen/icons/zanIconLibraryStore.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanDesignerRows.h"
#include "touchscreen/pictures/zanDesignerPictureFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// A 60 x 60 BMP is some 11 KB; a larger file is no icon picture and is not read whole.
constexpr qint64 MaxIconPictureBytes = 1024 * 1024;

// The chosen file's bytes when it is a BMP of 60 x 60 pixels.
std::optional<QByteArray> ReadIconPicture(const QString& path)
{
    QFile file;
    if (!OpenChosenFile(path, file, MaxIconPictureBytes).isEmpty())
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The format is named, so the bytes must decode as a BMP whatever the file is called; anything
    // else gives a null image.
    const QImage picture = QImage::fromData(bytes, "BMP");
    if (picture.isNull() || picture.width() != IconLibraryStore::PictureSide
        || picture.height() != IconLibraryStore::PictureSide)
        return std::nullopt;
    // The bytes as read, not the decoded image, so SetPicture passes the chosen file on unaltered.
    return bytes;
}

// Another picture of the library has the name (letter case ignored, as the icon folder's files are found): the
// other icons' on and off pictures and this icon's other picture.
bool IsPictureNameTaken(int iconID, TIconPicture which, const QString& name)
{
    // The icon's own picture of the same state is left out of the search, so an edited file may
    // replace itself. If icon 20 has Lamp.bmp as its on picture, choosing lamp.bmp for On passes,
    // but for Off it is taken.
    const QString otherColumn = which == TIconPicture::On ? QStringLiteral("BMPOffFileName")
                                                          : QStringLiteral("BMPOnFileName");
    TCachedQuery query;
    const bool read = RunStatement(
        query,
        QStringLiteral("select 1 from defTouchScreenIcon where (ID<>? and (lower(BMPOnFileName)=lower(?) or "
                       "lower(BMPOffFileName)=lower(?))) or (ID=? and lower(%1)=lower(?))")
            .arg(otherColumn),
        {iconID, name, name, iconID, name});
    // A failed read refuses the name too: nothing is replaced on a guess.
    return !read || query.next();
}

} // namespace

namespace IconLibraryStore {

bool IsBuiltIn(int iconID)
{
    // There is no lower bound, so the default icon 0 counts as built in too: 15 is refused, 16 may
    // be edited.
    return iconID <= LastBuiltInIcon;
}

QList<TLibraryEntry> ListedIcons()
{
    QList<TLibraryEntry> icons;
    TCachedQuery query;
    // The left join keeps an icon whose kind has no row of its own; its kind text is then empty.
    // The columns are read by position below, so their order must match.
    const QString sql = QStringLiteral("select i.ID, i.OrderNO, i.Type, t.%1, i.BMPOnFileName, i.BMPOffFileName "
                                       "from defTouchScreenIcon i left join defTouchScreenIconType t on t.ID=i.Type "
                                       "where i.ID<>0 order by i.OrderNO, i.ID")
                            .arg(LanguageNoteColumn());
    // A failed read gives an empty list, which looks like an empty library; UsedCount can tell the
    // two apart.
    if (!RunStatement(query, sql, {}))
        return icons;
    while (query.next())
        icons.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                      query.value(3).toString(), query.value(4).toString().trimmed(),
                      query.value(5).toString().trimmed()});
    return icons;
}

QList<TIconKindText> Kinds()
{
    QList<TIconKindText> kinds;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select ID, %1 from defTouchScreenIconType order by ID").arg(LanguageNoteColumn()),
                      {}))
        return kinds;
    while (query.next())
        kinds.append({query.value(0).toInt(), query.value(1).toString()});
    return kinds;
}

std::optional<int> UsedCount()
{
    const std::optional<qint64> count = CountDesignerRows(QStringLiteral("defTouchScreenIcon"), " where ID<>0");
    return count ? std::optional<int>(int(*count)) : std::nullopt;
}

bool AddIcons(TObjectKind kind, int count)
{
    // A count of 0 or less returns false before a transaction is opened.
    return count > 0 && RunInTransaction([&] {
        for (int i = 0; i < count; ++i)
            if (!TRoomStore::AddIcon(kind))
                return false;
        return true;
    });
}

bool DeleteIcons(const QList<int>& iconIDs)
{
    // Every icon is checked, whatever its place in the selection.
    if (std::any_of(iconIDs.begin(), iconIDs.end(), IsBuiltIn)) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00028"));
        return false;
    }
    // An empty selection returns false without a message or a transaction.
    return !iconIDs.isEmpty() && RunInTransaction([&] {
        for (int id : iconIDs)
            if (!ExecSQL(QStringLiteral("delete from defTouchScreenIcon where ID=?"), {id}))
                return false;
        return true;
    });
}

std::optional<QString> SetPicture(int iconID, TIconPicture which, const QString& chosenPath)
{
    if (IsBuiltIn(iconID)) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00029"));
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = ReadIconPicture(chosenPath);
    if (!bytes) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00015"));
        return std::nullopt;
    }
    const QString name = QFileInfo(chosenPath).fileName();
    if (!IsSafeDesignerFileName(name)) {
        ShowMessageBox(GetLanguageText("TouchScreenModel", "00000"));
        return std::nullopt;
    }
    if (IsPictureNameTaken(iconID, which, name)) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00008"));
        return std::nullopt;
    }
    // The file goes before the row: when writing fails, the row still names its earlier picture.
    if (QString why; WriteDesignerPicture(UserFile::DesignerIcons, name, *bytes, &why).isEmpty()) {
        const QString path = UserFilePath(UserFile::DesignerIcons + '/' + name);
        ShowErrorBox(why.isEmpty() ? GetLanguageText("other", "00724").replace(QLatin1Char('%'), path) : why,
                     QStringLiteral("(IconLibraryStore::SetPicture)"));
        return std::nullopt;
    }
    // A column name cannot be bound as a parameter, so it is picked from two fixed names.
    const QString column = which == TIconPicture::On ? QStringLiteral("BMPOnFileName")
                                                     : QStringLiteral("BMPOffFileName");
    if (!ExecSQL(QStringLiteral("update defTouchScreenIcon set %1=? where ID=?").arg(column), {name, iconID}))
        return std::nullopt;
    return name;
}

bool SaveOrders(const QList<TIconOrder>& orders)
{
    QList<int> kindIDs;
    for (const TIconKindText& kind : Kinds())
        kindIDs << kind.ID;
    // All entries are checked before the first update. Numbers 1 and 255 pass, 0 and 256 are
    // refused; when the kinds cannot be read, kindIDs is empty and any entry is refused.
    for (const TIconOrder& order : orders) {
        if (order.OrderNO < 1 || order.OrderNO > MaxOrderNO || !kindIDs.contains(order.Type)) {
            ShowMessageBox(GetLanguageText("TouchScreenModel", "00006"));
            return false;
        }
    }
    return RunInTransaction([&] {
        for (const TIconOrder& order : orders)
            if (!ExecSQL(QStringLiteral("update defTouchScreenIcon set OrderNO=?,Type=? where ID=?"),
                         {order.OrderNO, order.Type, order.ID}))
                return false;
        return true;
    });
}

} // namespace IconLibraryStore
