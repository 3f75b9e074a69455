#pragma once
// One scene of a zone written from the scene dialogs' copy (tmpEditQueBright) to a module, as the scene levels
// editor and the DMX scene editor save it: a scene whose levels were never loaded is read from the module first
// (its decoder fills the copy for the dialog's context); one level byte a channel row of the dialog, the copy's
// j-th record (in channel order) as byte j, rows without a record 0 and records beyond the rows not sent (scene 0
// is all off); after the module took it, tmpQueBright and the run time in tmpQue hold what was written, in one
// transaction.

#include "devices/dimmer/protocol/unitRecQueTexts.h"

#include <QString>

struct TQueSceneWrite {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString DIndex;               // the module's tmpDevice key
    quint16 ChnsCount = 0;        // the model's channel count: the size of the level table
    quint8 ZoneNo = 0;
    quint16 QueNo = 0;
    TQueTime RunTime;
    bool NewLayout = false;       // the show controllers' long requests and run times in tenths
    quint16 ReadContext = 0;      // the context whose decoder fills tmpEditQueBright
    int ChnsRowCount = 0;         // the dialog's channel rows: the number of level bytes
};

// False when the read or the write was not answered, or the copy holds no level for the scene.
bool WriteQueSceneToDevice(const TQueSceneWrite& write);
