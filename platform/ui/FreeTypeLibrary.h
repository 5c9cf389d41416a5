#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace tf {

// The FreeType functions the UI's fonts call, looked up in libfreetype.so.6 when the first
// text is drawn. The game does not link FreeType: a run that draws no frame (headless, unless
// something reads the screen) never maps it or the libraries it pulls in.
//
// Each entry has the type of the FreeType function of the same name (FT_ dropped), from
// FreeType's own header. Main thread only, like the UI; FreeType stays mapped until the
// process ends.
struct FreeTypeLibrary {
#define TF_FREETYPE_FUNCTIONS(X) X(Init_FreeType) X(Done_FreeType) X(New_Face) X(Done_Face) X(Set_Pixel_Sizes) X(Load_Char)
#define TF_FREETYPE_ENTRY(name) decltype(&::FT_##name) name = nullptr;
  TF_FREETYPE_FUNCTIONS(TF_FREETYPE_ENTRY)
#undef TF_FREETYPE_ENTRY

  // The table, loading FreeType on the first call of the process; null when it cannot be
  // loaded or lacks one of the functions, with the one line that says why in `why`.
  static const FreeTypeLibrary* Load(std::string* why = nullptr);
};

}  // namespace tf
