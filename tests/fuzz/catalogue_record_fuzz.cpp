// Fuzz target: the cross-section record reader on arbitrary bytes. It must never read past the
// bytes it is given, and whatever it accepts must write back to exactly the bytes it consumed.
#include "section/section.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    CrossSectionFile record;
    size_t consumed = 0;
    if (!ParseCrossSectionRecord(data, size, record, consumed)) return 0;
    if (consumed > size || consumed != CrossSectionRecordSize(record)) std::abort();
    std::vector<unsigned char> bytes;
    if (!WriteCrossSectionRecord(record, bytes)) std::abort();
    if (bytes.size() != consumed || std::memcmp(bytes.data(), data, consumed) != 0) std::abort();
    return 0;
}
