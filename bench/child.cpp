/*
 * Starts a command with pipes on its standard input and output, then exchanges single lines with
 * it and reads its processor time and memory from the kernel. The measurements depend on `id_`
 * being the process of the command itself. Destruction ends the command.
 */
#include "bench/child.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace latchkey::bench {

Child::Child(const std::string& command) {
  std::array<int, 2> in{};
  std::array<int, 2> out{};
  if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe");
  }
  // `exec` replaces the shell, so that signals and measurements reach the command and not a shell
  // around it.
  const std::string line = "exec " + command + " 2>/dev/null";
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + command);
  if (id_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    execlp("sh", "sh", "-c", line.c_str(), nullptr);
    _exit(1);
  }
  // While this process held the writing end of `out`, hear() could never meet the end of the
  // output.
  close(in[0]);
  close(out[1]);
  input_.reset(fdopen(in[1], "w"));
  output_.reset(fdopen(out[0], "r"));
}

Child::~Child() {
  kill(id_, SIGTERM);
  // The wait also reaps the process, so none is left as a zombie.
  waitpid(id_, nullptr, 0);
}

void Child::say(const std::string& line) {
  if (std::fputs((line + "\n").c_str(), input_.get()) < 0 || std::fflush(input_.get()) != 0) {
    throw std::runtime_error("cannot say " + line);
  }
}

// Blocks until a line or the end of the output; an empty result can mean either.
std::string Child::hear() {
  std::string line;
  for (int c = std::fgetc(output_.get()); c != '\n' && c != EOF; c = std::fgetc(output_.get())) {
    line += static_cast<char>(c);
  }
  return line;
}

double Child::processorSeconds() const {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("the program has ended");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double Child::mebibytes(const std::string& key) const {
  std::ifstream status("/proc/" + std::to_string(id_) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in kB: `VmHWM: 204800 kB` gives 200.
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  throw std::runtime_error("the program has ended");
}

}  // namespace latchkey::bench
