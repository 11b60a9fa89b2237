/*
 * Runs the sword shop and chooser as a row of cells numbered from 1. currentgun holds the cell on
 * view; the arrow handlers change it and then call switchcell, which redraws the picture, stat
 * bars, price, lock and play button. unlock pays for the current cell and redraws it, and play
 * stores the cell number and hands over to the level panel. Coins and unlock flags live in
 * Preferences, so they are read again each time instead of being kept here.
 */
#include "menus/SwordSlection.h"

#include <string>

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "menus/MenuActions.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"

namespace kurokumo {
namespace {

// What a sword costs; its label shows the same amount.
struct Purchase {
    int price;
    // Pointers to the getter and setter of the sword's unlock flag, so that unlock can treat every
    // purchasable sword with the same code.
    int (persistence::Preferences::*flag)() const;
    void (persistence::Preferences::*setFlag)(int);
};
// The flag names do not follow the cell numbers: cell 3 uses Sword1Unlock and cell 4 uses
// Sword2Unlock.
constexpr Purchase kSword3{1000, &persistence::Preferences::Sword1Unlock, &persistence::Preferences::SetSword1Unlock};
constexpr Purchase kSword4{2000, &persistence::Preferences::Sword2Unlock, &persistence::Preferences::SetSword2Unlock};

// Null means the cell cannot be bought, which is so for cells 1 and 2 and for any number outside
// the row. Callers must test for it.
const Purchase* PurchaseOf(int cell) { return cell == 3 ? &kSword3 : cell == 4 ? &kSword4 : nullptr; }

}  // namespace

SwordSlection::SwordSlection() {
    RegisterCall("rightbtn", [this] { rightbtn(); });
    RegisterCall("leftbtn", [this] { leftbtn(); });
    RegisterCall("unlock", [this] { unlock(); });
    RegisterCall("play", [this] { play(); });
    RegisterCall("backbtn", [this] { backbtn(); });
}

void SwordSlection::Describe(engine::FieldList<SwordSlection>& fields) {
    fields.field("plybtn", &SwordSlection::plybtn)
        .field("Lockbnt", &SwordSlection::Lockbnt)
        .field("speed", &SwordSlection::speed)
        .field("Range", &SwordSlection::Range)
        .field("Gunsprite", &SwordSlection::Gunsprite)
        .field("SortImage", &SwordSlection::SortImage)
        .field("swordslection", &SwordSlection::swordslection)
        .field("Speedtexture", &SwordSlection::Speedtexture)
        .field("Strenghttexture", &SwordSlection::Strenghttexture)
        .field("Rangetexture", &SwordSlection::Rangetexture)
        .field("spedtxtre", &SwordSlection::spedtxtre)
        .field("strngttxtre", &SwordSlection::strngttxtre)
        .field("rngetxtre", &SwordSlection::rngetxtre)
        .field("levelslection", &SwordSlection::levelslection)
        .field("Sortprice", &SwordSlection::Sortprice)
        .field("PlayerScores", &SwordSlection::PlayerScores)
        .field("SortLock", &SwordSlection::SortLock);
}

void SwordSlection::Start() {
    SetShown(swordslection, true);
    currentgun = 1;
    switchcell(1);
    // Spends nothing at this point: currentgun is 1, PurchaseOf(1) is null and unlock returns at
    // once.
    unlock();
    ShowCoins();
}

void SwordSlection::ShowCoins() {
    if (PlayerScores) PlayerScores->text = std::to_string(persistence::Preferences::Instance().Score());
}

// Only a stored 1 counts as unlocked. Cell 1 needs no flag, cell 2 has a store key of its own, and
// an unknown cell counts as locked.
bool SwordSlection::Unlocked(int cell) const {
    persistence::Preferences& progress = persistence::Preferences::Instance();
    switch (cell) {
        case 1: return true;
        case 2: return persistence::Read(progress.store(), persistence::keys::kSwordUnlockLevel1) == 1;
        case 3: return progress.Sword1Unlock() == 1;
        case 4: return progress.Sword2Unlock() == 1;
        default: return false;
    }
}

// Looks the overlay up by its child name, so renaming "Lock" in the scene would leave the overlay
// untouched without an error. The sprite is set only when the overlay is being shown.
void SwordSlection::SetLockShown(bool shown) {
    engine::Transform* lock = SortImage ? SortImage->transform().Find("Lock") : nullptr;
    if (!lock) return;
    lock->gameObject().SetActive(shown);
    if (auto* image = lock->gameObject().GetComponent<engine::UiImage>(); image && shown) image->sprite = SortLock;
}

// Draws a cell but does not change currentgun, so callers set that first. The range test also
// protects the sprite arrays: cells 1 to 4 become entries 0 to 3, and anything else would read
// outside them.
void SwordSlection::switchcell(int curgun) {
    if (curgun < 1 || curgun > totalgun) return;
    const auto entry = static_cast<std::size_t>(curgun - 1);
    if (const Purchase* purchase = PurchaseOf(curgun); purchase && Sortprice) {
        Sortprice->text = std::to_string(purchase->price);
    }
    if (SortImage) SortImage->sprite = Gunsprite[entry];
    if (spedtxtre) spedtxtre->texture = Speedtexture[entry];
    if (strngttxtre) strngttxtre->texture = Strenghttexture[entry];
    if (rngetxtre) rngetxtre->texture = Rangetexture[entry];
    // The first sword is free and open, so the price left by another cell is cleared and no flag
    // is looked up.
    if (curgun == 1) {
        if (Sortprice) Sortprice->text.clear();
        SetLockShown(false);
        SetShown(plybtn, true);
        return;
    }
    // Cell 2 is earned, not bought: its label keeps the previous cell's text.
    const bool open = Unlocked(curgun);
    SetLockShown(!open);
    SetShown(plybtn, open);
}

void SwordSlection::rightbtn() {
    // Wraps round at the end: 3 goes to 4, and 4 goes back to 1.
    currentgun = currentgun >= totalgun ? 1 : currentgun + 1;
    switchcell(currentgun);
}

void SwordSlection::leftbtn() {
    // Stops at the first cell and does not wrap: 3 goes to 2, and 1 stays 1.
    currentgun = currentgun < 2 ? 1 : currentgun - 1;
    switchcell(currentgun);
}

void SwordSlection::unlock() {
    const Purchase* purchase = PurchaseOf(currentgun);
    if (!purchase) return;
    persistence::Preferences& progress = persistence::Preferences::Instance();
    // Both tests come before any coins are taken, so a sword already owned is not charged again.
    // The exact price is enough: 1000 coins buy cell 3.
    if (progress.Score() < purchase->price || (progress.*purchase->flag)() == 1) return;
    // With 2500 coins on cell 4 this leaves 500 and the flag becomes 1. The redraw that follows
    // then finds the cell open, removes the lock and shows the play button.
    progress.SetScore(progress.Score() - purchase->price);
    (progress.*purchase->setFlag)(1);
    switchcell(currentgun);
    ShowCoins();
}

// Does not test the lock itself. It relies on switchcell showing plybtn only for open cells, so
// any other route to this call must make sure the cell is unlocked.
void SwordSlection::play() {
    SetShown(swordslection, false);
    persistence::Preferences::Instance().SetSwordSelected(currentgun);
    SetShown(levelslection, true);
}

void SwordSlection::backbtn() { engine().scenes().LoadScene("MainMenu"); }

}  // namespace kurokumo
