// Build tool: checks the readable text-table sources (UTF-8, one TAB-separated line per table line)
// and writes their built-in form: Windows-1252, CR LF lines, number, German, French, Italian.
// Usage: text_table_tool <line count> <trailing tabs> <output> <source>...
// The sources are read one after the other as one table; any fault fails the build.
#include "program/conventions.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string &where, const std::string &what) {
    std::fprintf(stderr, "text_table_tool: %s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

std::vector<std::string> SplitAt(const std::string &s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The program converts with these same routines, so a text that survives the round trip is shown
// exactly as written; anything else would silently become '?'.
std::string ToCp1252Checked(const std::string &utf8, const std::string &where) {
    std::string cp = Utf8ToCp1252(utf8);
    if (Cp1252ToUtf8(cp) != utf8) Fail(where, "text has a character outside Windows-1252 or is not UTF-8: " + utf8);
    return cp;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: text_table_tool <line count> <trailing tabs> <output> <source>...\n");
        return 2;
    }
    const long lineCount = std::strtol(argv[1], nullptr, 10);
    const long trailingTabs = std::strtol(argv[2], nullptr, 10);
    std::string out;
    long number = 0;
    for (int a = 4; a < argc; ++a) {
        std::ifstream in(argv[a], std::ios::binary);
        if (!in) Fail(argv[a], "cannot read the file");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find('\r') != std::string::npos) Fail(argv[a], "CR found; the sources use LF line ends");
        if (!text.empty() && text.back() != '\n') Fail(argv[a], "the last line has no line end");
        if (!text.empty()) text.pop_back();
        if (text.empty()) continue;
        std::vector<std::string> lines = SplitAt(text, '\n');
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string where = std::string(argv[a]) + ":" + std::to_string(i + 1);
            std::vector<std::string> fields = SplitAt(lines[i], '\t');
            if (fields.size() != 4)
                Fail(where, "expected 4 TAB-separated fields (number, German, French, Italian), found " +
                                std::to_string(fields.size()));
            ++number;
            if (fields[0] != std::to_string(number))
                Fail(where, "line number '" + fields[0] + "' where " + std::to_string(number) + " belongs");
            out += fields[0];
            for (int f = 1; f < 4; ++f) out += '\t' + ToCp1252Checked(fields[f], where);
            out.append(static_cast<std::size_t>(trailingTabs), '\t');
            out += "\r\n";
        }
    }
    if (number != lineCount)
        Fail(argv[4], "the table has " + std::to_string(number) + " lines, it must have " + std::to_string(lineCount));
    std::FILE *f = std::fopen(argv[3], "wb");
    if (!f) Fail(argv[3], "cannot write the file");
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) Fail(argv[3], "cannot write the file");
    return 0;
}
