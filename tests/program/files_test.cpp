// The file-replacing routine on a real file system: links are written through, names near the length
// limit still save, write-protected files, files of other users, pipes and folders are refused, each
// with its own reason, and left alone; reading takes regular files only.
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
    EXPECT_EQ(WriteFileReplacing(dir_ + "/a.qdm", {8}), SaveFileResult::LinkLoop);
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

// Saving onto a folder, a device or a pipe (for root that could be /dev/null) must not put a file in
// its place, and says that the name is not a file.
TEST_F(FileReplacingTest, FolderPipeOrDeviceUnderTheNameIsNotReplaced) {
    const std::string pipe = dir_ + "/pipe.qdm", folder = dir_ + "/folder.qdm", device = dir_ + "/device.qdm";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(symlink("/dev/null", device.c_str()), 0);
    for (const std::string &path : {pipe, folder, device}) EXPECT_EQ(WriteFileReplacing(path, {1}), SaveFileResult::NotAFile) << path;
    struct stat s {};
    ASSERT_EQ(lstat(pipe.c_str(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
    ASSERT_EQ(stat("/dev/null", &s), 0);
    EXPECT_TRUE(S_ISCHR(s.st_mode));
    EXPECT_EQ(Entries(dir_).size(), 3u);
}

// A name longer than the file system takes is refused before anything is made.
TEST_F(FileReplacingTest, NameTooLongForTheFileSystemIsSaidSo) {
    EXPECT_EQ(WriteFileReplacing(dir_ + "/" + std::string(300, 'n') + ".qdm", {1}), SaveFileResult::NameTooLong);
    EXPECT_TRUE(Entries(dir_).empty());
}

// In a sticky folder (as /tmp) another user's file cannot be renamed over even when it may be
// written; a file in a folder without write right cannot be replaced safely. Neither is touched.
TEST_F(FileReplacingTest, OthersFileInAStickyFolderAndAProtectedFolderAreToldApart) {
    if (getuid() != 0) GTEST_SKIP() << "needs root to make a file that belongs to another user";
    ASSERT_EQ(mkdir((dir_ + "/sticky").c_str(), 01777), 0);
    ASSERT_EQ(chmod((dir_ + "/sticky").c_str(), 01777), 0);
    PutFile(dir_ + "/sticky/plan.qdm", {1, 2, 3});
    ASSERT_EQ(chmod((dir_ + "/sticky/plan.qdm").c_str(), 0666), 0);
    ASSERT_EQ(mkdir((dir_ + "/closed").c_str(), 0755), 0);
    PutFile(dir_ + "/closed/mine.qdm", {4, 5});
    ASSERT_EQ(chown((dir_ + "/closed/mine.qdm").c_str(), Nobody, Nobody), 0);
    const int code = AsUnprivilegedUser(
        [](const std::string &dir) {
            if (WriteFileReplacing(dir + "/sticky/plan.qdm", {9}) != SaveFileResult::NotOwned) return 1;
            if (WriteFileReplacing(dir + "/closed/mine.qdm", {9}) != SaveFileResult::FolderReadOnly) return 2;
            return 0;
        },
        dir_);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(FileBytes(dir_ + "/sticky/plan.qdm"), (Bytes{1, 2, 3}));
    EXPECT_EQ(FileBytes(dir_ + "/closed/mine.qdm"), (Bytes{4, 5}));
    EXPECT_EQ(Entries(dir_ + "/sticky").size(), 1u);
    EXPECT_EQ(Entries(dir_ + "/closed").size(), 1u);
}

// Reading opens nothing but a regular file, and a pipe without a writer does not block.
TEST_F(FileReplacingTest, ReadingTakesOnlyRegularFiles) {
    PutFile(dir_ + "/plan.qdm", {1, 2, 3});
    ASSERT_EQ(mkfifo((dir_ + "/pipe.qdm").c_str(), 0644), 0);
    const struct { std::string path; ReadFileResult result; std::size_t size; } cases[] = {
        {dir_ + "/plan.qdm", ReadFileResult::Read, 3},     {dir_ + "/pipe.qdm", ReadFileResult::NotAFile, 0},
        {dir_, ReadFileResult::NotAFile, 0},               {"/dev/zero", ReadFileResult::NotAFile, 0},
        {dir_ + "/none.qdm", ReadFileResult::Missing, 0},
    };
    for (const auto &c : cases) {
        Bytes bytes{7};
        EXPECT_EQ(ReadRegularFile(c.path, 100, bytes), c.result) << c.path;
        EXPECT_EQ(bytes.size(), c.size) << c.path;
    }
    // One byte beyond the limit is read, so that the caller can tell a file that is too large.
    Bytes bytes;
    PutFile(dir_ + "/big.qdm", Bytes(50, 1));
    EXPECT_EQ(ReadRegularFile(dir_ + "/big.qdm", 10, bytes), ReadFileResult::Read);
    EXPECT_EQ(bytes.size(), 11u);
    EXPECT_NE(ReadFileReasonLine(ReadFileResult::NotAFile), 0);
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
                             SaveFileResult::WriteFailed, SaveFileResult::NotAFile, SaveFileResult::NameTooLong,
                             SaveFileResult::NotOwned, SaveFileResult::LinkLoop, SaveFileResult::FolderReadOnly}) {
        const int line = SaveFileReasonLine(r);
        EXPECT_GT(line, 0);
        for (int other : lines) EXPECT_NE(line, other);
        lines.push_back(line);
    }
}

} // namespace
