// Every shared value of the program, wherever it lives (a foundation topic, a family's state header, backup's),
// is declared in a state list, and every list is checked by a test beside its owner (EXPECT_STATE_LIST_RESETS):
// a list nobody checks could be left out of the program-wide reset unnoticed, and a value outside a list is
// never reset.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>
#include <functional>

namespace test_StateReset {

namespace {

// Each file of the source tree's folder `top` whose name matches `pattern`, with its path below `top` and its text.
void ForEachFile(const QString& top, const QString& pattern,
                 const std::function<void(const QString& path, const QString& text)>& visit)
{
    const QString root = QStringLiteral(TAVIX_SOURCE_DIR "/") + top;
    QDirIterator it(root, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        visit(path.mid(root.size() + 1), QString::fromUtf8(file.readAll()));
    }
}

// The names of the state lists that the tests check.
QSet<QString> CheckedLists()
{
    static const QRegularExpression check(QStringLiteral(R"(EXPECT_STATE_LIST_RESETS\((ZAN_\w+)\))"));
    QSet<QString> lists;
    ForEachFile(QStringLiteral("tests"), QStringLiteral("*.cpp"), [&](const QString&, const QString& text) {
        for (auto match = check.globalMatch(text); match.hasNext();)
            lists.insert(match.next().captured(1));
    });
    return lists;
}

TEST(StateReset, EveryStateListOfTheSourcesIsChecked)
{
    // A new family's list is reset only if its state file registers the reset: the family's tests check it.
    const QSet<QString> checked = CheckedLists();
    static const QRegularExpression listDefinition(QStringLiteral(R"(#define\s+(ZAN_\w+)\(X\))"));
    QStringList unchecked;
    int found = 0;
    ForEachFile(QStringLiteral("src"), QStringLiteral("*.h"), [&](const QString& path, const QString& text) {
        for (auto match = listDefinition.globalMatch(text); match.hasNext();) {
            const QString list = match.next().captured(1);
            if (!list.endsWith(QLatin1String("_STATE")) && !list.endsWith(QLatin1String("_IDENTITY")))
                continue;
            ++found;
            if (!checked.contains(list))
                unchecked << list + QStringLiteral(" (") + path + QStringLiteral(")");
        }
    });
    EXPECT_GT(found, 20);
    EXPECT_TRUE(unchecked.isEmpty()) << unchecked.join(QStringLiteral(", ")).toStdString();
}

TEST(StateReset, NoSharedValueIsDeclaredOutsideAStateList)
{
    // The two headers whose values have a life of their own: the database connection (CloseDatabase closes it)
    // and the communication way, whose start is UDP and which ResetCommState() puts back.
    const QSet<QString> ownLifetime = {QStringLiteral("foundation/database/zanPublicConnection.h"),
                                       QStringLiteral("comm/transport/zanCommState.h")};
    static const QRegularExpression value(QStringLiteral(R"(^\s*extern\s+(?!\s|const\b|constexpr\b|"C")[^(;]*;)"),
                                          QRegularExpression::MultilineOption);
    QStringList outside;
    ForEachFile(QStringLiteral("src"), QStringLiteral("*.h"), [&](const QString& path, const QString& text) {
        if (ownLifetime.contains(path))
            return;
        for (auto match = value.globalMatch(text); match.hasNext();)
            outside << path + QStringLiteral(": ") + match.next().captured(0).trimmed();
    });
    EXPECT_TRUE(outside.isEmpty()) << outside.join(QStringLiteral("\n")).toStdString();
}

} // namespace

} // namespace test_StateReset
