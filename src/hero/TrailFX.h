#pragma once
// A fading ribbon behind a sword's blade while the hero swings it: every late step of a sword
// attack records the blade's line from hilt (this object) to tip, drops the lines older than the
// trail's lifetime and rebuilds the ribbon from the rest, newest opaque, oldest faded out. The
// ribbon goes as soon as the attack ends.
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class DynamicMesh;
template <class T>
class FieldList;
class Transform;
}  // namespace engine

namespace kurokumo {

class HeroAnim;

struct TrailSection {
    engine::Vec3 startP{0.0f};  // world position of the hilt end when recorded
    engine::Vec3 endP{0.0f};    // world position of the tip end
    float time = 0.0f;          // s of game time when recorded
};

class TrailFX : public engine::Component {
public:
    engine::Ref<engine::Transform> endPoint;        // the tip end of the ribbon
    float time = 0.4f;                              // s a section lives
    float minDistance = 0.1f;                       // m the hilt moves before a new section
    engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};  // the newest edge
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};    // a section at the end of its life

    static void Describe(engine::FieldList<TrailFX>& fields);

    void Start() override;
    void LateUpdate() override;

    // The hero's melee event: an attack's name, or "None" when it ends.
    void DoAtkState(const std::string& s);

    const std::deque<TrailSection>& sections() const { return sections_; }

private:
    bool active() const;
    void Expire(float now);
    void Record(const engine::Vec3& hilt, const engine::Vec3& tip, float now);
    void Rebuild(float now);
    void Clear();

    std::string atkState = "None";
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::DynamicMesh> mf;
    engine::Ref<HeroAnim> hMotion;
    std::deque<TrailSection> sections_;  // newest first
    bool isClean = false;
};

}  // namespace kurokumo
