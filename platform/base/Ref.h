#pragma once
#include <memory>

#include "platform/base/Object.h"

namespace tf {

// A non-owning reference to an object or component that reads as null once its target has
// been destroyed. Hub subscriptions, delayed calls and service callbacks that can outlive a
// scene hold these, never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? target->alive_ : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace tf
