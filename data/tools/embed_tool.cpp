// Build tool: turns one data file into a C++ source holding its bytes.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed_tool <symbol> <input> <output>\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "embed_tool: cannot read %s\n", argv[2]);
        return 1;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string sym = argv[1];
    std::FILE *out = std::fopen(argv[3], "w");
    if (!out) return 1;
    std::fprintf(out, "// Generated from %s; edit the source file, not this.\n#include <cstddef>\n", argv[2]);
    // One extra NUL so text data can be read as a C string; it is not counted in the size.
    std::fprintf(out, "extern const unsigned char %s[];\nconst unsigned char %s[] = {", sym.c_str(), sym.c_str());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        std::fprintf(out, "%s%u,", i % 24 == 0 ? "\n" : "", bytes[i]);
    std::fprintf(out, "0};\nextern const std::size_t %s_size;\nconst std::size_t %s_size = %zu;\n", sym.c_str(),
                 sym.c_str(), bytes.size());
    return std::fclose(out) == 0 ? 0 : 1;
}
