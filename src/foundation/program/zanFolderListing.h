#pragma once
// Reading what a folder holds, with the failure said. QDir's listings give an empty list for a folder the program
// may not read, which a copy or a search takes for an empty folder: a backup would then carry no files and report
// success, a search would miss the file it should replace. These fail instead, naming the folder.

#include <QFileInfoList>
#include <QString>
#include <functional>
#include <optional>

// What a folder that is not there holds for the caller: nothing (a folder made when first needed, which a listing
// or a search may find missing), or it is an error like one that cannot be read.
enum class TIfNoFolder { HoldsNothing, Fails };

// Every entry of the folder but "." and "..", hidden ones included, in the order of their names; a link is listed
// as a link (its QFileInfo tells it), never followed. A folder (or a link to one) is read; nothing standing at the
// path is as `ifNone` says. nullopt, with the reason in *error, when the folder cannot be read (no right to, a file
// or a link naming nothing in its place: other/00484 with the folder and the reason), when whether it is there
// cannot be told (other/00487), and when an entry it lists cannot be looked at (a folder that may be listed but
// not searched, other/00484): the caller would take what it cannot see for missing.
std::optional<QFileInfoList> ListFolder(const QString& folder, TIfNoFolder ifNone, QString* error = nullptr);

// Calls `visit` for every entry of the folder and of the folders below it; a folder is entered when `visit` gives
// true for it (a link is never entered). A missing folder is as `ifNone` says. The walk goes on past a folder that
// cannot be read and gives false, with the reason of the first such folder in *error.
bool WalkFolderTree(const QString& folder, TIfNoFolder ifNone,
                    const std::function<bool(const QFileInfo& entry)>& visit, QString* error = nullptr);

// The entry of the folder named `name`, letter case ignored (the name as given first, which needs no listing);
// an empty text when there is none (nor the folder). nullopt as ListFolder when the folder had to be read and
// cannot be, and when whether the name as given stands there cannot be told.
std::optional<QString> FindInFolder(const QString& folder, const QString& name, QString* error = nullptr);

// Makes the folder with its parents. False with a text in *error naming what stands in the way (a file, or a link
// naming nothing, in the place of the folder or of one of its parents) or the folder and the reason.
bool MakeFolder(const QString& folder, QString* error = nullptr);
