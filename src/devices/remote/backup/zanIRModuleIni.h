#pragma once
// The names and rules the IR module's backup file shares between its backup and its restore (device area 13):
// section IRModule with the key count, Key<n> per key, IRReceive<r> per receiver key of the receivers and remote
// sensors, LogicFunction and LogicFunction<b> per logic function of the remote sensors.

#include <QString>
#include <QtGlobal>

inline const QString IRModuleSection = QStringLiteral("IRModule");
inline const QString IRLogicSection = QStringLiteral("LogicFunction");

// The names of the numbered sections and of a target's key, "%1" standing for the number.
inline const QString IRKeySectionName = QStringLiteral("Key%1");
inline const QString IRReceiveSectionName = QStringLiteral("IRReceive%1");
inline const QString IRLogicFunctionSectionName = QStringLiteral("LogicFunction%1");
inline const QString IRTargetKeyName = QStringLiteral("%1");

inline QString IRKeySection(int n) { return IRKeySectionName.arg(n); }
inline QString IRReceiveSection(int r) { return IRReceiveSectionName.arg(r); }
inline QString IRLogicFunctionSection(int b) { return IRLogicFunctionSectionName.arg(b); }

// A module's key count is one byte, so its keys are numbered 0 to 254.
inline constexpr int LastIRKey = 254;
inline constexpr int IRReceiverKeys = 8;
inline constexpr int IRLogicFunctions = 32;
inline constexpr int IRTargetsPerItem = 10;
inline constexpr int IRTargetValues = 9;
inline constexpr int IRSettingPartBytes = 6;
inline constexpr quint8 IRLogicInUse = 1;

// The receiver keys of the IR receivers and remote sensors (303 to 309); the senders 302 have none.
inline bool HasIRReceiverKeys(quint16 type) { return type >= 303 && type <= 309; }
// The logic functions of the remote sensors.
inline bool HasIRLogicFunctions(quint16 type) { return type == 305 || type == 309; }

// The targets a receiver key keeps in its mode: one for modes 1 to 3, ten for 4, 5 and 7, none otherwise.
inline int IRReceiverTargetCount(int mode)
{
    if (mode >= 1 && mode <= 3)
        return 1;
    if (mode == 4 || mode == 5 || mode == 7)
        return IRTargetsPerItem;
    return 0;
}
