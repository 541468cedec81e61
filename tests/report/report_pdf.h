// Reading a printed PDF back as text with pdftotext (poppler-utils), page by page.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// What a command writes to its standard output ("" when it cannot run).
inline std::string CommandOutput(const std::string &command) {
    std::string text;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
    return text;
}

// The text of every page of the PDF (pdftotext -layout; pages end with a form feed).
inline std::vector<std::string> PdfPages(const std::string &pdf) {
    std::vector<std::string> pages;
    std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    // The faces set "fi", "fl", "ff" as ligatures; pdftotext gives them back as one character.
    const std::pair<const char *, const char *> ligatures[] = {
        {"\uFB03", "ffi"}, {"\uFB04", "ffl"}, {"\uFB00", "ff"}, {"\uFB01", "fi"}, {"\uFB02", "fl"}};
    for (const auto &[ligature, letters] : ligatures)
        for (size_t at; (at = text.find(ligature)) != std::string::npos;) text.replace(at, std::string(ligature).size(), letters);
    size_t start = 0;
    for (size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
        pages.push_back(text.substr(start, ff - start));
    return pages;
}

inline bool Contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// Keeps a copy of a printed PDF for a person to look at (QDM_KEEP_PDF set).
inline void KeepPdfCopy(const std::string &pdf, const std::string &copy) {
    std::error_code ignored;
    std::filesystem::copy_file(pdf, copy, std::filesystem::copy_options::overwrite_existing, ignored);
}
