#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace tf {

// The public operations a scenario may call by "Type.Operation": an operation of the first
// active component of that type, or of a static class.
class Operations {
 public:
  enum class Argument { None, Integer };
  // Returns an empty text on success, else why the call could not be made.
  using Call = std::function<std::string(std::optional<int>)>;

  void Add(std::string name, Argument argument, Call call);

  template <class T>
  void AddMethod(std::string name, void (T::*method)()) {
    std::string type = TypeOf(name);
    Add(std::move(name), Argument::None, [method, type](std::optional<int>) -> std::string {
      T* target = GameObject::FindObjectOfType<T>();
      if (!target) return "no active " + type + " in the scene";
      (target->*method)();
      return {};
    });
  }
  template <class T>
  void AddMethod(std::string name, void (T::*method)(int)) {
    std::string type = TypeOf(name);
    Add(std::move(name), Argument::Integer, [method, type](std::optional<int> arg) -> std::string {
      T* target = GameObject::FindObjectOfType<T>();
      if (!target) return "no active " + type + " in the scene";
      (target->*method)(arg.value_or(0));
      return {};
    });
  }
  void AddStatic(std::string name, void (*function)()) {
    Add(std::move(name), Argument::None, [function](std::optional<int>) -> std::string {
      function();
      return {};
    });
  }

  // Nullopt when no operation has that name.
  std::optional<Argument> ArgumentOf(std::string_view name) const;
  std::string Run(std::string_view name, std::optional<int> arg) const;

 private:
  static std::string TypeOf(const std::string& name) { return name.substr(0, name.find('.')); }

  struct Entry {
    Argument argument;
    Call call;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

// Every operation of the game that a scenario can call.
Operations GameOperations();

}  // namespace tf
