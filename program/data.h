// The program's built-in data as the build compiles it in: pictures, text tables, catalogue copies.
#pragma once
#include <cstddef>

// One built-in picture file (BMP, ICO or JPEG bytes), decoded at start under its number.
struct BuiltInPicture {
    int Number;
    const char *Format; // "ICO", "BMP" or "JPEG"
    const unsigned char *Bytes;
    std::size_t Size;
};
extern const BuiltInPicture BuiltInPictures[];
extern const int BuiltInPictureCount;

// The two text tables in their built-in form: Windows-1252, CR LF lines, TAB-separated
// number, German, French, Italian.
extern const unsigned char LabelTableData[];
extern const std::size_t LabelTableData_size;
extern const unsigned char MessageTableData[];
extern const std::size_t MessageTableData_size;

// The three copies of the fire class R-0 element catalogue, each a run of cross-section records.
extern const unsigned char CatalogueR0CopyA[];
extern const std::size_t CatalogueR0CopyA_size;
extern const unsigned char CatalogueR0CopyB[];
extern const std::size_t CatalogueR0CopyB_size;
extern const unsigned char CatalogueR0CopyC[];
extern const std::size_t CatalogueR0CopyC_size;
