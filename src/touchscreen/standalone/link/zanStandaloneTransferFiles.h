#pragma once
// The files the stand-alone designer's link moves: what an upload sends (the room list and the rooms' files of
// RoomInfos/, the pictures of Icon1/) read whole, and what a download received, put in place in its folder all
// together or not at all.

#include "touchscreen/standalone/link/zanStandaloneWire.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace StandaloneTransferFiles {

// The files of an upload in order, and their bytes back to back.
struct TUploadSet {
    QList<StandaloneWire::TWireFile> Files;
    QByteArray Data;
};

// Writes every file of the rooms from the designer's database (TDModule, opened by the caller), then reads
// RoomList.ini and "<room>.ini" per room. Nothing, with the reason in *error, when a file cannot be made or read,
// a name cannot be sent, or a file or the whole is larger than the caps.
std::optional<TUploadSet> RoomUpload(const QStringList& rooms, qint64 maxFile, qint64 maxTotal, QString* error);
// Every "*.jpg" of Icon1/ (letter case ignored) in name order, the shipped pictures copied in first where missing.
std::optional<TUploadSet> IconUpload(qint64 maxFile, qint64 maxTotal, QString* error);

// Cuts the received bytes into the listed files in order and writes them into the folder (a UserFile:: folder),
// each replacing a file of that name in any letter case. The files change together, wherever the program stops
// (TStagedFiles, journal in the project database). False, with the reason in *error and no file changed, when
// the bytes are fewer than the list's total, a file cannot be written or the moves cannot be recorded.
// *written: the paths, in list order.
bool StoreDownload(const QString& folder, const QList<StandaloneWire::TWireFile>& files, const QByteArray& bytes,
                   QStringList* written, QString* error);

} // namespace StandaloneTransferFiles
