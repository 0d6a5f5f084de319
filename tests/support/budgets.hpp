#pragma once

// Time and memory budgets are figures of the optimised build. A sanitizer build runs several
// times slower and holds freed memory in quarantine, so there they are printed, not checked.
namespace fortivo::test {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FORTIVO_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(FORTIVO_TEST_ASAN)
inline constexpr bool kBudgetsChecked = false;
#else
inline constexpr bool kBudgetsChecked = true;
#endif
}  // namespace fortivo::test
