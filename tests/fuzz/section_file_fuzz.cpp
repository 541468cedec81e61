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
        // An accepted file passes its own checks again and writes back to at most its own length; a file
        // that ends right after the dimension-line marker 39 lacks the unused last integer, which the
        // writer puts back.
        std::vector<unsigned char> again;
        const bool endsAtMarker = record.Marker == 9 && record.DimensionLayer1 == 39;
        const size_t longest = size + (endsAtMarker ? 4 : 0);
        if (!CheckSectionFileValues(record, why) || !WriteCrossSectionRecord(record, again) || again.size() > longest)
            __builtin_trap();
    }
    return 0;
}
