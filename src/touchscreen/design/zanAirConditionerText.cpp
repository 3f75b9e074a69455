#include "touchscreen/design/zanAirConditionerText.h"

#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanPublicConnection.h"
#include "foundation/zanTargetCells.h"

#include <QStringList>

namespace {

// A set temperature below this is in degrees Celsius, from it on in Fahrenheit.
constexpr int AirConditionerFahrenheitFrom = 31;

// The curtain states other than stop, by ID: the texts an on/off control shows.
QStringList AirConditionerOnOffTexts()
{
    QStringList texts;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select %1 from defCurtainStatus where ID<>0 order by ID")
                          .arg(LanguageNoteColumn()),
                      {}))
        return texts;
    while (query.next())
        texts << query.value(0).toString();
    return texts;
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
