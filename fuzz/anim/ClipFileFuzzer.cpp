// Feeds arbitrary text to the clip-file reader: it must answer with clips or an error, never crash,
// and every clip it accepts must sample to finite poses.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/anim/ClipFile.h"

namespace {

bool Finite(const engine::Quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}
bool Finite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ClipFileLoad load = engine::ClipFile::Parse(text, "fuzz.json");
    for (const auto& clip : load.clips) {
        if (!(clip->length() > 0.0f) || !std::isfinite(clip->length())) std::abort();
        for (const engine::BoneTrack& track : clip->tracks()) {
            for (float t : {0.0f, clip->length() * 0.37f, clip->length()}) {
                if (track.animatesRotation() && !Finite(track.RotationAt(t))) std::abort();
                if (track.animatesPosition() && !Finite(track.PositionAt(t))) std::abort();
            }
        }
    }
    return 0;
}
