/*
 * Runs its listed operations in order, each time its object is enabled.
 */
#include "game/menus/call_on_enable.hpp"

namespace sniper {

void CallOnEnable::onEnable() {
  for (const OpBinding& call : calls) call.invoke();
}

SNIPER_BIND(CallOnEnable) { bind<CallOnEnable>("CallOnEnable").field("calls", &CallOnEnable::calls); }

}  // namespace sniper
