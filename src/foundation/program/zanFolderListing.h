#pragma once
// Reading what a folder holds, with the failure said. QDir's listings give an empty list for a folder the program
// may not read, which a copy or a search takes for an empty folder: a backup would then carry no files and report
// success, a search would miss the file it should replace. These fail instead, naming the folder.

#include <QFileInfoList>
#include <QString>
#include <functional>
#include <optional>

// Every entry of the folder but "." and "..", hidden ones included, in the order of their names; a link is listed
// as a link (its QFileInfo tells it), never followed. A folder (or a link to one) is read; nothing standing at the
// path is a folder that holds nothing. nullopt, with other/00484 (the folder and the reason) in *error, when it
// cannot be read (no right to, a file or a link naming nothing in its place).
std::optional<QFileInfoList> ListFolder(const QString& folder, QString* error = nullptr);

// Calls `visit` for every entry of the folder and of the folders below it; a folder is entered when `visit` gives
// true for it (a link is never entered). The walk goes on past a folder that cannot be read and gives false, with
// other/00484 of the first such folder in *error.
bool WalkFolderTree(const QString& folder, const std::function<bool(const QFileInfo& entry)>& visit,
                    QString* error = nullptr);

// The entry of the folder named `name`, letter case ignored (the name as given first, which needs no listing);
// an empty text when there is none. nullopt as ListFolder when the folder had to be read and cannot be.
std::optional<QString> FindInFolder(const QString& folder, const QString& name, QString* error = nullptr);

// Makes the folder with its parents. False with a text in *error naming what stands in the way (a file, or a link
// naming nothing, in the place of the folder or of one of its parents) or the folder and the reason.
bool MakeFolder(const QString& folder, QString* error = nullptr);
