#pragma once
// The program's two folders. Shipped files (layouts Chn/ and Eng/, language texts, icons, skins, the schema
// and definition data) are read-only and come with the program: next to the executable in a build tree,
// share/tavix under the install prefix. The user's files (the project database and its upgrade copies, the
// language choice, the MAC log, chosen icons, pictures the user adds, backups, the designer's database) live
// in the user's data folder, by default QStandardPaths::AppDataLocation (~/.local/share/tavix).
// This header is the one place that names which files are the user's; every other file is shipped.

#include <QString>

// ---- Roots -------------------------------------------------------------------------------------------------

// The folder of the shipped files: <binary's folder>/../share/tavix when installed, else the binary's folder.
QString ShippedDir();
// The shipped folder that goes with the running program itself, whatever data folder was chosen: code is loaded
// only from here, never from a data folder (a copy of the shipped files) that a user may write into.
QString ProgramShippedDir();
// The user's data folder (not created by asking). The default is taken once, at the first call: start-up
// names it before anything changes the application's name.
QString UserDir();
// Tests and the --data-dir choice point the roots elsewhere; an empty text goes back to the default.
void SetShippedDir(const QString& dir);
void SetUserDir(const QString& dir);
// A data folder of one's choice (a portable run, a test, the demo) holds the user's files; when it also holds
// the shipped files (a copy of the program's data folder), they are read from there too.
void UseDataDir(const QString& dir);
// The environment variable that chooses the data folder, as --data-dir does.
inline constexpr const char* DataDirVariable = "TAVIX_DATA_DIR";

// Paths given relative to a root with '/' separators.
QString ShippedFilePath(const QString& relative);
QString UserFilePath(const QString& relative);

// ---- The user's files, relative to UserDir() ----------------------------------------------------------------

namespace UserFile {
inline const QString ProjectDatabase = QStringLiteral("Database/Environment.db");
inline const QString DesignerDatabase = QStringLiteral("Database/Vesk.db");
// The template every backup database is a copy of, built from the shipped schema when first needed.
inline const QString BackupTemplate = QStringLiteral("Database/Backup.db");
inline const QString LanguageChoice = QStringLiteral("language/Default.ini");
inline const QString MACLogFolder = QStringLiteral("MAC");
inline const QString MACLog = QStringLiteral("MAC/MAC.txt");
inline const QString Pictures = QStringLiteral("pic");
inline const QString Backups = QStringLiteral("Backup");
inline const QString Icons = QStringLiteral("Icon");
inline const QString LogicGroupRemarks = QStringLiteral("Group.ini");   // the logic groups' remark cache
inline const QString LogicNORemarks = QStringLiteral("Logic.ini");      // the logic numbers' remark cache
inline const QString LogicNORemarksOf1101 = QStringLiteral("LogicNew.ini"); // the same, read from a 1101
inline const QString LogicBlockCache = QStringLiteral("LogicNewFor1102.ini"); // the logic numbers' block cache
// The touch-screen designer's files: room pictures, icon pictures, the screen's room and timer files, screen
// pictures, the icon list and the files received from a screen.
inline const QString DesignerFolder = QStringLiteral("Graphical interfaces");
inline const QString DesignerRoomPictures = QStringLiteral("Graphical interfaces/RoomPic");
inline const QString DesignerIcons = QStringLiteral("Graphical interfaces/Icon");
inline const QString DesignerRoomFiles = QStringLiteral("Graphical interfaces/CFG");
inline const QString DesignerTimer = QStringLiteral("Graphical interfaces/Timer");
inline const QString DesignerScreenPictures = QStringLiteral("Graphical interfaces/ScreenPic");
inline const QString DesignerIconList = QStringLiteral("Graphical interfaces/LampBitmap");
inline const QString DesignerReceivedFiles = QStringLiteral("Graphical interfaces/Receive File");
// The stand-alone designer's room list, room files and special-scene files for its screen.
inline const QString StandaloneRoomFiles = QStringLiteral("RoomInfos");
// The stand-alone designer's icon pictures (JPEG, on and off per tool), filled from the shipped ones on first use.
inline const QString StandaloneIcons = QStringLiteral("Icon1");
} // namespace UserFile

// Creates the user's data folder and the folders its files are written into (a write of the language
// choice needs its folder). False with why a folder could not be made (naming it, or what stands in its way) in
// *error.
bool PrepareUserDir(QString* error = nullptr);

// An icon given relative to Icon/ ("32By32/tick.ico"): the user's chosen icon of that name when there is one,
// else the shipped one.
QString IconFilePath(const QString& relative);

// A name that came from outside (a database row, a device, a peer) is usable as one file name inside a folder
// only when it has no separator and is not "." or ".." nor contains "..".
bool IsSafeFileName(const QString& name);
