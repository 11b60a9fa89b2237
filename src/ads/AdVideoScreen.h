#pragma once
// The local provider's placeholder rewarded video: a progress bar fills over `videoLength`
// seconds of real time, then the video reports that it was watched. Closing it earlier reports
// that it was not. The report comes once either way.
#include "ads/AdPlacement.h"
#include "ads/AdProvider.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class UiImage;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class AdVideoScreen : public engine::Component {
public:
    float videoLength = 5.0f;  // s of real time
    engine::Ref<engine::UiImage> progress;
    engine::Ref<engine::Text> timeLeft;
    engine::Ref<engine::Text> closeLabel;
    engine::Ref<engine::Text> askedBy;

    AdVideoScreen();
    static void Describe(engine::FieldList<AdVideoScreen>& fields);

    void Play(AdPlacement placement, AdProvider::WatchedCallback watched);
    void Update() override;
    void OnDestroy() override;
    bool finished() const { return played_ >= videoLength; }
    void btn_Close();

private:
    void ShowProgress();
    void Report(bool completed);

    float played_ = 0.0f;  // s
    AdProvider::WatchedCallback watched_;
};

}  // namespace kurokumo
