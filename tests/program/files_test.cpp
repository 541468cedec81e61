// The file-replacing routine on a real file system: links are written through, names near the length
// limit still save, write-protected files, files of other users and pipes are refused and left alone.
#include "program/files.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes FileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void PutFile(const std::string &path, const Bytes &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Entries(const std::string &dir) {
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

bool IsLink(const std::string &path) {
    struct stat s {};
    return lstat(path.c_str(), &s) == 0 && S_ISLNK(s.st_mode);
}

// The unprivileged account the tests drop to when they run as root.
constexpr uid_t Nobody = 65534;

// Runs `step` as a user who is not root: in a child that gives up root when the test runs as
// root, directly otherwise. The step's result is its exit code.
int AsUnprivilegedUser(int (*step)(const std::string &), const std::string &dir) {
    if (getuid() != 0) return step(dir);
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(100);
        _exit(step(dir));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

class FileReplacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ::testing::TempDir() + "qdm-files-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_EQ(mkdir(dir_.c_str(), 0755), 0);
    }
    void TearDown() override {
        chmod(dir_.c_str(), 0755);
        const std::string cmd = "chmod -R u+w '" + dir_ + "' && rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cleanup";
    }
    std::string dir_;
};

TEST_F(FileReplacingTest, LinksAreWrittenThroughAndStayLinks) {
    ASSERT_EQ(mkdir((dir_ + "/real").c_str(), 0755), 0);
    PutFile(dir_ + "/real/plan.qdm", {1, 2, 3});
    // A relative link, and a link to that link from another folder.
    ASSERT_EQ(symlink("real/plan.qdm", (dir_ + "/plan.qdm").c_str()), 0);
    ASSERT_EQ(mkdir((dir_ + "/other").c_str(), 0755), 0);
    ASSERT_EQ(symlink((dir_ + "/plan.qdm").c_str(), (dir_ + "/other/chain.qdm").c_str()), 0);

    ASSERT_EQ(WriteFileReplacing(dir_ + "/plan.qdm", {4, 5}), SaveFileResult::Saved);
    EXPECT_TRUE(IsLink(dir_ + "/plan.qdm"));
    EXPECT_EQ(FileBytes(dir_ + "/real/plan.qdm"), (Bytes{4, 5}));

    ASSERT_EQ(WriteFileReplacing(dir_ + "/other/chain.qdm", {6}), SaveFileResult::Saved);
    EXPECT_TRUE(IsLink(dir_ + "/other/chain.qdm"));
    EXPECT_TRUE(IsLink(dir_ + "/plan.qdm"));
    EXPECT_EQ(FileBytes(dir_ + "/real/plan.qdm"), (Bytes{6}));
    // No temporary file is left beside a link or beside the real file.
    EXPECT_EQ(Entries(dir_ + "/real"), std::vector<std::string>{"plan.qdm"});
    EXPECT_EQ(Entries(dir_ + "/other"), std::vector<std::string>{"chain.qdm"});
    EXPECT_EQ(Entries(dir_).size(), 3u);
}

TEST_F(FileReplacingTest, LinkToAMissingFileCreatesItAndALoopIsRefused) {
    ASSERT_EQ(symlink("new.qdm", (dir_ + "/plan.qdm").c_str()), 0);
    ASSERT_EQ(WriteFileReplacing(dir_ + "/plan.qdm", {7}), SaveFileResult::Saved);
    EXPECT_TRUE(IsLink(dir_ + "/plan.qdm"));
    EXPECT_EQ(FileBytes(dir_ + "/new.qdm"), (Bytes{7}));

    ASSERT_EQ(symlink("b.qdm", (dir_ + "/a.qdm").c_str()), 0);
    ASSERT_EQ(symlink("a.qdm", (dir_ + "/b.qdm").c_str()), 0);
    EXPECT_EQ(WriteFileReplacing(dir_ + "/a.qdm", {8}), SaveFileResult::CannotCreate);
    EXPECT_TRUE(IsLink(dir_ + "/a.qdm"));
    EXPECT_TRUE(IsLink(dir_ + "/b.qdm"));
    EXPECT_EQ(Entries(dir_).size(), 4u);
}

TEST_F(FileReplacingTest, NamesUpToTheLengthLimitAreSavedAndReplaced) {
    for (std::size_t length : {250u, 255u}) {
        const std::string path = dir_ + "/" + std::string(length - 4, 'n') + ".qdm";
        ASSERT_EQ(WriteFileReplacing(path, {1}), SaveFileResult::Saved) << length;
        ASSERT_EQ(WriteFileReplacing(path, {2, 2}), SaveFileResult::Saved) << length;
        EXPECT_EQ(FileBytes(path), (Bytes{2, 2})) << length;
    }
    EXPECT_EQ(Entries(dir_).size(), 2u);
}

TEST_F(FileReplacingTest, WriteProtectedFileIsLeftAloneEvenWhenItsFolderIsWritable) {
    const std::string path = dir_ + "/plan.qdm";
    PutFile(path, {1, 2, 3});
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(WriteFileReplacing(path, {9}), SaveFileResult::ReadOnly);
    // Through a link the file it names is protected just the same.
    ASSERT_EQ(symlink("plan.qdm", (dir_ + "/link.qdm").c_str()), 0);
    EXPECT_EQ(WriteFileReplacing(dir_ + "/link.qdm", {9}), SaveFileResult::ReadOnly);
    EXPECT_EQ(FileBytes(path), (Bytes{1, 2, 3}));
    struct stat s {};
    ASSERT_EQ(stat(path.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0444u);
    EXPECT_EQ(Entries(dir_).size(), 2u);
}

// The rename needs only the folder's permission; whether the user may write the file itself is what
// counts, and only a user who is not root can be refused that.
TEST_F(FileReplacingTest, AnotherUsersFileAndAFolderWithoutWriteRightAreRefused) {
    if (getuid() != 0) GTEST_SKIP() << "needs root to make a file that belongs to another user";
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
    const std::string path = dir_ + "/plan.qdm";
    PutFile(path, {1, 2, 3});
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(mkdir((dir_ + "/closed").c_str(), 0755), 0);
    const int code = AsUnprivilegedUser(
        [](const std::string &dir) {
            if (WriteFileReplacing(dir + "/plan.qdm", {9}) != SaveFileResult::ReadOnly) return 1;
            if (WriteFileReplacing(dir + "/closed/new.qdm", {9}) != SaveFileResult::CannotCreate) return 2;
            return 0;
        },
        dir_);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(FileBytes(path), (Bytes{1, 2, 3}));
    EXPECT_EQ(Entries(dir_).size(), 2u);
    EXPECT_TRUE(Entries(dir_ + "/closed").empty());
}

// Saving onto a device or a pipe (for root that could be /dev/null) must not put a file in its place.
TEST_F(FileReplacingTest, PipeUnderTheNameIsNotReplaced) {
    const std::string path = dir_ + "/plan.qdm";
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(WriteFileReplacing(path, {1}), SaveFileResult::WriteFailed);
    struct stat s {};
    ASSERT_EQ(lstat(path.c_str(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
    EXPECT_EQ(Entries(dir_).size(), 1u);
}

TEST_F(FileReplacingTest, ReplacementKeepsThePermissionsOfTheOldFile) {
    const std::string path = dir_ + "/plan.qdm";
    PutFile(path, {1});
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(WriteFileReplacing(path, {2}), SaveFileResult::Saved);
    struct stat s {};
    ASSERT_EQ(stat(path.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0640u);
}

TEST(SaveFileReasons, EveryFailureHasItsOwnReasonLine) {
    EXPECT_EQ(SaveFileReasonLine(SaveFileResult::Saved), 0);
    std::vector<int> lines;
    for (SaveFileResult r : {SaveFileResult::ReadOnly, SaveFileResult::CannotCreate, SaveFileResult::NoSpace,
                             SaveFileResult::WriteFailed}) {
        const int line = SaveFileReasonLine(r);
        EXPECT_GT(line, 0);
        for (int other : lines) EXPECT_NE(line, other);
        lines.push_back(line);
    }
}

} // namespace
