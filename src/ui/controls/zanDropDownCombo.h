#pragma once
// A combo box that asks before it drops down: the asker may refuse (a list that needs a choice elsewhere first)
// or say why the list is empty.

#include <QComboBox>
#include <functional>

class TDropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Runs before the list drops down; false keeps it closed.
    std::function<bool()> BeforeDropDown;
    void showPopup() override;
};
