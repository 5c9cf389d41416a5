/*
 * Keeps the table that ties each family name to its help line and drawing function, and searches
 * it by name. The table is built on the first call of All and lives until the program ends, so the
 * pointers Named returns stay valid and callers must not free them.
 */
#include "tools/levels/BoardFamily.h"

#include <string>

#include "tools/levels/FamilyShapes.h"

namespace tf::levels {

const std::vector<BoardFamily>& BoardFamily::All() {
  // An entry that leaves out .build keeps the null default, as the lessons do here, so test the
  // pointer before calling it.
  static const std::vector<BoardFamily> families = {
      {.name = "lessons", .about = "the designer's ten first boards, as they are"},
      {.name = "holes", .about = "a rectangle with a few tiles missing", .build = &FamilyShapes::Holes},
      {.name = "rings", .about = "a frame one or two tiles thick around a hole", .build = &FamilyShapes::Rings},
      {.name = "stairs", .about = "rows of one width stepping sideways, some turning back", .build = &FamilyShapes::Stairs},
      {.name = "crosses", .about = "two bars crossing, four arms", .build = &FamilyShapes::Crosses},
      {.name = "spirals", .about = "a corridor one or two tiles wide winding inwards", .build = &FamilyShapes::Spirals},
      {.name = "combs", .about = "a spine with teeth on one or both sides", .build = &FamilyShapes::Combs},
      {.name = "diamonds", .about = "rows widening by two and narrowing again, some hollow", .build = &FamilyShapes::Diamonds},
      {.name = "islands", .about = "two or three blocks, each joined to the next by one tile", .build = &FamilyShapes::Islands},
      {.name = "frames", .about = "a ring around a block or a smaller ring, joined by a door", .build = &FamilyShapes::Frames},
      {.name = "bays", .about = "a block with pockets where a wrong first turn is lost",
       .build = &FamilyShapes::Bays, .punishesFirstTurn = true},
  };
  return families;
}

const BoardFamily* BoardFamily::Named(std::string_view name) {
  for (const BoardFamily& family : All()) {
    // The match is exact and case-sensitive.
    if (family.name == name) return &family;
  }
  return nullptr;
}

std::string BoardFamily::Names() {
  std::string names;
  // The comma goes in front of each name but the first, giving "lessons, holes, rings" and so on.
  for (const BoardFamily& family : All()) names += (names.empty() ? "" : ", ") + std::string(family.name);
  return names;
}

}  // namespace tf::levels
