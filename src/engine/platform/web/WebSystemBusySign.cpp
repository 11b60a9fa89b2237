#include <emscripten.h>

#include "engine/platform/SystemBusySign.h"

namespace engine {
namespace {
// clang-format off
EM_JS(void, kurokumo_busy_cursor, (int shown), {
    document.body.style.cursor = shown ? "progress" : "";
});
// clang-format on
}  // namespace

void ShowSystemBusySign(bool shown) { kurokumo_busy_cursor(shown ? 1 : 0); }

}  // namespace engine
