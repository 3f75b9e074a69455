#include "touchscreen/design/zanAirConditionerText.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "touchscreen/design/zanCodeTableTexts.h"

#include <QStringList>

namespace {

// A set temperature below this is in degrees Celsius, from it on in Fahrenheit.
constexpr int AirConditionerFahrenheitFrom = 31;

// The curtain states other than stop, by ID: the texts an on/off control shows.
QStringList AirConditionerOnOffTexts()
{
    return CodeTableTexts(QStringLiteral("defCurtainStatus"), QStringLiteral(" where ID<>0"));
}

QString AirConditionerOnOffText(int value)
{
    const QStringList texts = AirConditionerOnOffTexts();
    // 1 is on (the first text), 0 off (the second); any other value is a position in the list.
    const int position = value == 1 ? 0 : value == 0 ? 1 : value;
    return texts.value(position);
}

} // namespace

QString AirConditionerValueText(int controlType, int value)
{
    switch (controlType) {
    case 1:
    case 2:
    case 3:
    case 11:
    case 12:
        return AirConditionerOnOffText(value);
    case 4:
    case 7:
    case 8:
        return ValueWithUnit(QString::number(value) + (value < AirConditionerFahrenheitFrom ? "C" : "F"),
                             GetLanguageText("frmPanel", "03357"));
    case 5:
        return ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlMode2"), value),
                             GetLanguageText("frmPanel", "03355"));
    case 6:
        return ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlMode1"), value),
                             GetLanguageText("frmPanel", "03356"));
    case 9:
    case 10:
        return QString::number(value);
    default:
        return NotApplicable;   // type 0 and the types above 12
    }
}

std::optional<int> AirConditionerValueFromText(int controlType, const QString& valueText)
{
    const QString value = CellValue(valueText);
    const auto position = [&value](const QStringList& texts) -> std::optional<int> {
        const int p = int(texts.indexOf(value));
        return p >= 0 ? std::optional<int>(p) : std::nullopt;
    };
    switch (controlType) {
    case 0:
        return 0;
    case 4:
    case 7:
    case 8:
        return value.isEmpty() ? std::nullopt : CellNumber(value.chopped(1));   // the unit letter goes
    case 5:
        return position(CodeTableTexts(QStringLiteral("tmpAirControlMode2")));
    case 6:
        return position(CodeTableTexts(QStringLiteral("tmpAirControlMode1")));
    case 9:
    case 10:
        return CellNumber(value);
    case 1:
    case 2:
    case 3:
    case 11:
    case 12: {
        const std::optional<int> p = position(AirConditionerOnOffTexts());
        if (!p)
            return std::nullopt;
        return *p == 0 ? 1 : *p == 1 ? 0 : *p;   // the first text is on (1), the second off (0)
    }
    default:
        return controlType > 12 ? std::optional<int>(1) : std::nullopt;
    }
}
