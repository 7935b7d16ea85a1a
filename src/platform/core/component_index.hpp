// The World's lists of components, so that no part of the frame has to look at every object to find its work:
//   - one list per part of the frame: the components still to start, and those that override fixedUpdate, update,
//     animationStep, lateUpdate or onGUI, each holding exactly the components that are alive, enabled and on an
//     object active in the hierarchy;
//   - one list per component type a lookup asked for (findObjectsOfType), holding the live components of that type
//     on active objects, enabled or not.
// Lists keep creation order: objects in the order they were made, then each object's components in the order they
// were added, which is the order the frame and the lookups have always used.
//
// The World calls refresh() after every change a membership depends on (a component added, enabled, disabled,
// started or destroyed; an object made live, (de)activated, reparented or destroyed), so the lists are right at
// any moment, even inside a callback. A component that leaves a list is only marked; the entry goes when the list is
// next read, and compact() drops all such entries before the World frees the memory of destroyed components.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sniper {

class Component;

enum class FrameList : std::uint8_t { Start, FixedUpdate, Update, AnimationStep, LateUpdate, Gui };
inline constexpr std::size_t kFrameListCount = 6;
// How many component types can have a list of their own in one world; lookups of further types scan the objects.
inline constexpr std::size_t kTypeListCount = 64;

class ComponentIndex {
 public:
  using TypeTest = bool (*)(const Component&);

  // Brings the component's memberships up to date with its state.
  void refresh(Component& c);

  // The members of a frame list, in order, copied into `out` (so that callbacks may change the list meanwhile).
  void snapshot(FrameList list, std::vector<Component*>& out);

  // The list of a component type by its type id, or null when there is none yet.
  const std::vector<Component*>* typeList(int typeId);
  // Starts the list of a type; false when every list is in use. The caller then adds the current members, in order,
  // with addToNewTypeList().
  bool startTypeList(int typeId, TypeTest test);
  void addToNewTypeList(int typeId, Component& c);

  // Drops every entry of a component that left its list.
  void compact();
  void clear();

 private:
  struct List {
    std::vector<Component*> entries;
    std::size_t stale = 0;  // entries of components that are no longer members
  };
  struct TypeList {
    int typeId;
    TypeTest test;
    List list;
  };

  static bool runsBefore(const Component* a, const Component* b);
  static void insertSorted(std::vector<Component*>& entries, Component* c);
  void compactFrameList(std::size_t i);
  void compactTypeList(std::size_t slot);
  int slotOf(int typeId) const;

  std::array<List, kFrameListCount> frame_;
  std::vector<TypeList> types_;
  std::vector<std::int16_t> slotByTypeId_;  // -1: no list
};

}  // namespace sniper
