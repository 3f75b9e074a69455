#pragma once

// Which tmpDevice row stands for a bus address. One address can have several rows (models that answered at it,
// or the same module listed under its model name in each language it was searched in). Replies carry only the
// address, so the window that works on a device names its row here, and every store and read that knows only the
// address takes that row; without one, the address's first row.

class QString;

// The row (its DIndex text) the open window works on; its address is read from the row. An empty text forgets it.
void UseTmpDeviceRow(const QString& dIndex);

// The row a device list entry names (its address and the model it lists; the address's row when no row carries
// that model), made the row in use. Its DIndex text; empty when the address has no row.
QString UseListedTmpDeviceRow(int subNetID, int deviceID, const QString& model);

// The row in use when it lies at the address and is of that device type; empty otherwise.
QString TmpDeviceRowInUseAt(int subNetID, int deviceID, int deviceType);

// The DIndex text of the row for the address: the row in use when it lies at that address, else the address's
// row with the lowest DIndex; empty when the address has no row.
QString TmpDeviceRowAt(int subNetID, int deviceID);
// The DIndex text of a row at the address with that model; empty when there is none.
QString TmpDeviceRowOfModel(int subNetID, int deviceID, const QString& model);

// Every reply of a read asks for its device's row: the rows found by the two lookups above are kept in memory
// until tmpDevice may have changed (a statement run through the database helpers that writes it, the row in use
// changed, the database opened or closed). A lookup that finds nothing is asked of the database again next time.
void NoteTmpDeviceStatement(const QString& sql);
void ForgetTmpDeviceRows();
