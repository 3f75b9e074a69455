/*
 * Rebuilds a combo's entries from the stored screen addresses, sorted as text, with the combo's
 * signals held back.
 */
#include "touchscreen/link/zanDownloadAddressCombo.h"

#include "touchscreen/link/zanScreenAddressStore.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>

void FillDownloadAddressCombo(QComboBox* combo)
{
    QList<TScreenAddress> addresses = TScreenAddressStore::List();
    // The order is that of text, so a last field of 10 comes before one of 9; equal addresses keep
    // the ID order of List().
    std::stable_sort(addresses.begin(), addresses.end(),
                     [](const TScreenAddress& a, const TScreenAddress& b) { return a.IP < b.IP; });
    const int chosen = combo->currentIndex();
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const TScreenAddress& address : addresses)
        combo->addItem(address.Remark.isEmpty() ? address.IP : address.IP + '(' + address.Remark + ')');
    if (chosen >= 0 && chosen < combo->count())
        combo->setCurrentIndex(chosen);
}
