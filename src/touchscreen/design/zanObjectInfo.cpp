/*
 * Turns one object's row of tblGraphicsLampInfo into display texts and limits where its icon may
 * lie. ReadObjectInfo copies the record, has TRoomStore settle the kind, marks the kind-dependent
 * values as not applicable, and then overwrites those the kind does have while it builds the hint
 * from the same texts. KeepObjectInside stands apart: it works on coordinates alone and reads
 * nothing from the database.
 */
#include "touchscreen/design/zanObjectInfo.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"

#include <QSqlRecord>
#include <algorithm>

namespace {

// A NULL column, or a name the record does not have, comes out as an empty text, so the label
// stays blank.
QString ObjectField(const QSqlRecord& row, const char* column)
{
    return row.value(QLatin1String(column)).toString().trimmed();
}

// The two parts are joined as they are stored, without padding: 1 minute and 5 seconds read "1:5".
QString ObjectRunTime(const QSqlRecord& row, const char* minutes, const char* seconds)
{
    return ObjectField(row, minutes) + ':' + ObjectField(row, seconds);
}

// The hint lines every kind but the air conditioner starts with: position, sub-net and device.
QStringList ObjectHintStart(const TObjectInfo& info)
{
    return {QStringLiteral("X,Y(%1,%2)").arg(info.X, info.Y), GetLanguageText("frmEditImage", "05319") + info.SubNetID,
            GetLanguageText("frmEditImage", "05320") + info.DeviceID};
}

} // namespace

std::optional<TObjectInfo> ReadObjectInfo(int roomID, int lampID, const QString& switchStatusCaption)
{
    QSqlRecord row;
    {
        // The block ends the query before ObjectKind runs statements of its own on the same table,
        // one of which may be an update; the record copied out stays valid afterwards.
        TCachedQuery query;
        if (!RunStatement(query, QStringLiteral("select * from tblGraphicsLampInfo where RoomID=? and LampID=?"),
                          {roomID, lampID})
            || !query.next())
            return std::nullopt;
        row = query.record();
    }
    TObjectInfo info;
    info.Kind = TRoomStore::ObjectKind(roomID, lampID);
    info.LampID = ObjectField(row, "LampID");
    info.X = ObjectField(row, "X");
    info.Y = ObjectField(row, "Y");
    info.SubNetID = ObjectField(row, "SubNetID");
    info.DeviceID = ObjectField(row, "DeviceID");
    info.LampRemark = ObjectField(row, "LampRemark");
    // Each case below replaces only the values its kind has, so whatever it leaves alone already
    // reads as not applicable.
    for (QString* value : {&info.ChnsID, &info.Bright, &info.OnRunTime, &info.OffTime, &info.SwitchID,
                           &info.SwitchStatus})
        *value = NotApplicable;
    const QString remarkLine = GetLanguageText("frmEditImage", "05328") + info.LampRemark;
    const QString switchLine = GetLanguageText("frmEditPanelKeyFunConfig", "00418") + ObjectField(row, "SwitchID");
    switch (info.Kind) {
    case TObjectKind::Lamp:
        info.ChnsID = ObjectField(row, "ChnsID");
        info.Bright = ObjectField(row, "ChnsBright") + '%';
        info.OnRunTime = ObjectRunTime(row, "RunTimeMinuteOn", "RunTimeSecondOn");
        info.OffTime = ObjectRunTime(row, "RunTimeMinuteOff", "RunTimeSecondOff");
        info.Hint = (ObjectHintStart(info)
                     << GetLanguageText("frmEditImage", "05321") + info.ChnsID
                     << GetLanguageText("frmEditImage", "05325") + info.Bright
                     << GetLanguageText("frmEditImage", "05326") + info.OnRunTime + QStringLiteral("(mm:ss)")
                     << GetLanguageText("frmEditImage", "05327") + info.OffTime + QStringLiteral("(mm:ss)")
                     << remarkLine)
                        .join(QStringLiteral("\r\n"));
        break;
    case TObjectKind::Curtain:
        info.SwitchID = ObjectField(row, "SwitchID");
        // The stored status is a code whose text comes from defCurtainStatus; a NULL status is
        // looked up as 0.
        info.SwitchStatus = GetNoteFrmID(PublicQuery1, QStringLiteral("defCurtainStatus"),
                                         row.value(QStringLiteral("SwitchStatus")).toInt());
        info.Hint = (ObjectHintStart(info) << switchLine << switchStatusCaption + info.SwitchStatus << remarkLine)
                        .join(QStringLiteral("\r\n"));
        break;
    case TObjectKind::Appliance:
        info.SwitchID = ObjectField(row, "SwitchID");
        info.Hint = (ObjectHintStart(info) << switchLine << remarkLine).join(QStringLiteral("\r\n"));
        break;
    // All six values stay not applicable and the hint stays empty; only the common fields set
    // above are filled.
    case TObjectKind::AirConditioner:
        break;
    }
    return info;
}

QPoint KeepObjectInside(const QPoint& topLeft, const QRect& pictureArea)
{
    // With an area from 0 that is 800 wide, the last left edge is 800 - 60 = 740, so a wanted x of
    // 790 becomes 740. An area 40 wide would give -20; the max raises it to 0, because std::clamp
    // needs its lower bound not to exceed the upper one.
    const int right = std::max(pictureArea.left(), pictureArea.left() + pictureArea.width() - ObjectIconSide);
    const int bottom = std::max(pictureArea.top(), pictureArea.top() + pictureArea.height() - ObjectIconSide);
    return {std::clamp(topLeft.x(), pictureArea.left(), right), std::clamp(topLeft.y(), pictureArea.top(), bottom)};
}
