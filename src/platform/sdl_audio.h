#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "runtime/services.h"
#include "sound/music_player.h"

struct Mix_Chunk;

namespace vm {

// Music and effects on the sound card. Until it is open, and for good if there is none, the game is silent.
class SdlAudio : public Audio {
public:
    ~SdlAudio() override;

    // Opens the device and loads the sound font in the background, so that no frame waits for them.
    void open();

    // Tells the game of a track that has ended. Called between ticks.
    void poll();

    void playSound(std::string_view id, double volume) override;
    void setSoundVolume(double volume) override;
    std::optional<double> musicLength(std::string_view name) override;
    std::optional<double> musicBarStart(std::string_view name, int number) override;
    std::optional<double> musicLoopStart(std::string_view name) override;
    bool playMusic(std::string_view name, double start, int repeats, std::function<void()> completed) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override;
    double musicPosition() override;

private:
    struct Request {
        std::shared_ptr<const Score> score;
        double start = 0;
        int repeats = 0;
    };
    struct Effect {
        Mix_Chunk* chunk = nullptr;
        long long lastPlayed = 0;
    };

    void openDevice();
    void mixMusic(std::span<std::int16_t> out);
    Mix_Chunk* effect(std::string_view id);
    void dropOldEffects();

    std::thread opener_;
    std::atomic<bool> deviceOpen_ = false;

    std::mutex musicLock_;  // guards the four below from the sound card's thread
    std::unique_ptr<MusicPlayer> player_;
    Request request_;  // one that the player has not taken up yet
    double musicVolume_ = 1;
    std::vector<float> mixed_;

    std::function<void()> completed_;
    std::map<std::string, Effect, std::less<>> effects_;
    std::size_t effectBytes_ = 0;
    long long effectsPlayed_ = 0;
    double soundVolume_ = 1;
};

}  // namespace vm
