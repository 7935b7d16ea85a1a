/*
 * Keeps the World's component lists in creation order while components come and go. Each component
 * carries two bit masks per kind of list: the listed bits say where it belongs, the present bits
 * say which vectors still hold its pointer. refresh() moves these bits towards the component's
 * current state, and an entry that is present but no longer listed counts as stale. Reading a list
 * through snapshot() or typeList() compacts it first, so callers never see stale entries.
 */
#include "platform/core/component_index.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sniper {

bool ComponentIndex::runsBefore(const Component* a, const Component* b) {
  const std::uint64_t oa = a->owner_->order_, ob = b->owner_->order_;
  return oa != ob ? oa < ob : a->order_ < b->order_;
}

void ComponentIndex::insertSorted(std::vector<Component*>& entries, Component* c) {
  // Objects and components mostly arrive in creation order (scene loads, new objects): append.
  if (entries.empty() || runsBefore(entries.back(), c)) {
    entries.push_back(c);
    return;
  }
  // Places a late arrival among the existing entries, for example a component added to an old
  // object after newer objects were listed.
  entries.insert(std::upper_bound(entries.begin(), entries.end(), c, runsBefore), c);
}

void ComponentIndex::refresh(Component& c) {
  const bool live = c.alive() && c.owner_->activeInHierarchy();

  std::uint8_t want = 0;
  // The shift leaves bit 0 for the Start list, matching the order of FrameList. A component that
  // overrides only update (mask 2) and has not started gets 2 << 1 | 1 = 5, the Start and Update
  // lists.
  if (live && c.enabled_) want = static_cast<std::uint8_t>((c.callbacks_ << 1) | (c.started_ ? 0 : 1));
  if (const std::uint8_t change = want ^ c.frameListed_) {
    for (std::size_t i = 0; i < kFrameListCount; ++i) {
      const auto bit = static_cast<std::uint8_t>(1u << i);
      if (!(change & bit)) continue;
      List& l = frame_[i];
      if (want & bit) {
        if (c.framePresent_ & bit) {
          // The old entry is still in the vector, so it is revived; inserting again would make the
          // component run twice.
          --l.stale;
        } else {
          insertSorted(l.entries, &c);
          c.framePresent_ |= bit;
        }
        c.frameListed_ |= bit;
      } else {
        c.frameListed_ &= static_cast<std::uint8_t>(~bit);
        ++l.stale;
      }
    }
  }

  // An inactive component that is in no type list has nothing to leave, so the type tests are
  // skipped.
  if (!live && c.typeListed_ == 0) return;
  for (std::size_t slot = 0; slot < types_.size(); ++slot) {
    const std::uint64_t bit = std::uint64_t{1} << slot;
    const bool member = live && types_[slot].test(c);
    if (member == ((c.typeListed_ & bit) != 0)) continue;
    List& l = types_[slot].list;
    if (member) {
      if (c.typePresent_ & bit) {
        --l.stale;
      } else {
        insertSorted(l.entries, &c);
        c.typePresent_ |= bit;
      }
      c.typeListed_ |= bit;
    } else {
      c.typeListed_ &= ~bit;
      ++l.stale;
    }
  }
}

void ComponentIndex::compactFrameList(std::size_t i) {
  List& l = frame_[i];
  if (l.stale == 0) return;
  const auto bit = static_cast<std::uint8_t>(1u << i);
  // The predicate reads each entry's component, so stale components must still be in memory here.
  // Clearing the present bit makes a later refresh() insert the component anew.
  std::erase_if(l.entries, [bit](Component* c) {
    if (c->frameListed_ & bit) return false;
    c->framePresent_ &= static_cast<std::uint8_t>(~bit);
    return true;
  });
  l.stale = 0;
}

void ComponentIndex::compactTypeList(std::size_t slot) {
  List& l = types_[slot].list;
  if (l.stale == 0) return;
  const std::uint64_t bit = std::uint64_t{1} << slot;
  std::erase_if(l.entries, [bit](Component* c) {
    if (c->typeListed_ & bit) return false;
    c->typePresent_ &= ~bit;
    return true;
  });
  l.stale = 0;
}

void ComponentIndex::snapshot(FrameList list, std::vector<Component*>& out) {
  const auto i = static_cast<std::size_t>(list);
  compactFrameList(i);
  out.assign(frame_[i].entries.begin(), frame_[i].entries.end());
}

int ComponentIndex::slotOf(int typeId) const {
  if (typeId < 0 || static_cast<std::size_t>(typeId) >= slotByTypeId_.size()) return -1;
  return slotByTypeId_[static_cast<std::size_t>(typeId)];
}

const std::vector<Component*>* ComponentIndex::typeList(int typeId) {
  const int slot = slotOf(typeId);
  if (slot < 0) return nullptr;
  compactTypeList(static_cast<std::size_t>(slot));
  // This points into types_, so starting another list can invalidate it.
  return &types_[static_cast<std::size_t>(slot)].list.entries;
}

bool ComponentIndex::startTypeList(int typeId, TypeTest test) {
  // Each slot needs its own bit in the 64-bit type masks.
  if (typeId < 0 || types_.size() >= kTypeListCount) return false;
  if (slotOf(typeId) >= 0) return true;
  if (static_cast<std::size_t>(typeId) >= slotByTypeId_.size()) {
    slotByTypeId_.resize(static_cast<std::size_t>(typeId) + 1, -1);
  }
  // The new list's slot is the current size, so this must precede the push_back.
  slotByTypeId_[static_cast<std::size_t>(typeId)] = static_cast<std::int16_t>(types_.size());
  types_.push_back({typeId, test, {}});
  return true;
}

void ComponentIndex::addToNewTypeList(int typeId, Component& c) {
  const int slot = slotOf(typeId);
  if (slot < 0) return;
  const std::uint64_t bit = std::uint64_t{1} << slot;
  // Appends without sorting or checking for duplicates; it relies on the caller's order.
  types_[static_cast<std::size_t>(slot)].list.entries.push_back(&c);
  c.typeListed_ |= bit;
  c.typePresent_ |= bit;
}

void ComponentIndex::compact() {
  for (std::size_t i = 0; i < kFrameListCount; ++i) compactFrameList(i);
  for (std::size_t slot = 0; slot < types_.size(); ++slot) compactTypeList(slot);
}

// The bits in the components stay set, so a component refreshed afterwards would be taken as still
// listed.
void ComponentIndex::clear() {
  for (List& l : frame_) l = {};
  types_.clear();
  slotByTypeId_.clear();
}

}  // namespace sniper
