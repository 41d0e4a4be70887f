#pragma once

#include <string>
#include <utility>
#include <vector>

namespace latchkey::pack {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // names and contents

// Only JSON is compressed: pictures already are, and sounds must be quick to read.
std::string zipped(const ZipEntries& files);

}  // namespace latchkey::pack
