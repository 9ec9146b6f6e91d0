#pragma once

namespace Poker::startup {

// The process's exit codes as the program knows them. Linux keeps only the low 8 bits of a
// status (663 would reach the parent as 151), so every code passes through toExitStatus() on its
// way out; the table in ExitCodes.cpp maps the large ones to distinct values below 256:
//   663 -> 163, 664 -> 164, 665 -> 165, 666 -> 166 (configuration script), 881 -> 181 (web view
//   runtime missing); 0, 1, 2 and 69 pass unchanged, -1 becomes 255.
inline constexpr int kExitRelaunchForCleanUp = 1;
inline constexpr int kExitSecondInstance = 2;
inline constexpr int kExitLateConfigurationChange = 69;
inline constexpr int kExitConfigurationScriptMissing = 663;
inline constexpr int kExitConfigurationScriptError = 664;
inline constexpr int kExitConfigurationFunctionMissing = 665;
inline constexpr int kExitConfigurationInvalid = 666;
inline constexpr int kExitWebViewRuntimeMissing = 881;
inline constexpr int kExitCancelled = -1;

// The status the parent process sees for `code`.
int toExitStatus(int code);

} // namespace Poker::startup
