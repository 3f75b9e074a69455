/*
 * Turns the comma-separated switch list of a remote icon into editable items and back, and holds
 * the function names that label them. Parse makes a fixed number of items from the stored text,
 * Fault judges a single item, and Text joins the items again. Text writes whatever it is given, so
 * Fault has to be asked about each item first: a separator inside a name would shift the fields at
 * the next Parse.
 */
#include "touchscreen/standalone/zanUVSwitchList.h"

namespace UVSwitchList {

// The position gives the function: "OK" at index 7 is function 8. Twelve rows of three make the 36
// of DvdFunctions, which has to change together with this table.
const QStringList& DvdFunctionNames()
{
    // Three buttons a row, top to bottom, as the picture shows them.
    static const QStringList names{"Power",    "Mute",     "Open/Close", //
                                   "Menu",     "Up",       "Title",      //
                                   "Left",     "OK",       "Right",      //
                                   "Return",   "Down",     "Setup",      //
                                   "Previous", "Play",     "Next",       //
                                   "Rewind",   "Pause",    "Forward",    //
                                   "Stop",     "Repeat",   "Display",    //
                                   "Audio",    "Subtitle", "Angle",      //
                                   "1",        "2",        "3",          //
                                   "4",        "5",        "6",          //
                                   "7",        "8",        "9",          //
                                   "Volume Down", "0",     "Volume Up"};
    return names;
}

// Four rows of three, two of two, three of three and the single "0" add up to the 26 of
// TvFunctions.
const QStringList& TvFunctionNames()
{
    // Three buttons a row, top to bottom; the volume and channel keys stand at the sides of their two rows.
    static const QStringList names{"Power",       "Mute",         "Source", //
                                   "Menu",        "Up",           "Info",   //
                                   "Left",        "OK",           "Right",  //
                                   "Return",      "Down",         "Exit",   //
                                   "Volume Up",   "Channel Up",             //
                                   "Volume Down", "Channel Down",           //
                                   "1",           "2",            "3",      //
                                   "4",           "5",            "6",      //
                                   "7",           "8",            "9",      //
                                   "0"};
    return names;
}

QList<TUVSwitch> Parse(const QString& list, int count)
{
    const QStringList fields = list.split(QLatin1Char(','));
    QList<TUVSwitch> items;
    for (int i = 0; i < count; ++i) {
        // value() gives an empty text past the end, so a short list still yields `count` items:
        // "Up-5,7" with a count of 3 gives Up with 5, a nameless 7 and an empty item.
        const QString field = fields.value(i);
        const qsizetype dash = field.indexOf(QLatin1Char('-'));
        items.append(dash < 0 ? TUVSwitch{QString(), field} : TUVSwitch{field.left(dash), field.mid(dash + 1)});
    }
    return items;
}

QString Text(const QList<TUVSwitch>& items)
{
    QString text;
    for (const TUVSwitch& item : items)
        text += item.Name + QLatin1Char('-') + item.Number + QLatin1Char(',');
    return text;
}

QString Fault(const TUVSwitch& item)
{
    for (const QChar c : item.Name)
        if (c == QLatin1Char(',') || c == QLatin1Char('-') || c.category() == QChar::Other_Control)
            return QStringLiteral("A function name may not hold ',', '-' or a control character: %1").arg(item.Name);
    if (item.Number.isEmpty())
        return QString();
    bool ok = false;
    const int number = item.Number.toInt(&ok);
    // Comparing with the number written out again refuses other spellings of a valid value: "007"
    // and "+7" both read as 7 but differ from "7".
    if (!ok || number < 0 || number > MaxNumber || item.Number != QString::number(number))
        return QStringLiteral("A UV switch number is a whole number from 0 to %1: %2").arg(MaxNumber).arg(item.Number);
    return QString();
}

} // namespace UVSwitchList
