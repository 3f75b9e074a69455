#include "tests/support/SqliteCounters.h"

#include "foundation/state/zanPublicVariant.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlDriver>
#include <QVariant>

#include <atomic>
#include <dlfcn.h>

struct sqlite3;
struct sqlite3_stmt;

namespace {

std::atomic<qint64> prepares{0};
std::atomic<qint64> commits{0};

// The SQLite library the driver plugin loaded, or the next definition of a symbol after this executable's.
void* SqliteSymbol(const char* name)
{
    void* library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* symbol = library ? dlsym(library, name) : nullptr;
    return symbol ? symbol : dlsym(RTLD_NEXT, name);
}

using TPrepare16 = int (*)(sqlite3*, const void*, int, sqlite3_stmt**, const void**);
using TCommitHook = void* (*)(sqlite3*, int (*)(void*), void*);

int CountCommit(void*)
{
    ++commits;
    return 0;   // the commit goes ahead
}

} // namespace

// The one prepare call of the Qt SQLite driver.
extern "C" int sqlite3_prepare16_v2(sqlite3* db, const void* sql, int bytes, sqlite3_stmt** statement,
                                    const void** tail)
{
    static const auto real = reinterpret_cast<TPrepare16>(SqliteSymbol("sqlite3_prepare16_v2"));
    ++prepares;
    return real(db, sql, bytes, statement, tail);
}

qint64 SqlitePrepareCount()
{
    return prepares;
}

bool SqlitePrepareCountWorks()
{
    // The driver resolves the name through the executable when it exports it.
    return dlsym(RTLD_DEFAULT, "sqlite3_prepare16_v2") == reinterpret_cast<void*>(&sqlite3_prepare16_v2);
}

bool CountProjectCommits()
{
    commits = 0;
    if (!PublicConnection.isOpen() || !PublicConnection.driver())
        return false;
    const QVariant handle = PublicConnection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    const auto hook = reinterpret_cast<TCommitHook>(SqliteSymbol("sqlite3_commit_hook"));
    if (!db || !hook)
        return false;
    hook(db, &CountCommit, nullptr);
    return true;
}

qint64 SqliteCommitCount()
{
    return commits;
}
