// The access code of the free cross-section mode is compared by its Argon2id hash (or a salted
// SHA-256 line of the older form), read from the user's own settings file; without a trusted,
// readable, well-formed file no answer opens the mode.
#include "input/input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests the access check from the inside out: first the hash function, then single lines passed
// straight to AccessLineMatches, then whole files through ReadAccessFile and AccessCodeMatches.
// The file tests use a fixture that points QDM_ACCESS_FILE at a temporary path, so
// AccessCodeMatches reads what the test has just written. The last test sets the environment
// itself to check the order in which the path is chosen.
TEST(Sha256, KnownVectors) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes no longer fit one block with their padding: 56 + 1 + 8 = 65, over the 64 of a
    // block, so a second block is needed.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes fill exactly 15625 blocks of 64, so the padding takes a block of its own.
    EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// SetUp only names the file and does not create it, so a test that has not called Write sees it as
// missing. The process id in the name keeps test programs running at the same time from sharing
// one file.
class AccessCode : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "qdm-access-" + std::to_string(getpid());
        setenv("QDM_ACCESS_FILE", path_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("QDM_ACCESS_FILE");
        unlink(path_.c_str());
    }
    void Write(const std::string &line, mode_t mode = 0600) {
        // The stream is a temporary and closes at the end of this statement, so the line is in the
        // file before the mode changes.
        std::ofstream(path_) << line << "\n";
        // Set by chmod, because the umask would strip bits such as group write from a newly
        // created file.
        chmod(path_.c_str(), mode);
    }
    std::string path_;
};

// Salt "ab" and code "c": the stored hash is that of "abc", a known vector.
const char *kAbcEntry = "sha256:ab:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST_F(AccessCode, OnlyTheExactCodeMatches) {
    Write(kAbcEntry);
    EXPECT_TRUE(AccessCodeMatches("c"));
    EXPECT_FALSE(AccessCodeMatches("C"));  // letter case counts
    EXPECT_FALSE(AccessCodeMatches(""));
    // Blanks count: the answer is not trimmed before it is hashed.
    EXPECT_FALSE(AccessCodeMatches("c "));
}

TEST_F(AccessCode, WithoutAWellFormedFileNothingMatches) {
    EXPECT_FALSE(AccessCodeMatches("c"));  // no file
    for (const char *bad : {"", "c", "sha1:ab:ba7816bf", "sha256:ab:ba78", "sha256:xy:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}) {
        Write(bad);
        EXPECT_FALSE(AccessCodeMatches("c")) << bad;
    }
}

TEST(AccessLine, LibraryLineVerifiesOnlyItsOwnCode) {
    const std::string line = MakeAccessLine("Balken");
    // rfind with position 0 looks at the very start only, so this checks that the line begins with
    // the prefix.
    ASSERT_EQ(line.rfind("$argon2id$", 0), 0u) << line;
    EXPECT_EQ(line.find("Balken"), std::string::npos);
    EXPECT_TRUE(AccessLineMatches(line, "Balken"));
    // Near misses in letter case, length and repetition; a comparison of just the beginning would
    // let some of them through.
    for (const char *wrong : {"balken", "", "Balken ", "Balke", "BalkenBalken"}) EXPECT_FALSE(AccessLineMatches(line, wrong)) << wrong;
    // Each line has a salt of its own: the same code never gives the same line twice.
    const std::string again = MakeAccessLine("Balken");
    // Because of the salt, two lines for one code cannot be compared with each other. Only
    // AccessLineMatches can tell whether a line fits a code.
    EXPECT_NE(again, line);
    EXPECT_TRUE(AccessLineMatches(again, "Balken"));
}

TEST(AccessLine, DamagedOrForeignLinesMatchNothing) {
    const std::string line = MakeAccessLine("Balken");
    std::string flipped = line;
    // Changes one character near the end, in the encoded hash. An "A" becomes "B" and anything
    // else "A", so the line is certain to differ.
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    // substr(10) drops the ten characters of "$argon2id$", so that line names another Argon2
    // variant over otherwise unchanged content.
    for (const std::string &bad : {line.substr(0, line.size() - 5), flipped, std::string("$argon2i$") + line.substr(10),
                                   std::string("Balken"), std::string(), line + std::string(200, 'x')})
        EXPECT_FALSE(AccessLineMatches(bad, "Balken")) << bad;
}

TEST_F(AccessCode, LibraryLineInTheFileOpensTheMode) {
    Write(MakeAccessLine("Balken"));
    // Write ends the line with a line break, which must not become part of the stored line.
    EXPECT_TRUE(AccessCodeMatches("Balken"));
    EXPECT_FALSE(AccessCodeMatches("Brett"));
}

// Anyone who may write the file could store a line of a code they know in it.
TEST_F(AccessCode, FileThatOthersMayWriteIsRefusedEvenForTheRightCode) {
    const std::string line = MakeAccessLine("Balken");
    // Read permission for others is accepted (0644). Write permission for the group (0620) or for
    // others (0602) is each enough to refuse the file.
    const struct { mode_t mode; AccessFileCheck expected; } cases[] = {
        {0600, AccessFileCheck::Usable},           {0644, AccessFileCheck::Usable},
        {0400, AccessFileCheck::Usable},           {0620, AccessFileCheck::WritableByOthers},
        {0602, AccessFileCheck::WritableByOthers}, {0666, AccessFileCheck::WritableByOthers},
    };
    for (const auto &c : cases) {
        Write(line, c.mode);
        // A new string for each case, so the check for emptiness below speaks about this call and
        // not an earlier one.
        std::string read;
        EXPECT_EQ(ReadAccessFile(path_, read), c.expected) << std::oct << c.mode;
        EXPECT_EQ(AccessCodeMatches("Balken"), c.expected == AccessFileCheck::Usable) << std::oct << c.mode;
        EXPECT_EQ(read.empty(), c.expected != AccessFileCheck::Usable) << std::oct << c.mode;
    }
}

TEST_F(AccessCode, FileOfAnotherUserIsRefused) {
    // Only root may give a file to another user, so the test is skipped for ordinary accounts.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
    Write(MakeAccessLine("Balken"));
    ASSERT_EQ(chown(path_.c_str(), 65534, 65534), 0);
    std::string read;
    EXPECT_EQ(ReadAccessFile(path_, read), AccessFileCheck::NotOwned);
    // The code is right and the line intact; the owner alone decides here.
    EXPECT_FALSE(AccessCodeMatches("Balken"));
}

// Each kind of file that cannot serve is told apart; a pipe without a writer does not block.
TEST_F(AccessCode, MissingEmptyDamagedAndNonFilesAreToldApart) {
    std::string read;
    EXPECT_EQ(ReadAccessFile(path_, read), AccessFileCheck::Missing);
    EXPECT_EQ(ReadAccessFile("", read), AccessFileCheck::Missing);
    ASSERT_EQ(mkdir(path_.c_str(), 0700), 0);
    EXPECT_EQ(ReadAccessFile(path_, read), AccessFileCheck::NotAFile);
    // The directory has to go before a pipe can be made under the same name.
    rmdir(path_.c_str());
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    EXPECT_EQ(ReadAccessFile(path_, read), AccessFileCheck::NotAFile);
    // Without this, Write would open the pipe for writing and wait for a reader that never comes.
    unlink(path_.c_str());
    const std::string line = MakeAccessLine("Balken");
    // A line of blanks and a carriage return counts as empty, not as damaged. A known prefix with
    // too short a hash is damaged.
    const struct { std::string content; AccessFileCheck expected; } cases[] = {
        {"", AccessFileCheck::Empty},
        {"  \r", AccessFileCheck::Empty},
        {"Balken", AccessFileCheck::Damaged},
        {line.substr(0, 20), AccessFileCheck::Damaged},
        {"sha256:ab:1234", AccessFileCheck::Damaged},
        {line, AccessFileCheck::Usable},
        {kAbcEntry, AccessFileCheck::Usable},
    };
    for (const auto &c : cases) {
        Write(c.content);
        EXPECT_EQ(ReadAccessFile(path_, read), c.expected) << c.content;
        // The caller's string is filled only for a usable file, so a refused line is not handed
        // on.
        EXPECT_EQ(read.empty(), c.expected != AccessFileCheck::Usable) << c.content;
    }
}

TEST(AccessCodePath, EnvironmentThenConfigDirectoryThenHome) {
    // This variable goes before the other two, so it must be absent while they are tested.
    unsetenv("QDM_ACCESS_FILE");
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(AccessCodeFilePath(), "/cfg/tarvolin-qdm/free-section-access");
    // HOME is consulted only without XDG_CONFIG_HOME, and ".config" is then added to it.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(AccessCodeFilePath(), "/home/u/.config/tarvolin-qdm/free-section-access");
    // HOME is still set at this point, so the result shows that the variable wins, and that its
    // value is taken as the whole path.
    setenv("QDM_ACCESS_FILE", "/x/y", 1);
    EXPECT_EQ(AccessCodeFilePath(), "/x/y");
    unsetenv("QDM_ACCESS_FILE");
}

} // namespace
