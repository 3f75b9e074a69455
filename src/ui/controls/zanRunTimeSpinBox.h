#pragma once
// A run-time spin edit: its arrows stop at the run time's limit (60 minutes, 59 seconds), while typing may go
// beyond it so that the editor's check can answer a wrong value with its message.

#include <QSpinBox>

class TRunTimeSpinBox : public QSpinBox {
public:
    TRunTimeSpinBox(int stepMaximum, QWidget* parent) : QSpinBox(parent), stepMaximum_(stepMaximum)
    {
        setRange(0, 99);
    }
    void stepBy(int steps) override { setValue(qBound(0, value() + steps, stepMaximum_)); }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() > 0)
            enabled |= StepDownEnabled;
        if (value() < stepMaximum_)
            enabled |= StepUpEnabled;
        return enabled;
    }

private:
    int stepMaximum_;
};
