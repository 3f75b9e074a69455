#pragma once
// The stand-alone designer's icon pictures in the user's folder UserFile::StandaloneIcons: one JPEG per tool
// for "on" (the tool + 1 in three digits, "001.jpg".."010.jpg") and one for "off" (two digits, "01.jpg"..
// "10.jpg"), 77 pixels wide. The folder is filled from the shipped pictures on first use; a picture the installer
// replaced stays.

#include <QString>

namespace StandaloneIconFiles {

// The on and off picture names of a tool (0 to 9).
QString OnPictureName(int tool);
QString OffPictureName(int tool);
// The path of a picture of the folder, an existing file of that name in another letter case included; empty when
// the name is no safe file name.
QString PicturePath(const QString& fileName);
// Makes the folder and copies the shipped pictures it lacks. False with what could not be made in *error.
bool Prepare(QString* error = nullptr);

} // namespace StandaloneIconFiles
