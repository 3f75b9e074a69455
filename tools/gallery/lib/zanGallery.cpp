#include "tools/gallery/lib/zanGallery.h"

#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanUserState.h"
#include "tools/gallery/lib/zanLayoutCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>
#include <memory>

namespace {

const char* const languageNames[] = {"Chn", "Eng"};

float galleryScaleX = 1.0f;
float galleryScaleY = 1.0f;
// The screen a size was given for; invalid while the windows are laid out for the design's own 1024x768, which
// they are not checked against.
QSize galleryScreen;

// Page controls that are not themselves on a page of another page control.
QList<QTabWidget*> OuterPageControls(QWidget* window)
{
    QList<QTabWidget*> outer;
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        bool nested = false;
        for (QWidget* up = pages->parentWidget(); up && up != window; up = up->parentWidget())
            nested = nested || qobject_cast<QTabWidget*>(up);
        if (!nested)
            outer << pages;
    }
    return outer;
}

void AddProblems(const QStringList& problems, TGalleryResult& result)
{
    for (const QString& problem : problems)
        if (!result.Problems.contains(problem))
            result.Problems << problem;
}

// What a page is checked for and where it is drawn: without a folder nothing is drawn and only the fit to the
// screen is checked.
struct TPageWork {
    QString OutDir;
    bool CheckLayout = true;
};

void RenderPage(QWidget* window, const QString& baseName, bool laidOut, const TPageWork& work, TGalleryResult& result)
{
    if (laidOut && work.CheckLayout)
        AddProblems(CheckFormLayout(window), result);
    if (galleryScreen.isValid())
        AddProblems(CheckFitsScreen(window, galleryScreen), result);
    if (work.OutDir.isEmpty())
        return;
    const QString file = QDir(work.OutDir).filePath(baseName + ".png");
    if (window->grab().save(file, "PNG"))
        result.Files << file;
    else
        result.Problems << file + ": cannot be written";
}

void RenderForm(const QString& formName, quint8 language, const TPageWork& work, TGalleryResult& result,
                const TGalleryView* view = nullptr)
{
    OpenLanguageFile(language);
    ScreenScaleX = galleryScaleX;
    ScreenScaleY = galleryScaleY;
    CurUserIsAdmin = true; // every window as an administrator sees it (some open for administrators only)
    const std::unique_ptr<QWidget> window(CreateRegisteredForm(formName));
    if (!window) {
        result.Problems << formName + ": not available";
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QCoreApplication::processEvents();
    // A window that opens maximised takes the screen the gallery lays out for, not the offscreen one.
    if (galleryScreen.isValid() && window->windowState().testFlag(Qt::WindowMaximized)) {
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        window->resize(galleryScreen.width(), galleryScreen.height() - WindowTitleBarAllowance);
        QCoreApplication::processEvents();
    }
    if (view) {
        view->Prepare(window.get());
        QCoreApplication::processEvents();
    }
    const bool laidOut = HasLayoutFiles(formName);
    if (laidOut && work.CheckLayout)
        result.Problems << CheckLayoutFiles(window.get());
    const QString baseName =
        formName + (view ? "-" + view->ViewName : QString()) + "-" + languageNames[language];
    RenderPage(window.get(), baseName, laidOut, work, result);

    // The other pages of the window's page controls, each as the user would see it. Signals are held back so
    // that no page handler runs (it could ask a module for data).
    for (QTabWidget* pages : OuterPageControls(window.get())) {
        const QSignalBlocker quiet(pages);
        const int shown = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            if (i == shown)
                continue;
            // A page that only some devices show is shown for its picture; a view shows its device's pages.
            const bool hidden = !pages->isTabVisible(i);
            if (view && hidden)
                continue;
            pages->setTabVisible(i, true);
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            RenderPage(window.get(), baseName + "-" + pages->widget(i)->objectName(), laidOut, work, result);
            if (hidden)
                pages->setTabVisible(i, false);
        }
        pages->setCurrentIndex(shown);
    }
}

} // namespace

TGalleryResult RenderGallery(const QStringList& formNames, const QString& outDir)
{
    TGalleryResult result;
    QDir().mkpath(outDir);
    for (const QString& name : formNames)
        for (quint8 language : {quint8(0), quint8(1)})
            RenderForm(name, language, {outDir}, result);
    return result;
}

QStringList CheckGalleryFitsScreen(const QStringList& formNames, const QSize& screen)
{
    const float scaleX = galleryScaleX;
    const float scaleY = galleryScaleY;
    const QSize shownOn = galleryScreen;
    SetGalleryScreenSize(screen.width(), screen.height());
    TGalleryResult result;
    for (const QString& name : formNames)
        for (quint8 language : {quint8(0), quint8(1)})
            RenderForm(name, language, {QString(), false}, result);
    galleryScaleX = scaleX;
    galleryScaleY = scaleY;
    galleryScreen = shownOn;
    SetLayoutScreenSize(shownOn);
    return result.Problems;
}

TGalleryResult RenderGalleryViews(const std::vector<TGalleryView>& views, const QString& outDir)
{
    TGalleryResult result;
    QDir().mkpath(outDir);
    for (const TGalleryView& view : views)
        for (quint8 language : {quint8(0), quint8(1)})
            RenderForm(view.FormName, language, {outDir}, result, &view);
    return result;
}

TGalleryResult RenderGalleryWidgets(const std::vector<TGalleryWidgetView>& views, const QString& outDir)
{
    TGalleryResult result;
    QDir().mkpath(outDir);
    for (const TGalleryWidgetView& view : views)
        for (quint8 language : {quint8(0), quint8(1)}) {
            OpenLanguageFile(language);
            QScrollArea box;
            box.resize(int(1000 * galleryScaleX), int(600 * galleryScaleY));
            box.setWidget(view.Make());
            box.show();
            QCoreApplication::processEvents();
            const QString file = QDir(outDir).filePath(view.Name + "-" + languageNames[language] + ".png");
            if (box.grab().save(file, "PNG"))
                result.Files << file;
            else
                result.Problems << file + ": cannot be written";
        }
    return result;
}

void SetGalleryScreenSize(int width, int height)
{
    galleryScaleX = float(width) / 1024.0f;
    galleryScaleY = float(height) / 768.0f;
    galleryScreen = QSize(width, height);
    // Windows that scale themselves by the screen (LoadFormLanguageByForm) see the same one.
    SetLayoutScreenSize(galleryScreen);
}

QSize GalleryScreenSize()
{
    return galleryScreen.isValid() ? galleryScreen : QSize(1024, 768);
}
