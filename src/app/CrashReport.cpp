/*
 * Leaves a small text report when the process dies of a fatal signal, and finds that report on a
 * later start. ArmCrashReport builds the path and header in static buffers and then installs the
 * handler, which writes them with the signal and the recent log lines. TakeEarlierCrashReport
 * renames a report it finds, so each is announced once.
 */
#include "app/CrashReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <system_error>

#include "app/BuildInfo.h"
#include "engine/core/Log.h"

namespace app {
namespace {

// Everything the handler needs is ready before it runs: it may only make system calls.
char reportPath[4096];
// Static, so it starts as zeros; the strncpy below leaves the last byte alone, which keeps even a
// cut header terminated.
char header[512];
char recentLines[engine::Log::kRecentLines * (engine::Log::kRecentLineBytes + 1)];

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// A single write may take only part of the text, so this goes on from where it stopped and gives
// up on an error.
void WriteAll(int file, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = write(file, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void WriteText(int file, const char* text) { WriteAll(file, text, std::strlen(text)); }

// Fills the buffer from its end, as the lowest digit comes first: 11 lands in the last two bytes
// and is written from there. A negative number is written as 0.
void WriteNumber(int file, int number) {
    char digits[12];
    int length = 0;
    unsigned value = number < 0 ? 0u : static_cast<unsigned>(number);
    do {
        digits[sizeof digits - 1 - length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && length < static_cast<int>(sizeof digits));
    WriteAll(file, digits + sizeof digits - length, static_cast<std::size_t>(length));
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGABRT: return "SIGABRT (aborted)";
        default: return "unknown";
    }
}

void OnFatalSignal(int signal) {
    const int file = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file >= 0) {
        WriteText(file, header);
        WriteText(file, "signal: ");
        WriteNumber(file, signal);
        WriteText(file, " ");
        WriteText(file, SignalName(signal));
        WriteText(file, "\nlast log lines:\n");
        WriteAll(file, recentLines, engine::Log::CopyRecent(recentLines, sizeof recentLines));
        close(file);
    }
    // The handler was armed once (SA_RESETHAND): raising again ends the process as the signal would.
    raise(signal);
}

}  // namespace

void ArmCrashReport(const std::filesystem::path& dataDirectory) {
    const std::string path = (dataDirectory / kCrashReportName).string();
    // Equal length is refused too, since the terminating zero needs a byte.
    if (path.size() >= sizeof reportPath) return;  // no report rather than one in the wrong place
    std::error_code error;
    std::filesystem::create_directories(dataDirectory, error);
    // The path and header must be in place before sigaction below, because a signal can arrive
    // right after it.
    std::memcpy(reportPath, path.c_str(), path.size() + 1);
    const std::string text = "kurokumo crashed\nversion: " + VersionText() + "\n";
    std::strncpy(header, text.c_str(), sizeof header - 1);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

std::optional<std::filesystem::path> TakeEarlierCrashReport(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path report = dataDirectory / kCrashReportName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(report, error)) return std::nullopt;
    const std::filesystem::path seen = dataDirectory / kSeenCrashReportName;
    std::filesystem::rename(report, seen, error);
    // If the rename fails, the report stays under its first name and will be found again on the
    // next start.
    return error ? report : seen;
}

}  // namespace app
