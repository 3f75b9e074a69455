#include "zanGallery.h"

#include "zanFormRegistry.h"
#include "zanLanguage.h"
#include "zanLayoutCheck.h"
#include "zanPublicVariant.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <memory>

namespace {

const char* const languageNames[] = {"Chn", "Eng"};

void RenderForm(const QString& formName, quint8 language, const QString& outDir, TGalleryResult& result)
{
    OpenLanguageFile(language);
    ScreenScaleX = 1.0f; // the design's own screen
    ScreenScaleY = 1.0f;
    CurUserIsAdmin = true; // every window as an administrator sees it (some open for administrators only)
    const std::unique_ptr<QWidget> window(CreateRegisteredForm(formName));
    if (!window) {
        result.Problems << formName + ": not available";
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QCoreApplication::processEvents();
    if (HasLayoutFiles(formName)) {
        result.Problems << CheckLayoutFiles(window.get());
        result.Problems << CheckFormLayout(window.get());
    }
    const QString file = QDir(outDir).filePath(formName + "-" + languageNames[language] + ".png");
    if (window->grab().save(file, "PNG"))
        result.Files << file;
    else
        result.Problems << file + ": cannot be written";
}

} // namespace

TGalleryResult RenderGallery(const QStringList& formNames, const QString& outDir)
{
    TGalleryResult result;
    QDir().mkpath(outDir);
    for (const QString& name : formNames)
        for (quint8 language : {quint8(0), quint8(1)})
            RenderForm(name, language, outDir, result);
    return result;
}
