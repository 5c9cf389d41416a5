#pragma once
#include <memory>

#include "platform/base/Ref.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tf {

class SetTheme;

// Dresses the gems in the drawn theme's own gem colour when its scene starts, once `theme` has
// drawn: SetTheme gives the gem material the fog colour, which on this board is the glow under
// each gem, while the stones wear `m_StoneMaterial`, so they stand out on the pale tiles on
// every theme. With nothing drawn the stones keep the colour they have.
class SetGemColour : public Component {
 public:
  Ref<SetTheme> theme;
  std::shared_ptr<Material> m_StoneMaterial;

  static constexpr int kExecutionOrder = 10;  // after SetTheme's Start
  int ExecutionOrder() const override { return kExecutionOrder; }
  void Start() override;
};

}  // namespace tf
