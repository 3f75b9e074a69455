// Fuzz target of the converters' typed serial strings: any text as a hexadecimal list and as a text string, into a
// send buffer of N data bytes (byte 0 of the input picks N, 1..64). A list the check accepts must read; whatever
// reads keeps within the buffer, and its shown text reads back as the same bytes. Built in the fuzz configuration
// with fuzz_receive.

#include "devices/converter/cbus/zanConverterStrings.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int n = 1 + data[0] % 64;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    constexpr quint8 Mark = 0xEE;

    std::vector<quint8> buffer(std::size_t(n + 3) + 4, Mark);   // four guard bytes behind the buffer
    const std::span<quint8> sendBuffer(buffer.data(), std::size_t(n + 3));
    const bool accepted = HexParamListProblem(text, n) == THexListProblem::None;
    const bool read = HexListToBuf(text, sendBuffer, n);
    Require(!accepted || read);
    if (read) {
        const int count = sendBuffer[std::size_t(n + 2)];
        Require(count <= n);
        const std::span<const quint8> string(buffer.data() + 1, std::size_t(n + 2));
        std::vector<quint8> again(std::size_t(n + 3), Mark);
        Require(HexListToBuf(StoredHexText(string, n), again, n));
        Require(again[std::size_t(n + 2)] == count);
        for (int i = 2; i < count + 2; ++i)
            Require(again[std::size_t(i)] == sendBuffer[std::size_t(i)]);
    }

    CmdStrToBuf(text, sendBuffer, n + 2);
    AddEndCharacters(sendBuffer, n, EndCharactersOf(text));
    Require(sendBuffer[std::size_t(n + 2)] <= n);
    for (std::size_t i = std::size_t(n + 3); i < buffer.size(); ++i)
        Require(buffer[i] == Mark);
    return 0;
}
