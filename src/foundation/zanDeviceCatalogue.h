#pragma once
// The device area of each device type, from the catalogue defDeviceType, held in memory: the receive path
// needs it for every frame. It is loaded on first use and loaded again after the catalogue may have changed
// (the database was opened or closed, or a statement run through the database helpers wrote the table).

#include <QString>

// The device area of the type; 0 for a type the catalogue does not list or while no database is open.
int CatalogueDeviceArea(quint16 deviceType);
// The next lookup loads the catalogue again.
void NoteCatalogueChanged();
// Called with every statement the database helpers run: one that writes defDeviceType marks the catalogue changed.
void NoteCatalogueStatement(const QString& sql);
