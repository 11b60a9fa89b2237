/*
 * Fills the given registry with one entry per level component, pairing a class with the text that
 * content uses to ask for it. A new component takes both an include above and a Register line
 * below; without the second, this function leaves it unknown to content.
 */
#include "game/GameRegistration.h"

#include "engine/content/ComponentRegistry.h"
#include "game/CallTrigger.h"
#include "game/disableMachin.h"
#include "game/Fire.h"
#include "game/GameManager.h"
#include "game/GerstnerDisplace.h"
#include "game/GetCoin.h"
#include "game/keyPick.h"
#include "game/LevelBounds.h"
#include "game/LevelFinishCheck.h"
#include "game/LevelGoal.h"
#include "game/LevelManager.h"
#include "game/Player.h"
#include "game/PlayerHit.h"
#include "game/PlayerTrans.h"
#include "game/ReloadLvl.h"
#include "game/ResetNinja.h"
#include "game/stairFall.h"
#include "game/stopAnimation.h"
#include "game/stopAnimationMachine.h"
#include "game/Story.h"
#include "game/TerrainRand.h"
#include "game/TimeKiller.h"
#include "game/Trans.h"
#include "game/UnstuckButton.h"
#include "game/triggerZombie.h"

namespace kurokumo {

// The strings are what content files hold, and the compiler doesn't compare them with the class
// names. Spelling and capitals follow the class exactly, as in keyPick and disableMachin. When a
// class is renamed, its old string has to stay or the content has to change with it.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Register<LevelBounds>("LevelBounds");
    registry.Register<Player>("Player");
    registry.Register<PlayerHit>("PlayerHit");
    registry.Register<triggerZombie>("triggerZombie");
    registry.Register<Fire>("Fire");
    registry.Register<GameManager>("GameManager");
    registry.Register<LevelGoal>("LevelGoal");
    registry.Register<UnstuckButton>("UnstuckButton");
    registry.Register<LevelManager>("LevelManager");
    registry.Register<LevelFinishCheck>("LevelFinishCheck");
    registry.Register<GetCoin>("GetCoin");
    registry.Register<Story>("Story");
    registry.Register<ResetNinja>("ResetNinja");
    registry.Register<CallTrigger>("CallTrigger");
    registry.Register<PlayerTrans>("PlayerTrans");
    registry.Register<Trans>("Trans");
    registry.Register<stairFall>("stairFall");
    // Two separate classes with names alike: swapping these two strings would still compile.
    registry.Register<stopAnimation>("stopAnimation");
    registry.Register<stopAnimationMachine>("stopAnimationMachine");
    registry.Register<disableMachin>("disableMachin");
    registry.Register<keyPick>("keyPick");
    registry.Register<TimeKiller>("TimeKiller");
    registry.Register<ReloadLvl>("ReloadLvl");
    registry.Register<TerrainRand>("TerrainRand");
    registry.Register<GerstnerDisplace>("GerstnerDisplace");
}

}  // namespace kurokumo
