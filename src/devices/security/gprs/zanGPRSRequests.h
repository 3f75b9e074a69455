#pragma once
// The GPRS module's requests. Each sends through SendAndWaitReply (2000 ms per try, four tries) and waits for
// the request code + 1, which ReceiveUDPOfGPRS records and decodes into RecBuf and the family's caches. True
// when the reply came; false after `timeoutText` + " Time out!" under the editor's caption, on a refusal (a
// write answered 0xF5: public/99917) or on an error. `timeoutText` is the caption of the editor control that
// asked (the backup passes its own).
// ReadGPRSControlGroup and ReadGPRSReportPart are also sent by the device backup, which then reads RecBuf.

#include "devices/security/gprs/zanGPRSTypes.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>

// The editor window's caption, under which every message of these requests appears.
QString GPRSEditorCaption();

// Long frames. The group index is the group number - 1 (0..98); the record is 871 bytes.
bool ReadGPRSControlGroup(quint8 subNetID, quint8 deviceID, quint8 groupIndex, const QString& timeoutText);   // 0xC017
bool ModifyGPRSControlGroup(quint8 subNetID, quint8 deviceID, const QByteArray& record,
                            const QString& timeoutText);                                                // 0xC019
bool FinishGPRSGroupWrite(quint8 subNetID, quint8 deviceID);                                           // 0xC01B

// The simple-control block: read short, written long (control form 438 bytes, query form 448).
bool ReadGPRSSimpleControl(quint8 subNetID, quint8 deviceID, const QString& timeoutText);              // 0xC01D
bool ModifyGPRSSimpleControl(quint8 subNetID, quint8 deviceID, const QByteArray& block,
                             const QString& timeoutText);                                              // 0xC020
bool ReadGPRSSimpleQuery(quint8 subNetID, quint8 deviceID, const QString& timeoutText);                // 0xC022
bool ModifyGPRSSimpleQuery(quint8 subNetID, quint8 deviceID, const QByteArray& block,
                           const QString& timeoutText);                                                // 0xC024

// Message centre (a number field of 16 bytes) and date and time (weekday 1 = Sunday .. 7 = Saturday).
bool ModifyGPRSMessageCentre(quint8 subNetID, quint8 deviceID, const QString& centre,
                             const QString& timeoutText);                                              // 0xC040
// The module's day of the week: 1 = Sunday .. 7 = Saturday.
quint8 GPRSWeekday(const QDate& date);
bool ModifyGPRSDateTime(quint8 subNetID, quint8 deviceID, const QDate& date, quint8 hour, quint8 minute,
                        quint8 second, const QString& timeoutText);                                    // 0xC04C
bool ReadGPRSCentreAndTime(quint8 subNetID, quint8 deviceID, const QString& timeoutText);              // 0xC04E

// Report parts (long): GPRSReplyByte := part before sending, so that only the matching echo is taken.
bool ReadGPRSReportPart(quint8 subNetID, quint8 deviceID, quint8 reportIndex, quint8 part,
                        const QString& timeoutText);                                                   // 0xC060
bool ModifyGPRSReportPart(quint8 subNetID, quint8 deviceID, quint8 reportIndex, quint8 part,
                          const QByteArray& partBytes, const QString& timeoutText);                    // 0xC062

bool ReadGPRSTransferNumbers(quint8 subNetID, quint8 deviceID, const QString& timeoutText);            // 0xC064
bool ModifyGPRSTransferNumbers(quint8 subNetID, quint8 deviceID, const QByteArray& list);              // 0xC066
bool ReadGPRSTempNumbers(quint8 subNetID, quint8 deviceID, const QString& timeoutText);                // 0xC06C
bool ModifyGPRSTempNumbers(quint8 subNetID, quint8 deviceID, const QByteArray& list,
                           const QString& timeoutText);                                                // 0xC06E
bool ReadGPRSAreaCode(quint8 subNetID, quint8 deviceID, const QString& timeoutText);                   // 0xC072
bool ModifyGPRSAreaCode(quint8 subNetID, quint8 deviceID, const QString& areaCode,
                        const QString& timeoutText);                                                   // 0xC074
bool ReadGPRSTransferFlags(quint8 subNetID, quint8 deviceID, const QString& timeoutText);              // 0xC084
// Flags: GPRSBroadcastFlag, GPRSVerifyFlag; the other bits are sent 0.
bool ModifyGPRSTransferFlags(quint8 subNetID, quint8 deviceID, quint8 flags);                          // 0xC086
