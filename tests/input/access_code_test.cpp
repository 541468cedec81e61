// The access code of the free cross-section mode is compared by its salted SHA-256 hash, read from
// the installation's file; without a readable, well-formed file no answer opens the mode.
#include "input/input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

TEST(Sha256, KnownVectors) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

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
    void Write(const std::string &line) { std::ofstream(path_) << line << "\n"; }
    std::string path_;
};

// Salt "ab" and code "c": the stored hash is that of "abc", a known vector.
const char *kAbcEntry = "sha256:ab:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST_F(AccessCode, OnlyTheExactCodeMatches) {
    Write(kAbcEntry);
    EXPECT_TRUE(AccessCodeMatches("c"));
    EXPECT_FALSE(AccessCodeMatches("C"));  // letter case counts
    EXPECT_FALSE(AccessCodeMatches(""));
    EXPECT_FALSE(AccessCodeMatches("c "));
}

TEST_F(AccessCode, WithoutAWellFormedFileNothingMatches) {
    EXPECT_FALSE(AccessCodeMatches("c"));  // no file
    for (const char *bad : {"", "c", "sha1:ab:ba7816bf", "sha256:ab:ba78", "sha256:xy:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}) {
        Write(bad);
        EXPECT_FALSE(AccessCodeMatches("c")) << bad;
    }
}

TEST(AccessCodePath, EnvironmentThenConfigDirectoryThenHome) {
    unsetenv("QDM_ACCESS_FILE");
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(AccessCodeFilePath(), "/cfg/tarvolin-qdm/free-section-access");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(AccessCodeFilePath(), "/home/u/.config/tarvolin-qdm/free-section-access");
    setenv("QDM_ACCESS_FILE", "/x/y", 1);
    EXPECT_EQ(AccessCodeFilePath(), "/x/y");
    unsetenv("QDM_ACCESS_FILE");
}

} // namespace
