#pragma once
// One day mode's content as both mode-content windows (older and newer timers) keep it: the block a save sends,
// and the working rows (tmpDayMode, tmpCondition, tmpGroupInDayMode) read and written under the mode's key. The
// windows differ in how they show the groups and the start delay, not in what they store.

#include "devices/timer/protocol/zanTimerTableStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

struct TTimerModeContentKey {
    QString DIndex;
    TTimerDayKey Day;
    quint8 Mode = 0;
};

// The content block: the condition expression, the enable byte, each group and the delay as big-endian words.
QByteArray TimerModeContentBlock(const QStringList& conditionTexts, bool enabled, const QList<quint16>& groups,
                                 quint16 delaySeconds);

// True once the mode's condition was read from the timer.
bool IsTimerModeConditionRead(const TTimerModeContentKey& key);

// The condition slots of the mode as read; nothing while they were not.
std::optional<QStringList> TimerModeConditionTexts(const TTimerModeContentKey& key);

// The enable and the start delay as read (each empty while its read is still missing).
struct TTimerModeSettings {
    std::optional<bool> Enabled;
    std::optional<QVariant> RelayStart;
};
TTimerModeSettings TimerModeSettings(const TTimerModeContentKey& key);

// The group slots kept for the mode (slot index, group number), in slot order.
std::vector<std::pair<int, uint>> TimerModeGroupSlots(const TTimerModeContentKey& key);

// The mode's rows after the timer confirmed its content: all change together or none; a mode without a condition
// row gets one, and each group goes to the slot of its index.
bool StoreTimerModeContent(const TTimerModeContentKey& key, const QStringList& conditionTexts, bool enabled,
                           int relayStart, const QList<quint16>& groups);
