#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/base/Ref.h"

namespace tf {

// An ordered list of subscribers, as the static hubs use it.
//  - Add appends, so subscribers are called in the order they subscribed.
//  - Remove takes out the last entry with the same handler on the same object; removing a
//    handler that is not there changes nothing.
//  - Fire walks a snapshot: subscribing or unsubscribing during a fire changes later fires
//    only. A subscriber whose object has been destroyed is skipped, never called.
template <class... Args>
class Event {
 public:
  template <class T>
  void Add(T* object, void (T::*handler)(Args...)) {
    Entry entry{KeyOf(object, handler), Ref<Object>(object), [object, handler](Args... args) {
                  (object->*handler)(args...);
                },
                true};
    Edit([&](List& list) { list.push_back(std::move(entry)); });
  }
  template <class T>
  void Remove(T* object, void (T::*handler)(Args...)) {
    const Key key = KeyOf(object, handler);
    Edit([&](List& list) {
      for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->key == key) {
          list.erase(std::next(it).base());
          return;
        }
      }
    });
  }
  // Free functions and static members.
  void Add(void (*handler)(Args...)) {
    Entry entry{KeyOf(handler), Ref<Object>(), [handler](Args... args) { handler(args...); }};
    Edit([&](List& list) { list.push_back(std::move(entry)); });
  }
  void Remove(void (*handler)(Args...)) {
    const Key key = KeyOf(handler);
    Edit([&](List& list) {
      for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->key == key) {
          list.erase(std::next(it).base());
          return;
        }
      }
    });
  }

  void Fire(Args... args) const {
    const std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.bound && !entry.object) continue;
      entry.call(args...);
    }
  }

  size_t size() const { return list_ ? list_->size() : 0; }
  bool empty() const { return size() == 0; }
  void Clear() { list_.reset(); }

 private:
  struct Key {
    const void* object = nullptr;
    std::type_index type = typeid(void);
    unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const Key& o) const {
      return object == o.object && type == o.type && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
    }
  };
  struct Entry {
    Key key;
    Ref<Object> object;
    std::function<void(Args...)> call;
    bool bound = false;
  };
  using List = std::vector<Entry>;

  template <class F>
  static Key KeyOf(const void* object, F handler) {
    static_assert(sizeof(F) <= sizeof(Key::bytes), "handler pointer larger than expected");
    Key key{object, typeid(F)};
    std::memcpy(key.bytes, &handler, sizeof(F));
    return key;
  }
  template <class F>
  static Key KeyOf(F handler) {
    return KeyOf(nullptr, handler);
  }

  // Copy on write: a fire in progress keeps the list it started with.
  template <class F>
  void Edit(F change) {
    auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    change(*next);
    list_ = std::move(next);
  }

  std::shared_ptr<const List> list_;
};

}  // namespace tf
