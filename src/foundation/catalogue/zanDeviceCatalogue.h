#pragma once
// The device area, model names, descriptions, per-type count (MaxValue) and capability flags of each device type,
// from the catalogue defDeviceType, held in memory: the receive path needs them for every frame and the editors
// test the flags over and over. It is loaded on first use and loaded again after the catalogue may have changed
// (the database was opened or closed, or a statement run through the database helpers wrote the table).

#include <QLatin1StringView>
#include <QString>
#include <optional>

// The device area of the type; 0 for a type the catalogue does not list or while no database is open.
int CatalogueDeviceArea(quint16 deviceType);
// A type's texts as the catalogue holds them, trimmed; empty for a type it does not list.
struct TCatalogueTexts {
    QString Model;           // Chinese
    QString ModelEng;
    QString DescribeInChn;
    QString DescribeInEng;
};
// Nothing while no database is open (or the catalogue cannot be read).
std::optional<TCatalogueTexts> CatalogueTexts(quint16 deviceType);
// Whether the type's capability column (one of the catalogue's columns whose name starts with "Is") holds 1;
// false for a type the catalogue does not list. Nothing while the catalogue cannot be read or has no such column.
std::optional<bool> CatalogueFlag(quint16 deviceType, QLatin1StringView column);
// The type's MaxValue as the catalogue holds it, trimmed text (empty when null or for an unlisted type). Nothing
// while the catalogue cannot be read.
std::optional<QString> CatalogueMaxValue(quint16 deviceType);
// The next lookup loads the catalogue again.
void NoteCatalogueChanged();
// Called with every statement the database helpers run: one that writes defDeviceType marks the catalogue changed.
void NoteCatalogueStatement(const QString& sql);
