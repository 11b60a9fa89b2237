/*
 * Prepares the level that the stored progress names and then watches for its end. Start switches
 * on the level's content and applies its setup through SetUp, or, with selectedlevel set, places
 * the hero and stops there. A repeated CustomUpdate refreshes the coin text and, once the level's
 * targets are gone, hands the win to the game manager and stops itself. Level 4 also runs
 * SpawnWaves beside it. The render settings belong to the engine, so SetUp saves them and
 * OnDestroy puts them back.
 */
#include "game/LevelManager.h"

#include <functional>
#include <string>

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/ControlVisibility.h"
#include "game/GameManager.h"
#include "game/LevelSetup.h"
#include "game/ProgressOf.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo {

namespace {

// Null past the end, so a short list set up in code never reads out of range.
template <class T>
T At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : T{};
}

// Builds a field check that is run after this call returns, so it copies its arguments; what is
// copied as a pointer and must point to lasting text, such as a literal. With a minimum of 8, a
// list of 6 is refused and both numbers are reported.
template <class List>
std::function<engine::ReadError(const LevelManager&)> AtLeast(List LevelManager::*list, std::size_t minimum,
                                                              const char* what) {
    return [=](const LevelManager& manager) -> engine::ReadError {
        const std::size_t size = (manager.*list).size();
        if (size >= minimum) return std::nullopt;
        return "needs at least " + std::to_string(minimum) + " entries (" + what + "), got " + std::to_string(size);
    };
}

}  // namespace

// InvokeRepeating in Start finds the method by this text, so the two strings must match.
LevelManager::LevelManager() { RegisterCall("CustomUpdate", [this] { CustomUpdate(); }); }

void LevelManager::Describe(engine::FieldList<LevelManager>& fields) {
    fields.field("selectedLevel", &LevelManager::selectedLevel)
        .field("LevelEnviromentPack", &LevelManager::LevelEnviromentPack)
        .check(AtLeast(&LevelManager::LevelEnviromentPack, kMinPacks, "the environment packs"))
        .field("selectedlevel", &LevelManager::selectedlevel)
        .field("player", &LevelManager::player)
        .required()
        .field("manager", &LevelManager::manager)
        .required()
        .field("levels", &LevelManager::levels)
        .check(AtLeast(&LevelManager::levels, kLevelCount, "one content object per level"))
        .field("spawningPoint", &LevelManager::spawningPoint)
        .required()
        .check(AtLeast(&LevelManager::spawningPoint, kMinStartPoints, "one start point per level"))
        .field("skyboxs", &LevelManager::skyboxs)
        .field("changecamerclor", &LevelManager::changecamerclor)
        .field("hazard", &LevelManager::hazard)
        .field("SwordCase", &LevelManager::SwordCase)
        .field("ninjasword", &LevelManager::ninjasword)
        .field("Swordtakeout", &LevelManager::Swordtakeout)
        .field("spawnvalue", &LevelManager::spawnvalue)
        .field("hazardcount", &LevelManager::hazardcount)
        .field("spawnwait", &LevelManager::spawnwait)
        .field("startwait", &LevelManager::startwait)
        .field("wavewait", &LevelManager::wavewait)
        .positive()
        .field("gamescore", &LevelManager::gamescore)
        .field("LevelSixPlatform", &LevelManager::LevelSixPlatform)
        .field("levelStuffs", &LevelManager::levelStuffs)
        .check(AtLeast(&LevelManager::levelStuffs, kLevelCount, "one target list per level"));
}

int LevelManager::level() const { return ProgressOf(preferences).Level(); }

void LevelManager::Start() {
    InvokeRepeating("CustomUpdate", kFirstCheck, kCheckPeriod);
    const int current = level();
    if (current == 4) {
        // Stored before the waves start, because SpawnWaves spawns only while this key reads 4.
        persistence::Write(ProgressOf(preferences).store(), persistence::keys::kLevel4, 4);
        StartCoroutine(SpawnWaves());
    }
    // Off on level 6 and on at every other level.
    if (LevelSixPlatform) LevelSixPlatform->SetActive(current != 6);
    if (current == 7) SetPacks({{5, true}, {6, true}});
    // The flag selectedlevel and the number selectedLevel differ by one capital. With the flag
    // set, the lighting is neither changed nor saved, so OnDestroy has nothing to restore.
    if (selectedlevel) {
        PlaceHero(TestStartPoint(selectedLevel));
        return;
    }
    // Levels count from 1 and the list from 0: level 3 takes entry 2. A level outside the list
    // gives null and switches nothing on.
    if (const auto content = At(levels, current - 1)) content->SetActive(true);
    if (const auto setup = SetupOfLevel(current)) {
        SetUp(*setup);
    } else {
        PlaceHero(kFallbackStartPoint);
    }
}

void LevelManager::OnDestroy() {
    if (sceneLighting_) engine().Service<engine::RenderSystem>().settings() = *sceneLighting_;
}

void LevelManager::SetUp(const LevelSetup& setup) {
    // Copied first, because TurnNight and the ambient line below change these settings in place.
    sceneLighting_ = engine().Service<engine::RenderSystem>().settings();
    SetSwordProps(setup.swordProps);
    SetPacks(setup.packsBeforePlacing);
    PlaceHero(setup.startPoint);
    // Applied after packsBeforePlacing, so a pack named in both lists ends up as this one says.
    SetPacks(setup.packs);
    if (setup.night) TurnNight();
    engine().Service<engine::RenderSystem>().settings().ambientLight = setup.ambient;
}

void LevelManager::SetPacks(const std::vector<std::pair<int, bool>>& packs) {
    for (const auto& [index, on] : packs) {
        if (const auto pack = At(LevelEnviromentPack, index)) pack->SetActive(on);
    }
}

void LevelManager::SetSwordProps(bool on) {
    if (ninjasword) ninjasword->SetActive(on);
    if (Swordtakeout) ShowControl(*Swordtakeout, on);
    if (SwordCase) SwordCase->SetActive(on);
}

// With no such start point the hero stays where the scene has him.
void LevelManager::PlaceHero(int point) {
    const auto start = At(spawningPoint, point);
    if (!player || !start) return;
    player->SetPosition(start->position());
    player->SetRotation(start->rotation());
}

void LevelManager::TurnNight() {
    engine::RenderSettings& settings = engine().Service<engine::RenderSystem>().settings();
    settings.skyTop = skyboxs[0];
    settings.skyHorizon = skyboxs[1];
    settings.skyBottom = skyboxs[2];
    settings.fog = true;
    settings.fogDensity = 0.02f;
    settings.fogColor = engine::Color32(21, 21, 54, 255);
    if (changecamerclor) changecamerclor->backgroundColor = engine::Color32(21, 20, 54, 5);
}

void LevelManager::CustomUpdate() {
    if (gamescore) gamescore->text = "Coins: " + std::to_string(ProgressOf(preferences).Score());
    const int current = level();
    // No end test for a level outside the list: it would have nothing to count.
    if (current < 1 || current > kLevelCount || static_cast<std::size_t>(current) > levelStuffs.size()) return;
    if (levelStuffs[static_cast<std::size_t>(current - 1)].anyLeft()) return;
    if (manager) manager->levelComplete();
    // Stops the repeat, so the win is reported once; the coin text stops updating too.
    CancelInvoke();
}

// With 3 hazards, spawnwait 1 and wavewait 4, a wave starts about every 3 * 1 + 4 = 7 s.
engine::Coroutine LevelManager::SpawnWaves() {
    co_await engine::WaitForSeconds{startwait};
    engine::PreferenceStore& store = ProgressOf(preferences).store();
    while (true) {
        if (persistence::Read(store, persistence::keys::kLevel4) == 4) {
            for (int i = 0; i < hazardcount; ++i) {
                // x and y stay as they were set; z is drawn afresh for each hazard.
                spawnvalue.z = random().Range(kHazardFarZ, kHazardNearZ);
                if (hazard) scene().Instantiate(*hazard, spawnvalue, engine::kIdentity);
                co_await engine::WaitForSeconds{spawnwait};
            }
        }
        // Waits even when the key holds the spawning back; without this the loop would then never
        // yield. Describe requires wavewait to be positive.
        co_await engine::WaitForSeconds{wavewait};
    }
}

}  // namespace kurokumo
