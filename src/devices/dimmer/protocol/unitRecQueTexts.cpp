/*
 * Turns the numbers of replies into split times, labels and display texts. Times are split first,
 * which also applies the 60 minute cap, and formatted by QueTimeText afterwards. Most functions
 * work on their arguments alone; channel labels and load type notes also depend on the active
 * language, and the notes are read from the database.
 */
#include "devices/dimmer/protocol/unitRecQueTexts.h"

#include "foundation/catalogue/zanConst.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr quint16 HotelRoomModule = 603;

// Entry n - 1 belongs to channel n. Both lists need equal length and order, because
// QueChannelLabel checks its bound on the English one whichever it shows.
const QStringList HotelChannelsChn = {"1-调光", "2-调光", "3-继电器", "4-继电器", "5-继电器",
                                      "6-继电器", "7-日光灯", "8-日光灯", "9-窗帘"};
const QStringList HotelChannelsEng = {"1-Dimmer", "2-Dimmer", "3-Relay", "4-Relay", "5-Relay",
                                      "6-Relay", "7-Fluorescent Lamp", "8-Fluorescent Lamp", "9-Curtain"};

} // namespace

TQueTime QueTimeOfTenths(int tenths)
{
    if (tenths > MaxQueTimeTenths)
        return {60, 0, 0};
    return {tenths / 600, tenths / 10 % 60, tenths % 10};
}

TQueTime QueTimeOfSeconds(int seconds)
{
    // Compared in tenths: 3600 seconds still pass and split into 60:00, while 3601 are capped.
    if (seconds * 10 > MaxQueTimeTenths)
        return {60, 0, 0};
    return {seconds / 60, seconds % 60, 0};
}

QString QueTimeText(const TQueTime& time, bool withTenths)
{
    QString text = QStringLiteral("%1:%2").arg(time.Minute).arg(time.Second, 2, 10, QLatin1Char('0'));
    if (withTenths)
        text += QStringLiteral(".%1").arg(time.Tenth);
    return text;
}

QString QueChannelLabel(quint16 deviceType, int channel)
{
    if (deviceType == HotelRoomModule && channel >= 1 && channel <= HotelChannelsEng.size())
        return ByLanguage(HotelChannelsChn, HotelChannelsEng)[channel - 1];
    return QString::number(channel);
}

QString NotApplicableText()
{
    return QStringLiteral("N/A");
}

bool IsHotelRelayChannel(int channel)
{
    return channel >= FirstHotelRelayChannel && channel <= LastHotelRelayChannel;
}

bool IsHotelLevelChannel(int channel)
{
    // True for 1, 2, 7 and 8, but also for numbers the hotel module lacks, so callers check the
    // type and range themselves.
    return !IsHotelRelayChannel(channel) && channel != HotelCurtainChannel;
}

QString Level512Text(int level, quint8 showStyle)
{
    // Whole-number division rounds down: 254 gives 99, and just 255 gives 100.
    return QString::number(showStyle == 0 ? level * 100 / 255 : level);
}

QString OneDecimalText(double value)
{
    // Fifteen significant digits drop the binary noise, so that a decimal half is an exact half again.
    const double tenths = QString::number(value * 10.0, 'g', 15).toDouble();
    return QString::number(std::round(tenths) / 10.0, 'f', 1);
}

QString TenthsText(int tenths)
{
    return QString::number(tenths / 10.0);
}

QString GetLoadTypeNoteFrmLoadType(int loadType)
{
    QString note;
    const QString sql = QStringLiteral("select %1 from defChnsLoadType where LoadType=?").arg(LanguageNoteColumn());
    if (ReadFirstFieldQuietly(PublicQuery1, sql, LanguageNoteColumn(), {loadType}, note) && !note.trimmed().isEmpty())
        return note.trimmed();
    // A blank note counts as missing. It is cleared first so that a failed second read returns an
    // empty text.
    note.clear();
    ReadFirstFieldQuietly(PublicQuery1, sql, LanguageNoteColumn(), {0}, note);
    return note.trimmed();
}
