#pragma once
// A control (button, menu action) switched off for the guard's life and on again however the handler that holds
// it ends: a second click cannot start the same work while it waits for the bus.

template <typename TControl>
class TDisabledWhile {
public:
    explicit TDisabledWhile(TControl* control) : control_(control) { control_->setEnabled(false); }
    ~TDisabledWhile() { control_->setEnabled(true); }
    TDisabledWhile(const TDisabledWhile&) = delete;
    TDisabledWhile& operator=(const TDisabledWhile&) = delete;

private:
    TControl* control_;
};
