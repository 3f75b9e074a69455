#pragma once
// The run-time spins of the scene dialogs (minute, second, tenth): made to take any two-digit value, set without
// their change signal, and for the show controllers checked as the user types: at most 60:00.0 (messages
// frmEditQueBright 01812 and 01813, shown with the dialog's caption).

class QSpinBox;
class QString;
class QWidget;

// The highest minute and second a run time's spins keep (60:00 at most).
inline constexpr int MaxRunTimeMinute = 60;
inline constexpr int MaxRunTimeSecond = 59;

// A run-time spin: typed beyond the limits, a value is refused with its message.
QSpinBox* NewRunTimeSpin(const char* name, QWidget* parent);
// The spin's value set without its change signal.
void SetSpinQuietly(QSpinBox* spin, int value);

// False when a value was refused: its message was shown and the spin set back; the run time is then not taken.
// At 60 minutes the seconds and tenths go back to 0 after the message, and the run time is taken.
bool CheckShowControllerRunTime(QSpinBox* minute, QSpinBox* second, QSpinBox* tenth, const QString& caption);
