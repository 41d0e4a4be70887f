#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/bakery.h"
#include "tools/pack/slicer.h"
#include "tools/pack/zip_writer.h"

namespace latchkey::pack {

// Gathers drafts and sounds into a package, keeping each picture and each symbol once.
class PackageWriter {
 public:
  explicit PackageWriter(Bakery& bakery) : bakery_(bakery) {}

  // Orders the draft's pictures.
  void addSymbol(const std::string& name, Draft draft);
  void addSound(const std::string& name, std::string wav);
  void addSection(const std::string& key, Json value) { manifest_[key] = std::move(value); }

  // The zip file. The bakery must have baked.
  std::string finish();

 private:
  void orderPictures(Draft& draft);
  Json childrenOf(const Draft& draft);
  size_t symbolIndex(const Draft& draft, Json children);
  size_t pictureIndex(const BakedPicture& picture);

  Bakery& bakery_;
  Json manifest_;
  std::map<std::string, Draft> drafts_;
  std::map<const Draft::Child*, size_t> tickets_;
  std::map<std::string, size_t> symbolIndices_;
  std::map<std::string, size_t> pictureIndices_;
  ZipEntries files_;
};

}  // namespace latchkey::pack
