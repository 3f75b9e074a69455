#pragma once
// What the sequence place dialogs (add, delete, release, resume) keep in the tables besides the module: the
// working rows of a zone's sequences (matched by the module's tmpDevice DIndex), the project's sequence places
// and the rule of which checked list items a deletion may take.

#include <QString>
#include <vector>

// The places a device has in the project over all its zones; a zone never holds more than this either.
inline constexpr int SeriesPlacesOfDevice = 99;

// tmpSeries: the sequence's status text of `status` in the current language; with `withStatus` the status too.
bool SetTmpSeriesStatus(const QString& dIndex, int zone, int sequence, quint8 status, bool withStatus);
// tmpStep and then tmpSeries rows of the sequence deleted; false without a DIndex or when a statement failed.
bool DeleteSeriesFromTmp(const QString& dIndex, int zone, int sequence);

// tblSeries rows of the zone with that status; of the device over all zones.
int StoredSeriesCount(const QString& dIndex, int zone, int status);
int StoredSeriesOfDevice(const QString& dIndex);
// tblSeries rows first..first + count - 1 of the zone (mode 0, no steps, run times 1, in use), a number the
// table already holds left as it is; one transaction, rolled back on the first failure.
bool AddStoredSeries(const QString& dIndex, int zone, int first, int count);

// A deletion takes only the last sequences: the checked items must form one unbroken run that ends at the last
// item (at least one item checked).
bool IsDeleteSelectionValid(const std::vector<bool>& checked);
