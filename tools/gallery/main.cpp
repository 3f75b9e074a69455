// The gallery: renders every registered window of the program in Chinese and English to PNG files under the
// offscreen platform, so that anyone can look at the windows, and reports layout problems. Not part of the
// program.
//
//     tavix_gallery [output folder] [form name ...]      (default: ./gallery, every registered window)

#include "foundation/zanDBAccess.h"
#include "app/families/zanFamilies.h"
#include "ui/zanFormRegistry.h"
#include "tools/gallery/lib/zanGallery.h"
#include "foundation/zanMessage.h"
#include "foundation/zanProgramDir.h"
#include "ui/zanInstallUiLinks.h"
#include "mainwindow/zanMainStartUp.h"
#include "mainwindow/settings/zanSkin.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// No window may wait for a click here: messages are printed, questions answered No.
class TPrintingMessageSink final : public IMessageSink {
public:
    void ShowMessage(const QString& text, const QString& caption) override { Print("message", caption + ": " + text); }
    bool AskYesNo(QWidget*, const QString& text, const QString&) override
    {
        Print("question (answered No)", text);
        return false;
    }
    void ShowError(const QString& text) override { Print("error", text); }

private:
    static void Print(const char* kind, const QString& text)
    {
        std::fprintf(stderr, "%s: %s\n", kind, qPrintable(text));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallUiLinks();
    TPrintingMessageSink sink;
    SetMessageSink(&sink);

    const QStringList arguments = app.arguments().mid(1);
    const QString outDir = arguments.value(0, QStringLiteral("gallery"));
    QStringList names = arguments.mid(1);

    // Windows may fill their lists from the database: they get a fresh one, in a user folder of the gallery's
    // own so that nothing a window writes reaches the user's data folder.
    QTemporaryDir databaseDir;
    SetUserDir(databaseDir.path());
    QString error;
    if (!OpenPublicConnection(databaseDir.filePath(QStringLiteral("Environment.db")), &error)) {
        std::fprintf(stderr, "cannot create a database: %s\n", qPrintable(error));
        return 1;
    }
    RegisterAllFamilies();
    // The windows as a user first sees them: in the skin the program starts with on a new project.
    TSkinData skin;
    if (const int startSkin = StoredSkinNumber(); startSkin >= 0 && skin.LoadFromFile(SkinFilePath(startSkin)))
        skin.SetActive(true);
    if (names.isEmpty())
        names = RegisteredFormNames();

    const TGalleryResult result = RenderGallery(names, outDir);
    for (const QString& file : result.Files)
        std::printf("%s\n", qPrintable(file));
    for (const QString& name : result.NotBuilt)
        std::printf("not built yet: %s\n", qPrintable(name));
    for (const QString& problem : result.Problems)
        std::fprintf(stderr, "problem: %s\n", qPrintable(problem));
    skin.SetActive(false);
    CloseDatabase();
    return result.Problems.isEmpty() ? 0 : 1;
}
