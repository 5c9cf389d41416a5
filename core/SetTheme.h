#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tf {

// One colour theme of a level: the fog colour is also the gradient's inner colour and the gem
// material's colour. GemColor is the stones' own (SetGemColour), dark and strong enough to
// stand out on the pale tiles; a theme that names none gets kDefaultGemColor.
struct LevelTheme {
  static constexpr Color kDefaultGemColor{0.753f, 0.149f, 0.294f, 1.0f};  // a ruby, #C0264B

  Color FogColor;
  Color GradientOuterColor;
  Color PlayerColor;
  Color GemColor = kDefaultGemColor;
};

// Draws a theme at random each time its scene starts and writes it into the shared materials,
// so every object drawn with them, made before or after, takes the colours.
class SetTheme : public Component {
 public:
  std::vector<LevelTheme> m_LevelTheme;
  std::shared_ptr<Material> m_GradientMaterial;
  std::shared_ptr<Material> m_GemMaterial;
  std::shared_ptr<Material> m_FogMaterial;
  std::shared_ptr<Material> m_PlayerMaterial;
  std::optional<LevelTheme> m_CurrentTheme;

  void Start() override;
};

}  // namespace tf
