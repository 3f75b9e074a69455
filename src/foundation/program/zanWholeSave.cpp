/*
 * Flushes explicitly before committing, so that a failed write cancels the replacement.
 */
#include "foundation/program/zanWholeSave.h"

#include <QSaveFile>

bool CommitWhole(QSaveFile& file)
{
    if (!file.flush()) {
        file.cancelWriting();
        file.commit();   // discards the partial file
        return false;
    }
    return file.commit();
}
