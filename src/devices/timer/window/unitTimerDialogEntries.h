#pragma once
// The entries of the timer dialogs that the editor opens by name (RunFamilyDialog), so that the editor is built
// and tested before them: a dialog not registered yet is "not available yet".

#include <QString>

// frmViewSunriseAndSundown: the sunrise and sunset of a date the user picks, asked of the timer.
class ITimerSunriseViewEntry {
public:
    virtual ~ITimerSunriseViewEntry() = default;
    // False when the view refuses the device (it is then not shown).
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model) = 0;
};
