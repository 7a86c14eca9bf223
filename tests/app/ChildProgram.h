#pragma once
// A program started in the background, for the tests that must act while it runs (send it a signal once it has
// printed a line) or give it an environment of their own. RunProgram covers the rest.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace apptest {

class ChildProgram {
public:
    // With an environment, the program sees only it ("NAME=value" entries); without, the test's own.
    ChildProgram(const std::string& program, const std::vector<std::string>& args,
                 std::optional<std::vector<std::string>> environment = std::nullopt) {
        int outPipe[2];
        int errPipe[2];
        if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        if (environment) {
            for (const auto& entry : *environment) envp.push_back(const_cast<char*>(entry.c_str()));
            envp.push_back(nullptr);
        }
        _pid = ::fork();
        if (_pid < 0) throw std::runtime_error("fork failed");
        if (_pid == 0) {
            ::dup2(outPipe[1], STDOUT_FILENO);
            ::dup2(errPipe[1], STDERR_FILENO);
            for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) ::close(fd);
            if (environment) {
                ::execve(program.c_str(), argv.data(), envp.data());
            } else {
                ::execv(program.c_str(), argv.data());
            }
            ::_exit(127);
        }
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        _fds[0] = outPipe[0];
        _fds[1] = errPipe[0];
    }
    ~ChildProgram() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        for (int fd : _fds)
            if (fd >= 0) ::close(fd);
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Reads until the output holds the text; false when the program ended or the time passed first.
    bool WaitForOutput(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (out.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end || !ReadSome(100)) return false;
        }
        return true;
    }

    void Signal(int signal) { ::kill(_pid, signal); }

    // Reads the rest and waits for the end; the exit code, or -1 when a signal ended it.
    int Wait() {
        while (ReadSome(-1)) {
        }
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string out;
    std::string err;

private:
    // False once both streams have closed.
    bool ReadSome(int timeoutMs) {
        pollfd fds[2] = {{_fds[0], POLLIN, 0}, {_fds[1], POLLIN, 0}};
        if (_fds[0] < 0 && _fds[1] < 0) return false;
        if (::poll(fds, 2, timeoutMs) < 0) return false;
        std::string* sinks[2] = {&out, &err};
        char buffer[4096];
        for (int i = 0; i < 2; ++i) {
            if (_fds[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(_fds[i], buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                ::close(_fds[i]);
                _fds[i] = -1;
            }
        }
        return _fds[0] >= 0 || _fds[1] >= 0;
    }

    pid_t _pid = -1;
    int _fds[2] = {-1, -1};
};

}  // namespace apptest
