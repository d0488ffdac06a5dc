// libFuzzer target: the reader survives any bytes, and read, write, read gives the same tree.
#include "store/RegistryReader.h"
#include "store/RegistryWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Feeds arbitrary bytes to the registry file parser, writes the resulting tree as text, then
// parses and writes that text again. A disagreement ends in an abort, which libFuzzer records as a
// crash together with the input.
[[noreturn]] void Mismatch(const char* what)
{
    std::fprintf(stderr, "round trip mismatch: %s\n", what);
    std::abort();
}

void RoundTrip(std::string_view bytes, const tandoro::RegSchema& schema)
{
    const tandoro::ParsedRegFile first = tandoro::ParseRegFile(bytes, schema);
    const std::string written = tandoro::FormatRegFile(first.Tree);
    const tandoro::ParsedRegFile second = tandoro::ParseRegFile(written, schema);
    if (second.Damaged)
        Mismatch("the written file reads as damaged");
    if (!(second.Tree == first.Tree))
        Mismatch("the written file reads as a different tree");
    if (tandoro::FormatRegFile(second.Tree) != written)
        Mismatch("writing the tree again gives different text");
}

}  // namespace

// The game's own reading, and one that parses every value of its key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RoundTrip(bytes, tandoro::PlayerSchema());
    static const tandoro::RegSchema everyValue{
        {"HKEY_CURRENT_USER\\Tandoro"}, [](std::string_view, std::string_view) { return true; }, {}};
    RoundTrip(bytes, everyValue);
    return 0;
}
