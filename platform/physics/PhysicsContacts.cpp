// Trigger contacts: step 4 compares what each changed volume overlaps now with its contacts of
// the last step and tells both objects of every pair that began or ended.
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/GridCells.h"
#include "platform/scene/GameObject.h"

namespace tf {

void Physics::Step() {
  Sync();
  if (contactQueue_.empty()) return;
  stepQueue_.swap(contactQueue_);
  std::vector<Contact> events;
  for (ProxyId id : stepQueue_) {
    Proxy& proxy = proxies_[id];
    proxy.queuedContacts = false;
    if (proxy.on && proxy.binned) {
      Evaluate(id, events);
    } else {
      DropContacts(id);
    }
  }
  stepQueue_.clear();
  std::sort(events.begin(), events.end(), [](const Contact& a, const Contact& b) {
    if (a.enter != b.enter) return !a.enter;
    if (a.firstSequence != b.firstSequence) return a.firstSequence < b.firstSequence;
    return a.secondSequence < b.secondSequence;
  });
  for (const Contact& contact : events) {
    Tell(contact.first, contact.second, contact.enter);
    Tell(contact.second, contact.first, contact.enter);
  }
}

// Compares what the volume overlaps now with its contacts of the last step, keeping both
// sides' sorted contact lists in step.
void Physics::Evaluate(ProxyId id, std::vector<Contact>& events) {
  GatherOverlaps(id);
  const auto contact = [&](ProxyId other, bool enter) {
    const Proxy& a = proxies_[id];
    const Proxy& b = proxies_[other];
    const bool aFirst = a.sequence < b.sequence;
    const Proxy& first = aFirst ? a : b;
    const Proxy& second = aFirst ? b : a;
    events.push_back({Ref<BoxCollider>(first.collider), Ref<BoxCollider>(second.collider), first.sequence,
                      second.sequence, enter});
  };
  const std::vector<ProxyId>& before = proxies_[id].contacts;
  auto was = before.begin();
  auto now = scratch_.begin();
  while (was != before.end() || now != scratch_.end()) {
    if (now == scratch_.end() || (was != before.end() && *was < *now)) {
      std::vector<ProxyId>& theirs = proxies_[*was].contacts;
      theirs.erase(std::lower_bound(theirs.begin(), theirs.end(), id));
      if (proxies_[*was].on) contact(*was, false);  // else it was switched off: silent
      ++was;
    } else if (was == before.end() || *now < *was) {
      std::vector<ProxyId>& theirs = proxies_[*now].contacts;
      theirs.insert(std::lower_bound(theirs.begin(), theirs.end(), id), id);
      contact(*now, true);
      ++now;
    } else {
      ++was;
      ++now;
    }
  }
  proxies_[id].contacts = scratch_;
}

// Fills scratch_, sorted, with the volumes in contact with `id` now: strict overlap, at least
// one trigger, different objects.
void Physics::GatherOverlaps(ProxyId id) {
  NextStamp();
  proxies_[id].stamp = stamp_;
  scratch_.clear();
  const auto visit = [&](ProxyId other) {
    Proxy& self = proxies_[id];
    Proxy& candidate = proxies_[other];
    if (candidate.stamp == stamp_) return;
    candidate.stamp = stamp_;
    const Box& a = self.box;
    const Box& b = candidate.box;
    const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y &&
                         a.min.z < b.max.z && b.min.z < a.max.z;
    if (!overlap || (!self.collider->isTrigger && !candidate.collider->isTrigger)) return;
    if (&self.collider->gameObject() == &candidate.collider->gameObject()) return;
    scratch_.push_back(other);
  };
  for (ProxyId other : oversized_) visit(other);
  const Proxy& self = proxies_[id];
  if (self.oversized) {
    for (ProxyId other = 0; other < proxies_.size(); ++other)
      if (proxies_[other].binned && !proxies_[other].oversized) visit(other);
  } else {
    for (int x = self.cells.min.x; x <= self.cells.max.x; ++x)
      for (int y = self.cells.min.y; y <= self.cells.max.y; ++y)
        for (int z = self.cells.min.z; z <= self.cells.max.z; ++z)
          if (const CellTable::Members* members = cells_.Find(grid::Pack({x, y, z})))
            for (ProxyId other : *members) visit(other);
  }
  std::sort(scratch_.begin(), scratch_.end());
}

void Physics::DropContacts(ProxyId id) {
  Proxy& proxy = proxies_[id];
  for (ProxyId other : proxy.contacts) {
    std::vector<ProxyId>& theirs = proxies_[other].contacts;
    theirs.erase(std::lower_bound(theirs.begin(), theirs.end(), id));
  }
  proxy.contacts.clear();
}

// Tells every enabled component of `self`'s object, while both volumes stay on.
void Physics::Tell(const Ref<BoxCollider>& self, const Ref<BoxCollider>& other, bool enter) {
  if (!IsOn(self.get()) || !IsOn(other.get())) return;
  const size_t count = self->gameObject().components().size();  // not those a handler adds
  for (size_t i = 0; i < count; ++i) {
    if (!IsOn(self.get()) || !IsOn(other.get())) return;
    Component& component = *self->gameObject().components()[i];
    if (!component.isActiveAndEnabled()) continue;
    if (enter) {
      component.OnTriggerEnter(*other);
    } else {
      component.OnTriggerExit(*other);
    }
  }
}

}  // namespace tf
