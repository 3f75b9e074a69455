#include "devices/logic/protocol/zanLogicRemarkCache.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"

#include <QDir>
#include <QFile>

namespace {

constexpr quint16 OldestLogicModel = 1101;
const QString RemarkKey = QStringLiteral("REMARK");

QString SectionOf(quint16 number)
{
    return QStringLiteral("REMARK%1").arg(number);
}

} // namespace

QString LogicRemarkCachePath(TLogicRemarkCache cache)
{
    switch (cache) {
    case TLogicRemarkCache::LogicNumbers: return UserFilePath(UserFile::LogicNORemarks);
    case TLogicRemarkCache::LogicNumbersOf1101: return UserFilePath(UserFile::LogicNORemarksOf1101);
    case TLogicRemarkCache::Groups: break;
    }
    return UserFilePath(UserFile::LogicGroupRemarks);
}

TLogicRemarkCache LogicNORemarkCacheOf(quint16 deviceType)
{
    return deviceType == OldestLogicModel ? TLogicRemarkCache::LogicNumbersOf1101 : TLogicRemarkCache::LogicNumbers;
}

QString LogicRemarkCacheText(const QString& remark)
{
    QString text = remark.left(remark.indexOf(QChar(0)));
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'[' || c == u']')
            c = u' ';
    return text;
}

bool RenewLogicRemarkInCache(TLogicRemarkCache cache, quint16 number, const QString& remark)
{
    TProfileIni ini(LogicRemarkCachePath(cache));
    const QString section = SectionOf(number);
    if (ini.SectionExists(section) && !ini.EraseSection(section))
        return false;
    return ini.WriteString(section, RemarkKey, LogicRemarkCacheText(remark));
}

bool SetLogicRemarkInCache(TLogicRemarkCache cache, quint16 number, const QString& remark)
{
    return TProfileIni(LogicRemarkCachePath(cache)).WriteString(SectionOf(number), RemarkKey,
                                                                LogicRemarkCacheText(remark));
}

bool CacheLogicRemark(TLogicRemarkCacheWrite write, TLogicRemarkCache cache, quint16 number, const QString& remark,
                      const char* errorTag)
{
    if (write(cache, number, remark))
        return true;
    ShowErrorBox(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09112"))
                     .arg(QDir::toNativeSeparators(LogicRemarkCachePath(cache))),
                 QString::fromLatin1(errorTag));
    return false;
}

bool EmptyLogicRemarkCaches()
{
    bool emptied = true;
    for (const TLogicRemarkCache cache :
         {TLogicRemarkCache::LogicNumbers, TLogicRemarkCache::LogicNumbersOf1101, TLogicRemarkCache::Groups}) {
        QFile file(LogicRemarkCachePath(cache));
        emptied = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && emptied;
    }
    return emptied;
}
