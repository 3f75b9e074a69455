/*
 * Builds and takes apart the text cells of a target grid. ValueWithUnit writes a value with its
 * unit in parentheses and CellValue undoes that; the number readers and ParseRunTime go through
 * CellValue, so a cell reads the same with or without its unit. Nothing here keeps state between
 * calls.
 */
#include "foundation/database/zanTargetCells.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"

QStringList TargetGridTitles()
{
    return {GetLanguageText("frmSensorTouchPoint", "03312"), GetLanguageText("frmSensorTouchPoint", "03313"),
            GetLanguageText("frmSensorTouchPoint", "03314"), GetLanguageText("frmSensorTouchPoint", "03315"),
            GetLanguageText("frmSensorTouchPoint", "03316"), GetLanguageText("frmSensorTouchPoint", "03317"),
            GetLanguageText("frmSensorTouchPoint", "03319")};
}

QString ValueWithUnit(const QString& value, const QString& unit)
{
    return value + QLatin1Char('(') + unit + QLatin1Char(')');
}

QString ValueWithUnit(int value, const QString& unit)
{
    return ValueWithUnit(QString::number(value), unit);
}

QString CellValue(const QString& cell)
{
    return GetSubString(cell, 1, QStringLiteral("("));
}

std::optional<int> CellNumber(const QString& cell)
{
    bool ok = false;
    const int value = CellValue(cell).toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<quint8> CellByte(const QString& cell)
{
    const std::optional<int> value = CellNumber(cell);
    // The range is checked before the cast, since quint8(300) would wrap to 44 and pass for a real
    // value.
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return quint8(*value);
}

TRunTime ParseRunTime(const QString& cell)
{
    const QString value = CellValue(cell);
    // Part n counts from 1, and each part falls back to 0 by itself: "5:75" gives 5 minutes and 0
    // seconds.
    const auto part = [&value](int n, int maximum) -> quint8 {
        bool ok = false;
        const int number = GetSubString(value, n, QStringLiteral(":")).toInt(&ok, 10);
        return ok && number >= 0 && number <= maximum ? quint8(number) : quint8(0);
    };
    return {part(1, 60), part(2, 59)};
}

QString RunTimeText(const TRunTime& time)
{
    return QString::number(time.Minutes) + ":" + QString::number(time.Seconds);
}

QStringList TemperatureItems()
{
    QStringList items;
    // The Celsius and Fahrenheit ranges do not overlap, so the number alone still tells the unit:
    // 30 is Celsius, 32 is Fahrenheit.
    for (int degrees = 0; degrees <= 30; ++degrees)
        items << QString::number(degrees) + "C";
    for (int degrees = 32; degrees <= 86; ++degrees)
        items << QString::number(degrees) + "F";
    return items;
}
