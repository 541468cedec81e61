// Fuzz target: any byte sequence handed to the cross-section file reader as a whole ".qxs" file
// must be refused or accepted cleanly, never read past its end or crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "section/section.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    CrossSectionFile record{};
    std::string why;
    if (ParseSectionFile(data, size, record, why)) {
        // An accepted file passes its own checks again and writes back to at most its own length.
        std::vector<unsigned char> again;
        if (!CheckSectionFileValues(record, why) || !WriteCrossSectionRecord(record, again) || again.size() > size)
            __builtin_trap();
    }
    return 0;
}
