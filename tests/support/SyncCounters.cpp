#include "tests/support/SyncCounters.h"

#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<qint64> syncs{0};

template <typename TCall>
TCall SystemCall(const char* name)
{
    return reinterpret_cast<TCall>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor)
{
    static const auto real = SystemCall<int (*)(int)>("fsync");
    ++syncs;
    return real(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    static const auto real = SystemCall<int (*)(int)>("fdatasync");
    ++syncs;
    return real(descriptor);
}

extern "C" int syncfs(int descriptor)
{
    static const auto real = SystemCall<int (*)(int)>("syncfs");
    ++syncs;
    return real(descriptor);
}

qint64 SyncCount()
{
    return syncs;
}
