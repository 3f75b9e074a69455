// The layout checks find what a wrong layout file or a wrong control does to a window.

#include "foundation/state/zanLanguageState.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestForms.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/controls/zanGauge.h"
#include "ui/forms/zanWindowMenuBar.h"
#include "tools/gallery/lib/zanLayoutCheck.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace test_LayoutCheck {

namespace {

// Breaks the sample window or its layout files in one known way at a time and compares the problem
// texts that CheckFormLayout and CheckLayoutFiles return with what was broken. Each test gets its
// own temporary program folder filled with the sample layout files, so a test may rewrite or
// delete them freely. Language and files are settled before a form is built, and the form is shown
// before CheckFormLayout looks at it. Where a test also compares the number of problems, a false
// report fails it just as a missed one does.
class LayoutCheck : public TLanguageTest {
protected:
    void SetUp() override
    {
        TLanguageTest::SetUp();
        programDir = std::make_unique<TTempProgramDir>();
        WriteLayoutSampleFiles(programDir->Path());
        // At scale 1 the pixel numbers written in the tests can be taken as they stand.
        ScreenScaleX = ScreenScaleY = 1.0f;
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the folder goes before the base fixture. Forms
        // are locals of the test bodies, so they are already gone by then.
        programDir.reset();
        TLanguageTest::TearDown();
    }
    std::unique_ptr<TTempProgramDir> programDir;
};

// True when one single problem holds both fragments; two problems holding one each do not count.
// The match is case-sensitive, and an empty fragment is found in every text, so passing "" for b
// asks for a alone.
bool Mentions(const QStringList& problems, const QString& a, const QString& b)
{
    for (const QString& problem : problems)
        if (problem.contains(a) && problem.contains(b))
            return true;
    return false;
}

TEST_F(LayoutCheck, TheSampleWindowPassesInBothLanguages)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        UseLanguage(language);
        TfrmLayoutSample form;
        form.show();
        // Comparing with an empty list, rather than testing isEmpty(), makes a failure print the
        // problems found.
        EXPECT_EQ(CheckLayoutFiles(&form), QStringList()) << int(language);
        EXPECT_EQ(CheckFormLayout(&form), QStringList()) << int(language);
    }
}

TEST_F(LayoutCheck, FindsControlsOutsideTheirParentAndOverlaps)
{
    TfrmLayoutSample form;
    form.show();
    // Positions count from the parent's corner, so 350 is measured inside grpMain and pushes the
    // edit box past its edge. The button is moved onto gaSend, the pair declared further down.
    form.editName->move(350, 24);
    form.bitbtnSave->move(10, 260);
    const QStringList problems = CheckFormLayout(&form);
    EXPECT_TRUE(Mentions(problems, "editName", "does not lie inside grpMain")) << problems.join("\n").toStdString();
    EXPECT_TRUE(Mentions(problems, "bitbtnSave", "overlap"));
    EXPECT_EQ(problems.size(), 2) << problems.join("\n").toStdString();

    // Nothing is moved back: declaring the pair takes away the overlap report alone, so the count
    // falls from 2 to 1 and the edit box is still reported.
    form.DeclareOverlap(form.gaSend, form.bitbtnSave);
    EXPECT_EQ(CheckFormLayout(&form).size(), 1);
}

TEST_F(LayoutCheck, FindsClippedCaptionsInEitherLanguage)
{
    TfrmLayoutSample english;
    english.show();
    english.chkEnable->setText("Enable the automatic on-line check");
    english.grpMain->setTitle(QString(80, 'W'));
    // This caption is meant to fit. The count of 2 below is used up by the check box and the group
    // box, so a report on the button would fail the test.
    english.bitbtnSave->setText("&Save");
    QStringList problems = CheckFormLayout(&english);
    EXPECT_TRUE(Mentions(problems, "chkEnable", "clipped")) << problems.join("\n").toStdString();
    EXPECT_TRUE(Mentions(problems, "grpMain", "wider"));
    EXPECT_EQ(problems.size(), 2) << problems.join("\n").toStdString();

    UseLanguage(0);
    TfrmLayoutSample chinese;
    chinese.show();
    // Only the width shrinks here and only the height on the next line, so a caption cut sideways
    // and one cut from above or below are both tried.
    chinese.lblName->resize(20, chinese.lblName->height());
    chinese.bitbtnSave->resize(chinese.bitbtnSave->width(), 8);
    problems = CheckFormLayout(&chinese);
    EXPECT_TRUE(Mentions(problems, "lblName", "clipped")) << problems.join("\n").toStdString();
    EXPECT_TRUE(Mentions(problems, "bitbtnSave", "clipped"));
}

TEST_F(LayoutCheck, FindsColumnsNarrowerThanTheirCaptionsAndFittedColumnsPass)
{
    TfrmLayoutSample form;
    auto* list = new QTreeWidget(&form);
    list->setObjectName("lsvDevices");
    list->setHeaderLabels({"State", "Hidden by design", "Description of the device type"});
    list->setGeometry(8, 140, 300, 60);
    auto* grid = new QTableWidget(2, 1, &form);
    grid->setObjectName("strgrdLevels");
    grid->setHorizontalHeaderLabels({"Level"});
    grid->setVerticalHeaderLabels({"1", "Channel number twelve"});
    // Wide enough for the row caption "1" but not for "Channel number twelve", so one row report
    // is expected.
    grid->verticalHeader()->setFixedWidth(30);
    grid->setGeometry(8, 210, 300, 60);
    form.show();
    list->setColumnWidth(0, 60);
    list->setColumnHidden(1, true);
    // A tree's last column stretches by default and would fill the rest of the 300 pixel list.
    // With that off, the 60 set next really applies and cuts the long caption.
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(2, 60);
    // Only the captions of columns and rows are looked at here (the two views lie where they fit).
    const auto headerProblems = [&] {
        QStringList found;
        for (const QString& problem : CheckFormLayout(&form))
            if (problem.contains("caption \""))
                found << problem;
        return found;
    };
    QStringList problems = headerProblems();
    EXPECT_TRUE(Mentions(problems, "lsvDevices", "column caption \"Description")) << problems.join("\n").toStdString();
    EXPECT_TRUE(Mentions(problems, "strgrdLevels", "row caption \"Channel number twelve"));
    EXPECT_EQ(problems.size(), 2) << "a hidden column is out of sight, not cut: " << problems.join("\n").toStdString();

    // One share per column, by index: the hidden column is given 0 and must still be hidden
    // afterwards.
    FitListColumns(list, {0.2, 0, 0.3});
    // Row index 1 has the longer caption, so a header wide enough for it holds the "1" of row 0
    // too.
    grid->verticalHeader()->setFixedWidth(HeaderCaptionWidth(grid->verticalHeader(), 1));
    problems = headerProblems();
    EXPECT_EQ(problems, QStringList());
    EXPECT_TRUE(list->isColumnHidden(1));
    EXPECT_LE(list->columnWidth(0) + list->columnWidth(2), list->viewport()->width()) << "no sideways scrolling";

    // Rows listed later: a column grows to its widest text, taken from a column with room to spare.
    const QString longState = "Waiting for an answer";
    new QTreeWidgetItem(list, {longState, "", "Dimmer"});
    list->resize(400, list->height());
    RefitListColumns(list);
    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(longState));
    // The column that gives up room may shrink only as far as its own caption.
    EXPECT_GE(list->columnWidth(2), HeaderCaptionWidth(list->header(), 2));
    EXPECT_LE(list->columnWidth(0) + list->columnWidth(2), list->viewport()->width());

    // A list fitted while small and given its size later by the window follows without being asked.
    list->resize(60, list->height());
    KeepListColumnsFitted(list, {0.2, 0, 0.3});
    list->resize(500, list->height());
    EXPECT_EQ(headerProblems(), QStringList());
    // Within the 500 pixel list the two visible columns must fill at least 500 * 9 / 10 = 450, so
    // columns left at their narrow widths fail.
    EXPECT_GE(list->columnWidth(0) + list->columnWidth(2), list->width() * 9 / 10) << "the columns end near where the list does";
}

TEST_F(LayoutCheck, FindsAMenuBarThatCannotShowItsMenusInEitherLanguage)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        UseLanguage(language);
        TfrmLayoutSample form;
        auto* bar = new QMenuBar(&form);
        bar->setObjectName("mnuMain");
        const QStringList titles = language == 0 ? QStringList({"文件(&F)", "编辑(&E)", "传送(&T)", "备份(&B)"})
                                                 : QStringList({"&File", "&Edit", "&Transfer", "&Backup"});
        for (const QString& title : titles)
            bar->addMenu(title)->addAction("x");
        form.show();
        // What the check says of the bar, and of the menus it cannot show whole.
        const auto barProblems = [&] {
            QStringList found;
            for (const QString& problem : CheckFormLayout(&form))
                if (problem.contains("mnuMain (menu bar):"))
                    found << problem;
            return found;
        };
        const auto cutMenus = [&] {
            QStringList found;
            for (const QString& problem : barProblems())
                if (problem.contains("does not lie inside the bar"))
                    found << problem;
            return found;
        };
        // remove() changes the string it is called on, hence the copy. "&File" becomes "File" and
        // "文件(&F)" becomes "文件(F)", the form in which a problem is expected to name the menu.
        const QString first = QString(titles.first()).remove('&');
        const QString last = QString(titles.last()).remove('&');
        const int needed = bar->sizeHint().height();

        // A bar no one placed: a strip under the title that shows no menu whole.
        bar->setGeometry(0, 0, 100, 3);
        // One report per menu is expected, four in all, not one for the whole bar.
        EXPECT_EQ(cutMenus().size(), titles.size()) << barProblems().join("\n").toStdString();
        EXPECT_TRUE(Mentions(barProblems(), "mnuMain", "does not span the top of the window"));
        // As wide as the window but lower than its menus.
        bar->setGeometry(0, 0, form.width(), needed - 4);
        EXPECT_EQ(cutMenus().size(), titles.size()) << barProblems().join("\n").toStdString();
        // High enough but too narrow for the last menu, or placed below the window's top.
        bar->setGeometry(0, 0, bar->actionGeometry(bar->actions().last()).left() + 2, needed);
        EXPECT_TRUE(Mentions(cutMenus(), last, "")) << barProblems().join("\n").toStdString();
        EXPECT_FALSE(Mentions(cutMenus(), first, "")) << "the first menu still fits";
        bar->setGeometry(0, 20, form.width(), needed);
        EXPECT_EQ(cutMenus(), QStringList());
        EXPECT_TRUE(Mentions(barProblems(), "mnuMain", "does not span the top of the window"));
        // Along the top, across the window, as high as its menus: usable.
        bar->setGeometry(0, 0, form.width(), needed);
        EXPECT_EQ(barProblems(), QStringList());
        // The geometry stays the good one just accepted, so being hidden is the only thing left to
        // report.
        bar->hide();
        EXPECT_TRUE(Mentions(barProblems(), "mnuMain", "is not shown"));
    }
}

TEST_F(LayoutCheck, AWindowMenuBarShowsItsMenusAndTheControlsMustLeaveItRoom)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        UseLanguage(language);
        TfrmLayoutSample form;
        auto* bar = new TWindowMenuBar(&form, "mnuMain");
        for (const char* title : {"&File", "&Edit", "&Transfer", "&Backup"})
            bar->addMenu(title)->addAction("x");
        form.show();
        // The test never places this bar itself: its place across the top must come from the bar
        // once the form is shown.
        EXPECT_EQ(bar->geometry(), QRect(0, 0, form.width(), bar->sizeHint().height()));
        // The sample's group box starts 8 pixels below the window's top: under the bar.
        QStringList problems = CheckFormLayout(&form);
        EXPECT_TRUE(Mentions(problems, "mnuMain", "overlap")) << problems.join("\n").toStdString();
        // The overlap is reported as one between controls; a text with this prefix would be a
        // fault of the bar itself, and none is expected.
        EXPECT_FALSE(Mentions(problems, "mnuMain (menu bar):", "")) << problems.join("\n").toStdString();

        // The window wider: the bar follows it.
        form.resize(form.width() + 100, form.height());
        EXPECT_EQ(bar->width(), form.width());
    }
}

TEST_F(LayoutCheck, FindsMissingFilesEntriesAndCaptions)
{
    // Replaces the sample's Chinese file before the form is built. Each section carries its own
    // fault: a height that is no number, a group box without a Caption line, a label with a bad
    // Left. The edit box has no section at all.
    WriteTextFile(programDir->Path() + "/Chn/frmLayoutSample.ini",
                  "[frmLayoutSample]\nWidth=400\nHeight=abc\n"
                  "[grpMain]\nLeft=8\nTop=8\nWidth=384\nHeight=120\n"
                  "[lblName]\nLeft=x\nTop=26\nWidth=80\nHeight=22\nCaption=\n");
    QFile::remove(programDir->Path() + "/Eng/frmLayoutSample.ini");
    TfrmLayoutSample form;
    const QStringList problems = CheckLayoutFiles(&form);
    // contains() on a string list compares whole entries, so these four texts must match exactly,
    // unlike the fragments given to Mentions.
    EXPECT_TRUE(problems.contains("Eng/frmLayoutSample.ini: missing")) << problems.join("\n").toStdString();
    EXPECT_TRUE(problems.contains("Chn/frmLayoutSample.ini: [frmLayoutSample] Height is not a number"));
    EXPECT_TRUE(problems.contains("Chn/frmLayoutSample.ini: [grpMain] has no Caption"));
    EXPECT_TRUE(problems.contains("Chn/frmLayoutSample.ini: [lblName] Left is not a number"));
    EXPECT_TRUE(Mentions(problems, "no entry for", "editName"));
    EXPECT_FALSE(Mentions(problems, "no entry for", "gaSend")); // gauges are placed by the window
    EXPECT_FALSE(Mentions(problems, "lblName", "Caption")); // an empty caption is a caption
}

} // namespace

} // namespace test_LayoutCheck
