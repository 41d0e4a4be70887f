/*
 * Loads YAML as JSON while noting the line of each value under its path, so that later errors can
 * point into the file. convert fills both in one recursive pass, and YamlSource::where looks the
 * lines up. Whole files are read and written here too.
 */
#include "tools/pack/source.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <random>
#include <sstream>

namespace latchkey::pack {
namespace {

Json scalarOf(const YAML::Node& node) {
  // yaml-cpp tags quoted scalars with "!", so "12" in quotes stays text while a plain 12 becomes a
  // number. What JSON cannot read, such as 007, stays text as well.
  const bool quoted = node.Tag() == "!";
  const Json parsed = Json::parse(node.Scalar(), nullptr, false);
  return !quoted && (parsed.is_number() || parsed.is_boolean()) ? parsed : Json(node.Scalar());
}

Json convert(const YAML::Node& node, const std::string& path, std::map<std::string, int>& lines) {
  lines[path] = node.Mark().line + 1;
  if (node.IsScalar()) return scalarOf(node);
  Json json = node.IsMap() ? Json::object() : node.IsSequence() ? Json::array() : Json();
  for (const auto& entry : node) {
    if (node.IsSequence()) {
      json.push_back(convert(entry, path + "/" + std::to_string(json.size()), lines));
      continue;
    }
    const std::string& key = entry.first.Scalar();
    if (json.contains(key)) throw YAML::Exception(entry.first.Mark(), key + " is given twice");
    json[key] = convert(entry.second, std::string(path).append("/").append(key), lines);
  }
  return json;
}

}  // namespace

YamlSource::YamlSource(const std::filesystem::path& file) : file_(file.string()) {
  try {
    json_ = convert(YAML::Load(readFile(file)), "", lines_);
  } catch (const YAML::Exception& error) {
    throw SourceError(file_ + ":" + std::to_string(error.mark.line + 1), error.msg);
  }
}

Where YamlSource::where(std::string path) const {
  // Ends at the latest with the empty path, which convert enters for the root before anything
  // else.
  while (!lines_.contains(path)) {
    const auto slash = path.rfind('/');
    path.erase(slash == std::string::npos ? 0 : slash);
  }
  return file_ + ":" + std::to_string(std::max(lines_.at(path), 1));
}

std::string readFile(const std::filesystem::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string(), "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The random ending keeps two writers apart, and the same directory lets the rename replace the
  // target in one step. Closing comes before the check so that a failed flush is noticed.
  const std::string draft = file.string() + "." + std::to_string(std::random_device()());
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  out.close();
  if (!out) throw SourceError(file.string(), "cannot be written");
  std::filesystem::rename(draft, file);
}

}  // namespace latchkey::pack
