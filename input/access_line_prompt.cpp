// "qdm --make-access-line": asks for the access code on the terminal without showing it and prints
// only the line to store in the settings file, so that an installation never needs the code in a
// file, a command line or the shell's history.
#include "input/input.h"

#include <sodium.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's settings while echo is off, so that an interrupt can give them back.
int EchoFd = -1;
termios EchoSaved {};

void RestoreEcho() {
    if (EchoFd >= 0) tcsetattr(EchoFd, TCSAFLUSH, &EchoSaved);
}

void OnInterrupt(int) {
    RestoreEcho();
    _exit(130);
}

void Say(int fd, const std::string &text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// One line from `fd`, without its line end; false at the end of the input before any line end.
bool ReadLine(int fd, std::string &line) {
    line.clear();
    char c;
    for (;;) {
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return !line.empty();
        if (c == '\n') return true;
        if (c != '\r') line.push_back(c);
    }
}

// Asks on the terminal with echo off; without a terminal the code is the first line of the input.
bool ReadSecret(int tty, const char *prompt, std::string &code) {
    if (tty < 0) return ReadLine(STDIN_FILENO, code);
    // Echo goes off before the prompt shows, so that nothing typed after it can appear.
    if (tcgetattr(tty, &EchoSaved) == 0) {
        termios quiet = EchoSaved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
        EchoFd = tty;
        tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    Say(tty, prompt);
    const bool ok = ReadLine(tty, code);
    RestoreEcho();
    EchoFd = -1;
    Say(tty, "\n");
    return ok;
}

void Wipe(std::string &secret) {
    if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

int Refuse(int tty, const char *why) {
    Say(tty >= 0 ? tty : STDERR_FILENO, why);
    return 1;
}

} // namespace

int RunMakeAccessLine() {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    const int tty = open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    std::string code, again;
    int result = 0;
    if (!ReadSecret(tty, "Zugangscode: ", code) || code.empty()) {
        result = Refuse(tty, "Kein Zugangscode eingegeben.\n");
    } else if (tty >= 0 && (!ReadSecret(tty, "Zugangscode wiederholen: ", again) || again != code)) {
        result = Refuse(tty, "Die beiden Eingaben sind verschieden.\n");
    } else {
        const std::string line = MakeAccessLine(code);
        if (line.empty()) result = Refuse(tty, "Für den Hash des Zugangscodes fehlt der Speicher.\n");
        else Say(STDOUT_FILENO, line + "\n");
    }
    Wipe(code);
    Wipe(again);
    if (tty >= 0) close(tty);
    return result;
}
