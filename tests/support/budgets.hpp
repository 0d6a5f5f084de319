#pragma once

// Time and memory budgets are figures of the optimised build. A sanitizer build runs several
// times slower and holds freed memory in quarantine, so there they are printed, not checked.
namespace fortivo::test {
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kBudgetsChecked = false;
#else
inline constexpr bool kBudgetsChecked = true;
#endif
}  // namespace fortivo::test
