#include <emscripten.h>

#include "engine/platform/SystemBrowser.h"

namespace engine {
namespace {
// clang-format off
EM_JS(int, kurokumo_open_tab, (const char* url), {
    try {
        // With noopener the page gets no handle back, so only a thrown refusal says it failed.
        window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (refused) {
        console.warn("kurokumo: the browser did not open a tab: " + refused);
        return 0;
    }
});
// clang-format on
}  // namespace

bool OpenInSystemBrowser(const std::string& url) {
    return kurokumo_open_tab(url.c_str()) != 0;
}

}  // namespace engine
