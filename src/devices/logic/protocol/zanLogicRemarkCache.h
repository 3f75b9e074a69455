#pragma once
// The remark caches of the logic controllers in the user's data folder: the last remark text of each logic
// number (Logic.ini; LogicNew.ini for what a 1101 answered) and of each controlled group (Group.ini). One
// section per number, "[REMARK<n>]", holding one key "REMARK". The program writes them and never reads them
// back; the logic window creates and empties them when it opens.
//
// A remark is cached as text, never as the bytes it came in: the text ends before its first zero byte (the
// reply unit cuts it there), and line breaks and brackets become blanks, so that no remark can end its line or
// start a section of its own.

#include <QString>
#include <QtGlobal>

enum class TLogicRemarkCache : quint8 { LogicNumbers, LogicNumbersOf1101, Groups };

QString LogicRemarkCachePath(TLogicRemarkCache cache);

// The cache a logic-number remark read goes to: LogicNew.ini for a 1101, Logic.ini for the other types.
TLogicRemarkCache LogicNORemarkCacheOf(quint16 deviceType);

// The remark as it is cached.
QString LogicRemarkCacheText(const QString& remark);

// After a read: the number's section erased, then written again at the end of the file. False when the file
// cannot be written, with the system's reason in `why`.
bool RenewLogicRemarkInCache(TLogicRemarkCache cache, quint16 number, const QString& remark, QString& why);

// After a confirmed write: the number's key set where it stands (or the section added). False as above.
bool SetLogicRemarkInCache(TLogicRemarkCache cache, quint16 number, const QString& remark, QString& why);

// Runs one of the two writes above for a request that got its answer: true when written; else the error box
// names the file and the reason, followed by the request's suffix, and false.
using TLogicRemarkCacheWrite = bool (*)(TLogicRemarkCache cache, quint16 number, const QString& remark,
                                        QString& why);
bool CacheLogicRemark(TLogicRemarkCacheWrite write, TLogicRemarkCache cache, quint16 number, const QString& remark,
                      const char* errorTag);

// Creates the three caches empty, or empties them. False when one cannot be written: `failure` then says which
// and why, as an error box says it.
bool EmptyLogicRemarkCaches(QString* failure = nullptr);
