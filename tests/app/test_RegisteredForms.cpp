// Every window the program registers: it builds, carries its registered name, and when it is laid out from
// layout files, both files describe every control and the window passes the layout checks in both languages.

#include "foundation/zanLanguageState.h"
#include "foundation/zanUserState.h"
#include "tests/support/TestEnvironment.h"
#include "tests/app/KnownLayoutProblems.h"
#include "app/families/zanFamilies.h"
#include "ui/zanFormRegistry.h"
#include "tools/gallery/lib/zanLayoutCheck.h"

#include <QDir>
#include <QWidget>
#include <memory>

namespace {

class RegisteredForms : public TLanguageTest {
protected:
    static void SetUpTestSuite() { RegisterAllFamilies(); }
};

TEST_F(RegisteredForms, EveryWindowBuildsAndPassesTheLayoutChecks)
{
    const QStringList names = RegisteredFormNames();
    ASSERT_FALSE(names.isEmpty());
    CurUserIsAdmin = true;   // some windows open for administrators only
    for (const QString& name : names) {
        for (quint8 language : {quint8(0), quint8(1)}) {
            SCOPED_TRACE(QString("%1, language %2").arg(name).arg(language).toStdString());
            UseLanguage(language);
            ScreenScaleX = ScreenScaleY = 1.0f;
            const std::unique_ptr<QWidget> window(CreateRegisteredForm(name));
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->objectName(), name);
            if (!HasLayoutFiles(name))
                continue;
            window->show();
            for (const QString& problem :
                 WithoutKnownLayoutProblems(CheckLayoutFiles(window.get()) + CheckFormLayout(window.get())))
                ADD_FAILURE() << problem.toStdString();
        }
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty())
        << "building a window showed a message: "
        << (TestMessages().Messages + TestMessages().Errors).join(" / ").toStdString();
}

TEST_F(RegisteredForms, EveryLayoutFileBelongsToARegisteredWindow)
{
    RegisterAllFamilies();
    const QStringList names = RegisteredFormNames();
    for (const char* folder : {"Chn", "Eng"}) {
        const QDir dir(QStringLiteral(TAVIX_SOURCE_DIR) + "/data/" + folder);
        for (const QString& file : dir.entryList({"*.ini"}, QDir::Files))
            EXPECT_TRUE(names.contains(QFileInfo(file).completeBaseName()))
                << folder << "/" << file.toStdString() << " lays out no registered window";
    }
}

} // namespace
