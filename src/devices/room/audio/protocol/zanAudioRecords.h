#pragma once
// The records of an audio player's file system as the window keeps them: one decoded directory entry
// (TAllfilesInfo) and a folder's block of the folder cache (TSubFolderFiles). The lists grow up to their limits
// (AudioEntryLimit entries a list, AudioFolderLimit folders) and never past them.

#include <QString>
#include <vector>

constexpr int AudioEntryLimit = 9999;
constexpr int AudioFolderLimit = 48;
constexpr quint8 AudioEntryInUse = 0xF8;
constexpr quint8 AudioEntryEmpty = 0xF5;

struct TAllfilesInfo {
    quint8 State = AudioEntryEmpty;
    QString Name;           // the long name, or the short name "." the extension
    QString ExtName;        // the short entry's extension, trimmed
    quint8 Attribute = 0;
    quint8 CreateTenths = 0;
    QString CreateTime;     // h-m-s (seconds as two-second steps, as stored)
    QString CreateDate;     // Y-M-D
    QString AccessDate;
    quint16 ClusterHigh = 0;
    QString ModifyTime;
    QString ModifyDate;
    quint16 ClusterLow = 0;
    quint32 FileLength = 0;
    QString ShortName;      // the 8-byte name field, trimmed
};

struct TSubFolderFiles {
    quint8 Level = 0;       // the folder's tree level + 1 (1 for a folder in the root)
    QString Name;
    std::vector<TAllfilesInfo> Entries;
};
