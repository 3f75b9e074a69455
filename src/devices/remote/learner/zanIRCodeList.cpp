/*
 * Fills a combo box from the code library, appending each code after the items already there;
 * callers empty the list first.
 */
#include "devices/remote/learner/zanIRCodeList.h"

#include "mainwindow/zanLearnedCodeLibrary.h"

#include <QComboBox>

void AddIRCodeItems(QComboBox* list, int applianceID)
{
    for (const TIRLibraryEntry& code : IRLibraryCodes(applianceID)) {
        list->addItem(QString::number(code.ID) + QLatin1Char('-') + code.Remark, code.ID);
        list->setItemData(list->count() - 1, code.Remark, IRCodeRemarkRole);
    }
}
