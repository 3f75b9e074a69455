/*
 * Shows a stored sensor target in a grid by rebuilding the bytes of a target reply from its table
 * row and passing them to the shared target display. Afterwards it overwrites the parameter
 * columns for the kinds that these sensors show differently, so those corrections must stay behind
 * the shared call. A separate helper words the second parameter of panel-control targets, and
 * another checks a typed target number against its range.
 */
#include "devices/sensor/twelve/zan12SensorTargetRows.h"

#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetDisplay.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <array>

namespace {

constexpr int KindUniversalSwitch = 2;
constexpr int KindSingleChannel = 4;
constexpr int KindPanelControl = 14;
constexpr int KindSecurity = 17;
constexpr int FahrenheitFrom = 31;   // a set temperature of 31 and above is in Fahrenheit

} // namespace

QString TwelveSensorPanelControlText(int controlType, int second)
{
    switch (controlType) {
    case 0: return QStringLiteral("N/A");
    case 1:
    case 2:
    case 3:
    case 11:
    case 12:
        // ON is stored as 1 as well as 255.
        return ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("defUniversalSwitchStatus"),
                                    second == 1 ? UniversalSwitchOn : second),
                             GetLanguageText("public", "99844"));
    case 4:
    case 7:
    case 8:
        // The unit follows from the number alone: 30 is shown as 30C and 31 as 31F.
        return ValueWithUnit(QString::number(second) + (second < FahrenheitFrom ? "C" : "F"),
                             GetLanguageText("frmPanel", "03357"));
    case 5:
        return ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlMode2"), second),
                             GetLanguageText("frmPanel", "03355"));
    case 6:
        return ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlMode1"), second),
                             GetLanguageText("frmPanel", "03356"));
    default: return QString();
    }
}

bool Show12SensorTarget(TZanStringGrid* grid, const T12SensorTargetSpot& spot, bool offIsZero)
{
    // TargetIndex counts from 0 and FirstNumber from 1, hence the 2: with a grid starting at
    // number 11, index 10 lands in row 10 - 11 + 2 = 1. Row 0 holds the titles and is refused.
    const int row = spot.TargetIndex - spot.FirstNumber + 2;
    if (!grid || row <= 0 || row >= grid->RowCount())
        return false;
    TCachedQuery query;
    // A failed statement is treated like an empty result: the row keeps its contents and the
    // caller still gets true, since the position itself was valid.
    if (!RunStatement(query,
                      QStringLiteral("select ObjType,SubNetID,DeviceID,FirstParameter,SecondParameter,RunTimeMinute,"
                                     "RunTimeSecond from tmp12SensorObjectInfo where DIndex=? and OnOffID=? and "
                                     "Status=? and IsHadUpdated=1 and ObjectID=? order by ObjectID"),
                      {spot.DIndex, spot.Input, spot.Status, spot.TargetIndex})
        || !query.next())
        return true;
    const int kind = query.value(0).toInt();
    const int first = query.value(3).toInt();
    const int second = query.value(4).toInt();
    const int seconds = query.value(5).toInt() * 60 + query.value(6).toInt();
    // The layout of a target reply, which the shared display reads.
    std::array<quint8, 12> reply{};
    reply[4] = quint8(spot.TargetIndex);
    reply[5] = quint8(kind);
    reply[6] = quint8(query.value(1).toInt());
    reply[7] = quint8(query.value(2).toInt());
    reply[8] = quint8(first);
    reply[9] = quint8(second);
    // The run time travels as two bytes, high byte first: 4 min 20 s is 260 seconds, giving 1 and
    // 4.
    reply[10] = quint8(seconds >> 8);
    reply[11] = quint8(seconds);
    // The second argument is the last index of the reply, 11, not its length.
    ShowTargetInGrid(reply, int(reply.size()) - 1, spot.FirstNumber, grid, true);
    if (kind == KindPanelControl) {
        // The first parameter is turned into its note and the note into an ID, because
        // TwelveSensorPanelControlText switches on that ID and not on the stored parameter.
        const QString typeNote =
            GetNoteFrmID(PublicQuery2, QStringLiteral("tmpAirControlTypeForPanelControl"), first);
        grid->SetCells(6, row, TwelveSensorPanelControlText(
                                   GetIDFrmNote(PublicQuery2, QStringLiteral("tmpAirControlTypeForPanelControl"),
                                                typeNote),
                                   second));
    } else if (kind == KindSecurity) {
        // Security targets show both parameters as plain numbers, replacing what the shared
        // display wrote there.
        grid->SetCells(5, row, QString::number(first));
        grid->SetCells(6, row, QString::number(second));
    }
    // Applied last so that it wins over the stored level; only column 6 in the grid changes, not
    // the table.
    if (offIsZero && (kind == KindUniversalSwitch || kind == KindSingleChannel))
        grid->SetCells(6, row, QStringLiteral("0"));
    return true;
}

void Check12SensorTargetNumberEdit(QLineEdit* edit, int lastNumber)
{
    const QString text = edit->text().trimmed();
    // IsNumericOrNA reports the bad number itself; focus and selection then let the user type over
    // it.
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 1, lastNumber, true)) {
        edit->setFocus();
        edit->selectAll();
    }
}
