#include <emscripten.h>

#include "engine/platform/SystemBrowser.h"

namespace engine {
namespace {
// clang-format off
EM_JS(int, kurokumo_open_tab, (const char* url), {
    // Asked without "noopener" so that a blocked pop-up shows as null; the new page is cut off
    // from ours before it can run.
    const opened = window.open(UTF8ToString(url), "_blank");
    if (!opened) {
        console.warn("kurokumo: the browser did not open a tab (pop-ups blocked?)");
        return 0;
    }
    opened.opener = null;
    return 1;
});
// clang-format on
}  // namespace

bool OpenInSystemBrowser(const std::string& url) {
    return kurokumo_open_tab(url.c_str()) != 0;
}

}  // namespace engine
