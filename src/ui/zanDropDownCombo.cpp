/*
 * Opens the list unless a BeforeDropDown hook is set and returns false.
 */
#include "ui/zanDropDownCombo.h"

void TDropDownCombo::showPopup()
{
    if (!BeforeDropDown || BeforeDropDown())
        QComboBox::showPopup();
}
