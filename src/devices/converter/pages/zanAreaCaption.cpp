/*
 * Sets a window's title from one database field and leaves the title alone when the read fails or
 * the note is blank.
 */
#include "devices/converter/pages/zanAreaCaption.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"

#include <QWidget>

void ShowAreaCaption(QWidget* window, quint8 deviceArea)
{
    TCachedQuery query;
    QString caption;
    // A bound value cannot name a column, so the note column is put in by arg.
    if (ReadFirstFieldQuietly(query,
                              QStringLiteral("select %1 as Note from defDeviceArea where DeviceArea=?")
                                  .arg(LanguageNoteColumn()),
                              QStringLiteral("Note"), {deviceArea}, caption)
        && !caption.trimmed().isEmpty())
        window->setWindowTitle(caption.trimmed());
}
