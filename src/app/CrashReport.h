#pragma once
// A crash (a fatal signal) leaves a short report in the data directory: the signal, the version
// and the last log lines. The next start says where the report is.
#include <filesystem>
#include <optional>

namespace app {

inline constexpr const char* kCrashReportName = "crash-report.txt";
// Where a report goes once a start has told about it, so it is told only once.
inline constexpr const char* kSeenCrashReportName = "last-crash-report.txt";

// Arms the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. The process still dies of the
// signal afterwards, as it would have.
void ArmCrashReport(const std::filesystem::path& dataDirectory);

// When the last run left a report: moves it to kSeenCrashReportName and returns that path.
std::optional<std::filesystem::path> TakeEarlierCrashReport(const std::filesystem::path& dataDirectory);

}  // namespace app
