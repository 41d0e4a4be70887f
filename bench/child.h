#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

namespace latchkey::bench {

// A shell command that is talked to through its standard input and output, and watched from
// outside.
class Child {
 public:
  explicit Child(const std::string& command);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  void say(const std::string& line);
  std::string hear();

  double processorSeconds() const;
  // A line of the kernel's account of it, such as VmHWM.
  double mebibytes(const std::string& key) const;

 private:
  using File = std::unique_ptr<FILE, int (*)(FILE*)>;

  pid_t id_ = 0;
  File input_{nullptr, std::fclose};
  File output_{nullptr, std::fclose};
};

}  // namespace latchkey::bench
