/*
 * Collects drafts, sounds and sections and turns them into a zip file with a manifest. Adding a
 * symbol orders its layers from the bakery and keeps the tickets; finish() walks the same drafts
 * again once the pictures are baked. Pictures and symbols are numbered as they are first met, and
 * the manifest refers to them by those numbers.
 */
#include "tools/pack/package_writer.h"

#include "runtime/package.h"

namespace latchkey::pack {

void PackageWriter::addSymbol(const std::string& name, Draft draft) {
  // The draft goes into the map before its pictures are ordered, because tickets are keyed by the
  // address of each child and map nodes stay where they are.
  orderPictures(drafts_[name] = std::move(draft));
}

void PackageWriter::addSound(const std::string& name, std::string wav) {
  manifest_["sounds"].push_back(name);
  files_.emplace_back("sounds/" + name + ".wav", std::move(wav));
}

void PackageWriter::orderPictures(Draft& draft) {
  for (Draft::Child& child : draft.children) {
    // Moving the layer's contents out leaves child.layer itself set, so childrenOf() can still
    // tell a picture from a nested draft.
    if (child.layer) tickets_[&child] = bakery_.order(std::move(*child.layer));
    if (child.draft) orderPictures(*child.draft);
  }
}

Json PackageWriter::childrenOf(const Draft& draft) {
  Json children = Json::array();
  for (const Draft::Child& child : draft.children) {
    Json placement = child.placement;
    if (child.layer) {
      const BakedPicture& baked = bakery_.picture(tickets_.at(&child));
      if (baked.webp.empty()) continue;
      placement["picture"] = pictureIndex(baked);
      placement["corner"] = {baked.corner.x, baked.corner.y};
    } else if (child.draft) {
      Json inner = childrenOf(*child.draft);
      const bool plain =
          child.draft->symbol.empty() && !placement.contains("name") && !placement.contains("tags");
      // An empty clip with a name, tags or symbol data of its own is kept.
      if (plain && inner.empty()) continue;
      // A clip that would only hold one picture is left out.
      if (plain && inner.size() == 1 && inner[0].size() == 2 && inner[0].contains("picture")) {
        // Two keys are just the picture and its corner, so the inner child has no placement of its
        // own that merging could lose.
        placement.update(inner[0]);
      } else {
        placement["symbol"] = symbolIndex(*child.draft, std::move(inner));
      }
    }
    children.push_back(std::move(placement));
  }
  return children;
}

size_t PackageWriter::symbolIndex(const Draft& draft, Json children) {
  Json symbol = draft.symbol;
  symbol["children"] = std::move(children);
  // The children already hold indices, so equal subtrees give equal text and share one entry. The
  // size before insertion is the new entry's position in the manifest's list.
  const auto [entry, isNew] = symbolIndices_.emplace(symbol.dump(), symbolIndices_.size());
  if (isNew) manifest_["symbols"].push_back(std::move(symbol));
  return entry->second;
}

size_t PackageWriter::pictureIndex(const BakedPicture& picture) {
  std::string key = std::to_string(picture.bandRows);
  for (const std::string& file : picture.webp) key += ' ' + file;
  const auto [entry, isNew] = pictureIndices_.emplace(std::move(key), pictureIndices_.size());
  if (!isNew) return entry->second;
  Json numbers = {picture.pixels.width, picture.pixels.height, picture.solid.x,
                  picture.solid.y,      picture.solid.width,   picture.solid.height};
  // A whole picture 7 is pictures/7.webp; in bands it is pictures/7-0.webp, 7-1.webp and so on,
  // with the band height as a seventh number.
  const std::string name = "pictures/" + std::to_string(entry->second);
  if (picture.webp.size() == 1) {
    files_.emplace_back(name + ".webp", picture.webp.front());
  } else {
    numbers.push_back(picture.bandRows);
    for (size_t band = 0; band < picture.webp.size(); ++band) {
      files_.emplace_back(name + "-" + std::to_string(band) + ".webp", picture.webp[band]);
    }
  }
  manifest_["pictures"].push_back(std::move(numbers));
  return entry->second;
}

std::string PackageWriter::finish() {
  manifest_["version"] = runtime::kManifestVersion;
  for (const auto& [name, draft] : drafts_) {
    const size_t index = symbolIndex(draft, childrenOf(draft));
    manifest_["exports"][name] = index;
  }
  files_.emplace_back("manifest.json", manifest_.dump());
  return zipped(files_);
}

}  // namespace latchkey::pack
