#pragma once
// What the target editor knows of its caller while it is open: set by the entry, read by the save path and
// the writers. One editor is open at a time.

#include "familylinks/zanTargetEditorLinks.h"

#include <QString>
#include <vector>

struct TTargetEditorState {
    TTargetEditorEntry Entry;            // as the caller handed it
    quint8 SourceSubNetID = 0;
    quint8 SourceDeviceID = 0;
    quint16 SourceDeviceType = 0;
    quint8 CallerKind = 0;               // device area of the source type; 50 touch-screen groups
    quint8 WayOfData = 0;                // the dialogs' coding: 0 the device's working rows, 1 the database
    QString CurDIndex = QStringLiteral("0"); // DIndex of the source in tmpDevice; "0" when it has none
    bool IsKeyTargetCaller = false;      // caller kinds 2, 14, 22
    bool IsWirelessCaller = false;       // caller kind 22
    quint8 RemoteAddrIndex = 0;
    bool IsAssembledKey = false;
    quint8 TargetKeyNo = 0;              // after the page adjustment
    quint8 KeyMode = 0;
    QString KeyModeText;
    quint8 DMXOnOff = 0;
    quint16 CurGroupNo = 0;
    quint8 BlockNo = 0;
    quint8 SensorListNo = 0;
    quint8 SecuritySubKind = 0;
    quint8 OnListFlag = 0;
    quint8 DivisionKeyNo = 0;
    quint8 DivisionGroupNo = 0;
    TDivisionTargetContext Division;     // newer room-division writer (type 200)
    quint8 ConverterGridSel = 0;
    quint32 TsGroupID = 0;
    quint32 TsRoomID = 0;
    quint16 TsQueID = 0;

    std::vector<quint8> RowModified;     // one mark a data row (row 1 at [0])
    std::vector<quint8> ValidModified;   // the valid column of touch-point sensors
    std::vector<quint8> BatchMarks;      // rows the batch-modify dialog wrote (row 1 at [0]); the key writer
    bool IsBatchMarked = false;          // takes them into RowModified (JoinBatchMarks)
    bool IsTargetSaved = false;          // a writer wrote a row since the editor opened
};
