// The gallery: renders every registered window of the program in Chinese and English to PNG files under the
// offscreen platform, so that anyone can look at the windows, and reports layout problems. Not part of the
// program.
//
//     tavix_gallery [--screen WIDTHxHEIGHT] [output folder] [form name ...]
//
// Default: ./gallery, every registered window, laid out for the design's 1024x768 screen. Besides the windows as
// they open, each family's views (zanGallery<Family>) draw its windows as they show a device, the logic
// drawing shows fixture logic numbers of a 1102, a 1104 and a 1106, and Qt's own dialogs (the name QtDialogs)
// are drawn as the program opens them.

#include "foundation/database/zanDBAccess.h"
#include "app/families/zanFamilies.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/gallery/lib/zanGallery.h"
#include "tools/gallery/zanGalleryBackup.h"
#include "tools/gallery/zanGalleryLogic.h"
#include "tools/gallery/zanGalleryLogicBlockEditor.h"
#include "tools/gallery/zanGalleryLogicSmallDialogs.h"
#include "tools/gallery/zanGalleryPanel.h"
#include "tools/gallery/zanGalleryQtDialogs.h"
#include "tools/gallery/zanGalleryRemote.h"
#include "tools/gallery/zanGalleryConverter.h"
#include "tools/gallery/zanGalleryConverterCommands.h"
#include "tools/gallery/zanGalleryHaiCm.h"
#include "tools/gallery/zanGalleryConverterEibNew.h"
#include "tools/gallery/zanGalleryConverterSerial.h"
#include "tools/gallery/zanGalleryRoom.h"
#include "tools/gallery/zanGallerySecurity.h"
#include "tools/gallery/zanGallerySecurityModule.h"
#include "tools/gallery/zanGalleryTimer.h"
#include "tools/gallery/zanGalleryTouchScreen.h"
#include "tools/gallery/zanGalleryTouchScreenAddresses.h"
#include "tools/gallery/zanGalleryTouchScreenIcons.h"
#include "tools/gallery/zanGalleryTouchScreenObjects.h"
#include "tools/gallery/zanGalleryTouchScreenScenes.h"
#include "tools/gallery/zanGalleryTouchScreenUpload.h"
#include "tools/gallery/zanGalleryTouchScreenRooms.h"
#include "tools/gallery/zanGalleryTouchScreenTimer.h"
#include "tools/gallery/zanGalleryTouchScreenTimerDays.h"
#include "tools/gallery/zanGalleryStandalone.h"
#include "tools/gallery/zanGalleryStandalonePictures.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanProgramOptions.h"
#include "ui/forms/zanInstallUiLinks.h"
#include "mainwindow/zanMainStartUp.h"
#include "mainwindow/settings/zanSkin.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>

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

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renders every registered window of the program (or the named ones) in Chinese and English to PNG files "
        "and reports layout problems."));
    parser.addHelpOption();
    const QCommandLineOption screenOption(QStringLiteral("screen"),
                                          QStringLiteral("Lay the windows out for this screen (default 1024x768)."),
                                          QStringLiteral("WIDTHxHEIGHT"));
    parser.addOption(screenOption);
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Output folder (default ./gallery)."),
                                 QStringLiteral("[folder]"));
    parser.addPositionalArgument(QStringLiteral("forms"),
                                 QStringLiteral("Form names, QtDialogs for Qt's own (default: every window)."),
                                 QStringLiteral("[form...]"));
    ParseProgramOptions(parser, QCoreApplication::arguments(), std::numeric_limits<int>::max());
    if (parser.isSet(screenOption)) {
        const auto size =
            QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(screenOption));
        if (!size.hasMatch())
            RefuseProgramOptions(parser, QStringLiteral("--screen takes WIDTHxHEIGHT, e.g. 1280x800"));
        SetGalleryScreenSize(size.captured(1).toInt(), size.captured(2).toInt());
    }
    const QStringList arguments = parser.positionalArguments();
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
    const bool everyWindow = names.isEmpty();
    // Qt's own dialogs go by one name of their own.
    const bool qtDialogs = everyWindow || names.removeAll(QtDialogsName) > 0;
    if (everyWindow)
        names = RegisteredFormNames();

    TGalleryResult result = RenderGallery(names, outDir);
    std::vector<TGalleryView> views;
    std::vector<TGalleryView> shown;
    for (const auto& familyViews : {PanelViews, TimerViews, LogicTableViews, LogicTargetGridViews, CurtainViews,
                                    AudioViews, RoomDivisionViews, RemoteViews, AirConditionViews, CardViews,
                                    GPRSViews, AmmeterViews, SecurityModuleViews, LogicBlockEditorViews, BackupViews,
                                    Rs485ConverterViews, EibConverterViews, TouchScreenViews, Rs485SwitchPageViews,
                                    TouchScreenAddressViews, EditEibViews, HaiCmConverterViews, SumSungConverterViews,
                                    TouchScreenSceneViews, TouchScreenUploadViews,
                                    TouchScreenTimerViews})
        for (const TGalleryView& view : familyViews())
            shown.push_back(view);
    for (const TGalleryView& view : LogicSmallDialogViews())
        shown.push_back(view);
    for (const TGalleryView& view : EibNewConverterViews())
        shown.push_back(view);
    for (const TGalleryView& view : TouchScreenRoomViews())
        shown.push_back(view);
    for (const TGalleryView& view : ConverterSerialViews())
        shown.push_back(view);
    for (const TGalleryView& view : ConverterCommandViews())
        shown.push_back(view);
    for (const TGalleryView& view : TouchScreenTimerDayViews())
        shown.push_back(view);
    for (const TGalleryView& view : StandaloneDesignerViews())
        shown.push_back(view);
    for (const TGalleryView& view : StandaloneSwitchNumberViews())
        shown.push_back(view);
    for (const TGalleryView& view : TouchScreenObjectViews())
        shown.push_back(view);
    for (const TGalleryView& view : TouchScreenIconViews())
        shown.push_back(view);
    for (const TGalleryView& view : shown)
        if (everyWindow || names.contains(view.FormName))
            views.push_back(view);
    const TGalleryResult viewed = RenderGalleryViews(views, outDir);
    result.Files << viewed.Files;
    for (const QString& problem : viewed.Problems)
        if (!result.Problems.contains(problem))
            result.Problems << problem;
    // The room designer's menus as they drop down.
    if (everyWindow || names.contains(QStringLiteral("frmEditImage"))) {
        const TGalleryResult drawn = RenderGalleryWidgets(TouchScreenMenuViews(), outDir);
        result.Files << drawn.Files;
        result.Problems << drawn.Problems;
    }
    // The logic drawing, which no page shows yet, on fixture logic numbers.
    if (everyWindow || names.contains(QStringLiteral("frmLogicDevice"))) {
        const TGalleryResult drawn = RenderGalleryWidgets(LogicDrawingViews(), outDir);
        result.Files << drawn.Files;
        result.Problems << drawn.Problems;
    }
    // Qt's own dialogs, which the program opens with its texts and sizes.
    if (qtDialogs) {
        const TGalleryResult drawn = RenderQtDialogs(outDir);
        result.Files << drawn.Files;
        result.Problems << drawn.Problems;
    }
    for (const QString& file : result.Files)
        std::printf("%s\n", qPrintable(file));
    for (const QString& problem : result.Problems)
        std::fprintf(stderr, "problem: %s\n", qPrintable(problem));
    skin.SetActive(false);
    CloseDatabase();
    return result.Problems.isEmpty() ? 0 : 1;
}
