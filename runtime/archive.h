#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace latchkey::runtime {

// A zip file held in memory. Nothing of it is ever unpacked to disk.
class Archive {
 public:
  // Null when the bytes are no zip file.
  static std::shared_ptr<Archive> open(std::string bytes);

  explicit Archive(std::string bytes) : bytes_(std::move(bytes)) {}

  // The size that the entry claims to have.
  std::optional<size_t> sizeOf(const std::string& entry) const;
  // Nothing when the entry is missing, damaged or larger than `most`.
  std::optional<std::string> read(const std::string& entry, size_t most) const;

 private:
  struct Discard {
    void operator()(zip* handle) const;
  };

  std::string bytes_;
  std::unique_ptr<zip, Discard> zip_;
};

}  // namespace latchkey::runtime
