#include "platform/data/JsonReader.h"

#include <vector>

namespace tf {
namespace {

using Json = nlohmann::json;

// The path to the value being read, kept up to date from the parser's events.
class Place {
 public:
  // Throws JsonLimitError at a container that would pass kDeepest.
  void Event(int depth, Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        NextElement(depth);
        if (depth >= JsonReader::kDeepest) {
          throw JsonLimitError(Path(), "nested deeper than " + std::to_string(JsonReader::kDeepest) + " levels");
        }
        frames_.push_back({event == Json::parse_event_t::array_start, {}, -1});
        break;
      case Json::parse_event_t::key:
        if (!frames_.empty()) frames_.back().key = parsed.get<std::string>();
        break;
      case Json::parse_event_t::value:
        NextElement(depth);
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!frames_.empty()) frames_.pop_back();
        break;
    }
  }

  // Where the value that failed to parse stands: the next element of an array.
  std::string PendingPath() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return Path();
  }

 private:
  struct Frame {
    bool array = false;
    std::string key;
    long index = -1;
  };

  void NextElement(int depth) {
    if (depth > 0 && static_cast<size_t>(depth) == frames_.size() && frames_.back().array) ++frames_.back().index;
  }

  std::string Path() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.array) {
        if (frame.index >= 0) path += "[" + std::to_string(frame.index) + "]";
      } else {
        path += (path.empty() ? "" : ".") + frame.key;
      }
    }
    return path;
  }

  std::vector<Frame> frames_;
};

}  // namespace

Json JsonReader::Parse(std::string_view text) {
  Place place;
  try {
    return Json::parse(text, [&place](int depth, Json::parse_event_t event, Json& parsed) {
      place.Event(depth, event, parsed);
      return true;
    });
  } catch (const Json::out_of_range& error) {
    // 406: the text holds a number no double can hold, such as 1e400.
    if (error.id != 406) throw;
    throw JsonLimitError(place.PendingPath(), "a number past the range of a double");
  }
}

std::optional<Json> JsonReader::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const Json::exception&) {
    return std::nullopt;
  } catch (const JsonLimitError&) {
    return std::nullopt;
  }
}

}  // namespace tf
