// Feeds arbitrary text to the scene loader as a scene file: it must either build the scene or
// give an error, and never crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

enum class Mode { Idle, Chase = 3 };

// One field of every kind a scene can set.
class Probe : public engine::Component {
public:
    bool flag = false;
    int count = 0;
    float amount = 1.0f;
    std::string text;
    engine::Vec3 offset{0.0f};
    engine::Vec4 colour{1.0f};
    engine::Quat turn = engine::kIdentity;
    Mode mode = Mode::Idle;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> bone;
    engine::Ref<Probe> other;
    std::vector<engine::Ref<engine::Transform>> bones;
    std::vector<float> amounts;
    const engine::Template* effect = nullptr;

    static void Describe(engine::FieldList<Probe>& fields) {
        fields.field("flag", &Probe::flag)
            .field("count", &Probe::count)
            .field("amount", &Probe::amount)
            .field("text", &Probe::text)
            .field("offset", &Probe::offset)
            .field("colour", &Probe::colour)
            .field("turn", &Probe::turn)
            .field("mode", &Probe::mode, {{"Idle", Mode::Idle}, {"Chase", Mode::Chase}})
            .field("object", &Probe::object)
            .field("bone", &Probe::bone)
            .field("other", &Probe::other)
            .field("bones", &Probe::bones)
            .field("amounts", &Probe::amounts)
            .field("effect", &Probe::effect);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::Capture quiet;
    engine::Engine engine;
    auto& resources = engine.Service<engine::Resources>();
    resources.SetContentRoot(KUROKUMO_FUZZ_DIR);
    resources.registry().Register<Probe>("Probe");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!engine::LoadSceneText(engine.scene(), resources, "fuzz.json", text)) engine.Frame(0.02);
    return 0;
}
