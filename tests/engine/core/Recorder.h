#pragma once
// A component that writes every callback it gets into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine::testing {

class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Counts the journal lines equal to `line`.
inline int CountOf(const std::vector<std::string>& journal, const std::string& line) {
    int count = 0;
    for (const std::string& entry : journal) count += entry == line ? 1 : 0;
    return count;
}

}  // namespace engine::testing
