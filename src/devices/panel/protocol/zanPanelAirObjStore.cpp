/*
 * Records one HVAC object from a panel's reply frame in tmpAirObjInfo. The frame's source address
 * and device type lead to the panel's DIndex, the payload supplies the object, and a few values
 * are normalised on the way into a single insert. Failures, exceptions included, come back as
 * false.
 */
#include "devices/panel/protocol/zanPanelAirObjStore.h"

#include "comm/frames/zanFrame.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>

namespace {

constexpr int LastRecordByte = 9;
constexpr quint8 KindWithParm3FromOne = 0x60;   // its parameter 3 is never 0
constexpr quint8 KindWithFourthParm = 0x59;

quint8 StoredKind(quint8 kind)
{
    // The same codes in decimal are 85, 88, 89, 93 and 96, the functions that AirObjParms packs
    // parameters for.
    switch (kind) {
    case 0x55: case 0x58: case 0x59: case 0x5D: case 0x60:
        return kind;
    default:
        return 0;
    }
}

quint8 StoredAddress(quint8 address)
{
    return address == 255 ? 254 : address;
}

} // namespace

bool SaveAirObjInfo(const QByteArray& frame)
{
    try {
        const TFrameView view(frame);
        if (!view.HasPayload(LastRecordByte))
            return false;
        TCachedQuery query;
        QString dIndex;
        GetDIndexFrmDeviceType(query, view.SourceSubNetID(), view.SourceDeviceID(), view.SourceDeviceType(), true,
                               dIndex);
        if (dIndex.isEmpty())
            return false;
        // The raw kind steers the parameter rules below; StoredKind is applied only to the column
        // value.
        const quint8 kind = view.Payload(3);
        quint8 parm3 = view.Payload(8);
        // The accepted range 1-250 matches the group position that AirObjParms allows, so a stored
        // object can be written back without being refused for it.
        if (kind == KindWithParm3FromOne && (parm3 == 0 || parm3 > 250))
            parm3 = 1;
        // The conflict clause makes a repeated reply harmless: the existing row keeps its values,
        // including edits made since it was first read.
        return ExecSQLOnQuery(query,
                              QStringLiteral("insert into tmpAirObjInfo (DIndex, OrderID, Type, SubNetID, DeviceID, "
                                             "ObjType, Parm1, Parm2, Parm3, Parm4) "
                                             "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                             "on conflict (DIndex, Type, OrderID) do nothing"),
                              {dIndex.toInt(), view.Payload(2), view.Payload(1), StoredAddress(view.Payload(4)),
                               StoredAddress(view.Payload(5)), StoredKind(kind), view.Payload(6), view.Payload(7),
                               parm3, kind == KindWithFourthParm ? view.Payload(9) : 0});
    } catch (...) {
        return false;
    }
}
