#pragma once
// The sword panel: step through four sword cells, each with its picture and three stat bars; buy
// swords 3 and 4 with coins; play on an unlocked sword stores it and opens the level panel.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiPainter.h"

namespace engine {
template <class T>
class FieldList;
class GameObject;
class RawImage;
class Slider;
class Text;
class UiImage;
}  // namespace engine

namespace kurokumo {

class SwordSlection : public engine::Component {
public:
    static constexpr int totalgun = 4;  // cells

    engine::Ref<engine::GameObject> plybtn;  // shown only on unlocked cells
    engine::Ref<engine::GameObject> Lockbnt;
    engine::Ref<engine::Slider> speed;
    engine::Ref<engine::Slider> Range;
    std::array<engine::Sprite, totalgun> Gunsprite;
    engine::Ref<engine::UiImage> SortImage;  // its child "Lock" is the lock overlay
    engine::Ref<engine::GameObject> swordslection;
    std::array<engine::Sprite, totalgun> Speedtexture;
    std::array<engine::Sprite, totalgun> Strenghttexture;
    std::array<engine::Sprite, totalgun> Rangetexture;
    engine::Ref<engine::RawImage> spedtxtre;
    engine::Ref<engine::RawImage> strngttxtre;
    engine::Ref<engine::RawImage> rngetxtre;
    engine::Ref<engine::GameObject> levelslection;
    engine::Ref<engine::Text> Sortprice;
    engine::Ref<engine::Text> PlayerScores;
    engine::Sprite SortLock;

    SwordSlection();
    void Start() override;

    void rightbtn();
    void leftbtn();
    void unlock();
    void play();
    void backbtn();
    void switchcell(int curgun);
    int current() const { return currentgun; }

    static void Describe(engine::FieldList<SwordSlection>& fields);

private:
    bool Unlocked(int cell) const;
    void SetLockShown(bool shown);
    void ShowCoins();

    int currentgun = 1;
};

}  // namespace kurokumo
