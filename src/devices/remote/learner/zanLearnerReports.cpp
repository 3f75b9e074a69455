/*
 * Turns learner reports into the texts a user sees and a library stores, and back again, and works
 * out how many lines a code needs. CodeOfMemoLines drops the counter that LearnerLineText puts
 * before the first colon, so the pieces it joins with ";" are again lines that ParseCodeLine
 * accepts.
 */
#include "devices/remote/learner/zanLearnerReports.h"

#include <QRegularExpression>

namespace {

constexpr int BytesPerLine = 14;
constexpr int LengthFieldBytes = 2;

} // namespace

quint8 LastLineNoOf(quint16 codeLength)
{
    const int bytes = int(codeLength) + LengthFieldBytes;
    return quint8((bytes + BytesPerLine - 1) / BytesPerLine - 1);
}

QString LearnerLineText(quint32 counter, const TLearnerReport& report)
{
    QString text = QLatin1Char('(') + QString::number(counter) + QStringLiteral("):");
    for (quint8 byte : report)
        text += QLatin1Char(' ') + QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QString CodeOfMemoLines(const QStringList& lines)
{
    QStringList fields;
    for (const QString& line : lines)
        fields << line.section(QLatin1Char(':'), 1).trimmed();
    return fields.join(QLatin1Char(';'));
}

std::optional<TLearnerReport> ParseCodeLine(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression hexByte(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
    const QStringList fields = line.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (fields.size() != int(TLearnerReport().size()))
        return std::nullopt;
    TLearnerReport report{};
    for (int i = 0; i < fields.size(); ++i) {
        if (!hexByte.match(fields[i]).hasMatch())
            return std::nullopt;
        report[size_t(i)] = quint8(fields[i].toUInt(nullptr, 16));
    }
    return report;
}
