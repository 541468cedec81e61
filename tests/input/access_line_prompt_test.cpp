// The "--make-access-line" helper on a real pseudo-terminal and on a pipe: the code typed never shows,
// the code must be typed the same twice, and the only output line is one that verifies the code.
#include "input/input.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads from `fd` until `wanted` has appeared in `seen` or the other side has closed.
bool ReadUntil(int fd, std::string &seen, const std::string &wanted) {
    while (wanted.empty() || seen.find(wanted) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20000) <= 0) return false;
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return wanted.empty();  // EIO on a pseudo-terminal: the helper has ended
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

struct Session {
    std::string output;  // everything the terminal showed
    int exitCode = -1;
    bool terminal = true;  // false: the system gave no pseudo-terminal
};

// Runs the helper on a new pseudo-terminal and types the two answers after their prompts.
Session TypeOnTerminal(const std::string &first, const std::string &second) {
    Session s;
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) _exit(RunMakeAccessLine());
    if (child < 0) {
        s.terminal = false;
        return s;
    }
    if (ReadUntil(master, s.output, "Zugangscode: ")) {
        (void)!write(master, (first + "\n").data(), first.size() + 1);
        if (ReadUntil(master, s.output, "wiederholen: ")) (void)!write(master, (second + "\n").data(), second.size() + 1);
    }
    ReadUntil(master, s.output, "");
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    s.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return s;
}

// The line of the output that starts with the hash's prefix, without the terminal's CR.
std::string HashLine(const std::string &output) {
    const std::size_t at = output.find("$argon2id$");
    if (at == std::string::npos) return {};
    std::string line = output.substr(at, output.find('\n', at) - at);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

TEST(MakeAccessLine, TerminalNeverShowsTheCodeAndGetsALineThatVerifiesIt) {
    const Session s = TypeOnTerminal("Balken", "Balken");
    if (!s.terminal) GTEST_SKIP() << "no pseudo-terminal available here";
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(s.output.find("Balken"), std::string::npos) << s.output;
    const std::string line = HashLine(s.output);
    EXPECT_TRUE(AccessLineMatches(line, "Balken")) << s.output;
    EXPECT_FALSE(AccessLineMatches(line, "Brett"));
}

TEST(MakeAccessLine, TwoDifferentAnswersGiveNoLine) {
    const Session s = TypeOnTerminal("Balken", "Brett");
    if (!s.terminal) GTEST_SKIP() << "no pseudo-terminal available here";
    EXPECT_EQ(s.exitCode, 1);
    EXPECT_EQ(HashLine(s.output), "");
    EXPECT_EQ(s.output.find("Balken"), std::string::npos);
    EXPECT_EQ(s.output.find("Brett"), std::string::npos);
}

// Without a terminal (a script) the code is the first line of the input, and standard output holds
// the hash line and nothing else.
TEST(MakeAccessLine, WithoutATerminalPrintsOnlyTheHashLine) {
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
        setsid();  // no controlling terminal
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[1]);
        close(out[0]);
        _exit(RunMakeAccessLine());
    }
    close(in[0]);
    close(out[1]);
    (void)!write(in[1], "Balken\n", 7);
    close(in[1]);
    std::string output;
    ReadUntil(out[0], output, "");
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.back(), '\n');
    const std::string line = output.substr(0, output.size() - 1);
    EXPECT_EQ(line.find('\n'), std::string::npos) << output;
    EXPECT_TRUE(AccessLineMatches(line, "Balken"));
}

} // namespace
