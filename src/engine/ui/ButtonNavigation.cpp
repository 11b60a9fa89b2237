#include "engine/ui/ButtonNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// How well `to` lies in `direction` from `from`: lower is better, off-axis distance counts double,
// and a button more than 45° off the direction is not in it at all.
float Cost(Vec2 from, Vec2 to, Vec2 direction) {
    const Vec2 offset = to - from;
    const float along = glm::dot(offset, direction);
    const float across = std::abs(offset.x * direction.y - offset.y * direction.x);
    if (along <= 1.0f || across > along) return std::numeric_limits<float>::infinity();
    return along + 2.0f * across;
}

}  // namespace

void ButtonNavigation::Describe(FieldList<ButtonNavigation>& fields) { fields.field("threshold", &ButtonNavigation::threshold); }

std::vector<Button*> ButtonNavigation::Reachable() const {
    const UiSystem& ui = engine().Service<UiSystem>();
    std::vector<Button*> reachable;
    for (Button* button : gameObject().GetComponentsInChildren<Button>()) {
        if (!button->enabled() || !button->interactable) continue;
        if (ui.TopmostAt(button->screenRect().center()) == button) reachable.push_back(button);
    }
    return reachable;
}

void ButtonNavigation::Focus(Button* button) {
    if (Button* old = focused_.get()) old->focused = false;
    focused_ = button;
    if (button) button->focused = true;
}

Vec2 ButtonNavigation::PushedDirection() {
    const Input& input = engine().Service<Input>();
    // Screen y grows downwards; "Vertical" up is positive. The arrow keys count on their own too,
    // as a replayed or remapped input may hold them without moving the axes.
    const auto key = [&input](KeyCode code) { return input.GetKey(code) ? 1.0f : 0.0f; };
    const Vec2 arrows{key(KeyCode::RightArrow) - key(KeyCode::LeftArrow), key(KeyCode::DownArrow) - key(KeyCode::UpArrow)};
    const Vec2 axes = arrows != Vec2(0.0f)
                          ? arrows
                          : Vec2(input.GetAxis(input_names::kHorizontal), -input.GetAxis(input_names::kVertical));
    Vec2 now{0.0f};
    if (std::abs(axes.x) >= threshold && std::abs(axes.x) >= std::abs(axes.y)) now.x = axes.x > 0 ? 1.0f : -1.0f;
    else if (std::abs(axes.y) >= threshold) now.y = axes.y > 0 ? 1.0f : -1.0f;
    const Vec2 pushed = now == held_ ? Vec2(0.0f) : now;
    held_ = now;
    return pushed;
}

void ButtonNavigation::Update() {
    const std::vector<Button*> reachable = Reachable();
    if (focused_ && std::find(reachable.begin(), reachable.end(), focused_.get()) == reachable.end()) Focus(nullptr);
    const Vec2 direction = PushedDirection();
    if (direction != Vec2(0.0f) && !reachable.empty()) {
        if (!focused_) {
            // The first push lands on the button nearest the top left, as a reader starts.
            Focus(*std::min_element(reachable.begin(), reachable.end(), [](const Button* a, const Button* b) {
                const Vec2 pa = a->screenRect().center(), pb = b->screenRect().center();
                return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
            }));
        } else {
            const Vec2 from = focused_->screenRect().center();
            Button* best = nullptr;
            float bestCost = std::numeric_limits<float>::infinity();
            for (Button* candidate : reachable) {
                const float cost = Cost(from, candidate->screenRect().center(), direction);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = candidate;
                }
            }
            if (best) Focus(best);
        }
    }
    const Input& input = engine().Service<Input>();
    const bool submit = input.GetKeyDown(KeyCode::Return) || input.GetButtonDown(input_names::kJump);
    if (submit && focused_) focused_->Click();
}

}  // namespace engine
