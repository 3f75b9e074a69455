/*
 * Keeps one remark per number as the single key of a numbered section, in one of three profile
 * files picked by the cache value. Both writers pass the remark through the same text filter, so
 * they store the same form. They hand back false and a reason; CacheLogicRemark runs whichever
 * writer it is given and turns that reason into an error box. Emptying works on the files
 * themselves, not through the profile class.
 */
#include "devices/logic/protocol/zanLogicRemarkCache.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanWholeFile.h"

#include <QDir>
#include <QFile>

namespace {

constexpr quint16 OldestLogicModel = 1101;
const QString RemarkKey = QStringLiteral("REMARK");

QString SectionOf(quint16 number)
{
    return QStringLiteral("REMARK%1").arg(number);
}

// Which cache, then the system's account of the failure (a file that stood there unread is never written over).
QString CacheNotWritten(TLogicRemarkCache cache, const QString& why)
{
    return GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09112"))
               .arg(QDir::toNativeSeparators(LogicRemarkCachePath(cache)))
           + QLatin1Char(' ') + why;
}

// A write error comes first; the refusal to read the file is given when no write error was
// recorded. Both writers call this after a success too, so `why` has meaning only beside a false
// result.
QString WhyNotWritten(const TProfileIni& ini)
{
    return ini.WriteError().isEmpty() ? ini.ReadRefusal() : ini.WriteError();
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
    // Without a zero character indexOf gives -1, and left(-1) keeps the whole text. Below, each
    // replaced character becomes one blank, so the length stays: "A[1]" is cached as "A 1 ".
    QString text = remark.left(remark.indexOf(QChar(0)));
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'[' || c == u']')
            c = u' ';
    return text;
}

bool RenewLogicRemarkInCache(TLogicRemarkCache cache, quint16 number, const QString& remark, QString& why)
{
    // The section is renewed in one save.
    TProfileIni ini(LogicRemarkCachePath(cache), TProfileIni::TSaving::OnFlush);
    const QString section = SectionOf(number);
    // The chain stops at the first failure: when the erase fails, nothing is written and Flush is
    // not reached. A number without a section skips the erase.
    const bool written = (!ini.SectionExists(section) || ini.EraseSection(section))
                         && ini.WriteString(section, RemarkKey, LogicRemarkCacheText(remark)) && ini.Flush();
    why = WhyNotWritten(ini);
    return written;
}

bool SetLogicRemarkInCache(TLogicRemarkCache cache, quint16 number, const QString& remark, QString& why)
{
    TProfileIni ini(LogicRemarkCachePath(cache));
    const bool written = ini.WriteString(SectionOf(number), RemarkKey, LogicRemarkCacheText(remark));
    why = WhyNotWritten(ini);
    return written;
}

bool CacheLogicRemark(TLogicRemarkCacheWrite write, TLogicRemarkCache cache, quint16 number, const QString& remark,
                      const char* errorTag)
{
    QString why;
    if (write(cache, number, remark, why))
        return true;
    ShowErrorBox(CacheNotWritten(cache, why), QString::fromLatin1(errorTag));
    return false;
}

bool EmptyLogicRemarkCaches(QString* failure)
{
    bool emptied = true;
    for (const TLogicRemarkCache cache :
         {TLogicRemarkCache::LogicNumbers, TLogicRemarkCache::LogicNumbersOf1101, TLogicRemarkCache::Groups}) {
        QFile file(LogicRemarkCachePath(cache));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        // `emptied` is still true at the first failure alone, so a later one does not replace its
        // message; the loop goes on to the remaining caches either way.
        if (emptied && failure)
            *failure = CacheNotWritten(cache, CannotWriteFile(file.fileName(), file.errorString()));
        emptied = false;
    }
    return emptied;
}
