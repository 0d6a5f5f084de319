#pragma once
#include <string>

namespace fortivo {

// "AccountServerBaseAddress" -> "FORTIVO_ACCOUNT_SERVER_BASE_ADDRESS".
std::string setting_env_name(const std::string& name);
// A build constant that the environment can override for a run.
std::string setting(const std::string& name, const std::string& builtIn);

}  // namespace fortivo
