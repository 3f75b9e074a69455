/*
 * Decides whether a name may be given to a new root folder and whether the request for it needs a
 * long name beside the short one.
 */
#include "devices/room/audio/protocol/zanAudioNewFolder.h"

#include "foundation/text/zanConvert.h"

#include <algorithm>

bool IsAudioFolderNameFree(const QString& name, const QStringList& treeTexts)
{
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')))
        return false;
    return std::none_of(treeTexts.begin(), treeTexts.end(), [&name](const QString& text) {
        return text.compare(name, Qt::CaseInsensitive) == 0;
    });
}

bool CreateAudioRootFolder(const TAudioDevice& device, const QString& name, const QString& shortName,
                           const TAudioPrompt& prompt)
{
    // The converted bytes are measured, not the characters: eight still go alone, nine need
    // shortName.
    const QByteArray bytes = TextToBusBytes(name);
    if (bytes.size() <= AudioShortFolderBytes)
        return CreateAudioFolder(device, QString(), bytes, prompt);
    return CreateAudioFolder(device, name, TextToBusBytes(shortName), prompt);
}
