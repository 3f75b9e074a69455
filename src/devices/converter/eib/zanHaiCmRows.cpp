/*
 * Converts between the HAI and CM converters' values and what their windows show, keeping no
 * state. CMOptionBoxesOf and SetCMOptions are opposites over the same eight boxes, except that a
 * round trip sorts the indexes and drops duplicates and indexes above three.
 */
#include "devices/converter/eib/zanHaiCmRows.h"

#include "foundation/text/zanConvert.h"

#include <algorithm>

namespace {

constexpr int HaiCmRemarkBytes = 20;

} // namespace

QString HaiCommandText(quint8 category, int number)
{
    const QChar letter = category == HaiScenes ? QLatin1Char('C') : QLatin1Char('A');
    return QStringLiteral("^%1%2").arg(letter).arg(number, 3, 10, QLatin1Char('0'));
}

TCMOptionBoxes CMOptionBoxesOf(const TCMSettings& settings)
{
    TCMOptionBoxes boxes{};
    const auto tick = [&boxes](quint8 count, const std::array<quint8, CMOptionsPerGroup>& indexes, int first) {
        for (int i = 0; i < std::min<int>(count, CMOptionsPerGroup); ++i)
            if (indexes[std::size_t(i)] < CMOptionsPerGroup)
                boxes[std::size_t(first + indexes[std::size_t(i)])] = true;
    };
    tick(settings.CountA, settings.OptionsA, 0);
    tick(settings.CountB, settings.OptionsB, CMOptionsPerGroup);
    return boxes;
}

void SetCMOptions(TCMSettings& settings, const TCMOptionBoxes& boxes)
{
    const auto take = [&boxes](quint8& count, std::array<quint8, CMOptionsPerGroup>& indexes, int first) {
        // The count doubles as the write position below, so it has to start at 0.
        count = 0;
        indexes.fill(0);
        for (int k = 0; k < CMOptionsPerGroup; ++k)
            if (boxes[std::size_t(first + k)])
                indexes[count++] = quint8(k);
    };
    take(settings.CountA, settings.OptionsA, 0);
    take(settings.CountB, settings.OptionsB, CMOptionsPerGroup);
}

bool HaiCmRemarkFits(const QString& remark)
{
    return BusByteLength(remark) <= HaiCmRemarkBytes;
}
