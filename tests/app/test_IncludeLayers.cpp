// The layers the includes and the libraries' links keep: the real tree has no include or link that breaks them,
// and a small tree with planted includes and links shows that each kind of break is found.
#include "tests/app/IncludeLayers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace test_IncludeLayers {

namespace {

// Runs FindLayerViolations on the real source tree, which must give an empty list, and on small
// trees written to temporary folders, where the whole report is compared with the expected lines.
// Plant writes one file of such a tree and makes its folders; planting a path again replaces its
// text, which the parameterised test relies on to break a sound tree. A failed ASSERT in Plant
// leaves Plant alone, so the calling test is marked as failed but runs on. Within a test the
// planted files form one tree, so a file can change how its neighbours are judged.
void Plant(const QTemporaryDir& root, const QString& path, const QByteArray& text)
{
    const QString file = root.filePath(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
}

TEST(IncludeLayers, TheSourcesKeepTheirLayers)
{
    // QStringLiteral needs a string literal, so the root is fixed when the test is compiled. The
    // source tree must still be at that place when the test runs.
    const QStringList violations = FindLayerViolations(QStringLiteral(TAVIX_SOURCE_DIR));
    // The joined list is the failure message, so one run names all the reported breaks and not
    // just the first.
    EXPECT_TRUE(violations.isEmpty()) << violations.join('\n').toStdString();
}

// The allowed and the forbidden files stand in the same tree, and the single comparison at the end
// covers both: a break that is missed and a sound file that is reported fail alike. Many includes
// name files that are never planted, such as devices/dimmer/unitOk.h, because an include is judged
// by its path and its target need not exist.
TEST(IncludeLayers, PlantedBreaksAreFound)
{
    // The folder and everything planted in it are removed when root goes out of scope, also after
    // a failed assertion.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Allowed: down the layers, inside a family, the test support from any test.
    Plant(root, "src/devices/dimmer/pages/unitOk.cpp",
          "#include \"devices/dimmer/unitOk.h\"\n#include \"mainwindow/zanMain.h\"\n#include \"comm/frames/zanFrame.h\"\n"
          "#include \"ui/forms/zanForm.h\"\n#include <QWidget>\n");
    // A family's header included from another family is reported even though zanDimmerReplyLinks.h
    // does not exist in this tree.
    Plant(root, "src/devices/panel/pages/unitPanel.cpp", "#include \"devices/dimmer/zanDimmerReplyLinks.h\"\n");
    // Families meet in familylinks: below every family, above the main window, its files named after the family
    // they show. A family keeps no links/ folder, and no family includes another's files, links/ or not.
    Plant(root, "src/devices/panel/pages/unitKeys.cpp",
          "#include \"familylinks/zanDimmerTargetRequests.h\"\n#include \"devices/dimmer/links/zanDimmerLinks.h\"\n");
    // An empty file is enough, since the folder itself is the break. It is reported once as
    // src/devices/dimmer/links, apart from the line for unitKeys.cpp, which includes this header
    // from another family.
    Plant(root, "src/devices/dimmer/links/zanDimmerLinks.h", "");
    // Of the six includes four pass: comm, ui and mainwindow lie below familylinks, and
    // zanPanelDialogLinks.h is in the same layer. The dimmer's zanQue.h and the backup's header
    // lie above it and are reported. The file's own name draws no report, because files in
    // familylinks may be named after a family.
    Plant(root, "src/familylinks/zanDimmerTargetRequests.h",
          "#include \"comm/frames/zanFrame.h\"\n#include \"ui/forms/zanForm.h\"\n#include \"mainwindow/zanTargetCallerGrids.h\"\n"
          "#include \"familylinks/zanPanelDialogLinks.h\"\n#include \"devices/dimmer/protocol/zanQue.h\"\n"
          "#include \"backup/zanBackupDB.h\"\n");
    Plant(root, "src/familylinks/zanPanelDialogLinks.cpp", "#include \"familylinks/zanPanelDialogLinks.h\"\n");
    // The main window lies below familylinks, so this include points upwards and is reported.
    Plant(root, "src/mainwindow/zanMainMenus.cpp", "#include \"familylinks/zanTargetEditorLinks.h\"\n");
    // The backup lies above familylinks, so the same kind of include is allowed here. Together
    // with the file before it, this pins familylinks between the two layers.
    Plant(root, "src/backup/zanBackupDB.cpp", "#include \"familylinks/zanPanelDialogLinks.h\"\n");
    // A small family keeps its files at its top.
    Plant(root, "src/devices/room/zanRoomRequests.cpp", "#include \"familylinks/zanRoomTargetWriteKinds.h\"\n");
    // Three of the five includes are breaks, each with its own reason: the main window is a higher
    // layer, ui lies beside comm, and QTreeWidget is a Qt GUI header. The spaces before and after
    // the hash sign check that an include written that way is still read. QByteArray belongs to no
    // GUI library and passes.
    Plant(root, "src/comm/requests/zanUp.cpp",
          "#include \"comm/frames/zanFrame.h\"\n#include \"mainwindow/unitMain.h\"\n#include \"ui/forms/zanForm.h\"\n"
          "  #  include <QTreeWidget>\n#include <QByteArray>\n");
    // Two different breaks in one file: zanConvert.h is refused for its missing folder, although a
    // header of that name in the same folder would compile, and comm lies above the core.
    Plant(root, "src/foundation/text/zanCore.cpp", "#include \"zanConvert.h\"\n#include \"comm/frames/zanFrame.h\"\n");
    // The mirror image of the ui include in zanUp.cpp. The reason names the including side first,
    // so this one reads "ui and comm" where the other reads "comm and ui".
    Plant(root, "src/ui/forms/zanWindow.cpp", "#include \"comm/frames/zanFrame.h\"\n#include \"foundation/text/zanConvert.h\"\n");
    // The test support takes the layer of comm and ui, which would be too high for a test of the
    // core. It passes because tests/support is open to every test.
    Plant(root, "tests/foundation/test_Core.cpp",
          "#include \"tests/support/TestEnvironment.h\"\n#include \"foundation/text/zanConvert.h\"\n");
    // The ui include passes here, although the same include in src/comm is a break: the two sides
    // are kept apart in src/ but not in the tests. The room family's header is still a higher
    // layer and is reported.
    Plant(root, "tests/comm/test_Comm.cpp", "#include \"ui/forms/zanForm.h\"\n#include \"devices/room/zanSwitch.h\"\n");
    // The rule between families covers their test folders too: the dimmer's own helper passes, the
    // panel's is reported as another family's.
    Plant(root, "tests/devices/dimmer/editor/test_Editor.cpp",
          "#include \"tests/devices/dimmer/DimmerTestSupport.h\"\n#include \"tests/devices/panel/PanelFakes.h\"\n");
    // The simulator counts as comm and ui, so a family's header is a higher layer for it, not
    // another family.
    Plant(root, "tools/busim/sim/zanSimPanel.cpp", "#include \"devices/panel/zanPanelRequests.h\"\n");
    // A family's end-to-end tests run the whole program with their own family; every other test folder is a
    // family's program.
    Plant(root, "tests/devices/panel/endtoend/test_Bus.cpp",
          "#include \"devices/panel/pages/unitPanel.h\"\n#include \"app/families/zanFamilies.h\"\n");
    // This one file gives two lines. The folder lamps has no counterpart under src/devices and is
    // reported as no family, and the include of a dimmer header is reported as well.
    Plant(root, "tests/devices/lamps/test_Lamps.cpp", "#include \"devices/dimmer/unitLamps.h\"\n");
    // The dimmer is a family of this tree, but this test lies beside the program folders instead
    // of in one, so the file is reported.
    Plant(root, "tests/devices/dimmer/test_Stray.cpp", "");
    // With role folders, only the family's registration stays at its top.
    Plant(root, "src/devices/dimmer/zanDimmerFamily.cpp", "");
    // The dimmer has subfolders in this tree, so a loose file at its top is a break, while
    // zanDimmerFamily.cpp passes as the registration. The room family has no subfolder here, and
    // its zanRoomRequests.cpp may lie at the top.
    Plant(root, "src/devices/dimmer/unitStray.cpp", "");
    // Shared layers hold nothing named after a family (a status panel is no wall panel).
    Plant(root, "src/mainwindow/zanPanelTestReplies.h", "");
    // The dimmer is recognised by Que, a name its devices go by, although the word dimmer appears
    // nowhere in the path.
    Plant(root, "src/mainwindow/accounts/zanQueNames.cpp", "");
    // Must pass although panel is a family of this tree and its name is a whole word of the file
    // name. zanPanelTestReplies.h above is reported, so the two names together mark the limit of
    // the rule.
    Plant(root, "src/ui/controls/zanStatusPanel.h", "");
    // Must pass: timer is a family here through unitTimer.cpp below, but the name only begins a
    // longer word.
    Plant(root, "src/comm/frames/zanTimerly.h", "");
    // The touch-screen designer stands beside the families as one more: no include crosses between it and a family
    // either way, from its sources or its tests; its end-to-end tests run the whole program. Nothing of a shared
    // layer is named after it.
    Plant(root, "src/touchscreen/zanTouchScreenForms.cpp",
          "#include \"touchscreen/design/unitEditImage.h\"\n#include \"familylinks/zanTargetEditorLinks.h\"\n"
          "#include \"mainwindow/zanDeviceEditors.h\"\n");
    // The include within the designer passes and the one into the dimmer is reported. The break in
    // the other direction follows in unitTimer.cpp and gets the same reason, which names neither
    // side as the higher one.
    Plant(root, "src/touchscreen/design/unitEditImage.cpp",
          "#include \"devices/dimmer/protocol/zanQue.h\"\n#include \"touchscreen/pictures/zanDesignerPictureFiles.h\"\n");
    Plant(root, "src/devices/timer/pages/unitTimer.cpp", "#include \"touchscreen/timer/zanTimerStore.h\"\n");
    // Tests of the designer are judged like the designer itself, so the dimmer header is reported
    // while the shared test support passes.
    Plant(root, "tests/touchscreen/editor/test_EditImage.cpp",
          "#include \"tests/support/TestEnvironment.h\"\n#include \"devices/dimmer/protocol/zanQue.h\"\n");
    // Tests in tests/endtoend count as app, the top layer, and so may include the designer and a
    // family side by side. Nothing is reported for this file.
    Plant(root, "tests/endtoend/touchscreen/test_Scenes.cpp",
          "#include \"touchscreen/scenes/unitEditImageQue.h\"\n#include \"devices/dimmer/zanDimmerFamily.h\"\n");
    Plant(root, "src/mainwindow/zanTouchScreenHelper.h", "");
    // Must pass: Screen alone does not name the designer, whereas zanTouchScreenHelper.h just
    // before it is reported.
    Plant(root, "src/ui/forms/zanScreenScale.h", "");
    // An angled include of a project path is read like a quoted one; a library's header is not a project path.
    Plant(root, "src/devices/panel/pages/unitAngled.cpp",
          "#include <devices/dimmer/protocol/zanQue.h>\n#include <vector>\n#include <QtCore/QString>\n");
    // Angle brackets and the space after the hash sign change nothing: both includes are reported.
    // From comm the designer is simply a higher layer, so the reason differs from the one a family
    // gets for the same kind of include.
    Plant(root, "src/comm/requests/zanAngled.cpp", "#  include <mainwindow/unitMain.h>\n#include <touchscreen/link/zanScreenWire.h>\n");

    // Joining both lists makes one string of each, so order counts as well as content. The
    // expected lines are sorted by character code: QTreeWidget comes before mainwindow because
    // capitals sort first, and the file in tests/devices/lamps comes before the folder's own line
    // because a slash sorts before a colon. A new line must go to its sorted place. Neighbouring
    // literals without a comma between them form a single entry.
    EXPECT_EQ(FindLayerViolations(root.path()).join('\n').toStdString(),
              (QStringList{
                  "src/comm/requests/zanAngled.cpp: mainwindow/unitMain.h: a higher layer",
                  "src/comm/requests/zanAngled.cpp: touchscreen/link/zanScreenWire.h: a higher layer",
                  "src/comm/requests/zanUp.cpp: QTreeWidget: a Qt GUI header below the windows",
                  "src/comm/requests/zanUp.cpp: mainwindow/unitMain.h: a higher layer",
                  "src/comm/requests/zanUp.cpp: ui/forms/zanForm.h: comm and ui lie side by side",
                  "src/devices/dimmer/links: a family's face to the others lives in src/familylinks",
                  "src/devices/dimmer/unitStray.cpp: outside the role folders of the dimmer family",
                  "src/devices/panel/pages/unitAngled.cpp: devices/dimmer/protocol/zanQue.h: another family",
                  "src/devices/panel/pages/unitKeys.cpp: devices/dimmer/links/zanDimmerLinks.h: another family",
                  "src/devices/panel/pages/unitPanel.cpp: devices/dimmer/zanDimmerReplyLinks.h: another family",
                  "src/devices/timer/pages/unitTimer.cpp: touchscreen/timer/zanTimerStore.h: "
                  "the designer and the families stand apart",
                  "src/familylinks/zanDimmerTargetRequests.h: backup/zanBackupDB.h: a higher layer",
                  "src/familylinks/zanDimmerTargetRequests.h: devices/dimmer/protocol/zanQue.h: a higher layer",
                  "src/foundation/text/zanCore.cpp: comm/frames/zanFrame.h: a higher layer",
                  "src/foundation/text/zanCore.cpp: zanConvert.h: names no folder",
                  "src/mainwindow/accounts/zanQueNames.cpp: named after the dimmer family",
                  "src/mainwindow/zanMainMenus.cpp: familylinks/zanTargetEditorLinks.h: a higher layer",
                  "src/mainwindow/zanPanelTestReplies.h: named after the panel family",
                  "src/mainwindow/zanTouchScreenHelper.h: named after the touch-screen designer",
                  "src/touchscreen/design/unitEditImage.cpp: devices/dimmer/protocol/zanQue.h: "
                  "the designer and the families stand apart",
                  "src/ui/forms/zanWindow.cpp: comm/frames/zanFrame.h: ui and comm lie side by side",
                  "tests/comm/test_Comm.cpp: devices/room/zanSwitch.h: a higher layer",
                  "tests/devices/dimmer/editor/test_Editor.cpp: tests/devices/panel/PanelFakes.h: another family",
                  "tests/devices/dimmer/test_Stray.cpp: outside the family's test programs",
                  "tests/devices/lamps/test_Lamps.cpp: devices/dimmer/unitLamps.h: another family",
                  "tests/devices/lamps: not a family",
                  "tests/touchscreen/editor/test_EditImage.cpp: devices/dimmer/protocol/zanQue.h: "
                  "the designer and the families stand apart",
                  "tools/busim/sim/zanSimPanel.cpp: devices/panel/zanPanelRequests.h: a higher layer",
              }).join('\n').toStdString());
}

// The planted files here hold no includes and are nearly all empty, so what is reported comes from
// folders and file names alone. Where a folder is the break, the report names the folder and not
// the file planted in it.
TEST(IncludeLayers, PlantedFoldersOutsideTheTemplateAreFound)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A family's folders: role folders, and its device kinds (flat when small, else in role folders).
    Plant(root, "src/devices/sensor/zanSensorFamily.cpp", "");
    Plant(root, "src/devices/sensor/protocol/zanSensorState.h", "");
    Plant(root, "src/devices/sensor/backup/zanSensorBackup.cpp", "");
    // A kind without role folders may hold its files directly, so this passes. The next kind,
    // area30, has role folders and is held to the stricter rule.
    Plant(root, "src/devices/sensor/linear/unitLinearSensorDialog.cpp", "");
    Plant(root, "src/devices/sensor/area30/protocol/UnitSenHRe.cpp", "");
    Plant(root, "src/devices/sensor/area30/pages/UnitsensorsH.cpp", "");
    Plant(root, "src/devices/sensor/area30/dialogs/UnitSetTime.cpp", "");
    // Since area30 has protocol, pages and dialogs folders, a file beside them is reported as
    // outside the kind's role folders.
    Plant(root, "src/devices/sensor/area30/zanAirParams.cpp", "");
    // The folder window is no role folder. Inside a kind the reason says so for the kind; the same
    // folder name directly under the timer family below is reported as neither a role folder nor a
    // kind.
    Plant(root, "src/devices/sensor/area30/window/unitSensorsHFirePage.cpp", "");
    Plant(root, "src/devices/sensor/widgets/zanSensorGauge.cpp", "");
    Plant(root, "src/devices/room/curtain/unitCurtainController.cpp", "");
    // A links folder has a reason of its own that points to src/familylinks, instead of the
    // general one for unknown folders.
    Plant(root, "src/devices/room/links/zanRoomKinds.h", "");
    Plant(root, "src/devices/timer/window/unitTimer.cpp", "");
    // A kind of one family is no kind of another.
    Plant(root, "src/devices/panel/area30/unitPanelSensor.cpp", "");
    // The test programs go by what they test.
    Plant(root, "tests/devices/sensor/protocol/test_SensorState.cpp", "");
    Plant(root, "tests/devices/sensor/bus/test_SensorBus.cpp", "");
    Plant(root, "tests/devices/sensor/editor/test_SensorsHEditor.cpp", "");
    Plant(root, "tests/devices/sensor/endtoend/test_SensorTargetsBus.cpp", "");
    Plant(root, "tests/devices/sensor/backup/test_SensorBackup.cpp", "");
    // Ultrasonic names what is tested, not one of the permitted programs, so the folder is
    // reported. The five sensor folders before it cover each permitted name once.
    Plant(root, "tests/devices/sensor/ultrasonic/test_UltrasonicWindow.cpp", "");
    // The touch-screen designer's test programs go by the same names, its shared helpers beside them.
    Plant(root, "tests/touchscreen/TouchScreenTestSupport.h", "");
    Plant(root, "tests/touchscreen/protocol/test_RoomStore.cpp", "");
    Plant(root, "tests/touchscreen/bus/test_TouchScreenUploads.cpp", "");
    Plant(root, "tests/touchscreen/editor/test_EditImage.cpp", "");
    Plant(root, "tests/touchscreen/endtoend/test_TSDownloadPC.cpp", "");
    // The designer's test folder is held to the same list of program names as a family's, so this
    // one is reported, while the loose helper header planted at the top of tests/touchscreen
    // passes.
    Plant(root, "tests/touchscreen/standalonewindow/test_StandaloneDesignerWindow.cpp", "");
    // A shared layer's file named by what a family's devices go by, not only by the family's folder; words that
    // several families share, and a family's word inside a longer word, name nobody.
    Plant(root, "src/devices/remote/zanRemoteFamily.h", "");
    // These headers make the converter and the security families part of this tree. The shared
    // files reported against them below are zanEibFrames.cpp and zanGPRSFrames.h.
    Plant(root, "src/devices/converter/zanConverterFamily.h", "");
    Plant(root, "src/devices/security/zanSecurityFamily.h", "");
    Plant(root, "src/mainwindow/zanIRCodeLibrary.h", "");
    Plant(root, "src/comm/frames/zanEibFrames.cpp", "");
    Plant(root, "src/ui/grids/zanAudioTree.h", "");
    // The family here is the sensor one, recognised by a name that begins with digits. A change to
    // how file names are cut into words must keep this case.
    Plant(root, "src/foundation/catalogue/zan12ChannelInputs.h", "");
    Plant(root, "src/comm/frames/zanGPRSFrames.h", "");
    Plant(root, "src/ui/deviceviews/zanRoomPicture.h", "");
    // From here to zanLearnedCodeLibrary.h the four names must draw no report. They guard against
    // matching too much: a new device word that catches one of them makes this test fail with an
    // extra line.
    Plant(root, "src/comm/frames/zanSwitchStatusFrames.h", "");
    Plant(root, "src/ui/controls/zanDMXChannels.h", "");
    Plant(root, "src/ui/controls/zanCardinalPoints.h", "");
    Plant(root, "src/mainwindow/zanLearnedCodeLibrary.h", "");
    // The designer's folders: its roles (link/, files/, pictures/ and the families' ones) and its kinds, whose
    // folders are roles; at its top only its registration. A designer's role is no family's.
    Plant(root, "src/touchscreen/zanTouchScreenForms.cpp", "");
    // At the designer's top its registration zanTouchScreenForms.cpp passes, but this name does
    // not, although it also starts with zanTouchScreen.
    Plant(root, "src/touchscreen/zanTouchScreenHelpers.cpp", "");
    Plant(root, "src/touchscreen/link/zanScreenWire.cpp", "");
    Plant(root, "src/touchscreen/files/zanTimerFile.cpp", "");
    Plant(root, "src/touchscreen/pictures/zanPictureCoding.cpp", "");
    Plant(root, "src/touchscreen/backup/zanDesignerBackup.cpp", "");
    Plant(root, "src/touchscreen/timer/unitEditTouchScreen.cpp", "");
    Plant(root, "src/touchscreen/standalone/link/zanStandaloneWire.cpp", "");
    Plant(root, "src/touchscreen/standalone/Umain.cpp", "");
    Plant(root, "src/touchscreen/icons/files/zanIconList.cpp", "");
    // The files folder of the line before gives icons a role folder, so this loose file becomes a
    // break. The timer kind above has no role folder and keeps unitEditTouchScreen.cpp directly.
    Plant(root, "src/touchscreen/icons/unitSetTSIcon.cpp", "");
    Plant(root, "src/touchscreen/scenes/widgets/zanSceneGrid.cpp", "");
    Plant(root, "src/touchscreen/misc/zanMisc.cpp", "");
    Plant(root, "src/touchscreen/links/zanDesignerLinks.h", "");
    // The same folder name passes as src/touchscreen/link, because link is a role of the designer
    // but not of a family.
    Plant(root, "src/devices/panel/link/unitPanelLink.cpp", "");
    Plant(root, "src/ui/forms/zanDesignerCanvas.h", "");
    // The designer is also recognised by TS, as it is by Designer and Standalone in the files
    // planted before and after this one.
    Plant(root, "src/comm/transport/zanTSWire.h", "");
    Plant(root, "src/foundation/program/zanStandaloneFolders.h", "");

    EXPECT_EQ(FindLayerViolations(root.path()).join('\n').toStdString(),
              (QStringList{
                  "src/comm/frames/zanEibFrames.cpp: named after the converter family",
                  "src/comm/frames/zanGPRSFrames.h: named after the security family",
                  "src/comm/transport/zanTSWire.h: named after the touch-screen designer",
                  "src/devices/panel/area30: neither a role folder nor a kind of the panel family",
                  "src/devices/panel/link: neither a role folder nor a kind of the panel family",
                  "src/devices/room/links: a family's face to the others lives in src/familylinks",
                  "src/devices/sensor/area30/window: not a role folder of the kind",
                  "src/devices/sensor/area30/zanAirParams.cpp: outside the kind's role folders",
                  "src/devices/sensor/widgets: neither a role folder nor a kind of the sensor family",
                  "src/devices/timer/window: neither a role folder nor a kind of the timer family",
                  "src/foundation/catalogue/zan12ChannelInputs.h: named after the sensor family",
                  "src/foundation/program/zanStandaloneFolders.h: named after the touch-screen designer",
                  "src/mainwindow/zanIRCodeLibrary.h: named after the remote family",
                  "src/touchscreen/icons/unitSetTSIcon.cpp: outside the kind's role folders",
                  "src/touchscreen/links: a family's face to the others lives in src/familylinks",
                  "src/touchscreen/misc: neither a role folder nor a kind of the touch-screen designer",
                  "src/touchscreen/scenes/widgets: not a role folder of the kind",
                  "src/touchscreen/zanTouchScreenHelpers.cpp: outside the role folders of the touch-screen designer",
                  "src/ui/deviceviews/zanRoomPicture.h: named after the room family",
                  "src/ui/forms/zanDesignerCanvas.h: named after the touch-screen designer",
                  "src/ui/grids/zanAudioTree.h: named after the room family",
                  "tests/devices/sensor/ultrasonic: not a test program's name",
                  "tests/touchscreen/standalonewindow: not a test program's name",
              }).join('\n').toStdString());
}

// A tree that keeps every rule, and one break planted into it at a time: each is found, and nothing else.
struct TPlantedBreak {
    // Becomes part of the test's name, so it must be unique among the cases and consist of
    // letters, digits and underscores, as GoogleTest demands of parameter names.
    const char* Name;
    // Planted over the sound tree. A path that the tree already holds replaces that file, so its
    // text must repeat whatever sound content the case still needs.
    std::vector<std::pair<const char*, const char*>> Files;   // path, text
    // Whole report lines in the order the checker gives them; an empty list means that nothing may
    // be found.
    QStringList Found;
};

// GoogleTest finds this function through the parameter's namespace and uses it in its messages.
// Without it a case would be printed as the raw bytes of the struct.
void PrintTo(const TPlantedBreak& planted, std::ostream* out)
{
    *out << planted.Name;
}

// Keeps the sound tree in one place, so that each case lists no more than its own break. A new
// rule of the checker may need a change to this tree before the cases hold again.
class PlantedBreakTest : public ::testing::TestWithParam<TPlantedBreak> {
protected:
    // Touches most layers with includes and links that are allowed, close to the limits of the
    // rules. Anything reported for these files would show up in nearly every case, with SoundTree
    // as the plainest sign of it.
    static void PlantSoundTree(const QTemporaryDir& root)
    {
        Plant(root, "src/foundation/text/zanConvert.h", "");
        Plant(root, "src/ui/forms/zanForm.h", "#include \"foundation/text/zanConvert.h\"\n");
        Plant(root, "src/comm/frames/zanFrame.h", "");
        // The main window keeps its own files beside its role folders.
        Plant(root, "src/mainwindow/zanMainMenus.cpp", "#include \"ui/forms/zanForm.h\"\n");
        Plant(root, "src/mainwindow/tools/unitSearchDevice.cpp", "#include \"comm/frames/zanFrame.h\"\n");
        Plant(root, "src/devices/dimmer/zanDimmerFamily.h", "");
        Plant(root, "src/devices/dimmer/protocol/zanQue.h", "#include \"comm/frames/zanFrame.h\"\n");
        Plant(root, "src/devices/panel/zanPanelFamily.h", "");
        Plant(root, "src/devices/panel/pages/unitPanel.cpp", "#include \"devices/panel/zanPanelFamily.h\"\n");
        // The app is the top layer and the one place in src/ of this tree that includes two
        // families.
        Plant(root, "src/app/families/zanFamilies.cpp",
              "#include \"devices/dimmer/zanDimmerFamily.h\"\n#include \"devices/panel/zanPanelFamily.h\"\n");
        // A family's end-to-end test runs the whole program with its own family and the shared fixtures; a test of
        // two families lives in tests/endtoend.
        Plant(root, "tests/devices/panel/endtoend/test_PanelBus.cpp",
              "#include \"app/families/zanFamilies.h\"\n#include \"devices/panel/pages/unitPanel.h\"\n"
              "#include \"tests/endtoend/EditorBusTest.h\"\n#include \"tests/devices/panel/editor/PanelSupport.h\"\n");
        // A test in tests/endtoend may use two families and also the helpers of one family's
        // end-to-end tests, which another family's tests may not.
        Plant(root, "tests/endtoend/keys/test_PanelKeysToDimmer.cpp",
              "#include \"devices/panel/pages/unitPanel.h\"\n#include \"devices/dimmer/zanDimmerFamily.h\"\n"
              "#include \"tests/devices/panel/endtoend/PanelsOverUdp.h\"\n");
        // The schema tool counts as the core, so an include from foundation is as high as it may
        // go.
        Plant(root, "tools/schema/main.cpp", "#include \"foundation/text/zanConvert.h\"\n");
        // Each library links the layers below it; a comment may name any library.
        const std::vector<std::pair<const char*, const char*>> libraries{
            {"src/foundation/CMakeLists.txt", "tavix_library(tavix_foundation DEPENDS Qt6::Core Qt6::Sql)\n"},
            {"src/ui/CMakeLists.txt", "tavix_library(tavix_ui DEPENDS tavix_foundation Qt6::Widgets)\n"},
            {"src/comm/CMakeLists.txt", "tavix_library(tavix_comm DEPENDS tavix_foundation Qt6::Network)\n"},
            {"src/mainwindow/CMakeLists.txt", "tavix_library(tavix_mainwindow DEPENDS tavix_comm tavix_ui)\n"},
            {"src/devices/dimmer/CMakeLists.txt",
             "# Never tavix_panel: the families meet in familylinks.\n"
             "tavix_library(tavix_dimmer DEPENDS tavix_mainwindow)\n"},
            {"src/devices/panel/CMakeLists.txt", "tavix_library(tavix_panel DEPENDS tavix_mainwindow)\n"},
            {"src/app/families/CMakeLists.txt",
             "tavix_library(tavix_families DEPENDS tavix_mainwindow tavix_dimmer tavix_panel)\n"},
            {"src/app/CMakeLists.txt",
             "add_executable(tavix main.cpp)\ntarget_link_libraries(tavix PRIVATE tavix_families)\n"},
        };
        // The texts show both ways of linking, the DEPENDS of tavix_library and a plain
        // target_link_libraries. The dimmer's text names tavix_panel in a comment, which must not
        // count as a link.
        for (const auto& [path, text] : libraries)
            Plant(root, path, text);
    }
};

TEST_P(PlantedBreakTest, IsFoundAlone)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The sound tree must come first: the files of the case then overwrite it.
    // FamilyDependsOnAnotherFamily, for one, replaces src/devices/panel/CMakeLists.txt, so the
    // checker sees the added tavix_dimmer and no longer the sound text.
    PlantSoundTree(root);
    for (const auto& [path, text] : GetParam().Files)
        Plant(root, path, text);
    EXPECT_EQ(FindLayerViolations(root.path()).join('\n').toStdString(), GetParam().Found.join('\n').toStdString());
}

// SoundTree plants nothing and expects nothing, which proves that what the other cases find comes
// from their own break. The files in unknown folders include a dimmer header, yet one line is
// expected: the folder is refused and the include adds nothing.
// FamilyLinksAnotherFamilyThroughAVariable names tavix_dimmer only inside a quoted set() value and
// writes the link command in capitals, which CMake accepts. CommDependsOnTheWindows gives two
// lines, with Qt6::Widgets before tavix_ui because capitals sort first.
INSTANTIATE_TEST_SUITE_P(
    IncludeLayers, PlantedBreakTest,
    ::testing::Values(
        TPlantedBreak{"SoundTree", {}, {}},
        TPlantedBreak{"StrayFolderOfASplitLayer",
                      {{"src/ui/misc/zanMisc.cpp", "#include \"ui/forms/zanForm.h\"\n"}},
                      {"src/ui/misc: not a role folder of ui"}},
        TPlantedBreak{"LooseFileOfASplitLayer",
                      {{"src/ui/zanLoose.cpp", "#include \"ui/forms/zanForm.h\"\n"}},
                      {"src/ui/zanLoose.cpp: outside the role folders of ui"}},
        TPlantedBreak{"StrayFolderOfTheMainWindow",
                      {{"src/mainwindow/misc/zanMisc.cpp", ""}},
                      {"src/mainwindow/misc: not a role folder of mainwindow"}},
        TPlantedBreak{"UnknownTopFolder",
                      {{"src/misc/zanMisc.cpp", "#include \"devices/dimmer/protocol/zanQue.h\"\n"}},
                      {"src/misc/zanMisc.cpp: a folder outside the layers"}},
        TPlantedBreak{"FileBesideTheFamilies",
                      {{"src/devices/zanLoose.cpp", ""}},
                      {"src/devices/zanLoose.cpp: a folder outside the layers"}},
        TPlantedBreak{"UnknownTestFolder",
                      {{"tests/misc/test_Misc.cpp", "#include \"devices/dimmer/protocol/zanQue.h\"\n"}},
                      {"tests/misc/test_Misc.cpp: a folder outside the layers"}},
        TPlantedBreak{"UnknownTool",
                      {{"tools/misc/main.cpp", "#include \"devices/dimmer/protocol/zanQue.h\"\n"}},
                      {"tools/misc/main.cpp: a folder outside the layers"}},
        TPlantedBreak{"PathThroughDotDot",
                      {{"src/devices/panel/pages/unitPanelKeys.cpp",
                        "#include \"devices/panel/../dimmer/protocol/zanQue.h\"\n"}},
                      {"src/devices/panel/pages/unitPanelKeys.cpp: devices/panel/../dimmer/protocol/zanQue.h: "
                       "a path through . or .."}},
        TPlantedBreak{"FamilyEndToEndTestOfAnotherFamily",
                      {{"tests/devices/panel/endtoend/test_KeyFunBus.cpp",
                        "#include \"app/families/zanFamilies.h\"\n#include \"devices/dimmer/zanDimmerFamily.h\"\n"}},
                      {"tests/devices/panel/endtoend/test_KeyFunBus.cpp: devices/dimmer/zanDimmerFamily.h: "
                       "another family"}},
        TPlantedBreak{"FamilyEndToEndTestOfAnotherFamilysTests",
                      {{"tests/devices/panel/endtoend/test_KeyFunBus.cpp",
                        "#include \"tests/devices/dimmer/endtoend/DimmersOverUdp.h\"\n"}},
                      {"tests/devices/panel/endtoend/test_KeyFunBus.cpp: "
                       "tests/devices/dimmer/endtoend/DimmersOverUdp.h: another family"}},
        TPlantedBreak{"FamilyDependsOnAnotherFamily",
                      {{"src/devices/panel/CMakeLists.txt",
                        "tavix_library(tavix_panel DEPENDS tavix_mainwindow tavix_dimmer)\n"}},
                      {"src/devices/panel/CMakeLists.txt: tavix_dimmer: another family"}},
        TPlantedBreak{"FamilyLinksAnotherFamilyThroughAVariable",
                      {{"src/devices/panel/CMakeLists.txt",
                        "tavix_library(tavix_panel DEPENDS tavix_mainwindow)\nset(keys \"tavix_dimmer\")\n"
                        "TARGET_LINK_LIBRARIES(tavix_panel PRIVATE ${keys})\n"}},
                      {"src/devices/panel/CMakeLists.txt: tavix_dimmer: another family"}},
        TPlantedBreak{"SharedLayerDependsOnAFamily",
                      {{"src/mainwindow/CMakeLists.txt",
                        "tavix_library(tavix_mainwindow DEPENDS tavix_comm tavix_ui tavix_dimmer)\n"}},
                      {"src/mainwindow/CMakeLists.txt: tavix_dimmer: a higher layer"}},
        TPlantedBreak{"CommDependsOnTheWindows",
                      {{"src/comm/CMakeLists.txt",
                        "tavix_library(tavix_comm DEPENDS tavix_foundation tavix_ui Qt6::Widgets)\n"}},
                      {"src/comm/CMakeLists.txt: Qt6::Widgets: a Qt GUI library below the windows",
                       "src/comm/CMakeLists.txt: tavix_ui: comm and ui lie side by side"}},
        TPlantedBreak{"DesignerDependsOnAFamily",
                      {{"src/touchscreen/CMakeLists.txt",
                        "tavix_library(tavix_touchscreen DEPENDS tavix_mainwindow tavix_dimmer)\n"}},
                      {"src/touchscreen/CMakeLists.txt: tavix_dimmer: the designer and the families stand apart"}}),
    [](const ::testing::TestParamInfo<TPlantedBreak>& info) { return std::string(info.param.Name); });

// The backup lies below the families: a family registers its kinds with it and includes it, never the other way.
TEST(IncludeLayers, PlantedBackupBreaksAreFound)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Allowed: a family's backup code includes the backup; the backup includes the layers below it.
    Plant(root, "src/devices/panel/zanPanelFamily.cpp", "#include \"backup/zanBackupHandlers.h\"\n");
    // Families lie above the backup, so the family's own handler code may include it. The folder's
    // name backup does not make this file part of the backup layer.
    Plant(root, "src/devices/dimmer/backup/zanDimmerBackup.cpp",
          "#include \"backup/zanBackupHandlers.h\"\n#include \"devices/dimmer/protocol/zanQue.h\"\n");
    Plant(root, "tests/devices/dimmer/backup/test_DimmerBackup.cpp",
          "#include \"tests/backup/BackupTestSupport.h\"\n#include \"backup/zanBackupCopy.h\"\n");
    // Counted as app, this test may include two families, unlike tests/backup, which is held to
    // the backup's own layer.
    Plant(root, "tests/endtoend/backup/test_Windows.cpp",
          "#include \"devices/dimmer/zanDimmerFamily.h\"\n#include \"devices/panel/zanPanelFamily.h\"\n");
    // The first two includes pass, being the backup's own layer and the main window below it. Both
    // family headers are reported as a higher layer, not as another family, since the including
    // file belongs to none; that one lies in a folder named backup and the other in links makes no
    // difference.
    Plant(root, "src/backup/zanBackupRun.cpp",
          "#include \"backup/zanBackupHandlers.h\"\n#include \"mainwindow/zanReplyDisplay.h\"\n"
          "#include \"devices/dimmer/backup/zanDimmerUpload.h\"\n#include \"devices/panel/links/zanPanelKinds.h\"\n");
    Plant(root, "tests/backup/test_Run.cpp",
          "#include \"backup/zanBackupHandlers.h\"\n#include \"devices/panel/zanPanelFamily.h\"\n");
    // Shared like the other layers below the families: nothing in it is named after a family.
    Plant(root, "src/backup/zanPanelBackup.cpp", "");
    // Reported for the dimmer through Que, so the prefix unit is read past just as zan is.
    Plant(root, "src/backup/unitQueChoice.h", "");
    // The backup and comm tell apart no kind named after a family or the designer, nor does a file's name name the
    // designer: what a family or the designer backs up it registers with a handler.
    Plant(root, "src/devices/remote/zanRemoteFamily.h", "");
    Plant(root, "src/devices/converter/zanConverterFamily.h", "");
    Plant(root, "src/backup/zanTouchScreenBackup.h", "");
    // The enumerators stand on one line, and each is judged by itself: RemoteCodes and TouchScreen
    // are reported, LampLibrary passes. The file's own name is no break.
    Plant(root, "src/backup/zanLibraryBackup.h",
          "enum class TLibraryKind { RemoteCodes, LampLibrary, TouchScreen };\n");
    Plant(root, "src/backup/zanDesignerBackup.cpp", "");
    // PanelKeys is found despite its value, and TSRooms although no comma follows it. RemoteKeys
    // stands in a comment and must not be reported, even though remote is a family of this tree.
    Plant(root, "src/backup/zanBackupKinds.h",
          "enum class TBackupKind {\n    Device,   // a device's rows\n    PanelKeys = 3, /* RemoteKeys */\n"
          "    TSRooms\n};\n");
    // An unscoped enum with an underlying type is read as well. EibNewConfirm is reported without
    // its value 0x0157, and Shared passes.
    Plant(root, "src/comm/dispatch/zanOwnCodes.h", "enum TOwnCode : quint16 { EibNewConfirm = 0x0157, Shared };\n");
    // Must pass: enumerators are checked in comm and the backup, not in ui, where Panel may be a
    // kind of control.
    Plant(root, "src/ui/controls/zanControlKinds.h", "enum class TControlKind { Panel, Edit };\n");

    EXPECT_EQ(FindLayerViolations(root.path()).join('\n').toStdString(),
              (QStringList{
                  "src/backup/unitQueChoice.h: named after the dimmer family",
                  "src/backup/zanBackupKinds.h: PanelKeys: a kind named after the panel family",
                  "src/backup/zanBackupKinds.h: TSRooms: a kind named after the touch-screen designer",
                  "src/backup/zanBackupRun.cpp: devices/dimmer/backup/zanDimmerUpload.h: a higher layer",
                  "src/backup/zanBackupRun.cpp: devices/panel/links/zanPanelKinds.h: a higher layer",
                  "src/backup/zanDesignerBackup.cpp: named after the touch-screen designer",
                  "src/backup/zanLibraryBackup.h: RemoteCodes: a kind named after the remote family",
                  "src/backup/zanLibraryBackup.h: TouchScreen: a kind named after the touch-screen designer",
                  "src/backup/zanPanelBackup.cpp: named after the panel family",
                  "src/backup/zanTouchScreenBackup.h: named after the touch-screen designer",
                  "src/comm/dispatch/zanOwnCodes.h: EibNewConfirm: a kind named after the converter family",
                  "tests/backup/test_Run.cpp: devices/panel/zanPanelFamily.h: a higher layer",
              }).join('\n').toStdString());
}

// A family's values live in its state headers (and in familylinks/ when two families share one), never in the
// shared layers' lists or extern values.
TEST(IncludeLayers, PlantedFamilyValuesInSharedLayersAreFound)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Empty headers are enough to make the dimmer and the panel families of this tree.
    Plant(root, "src/devices/dimmer/zanDimmerFamily.h", "");
    Plant(root, "src/devices/panel/zanPanelFamily.h", "");
    // The list runs over several lines joined by backslashes, with more than one entry to a line
    // and a type in angle brackets, and PanelKeys and QueReplyZoneNo must still be found.
    // QueAfterTheList stands after the list and is not extern, so it is not reported.
    Plant(root, "src/foundation/state/zanReplyState.h",
          "#define ZAN_REPLY_STATE(X)     \\\n"
          "    X(quint8, CurSubNetID) X(quint16, QueReplyChnsNo) X(TByteArray1<4>, PanelKeys) \\\n"
          "    X(quint8, QueReplyZoneNo)\n"
          "ZAN_REPLY_STATE(ZAN_DECLARE_PUBLIC_VARIANT)\n"
          "quint8 QueAfterTheList;\n");
    // PanelReplyByte is an extern variable named after a family and is reported. IsWayOpen names
    // no family, and PanelDone is a function, not a value.
    Plant(root, "src/comm/transport/zanCommState.h",
          "extern quint8 PanelReplyByte;\nextern const int PanelCount;\nextern bool IsWayOpen;\n"
          "extern void PanelDone();\n");
    // Shared by the families (and a record type, which is no value) in familylinks/, in a family's own header.
    Plant(root, "src/familylinks/zanPanelKeyEcho.h", "#define ZAN_ECHO_STATE(X) X(quint8, PanelKeyEcho)\n");
    // A family's own state header may name its values after the family, so PanelByte passes.
    Plant(root, "src/devices/panel/protocol/zanPanelState.h", "#define ZAN_PANEL_STATE(X) X(quint8, PanelByte)\n");
    // Neither name is reported: TPanelRecord is a type, and Panels is a longer word than the
    // family's name.
    Plant(root, "src/mainwindow/zanRecords.h", "struct TPanelRecord;\n#define ZAN_MAIN_STATE(X) X(quint8, Panels)\n");

    // Each line names the value and not just the header, so two values of zanReplyState.h give two
    // lines.
    EXPECT_EQ(FindLayerViolations(root.path()).join('\n').toStdString(),
              (QStringList{
                  "src/comm/transport/zanCommState.h: PanelReplyByte: a value named after the panel family",
                  "src/foundation/state/zanReplyState.h: PanelKeys: a value named after the panel family",
                  "src/foundation/state/zanReplyState.h: QueReplyZoneNo: a value named after the dimmer family",
              }).join('\n').toStdString());
}

} // namespace

} // namespace test_IncludeLayers
