#pragma once
// The GPRS modules' reply entry (device area 33): takes the replies of the module being asked
// (CurSubNetID/CurDeviceID), records the awaited code in LastReplyCommand and decodes the records into RecBuf
// and the family's caches (PhoneGroups, PhoneReports, PhoneInfos); what belongs to the editor goes to it when
// it is open. A frame too short for what it must carry, an index outside its cache or a report part that is
// not the one asked (GPRSReplyByte) is dropped whole: no cache changes and the request keeps waiting. A write
// answered 0xF5 is a refusal (IsReplyFail).

#include <QByteArray>
#include <QtGlobal>

void ReceiveUDPOfGPRS(const QByteArray& frame, quint16 op, quint16 contextCode);
