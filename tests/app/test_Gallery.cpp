// The gallery renders a registered window in both languages.

#include "tests/support/TestEnvironment.h"
#include "tests/app/KnownLayoutProblems.h"
#include "tests/support/TestForms.h"
#include "app/families/zanFamilies.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/gallery/lib/zanGallery.h"

#include <QImage>

namespace test_Gallery {

namespace {

// Runs RenderGallery on a small sample window and on the dimmer editor, with the pictures going to
// a temporary folder that is deleted when the test ends. The returned file list and problem list
// are compared with what is expected, then the pictures are loaded again to check their sizes.
// Both tests end by checking that no form stays open.
class Gallery : public TLanguageTest {
protected:
    void TearDown() override
    {
        UnregisterFormFactory("frmLayoutSample");
        TLanguageTest::TearDown();
    }
};

TEST_F(Gallery, RendersEachWindowInBothLanguages)
{
    TTempProgramDir programDir;
    WriteLayoutSampleFiles(programDir.Path());
    RegisterFormFactory("frmLayoutSample", [](QWidget* owner) -> QWidget* { return new TfrmLayoutSample(owner); });
    QTemporaryDir out;

    // Two names in two languages make four attempts: the sample gives two pictures, and the
    // unregistered name gives the same problem once per language, which is why that line is
    // expected twice.
    const TGalleryResult result = RenderGallery({"frmLayoutSample", "frmUnregistered"}, out.path());
    EXPECT_EQ(result.Files, QStringList({out.filePath("frmLayoutSample-Chn.png"), out.filePath("frmLayoutSample-Eng.png")}));
    EXPECT_EQ(result.Problems, QStringList({"frmUnregistered: not available", "frmUnregistered: not available"}));
    const QImage chinese(out.filePath("frmLayoutSample-Chn.png"));
    const QImage english(out.filePath("frmLayoutSample-Eng.png"));
    EXPECT_EQ(chinese.size(), QSize(400, 300));
    EXPECT_EQ(english.size(), QSize(400, 300));
    EXPECT_NE(chinese, english);
    EXPECT_TRUE(OpenForms().isEmpty());
}

TEST_F(Gallery, RendersTheDimmerEditorLaidOutCleanlyInBothLanguages)
{
    RegisterAllFamilies();
    QTemporaryDir out;
    const TGalleryResult result = RenderGallery({"frmQueControl"}, out.path());
    EXPECT_EQ(WithoutKnownLayoutProblems(result.Problems), QStringList());
    // Every page, also those that only some modules show.
    for (const char* language : {"Chn", "Eng"}) {
        EXPECT_TRUE(result.Files.contains(out.filePath(QStringLiteral("frmQueControl-%1.png").arg(language))));
        for (const char* page : {"tabsheetZone", "tabsheetChns", "tabsheetQue", "tabsheetSeries", "tabFire", "tabGroup",
                                 "tabNetBus", "tabNewDALI", "TabSheet2"})
            EXPECT_TRUE(result.Files.contains(out.filePath(QStringLiteral("frmQueControl-%1-%2.png").arg(language, page))))
                << page;
    }
    // The pictures of single pages must have the full window size too. A file that cannot be
    // loaded gives a null image of size 0 by 0 and fails here as well.
    for (const QString& file : result.Files)
        EXPECT_EQ(QImage(file).size(), QSize(980, 640)) << file.toStdString();
    EXPECT_TRUE(OpenForms().isEmpty());
}

} // namespace

} // namespace test_Gallery
