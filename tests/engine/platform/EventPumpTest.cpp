/*
 * Sends hand-made SDL events through an EventPump and checks who receives them, in which order,
 * and when the pump reports a quit request. No window or SDL event queue is involved, because
 * Dispatch is called directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/EventPump.h"

namespace engine {
namespace {

// Recorders share one log by reference, so its entries show the order across listeners; the log
// must outlive them.
struct Recorder : SdlEventListener {
    explicit Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnSdlEvent(const SDL_Event& event) override { log.push_back(name + ":" + std::to_string(event.type)); }
    std::vector<std::string>& log;
    std::string name;
};

// Value-initialised, so the fields a test does not set are zero rather than indeterminate.
SDL_Event Event(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

TEST(EventPumpTest, EveryEventReachesEachListenerInTurn) {
    std::vector<std::string> log;
    Recorder first(log, "a"), second(log, "b");
    EventPump pump;
    pump.AddListener(first);
    pump.AddListener(second);
    pump.Dispatch(Event(SDL_KEYDOWN));
    pump.RemoveListener(first);
    pump.Dispatch(Event(SDL_MOUSEMOTION));
    const auto key = std::to_string(SDL_KEYDOWN), motion = std::to_string(SDL_MOUSEMOTION);
    EXPECT_EQ(log, (std::vector<std::string>{"a:" + key, "b:" + key, "b:" + motion}));
    EXPECT_FALSE(pump.quitRequested());
}

TEST(EventPumpTest, ClosingTheWindowAsksToQuitAndIsStillPassedOn) {
    std::vector<std::string> log;
    Recorder listener(log, "a");
    EventPump pump;
    pump.AddListener(listener);
    pump.Dispatch(Event(SDL_QUIT));
    EXPECT_TRUE(pump.quitRequested());
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace engine
