#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "shell/settings.h"

namespace latchkey::app {

// The value of an environment variable, if it is set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

std::optional<std::string> processEnvironment(const std::string& name);

struct Configuration {
  shell::Settings shell;
  std::string caFile;       // empty: the system's certificates are trusted
  bool debugLines = false;  // the game's notes to its developers, on standard error
};

// The settings that were built in (see Settings.cmake), each overridden by the environment.
Configuration readConfiguration(const std::filesystem::path& assetsFolder,
                                const Environment& environment = processEnvironment);

}  // namespace latchkey::app
