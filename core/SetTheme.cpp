/*
 * Picks a theme by random index, keeps a copy in `m_CurrentTheme` for readers such as
 * SetGemColour, and colours whichever materials are set.
 */
#include "core/SetTheme.h"

#include "platform/base/RandomSource.h"
#include "platform/services/Random.h"

namespace tf {

void SetTheme::Start() {
  // A scene without themes keeps the materials as they are.
  if (m_LevelTheme.empty()) return;
  // The index is used unchecked, so it must lie within 0 to size - 1.
  const int index = Random::Range(0, static_cast<int>(m_LevelTheme.size()));
  const LevelTheme& theme = m_LevelTheme[static_cast<size_t>(index)];
  m_CurrentTheme = theme;
  if (m_GradientMaterial) {
    m_GradientMaterial->SetColor("_ColorA", theme.FogColor);
    m_GradientMaterial->SetColor("_ColorB", theme.GradientOuterColor);
  }
  if (m_FogMaterial) m_FogMaterial->SetColor("_Color", theme.FogColor);
  if (m_PlayerMaterial) m_PlayerMaterial->SetColor("_Color", theme.PlayerColor);
  if (m_GemMaterial) m_GemMaterial->SetColor("_Color", theme.FogColor);
}

}  // namespace tf
