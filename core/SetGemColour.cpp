/*
 * Copies the drawn theme's GemColor to the stones, provided theme, draw and material all exist.
 */
#include "core/SetGemColour.h"

#include "core/SetTheme.h"

namespace tf {

void SetGemColour::Start() {
  const SetTheme* drawn = theme.get();
  if (drawn == nullptr || !drawn->m_CurrentTheme || !m_StoneMaterial) return;
  m_StoneMaterial->SetColor("_Color", drawn->m_CurrentTheme->GemColor);
}

}  // namespace tf
