#pragma once
// The "from … to" group number edits of the SMS control and SMS report pages: a text that is not a group
// number (1..maximum, or "N/A") becomes "1", selected, as it is typed. They choose the groups a page reads: no read
// fills them (ReadsLeaveAlone).

#include <optional>
#include <utility>

class QLineEdit;

void KeepGPRSGroupNumber(QLineEdit* edit, int maximum);
// Both edits checked as above, then the first and last group number; nothing when either is "N/A".
std::optional<std::pair<int, int>> GPRSGroupRange(QLineEdit* from, QLineEdit* to, int maximum);
