/*
 * Loads the stored language and skin, falling back on fixed results for odd values, and prepares
 * shared values for the bus. SetPCDeviceType and GetSysSubNetID each fill a part of the PC's
 * identity, so both must run before it is complete. The language comes from an ini file; the skin,
 * sub-net ID and device states need the database.
 */
#include "mainwindow/zanMainStartUp.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>
#include <QVariant>
#include <optional>

Q_LOGGING_CATEGORY(lcStartUp, "tavix.startup", QtWarningMsg)

quint8 ReadLanguageChoice()
{
    const TProfileIni ini(UserFilePath(UserFile::LanguageChoice));
    return ini.ReadString(QStringLiteral("Language"), QStringLiteral("Language")) == QLatin1String("0") ? 0 : 1;
}

void SetPCDeviceType()
{
    PCDeviceTypeHi = 0xFF;
    PCDeviceTypeLo = 0xFE;
}

void GetSysSubNetID()
{
    // Set before the query, so it holds even when the read fails.
    PCDeviceID = 254;
    TCachedQuery query;
    QString error;
    if (!RunStatement(query, QStringLiteral("select SubNetID from tblSystemSubNetID limit 1"), {}, &error)) {
        ShowErrorBox(error, QStringLiteral("(TfrmMain.GetSysSubNetID)"));
        return;
    }
    if (!query.next())
        return;
    bool isNumber = false;
    const int subNetID = query.value(0).toInt(&isNumber);
    // The range check keeps 300 from wrapping to 44 in the quint8.
    if (isNumber && subNetID >= 0 && subNetID <= 255)
        PCSubNetID = quint8(subNetID);
}

void SetAllDevicesOffLine()
{
    ExecSQL(QStringLiteral("update tmpDevice set IsOnLine=0"));
}

int StoredSkinNumber()
{
    QString skin;
    GetSearchResultFrmDB(QStringLiteral("select SkinName from tblCurSkin limit 1"), QStringLiteral("SkinName"),
                         QString(), skin);
    if (skin.isEmpty())
        return 0;
    const std::optional<int> number = TextToInt(skin);
    // "3" gives 3, "7" gives -1.
    return number && *number >= 0 && *number <= 4 ? *number : -1;
}
