#pragma once
// The shared values of the room devices: plain globals touched only on the GUI thread, zero (or empty) at
// program start and after ResetPublicVariants(), which runs this family's reset with the program-wide one.
// The list declares each value once, as zanPublicVariant.h does for the program-wide values.
// The curtain controllers' fresh-air and module-control records live in the Curtain... values; the names the
// requests and the reply entry use for them are in zanCurtainRecords.h. The room-division controllers' values:
// RoomRemarks holds the combination variant's panel remarks (by combination, 12 remarks and the all-read flag in
// Tail[0]) of the device RoomRemarksDIndex; DivisionGroupStates the input state of each combination.
// Two answers the dispatcher takes before routing, kept by the family's steps (zanRoomOwnCodes):
// CardReaderReplyByte is payload byte 28 of the card reader's type answer 0x20DC, AudioUploadReply payload bytes
// 4..9 of the audio player's upload acknowledgement 0x0201 (FileAckOffset, FileAckLength).

#include "devices/room/audio/protocol/zanAudioRecords.h"
#include "devices/room/hvac/zanAirConditionRecords.h"
#include "familylinks/zanRadioInfo.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <QString>
#include <array>
#include <vector>

struct TRoomRemarkNew { TArray1<QString, 12> Remarks; TBytes<4> Tail{}; };
using TRoomRemarksArray = TArray1<TRoomRemarkNew, 16>;
using TAudioUploadReply = std::array<quint8, 6>;

#define ZAN_ROOM_STATE(X)                                                                                       \
    X(TRoomRemarksArray, RoomRemarks) X(qint64, RoomRemarksDIndex) X(TByteArray1<16>, DivisionGroupStates)      \
    X(TByteArray1<5>, CurtainCtrlBytes) X(quint8, CurtainReplyByte) X(quint8, CurtainReplyByte2)                \
    X(TByteArray1<12>, CurtainAutoSetting) X(TByteArray1<10>, CurtainNowStatus)                                 \
    X(TByteArray1<4>, CurtainWindTimes) X(TByteArray1<4>, CurtainWindSpeeds) X(TBytes8From0, CurtainStepReply)  \
    X(quint16, AudioDirLen) X(quint8, AudioSubNetID) X(quint8, AudioDeviceID) X(QString, AudioDIndex)           \
    X(QString, AudioDeviceText) X(quint8, AudioIsHasIP) X(quint8, IsAudioBusy)                                  \
    X(quint32, AudioFileLength) X(quint32, PlaylistFileLength) X(quint8, AudioSelector) X(quint16, AudioItemNo)   \
    X(quint8, AudioUpdateState) X(std::vector<TRadioInfo>, RadioInfoList)                                         \
    X(std::vector<TAllfilesInfo>, AllFilesInfo) X(std::vector<TSubFolderFiles>, SubFolderFiles)                 \
    X(quint16, RootEntryCount) X(quint8, FolderBlockCount) X(quint16, FolderEntryCount) X(quint16, DirBlockCount)  \
    X(TAirBroadcastTempRead, AirBroadcastTempRead) X(TAirBroadcastTempWrite, AirBroadcastTempWrite)             \
    X(quint8, CardReaderReplyByte) X(TAudioUploadReply, AudioUploadReply)

ZAN_ROOM_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
