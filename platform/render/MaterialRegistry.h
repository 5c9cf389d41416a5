#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tf {

class Material;

// The shared materials of one running game, one per name, like packaged assets: their colours
// outlive scenes, so a theme written in one scene still shows in the next.
class MaterialRegistry {
 public:
  // The material of this name, made without colours on first use.
  std::shared_ptr<Material> Shared(std::string_view name);

 private:
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace tf
