#pragma once
// The run-time spins of the show controllers' scene dialogs (minute, second, tenth) checked as the user types:
// at most 60:00.0 (messages frmEditQueBright 01812 and 01813, shown with the dialog's caption).

class QSpinBox;
class QString;

// False when a value was refused: its message was shown and the spin set back; the run time is then not taken.
// At 60 minutes the seconds and tenths go back to 0 after the message, and the run time is taken.
bool CheckShowControllerRunTime(QSpinBox* minute, QSpinBox* second, QSpinBox* tenth, const QString& caption);
