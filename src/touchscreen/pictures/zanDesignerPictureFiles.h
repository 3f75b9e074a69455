#pragma once
// Picture files of the designer's folders: a chosen picture read, brought to its size and encoded as JPEG in
// memory, and the result written under a checked name in one designer folder through a temporary file that is
// renamed when complete, so that no partial picture is ever left behind.

#include "touchscreen/pictures/zanPictureCoding.h"

#include <optional>

// The chosen picture file as a JPEG of the given size (stretched by StretchPictureToSize); empty with the reason
// when the file cannot be read, is larger than the designer reads, or does not decode as its kind.
QByteArray ConvertPictureFile(const QString& sourcePath, TPictureKind kind, QSize size, QString* error = nullptr);

// Writes the bytes as the file of that name in the designer folder (a UserFile:: folder), replacing a file of that
// name in any letter case. The path written, or empty with the reason (an unsafe name writes nothing).
QString WriteDesignerPicture(const QString& folder, const QString& name, const QByteArray& bytes,
                             QString* error = nullptr);

// A screen picture ready for the upload: where it lies, its name in ScreenPic and its size in bytes.
struct TScreenPicture {
    QString Path;
    QString Name;
    qint64 Size = 0;
};

// The chosen picture (BMP, JPG or JPEG in any letter case) as the 800 x 480 JPEG "<base>.jpg" in ScreenPic, the
// base being the file name up to its first ".". A file of that name already there is replaced by the chosen
// picture. Nothing, with the reason, when the file is of another kind, does not decode or cannot be written.
std::optional<TScreenPicture> ConvertScreenPicture(const QString& chosenPath, QString* error = nullptr);
