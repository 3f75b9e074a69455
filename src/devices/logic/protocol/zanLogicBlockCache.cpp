/*
 * Keeps blocks already read from a logic controller in an ini file, one section per logic number,
 * and brings them back into the shared LogicImages records. Saving turns each record into the
 * device's values and joins them in the codec's field order; loading walks the same order, so both
 * sides follow ForEachLogicBlockField. A section that does not parse is dropped together with
 * everything loaded so far, so callers see either a whole logic number or none.
 */
#include "devices/logic/protocol/zanLogicBlockCache.h"

#include "devices/logic/protocol/zanLogicBlockCodec.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"

#include <QFile>
#include <QStringList>
#include <limits>
#include <optional>
#include <vector>

namespace {

const QString SizeKey = QStringLiteral("Size");

// A whole number written in decimal within [low, high]; nothing otherwise.
std::optional<qint64> DecimalIn(const QString& text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// Reads the values of one block line in their order; each reader takes the next value, checked against the
// field's range. False as soon as one is missing or out of range, or when values are left over.
class TBlockLineReader {
public:
    explicit TBlockLineReader(const QString& line) : values_(line.split(QLatin1Char(','))) {}

    template <typename T> bool Next(T& field)
    {
        if (next_ >= values_.size())
            return false;
        // The limits come from the field's own type, so a quint8 field takes 255 and refuses 256,
        // and the cast below cannot cut a value.
        const auto value = DecimalIn(values_[next_++], std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (!value)
            return false;
        field = T(*value);
        return true;
    }
    bool AllTaken() const { return next_ == values_.size(); }

private:
    QStringList values_;
    qsizetype next_ = 0;
};

bool ReadBlockLine(const QString& line, const TLogicModel& model, TLogicImageFor1102& image)
{
    TBlockLineReader reader(line);
    // The walk ends at the first bad value and may leave the image half filled, so the caller has
    // to discard it. AllTaken catches the opposite case: 44 values on a model with 6-byte inputs
    // fill its 36 fields and leave 8 over.
    return ForEachLogicBlockField(image, model, [&reader](auto& field, int) { return reader.Next(field); })
           && reader.AllTaken();
}

QString BlockLine(const TLogicImageFor1102& image, const TLogicModel& model)
{
    QStringList values;
    ForEachLogicBlockField(image, model, [&values](const auto& field, int) {
        values << QString::number(field);
        return true;
    });
    return values.join(QLatin1Char(','));
}

bool Fail(TProfileIni& cache, const QString& section)
{
    // Erasing the section makes the next load fail at Size instead of parsing the same bad lines
    // again.
    cache.EraseSection(section);
    ClearLogicImages();
    return false;
}

} // namespace

QString LogicBlockCachePath()
{
    return UserFilePath(UserFile::LogicBlockCache);
}

bool EmptyLogicBlockCache()
{
    QFile file(LogicBlockCachePath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool LoadLogicNOFromCache(quint16 logicNO, quint16 deviceType)
{
    const TLogicModel* model = FindLogicModel(deviceType);
    if (!model)
        return false;
    TProfileIni cache(LogicBlockCachePath());
    const QString section = QString::number(logicNO);
    const auto size = DecimalIn(cache.ReadString(section, SizeKey), 0, LogicBlockCount);
    if (!size)
        return Fail(cache, section);

    ClearLogicImages();
    // Every record gets the number and the count, also those above Size that no line fills.
    for (TLogicImageFor1102& image : LogicImages) {
        image.LogicNO = logicNO;
        image.PartList[0] = quint8(*size);
    }
    for (int k = 1; k <= *size; ++k)
    {
        TLogicImageFor1102& image = LogicImages[std::size_t(k)];
        if (!ReadBlockLine(cache.ReadString(section, QString::number(k)), *model, image))
            return Fail(cache, section);
        // The line holds raw device values, so this must follow the parsing: a cached group 501
        // then shows as 0 but is still remembered as 501 for the next write.
        TakeLogicBlockAsDevice(image, *model);
    }
    return true;
}

bool SaveLogicNOToCache(int count, quint16 logicNO, quint16 deviceType)
{
    const TLogicModel* model = FindLogicModel(deviceType);
    if (!model || count < 0 || count > LogicBlockCount)
        return false;
    // The logic number's blocks are saved together, once: a crash leaves the earlier ones or all the new ones.
    TProfileIni cache(LogicBlockCachePath(), TProfileIni::TSaving::OnFlush);
    const QString section = QString::number(logicNO);
    // Without the erase, saving 3 blocks over an earlier 5 would leave keys 4 and 5 behind.
    if (cache.SectionExists(section) && !cache.EraseSection(section))
        return false;
    if (!cache.WriteInteger(section, SizeKey, count))
        return false;
    for (int k = 1; k <= count; ++k)
        if (!cache.WriteString(section, QString::number(k),
                               BlockLine(LogicImageAsDevice(LogicImages[std::size_t(k)], *model), *model)))
            return false;
    return cache.Flush();
}
