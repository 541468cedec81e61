// The access code of the free cross-section mode: the installation keeps only a slow, salted password
// hash of it (Argon2id, from libsodium) in a settings file of the user, so no code lives in the program
// or its sources. Lines of the older salted SHA-256 form are still verified.
#include "input/input.h"

#include "program/files.h"

#include <sodium.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *LegacyScheme = "sha256:";
// An access line is about 100 characters; the reading stops far beyond that.
constexpr std::size_t AccessFileReadLimit = 4096;

// The library must be set up once before its first use; later calls only return.
bool SodiumReady() { return sodium_init() >= 0; }

bool IsHex(const std::string &s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::string Lower(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'F') c = char(c - 'A' + 'a');
    return s;
}

// "sha256:<salt>:<digest>" split into its hex salt and lower-case hex digest; false when the line
// has another form.
bool SplitLegacyLine(const std::string &line, std::string &salt, std::string &digest) {
    const std::size_t schemeLength = std::char_traits<char>::length(LegacyScheme);
    if (line.compare(0, schemeLength, LegacyScheme) != 0) return false;
    const std::size_t colon = line.find(':', schemeLength);
    if (colon == std::string::npos) return false;
    salt = line.substr(schemeLength, colon - schemeLength);
    digest = Lower(line.substr(colon + 1));
    return IsHex(salt) && digest.size() == 2 * crypto_hash_sha256_BYTES && IsHex(digest);
}

// The digest of the salt text as written followed by the code.
bool LegacyLineMatches(const std::string &line, const std::string &answer) {
    std::string salt, stored;
    if (!SplitLegacyLine(line, salt, stored)) return false;
    const std::string computed = Sha256Hex(salt + answer);
    return sodium_memcmp(computed.data(), stored.data(), computed.size()) == 0;
}

bool IsLibraryLine(const std::string &line) {
    return line.compare(0, std::char_traits<char>::length(crypto_pwhash_STRPREFIX), crypto_pwhash_STRPREFIX) == 0 &&
           line.size() < crypto_pwhash_STRBYTES;
}

// The first line of the bytes read, without its line end and trailing blanks.
std::string FirstLine(const std::vector<unsigned char> &bytes) {
    std::string text(bytes.begin(), bytes.end());
    text = text.substr(0, text.find('\n'));
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

} // namespace

std::string Sha256Hex(const std::string &bytes) {
    if (!SodiumReady()) return {};
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    char hex[2 * crypto_hash_sha256_BYTES + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

std::string AccessCodeFilePath() {
    if (const char *file = std::getenv("QDM_ACCESS_FILE"); file && *file) return file;
    if (const char *config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/tarvolin-qdm/free-section-access";
    if (const char *home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/tarvolin-qdm/free-section-access";
    return "";
}

std::string MakeAccessLine(const std::string &code) {
    if (!SodiumReady()) return {};
    char line[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(line, code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return line;
}

bool AccessLineMatches(const std::string &line, const std::string &answer) {
    if (!SodiumReady()) return false;
    if (line.compare(0, std::char_traits<char>::length(LegacyScheme), LegacyScheme) == 0)
        return LegacyLineMatches(line, answer);
    if (!IsLibraryLine(line)) return false;
    return crypto_pwhash_str_verify(line.c_str(), answer.data(), answer.size()) == 0;
}

bool AccessLineWellFormed(const std::string &line) {
    std::string salt, digest;
    if (SplitLegacyLine(line, salt, digest)) return true;
    // The library tells a line it can read (-1 only for one it cannot) without the code.
    return SodiumReady() && IsLibraryLine(line) &&
           crypto_pwhash_str_needs_rehash(line.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

AccessFileCheck ReadAccessFile(const std::string &path, std::string &line) {
    line.clear();
    if (path.empty()) return AccessFileCheck::Missing;
    // The file opened is the file judged: no one can swap it between the check and the reading.
    std::vector<unsigned char> bytes;
    struct stat s {};
    switch (ReadRegularFile(path, AccessFileReadLimit, bytes, &s)) {
    case ReadFileResult::Read: break;
    case ReadFileResult::Missing: return AccessFileCheck::Missing;
    case ReadFileResult::Denied: return AccessFileCheck::Unreadable;
    case ReadFileResult::NotAFile: return AccessFileCheck::NotAFile;
    case ReadFileResult::ReadFailed: return AccessFileCheck::Unreadable;
    }
    if (s.st_uid != geteuid()) return AccessFileCheck::NotOwned;
    if ((s.st_mode & (S_IWGRP | S_IWOTH)) != 0) return AccessFileCheck::WritableByOthers;
    const std::string first = FirstLine(bytes);
    if (first.empty()) return AccessFileCheck::Empty;
    if (!AccessLineWellFormed(first)) return AccessFileCheck::Damaged;
    line = first;
    return AccessFileCheck::Usable;
}

bool AccessCodeMatches(const std::string &answer) {
    std::string line;
    return ReadAccessFile(AccessCodeFilePath(), line) == AccessFileCheck::Usable && AccessLineMatches(line, answer);
}
