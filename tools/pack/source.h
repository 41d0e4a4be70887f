#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace latchkey::pack {

using Json = nlohmann::json;

// "file:line"
using Where = std::string;

class SourceError : public std::runtime_error {
 public:
  SourceError(const Where& where, const std::string& cause) : runtime_error(where + ": " + cause) {}
};

// A YAML file as JSON, with the line on which each value stands.
class YamlSource {
 public:
  explicit YamlSource(const std::filesystem::path& file);

  const Json& json() const { return json_; }
  // `path` is like "/views/zoom6/holds/0". A value that is missing gets its nearest parent's line.
  Where where(std::string path) const;

 private:
  std::string file_;
  Json json_;
  std::map<std::string, int> lines_;
};

std::string readFile(const std::filesystem::path& file);
// Never leaves half a file, even when two packers write the same one.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace latchkey::pack
