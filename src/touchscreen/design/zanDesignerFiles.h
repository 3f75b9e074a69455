#pragma once
// The designer's files in the user's data folder (the folders of UserFile::Designer...): made on first use, the
// icon folder filled with the shipped default icons. Names that come from outside (a database row, a screen, a
// typed name) are checked before a path is made of them, and existing files are found whatever their letter case,
// as the screens and older projects name them.

#include <QString>
#include <QStringList>

// The longest file name the designer takes from outside, in characters.
inline constexpr int DesignerFileNameMaxLength = 100;
// The picture shown for an icon without a picture of its own.
inline const QString DefaultIconPicture = QStringLiteral("DefaultOn.bmp");

// Every folder the designer writes into (UserFile:: folders), the icon list's scratch folder included.
QStringList DesignerFolders();

// Makes the designer's folders and copies the shipped icon pictures that the icon folder lacks (a picture the
// user replaced stays). False with the folder or file that could not be made in *error.
bool PrepareDesignerFolders(QString* error = nullptr);
// Makes the folder (a UserFile:: folder) and copies into it the shipped files of the same folder that it lacks,
// whatever their letter case there, each whole, and once more over a cut copy a stopped copy left (empty, or the
// shipped file's first bytes); a file the user or a screen replaced stays. The copy is flushed at its end. False
// with what could not be made, or the folder or file that could not be read or written, in *error.
bool CopyMissingShippedFiles(const QString& folder, QString* error = nullptr);

// A name usable as one file name in a designer folder: not empty, at most DesignerFileNameMaxLength characters,
// no separator, "..", ':', ',', '|', '*', '?', '"', '<', '>' or control character, no blank at either end.
bool IsSafeDesignerFileName(const QString& name);

// The existing file of that name in the folder (a UserFile:: folder), letter case ignored; empty when the name is
// not safe or no such file exists, or when the folder cannot be read.
QString FindDesignerFile(const QString& folder, const QString& name);
// Where a file of that name goes in the folder: the existing file of that name in any letter case, else the name
// as given. Empty, with the reason in *error, when the name is not safe or the folder cannot be read (a file of
// that name in another letter case may be there: a second one beside it would never be found again).
QString DesignerFilePath(const QString& folder, const QString& name, QString* error = nullptr);
// The icon picture to show for a picture file name: the file in the icon folder, or the default picture when
// the name is empty or the file does not exist.
QString IconPicturePath(const QString& pictureName);
