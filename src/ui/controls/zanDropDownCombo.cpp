/*
 * With no BeforeDropDown set, the list opens as in a plain combo box.
 */
#include "ui/controls/zanDropDownCombo.h"

void TDropDownCombo::showPopup()
{
    if (!BeforeDropDown || BeforeDropDown())
        QComboBox::showPopup();
}
