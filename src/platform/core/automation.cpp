/*
 * Keeps the single shared set of hooks, created empty on first use.
 */
#include "platform/core/automation.hpp"

namespace sniper {

Automation& Automation::get() {
  static Automation automation;
  return automation;
}

}  // namespace sniper
