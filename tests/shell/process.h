#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <utility>

namespace latchkey::test {

// A shell command that runs beside the test, and no longer than this object lives.
class Process {
 public:
  explicit Process(const std::string& command) {
    std::string shell = "sh";
    std::string option = "-c";
    std::string line = "exec " + command;
    char* arguments[]{shell.data(), option.data(), line.data(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, arguments, environ) != 0) {
      throw std::runtime_error("cannot start " + command);
    }
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    if (id_ == 0) return;
    kill(id_, SIGTERM);
    finish();
  }

  // Waits for its end. The exit status, or -1 when a signal ended it.
  int finish() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t id_ = 0;
};

}  // namespace latchkey::test
