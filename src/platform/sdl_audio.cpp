/*
 * Plays music and sound effects through SDL_mixer, and works without sound while no device is
 * open. A background thread opens the device, builds the music player and then hooks it to the
 * mixer. From then on the sound card's thread pulls samples through mixMusic, while the game's
 * thread leaves its wishes in request_ and musicVolume_ under musicLock_. Effects go past the
 * player: they are loaded on first use, kept in a cache and played on mixer voices.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "runtime/content.h"
#include "runtime/stage.h"

namespace vm {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr std::size_t kEffectBudget = 3 << 20;

// Half volume gives 64 of 128, and 1.5 stops at 128. Negative input becomes 0, because Mix_Volume
// takes a negative level as a question and changes nothing.
int mixerLevel(double volume) {
    return std::clamp(roundToInt(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
}

}  // namespace

SdlAudio::~SdlAudio() {
    if (opener_.joinable()) opener_.join();
    if (!deviceOpen_) return;
    // The hook goes first, so that the sound card's thread cannot call into members that are about
    // to be destroyed.
    Mix_HookMusic(nullptr, nullptr);
    for (const auto& [id, each] : effects_) Mix_FreeChunk(each.chunk);
    Mix_CloseAudio();
}

void SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) opener_ = std::thread([this] { openDevice(); });
}

void SdlAudio::openDevice() {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) return;
    Mix_AllocateChannels(kVoices);
    // Set before the player is built, so effects still play when that fails.
    deviceOpen_ = true;
    try {
        auto player = std::make_unique<MusicPlayer>();
        const std::scoped_lock lock(musicLock_);
        player_ = std::move(player);
    } catch (const Fault& fault) {
        fmt::print(stderr, "vellmoor: no music: {}\n", fault.what());
        return;
    }
    const auto mix = [](void* self, Uint8* bytes, int size) {
        static_cast<SdlAudio*>(self)->mixMusic({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
    };
    Mix_HookMusic(mix, this);
}

void SdlAudio::mixMusic(std::span<std::int16_t> out) {
    const std::scoped_lock lock(musicLock_);
    if (request_.score) player_->play(std::move(request_.score), request_.start, request_.repeats);
    player_->volume = musicVolume_;
    mixed_.resize(out.size());
    player_->render(mixed_);
    std::ranges::transform(mixed_, out.begin(), [](float sample) { return toInt<std::int16_t>(sample * 32767); });
}

void SdlAudio::poll() {
    if (!completed_) return;
    // The lock ends with this statement, so the callback below can call playMusic without a
    // deadlock. It is also cleared before it runs, so it may set a successor.
    if (const std::scoped_lock lock(musicLock_); !player_ || request_.score || player_->playing()) return;
    stage().run(std::exchange(completed_, nullptr));
}

std::optional<double> SdlAudio::musicLength(std::string_view name) {
    const auto score = Score::load(name);
    return score ? std::optional(score->length) : std::nullopt;
}

std::optional<double> SdlAudio::musicBarStart(std::string_view name, int number) {
    const auto score = Score::load(name);
    if (!score || number < 1 || number > static_cast<int>(score->bars.size())) return std::nullopt;
    return score->barStart(number);
}

std::optional<double> SdlAudio::musicLoopStart(std::string_view name) {
    const auto score = Score::load(name);
    return score ? std::optional(score->loopStart) : std::nullopt;
}

bool SdlAudio::playMusic(std::string_view name, double start, int repeats, std::function<void()> completed) {
    auto score = Score::load(name);
    if (!score) return false;
    // A score that fails to load has returned by now, leaving the current track and its callback
    // alone.
    completed_ = std::move(completed);
    const std::scoped_lock lock(musicLock_);
    request_ = {std::move(score), start, repeats};
    return true;
}

void SdlAudio::stopMusic() {
    completed_ = nullptr;
    const std::scoped_lock lock(musicLock_);
    request_ = {};
    if (player_) player_->stop();
}

void SdlAudio::setMusicVolume(double volume) {
    const std::scoped_lock lock(musicLock_);
    musicVolume_ = std::max(volume, 0.0);
}

double SdlAudio::musicPosition() {
    const std::scoped_lock lock(musicLock_);
    return request_.score ? request_.start : player_ ? player_->position() : 0;
}

void SdlAudio::playSound(std::string_view id, double volume) {
    // A volume that rounds to level 0, such as 0.003, costs neither a voice nor a load.
    if (!deviceOpen_ || mixerLevel(volume) == 0) return;
    Mix_Chunk* chunk = effect(id);
    if (!chunk) return;
    // With every voice taken, the oldest makes way.
    int voice = Mix_GroupAvailable(-1);
    if (voice < 0) voice = Mix_GroupOldest(-1);
    Mix_MasterVolume(mixerLevel(soundVolume_));
    Mix_Volume(voice, mixerLevel(volume));
    Mix_PlayChannel(voice, chunk, 0);
}

void SdlAudio::setSoundVolume(double volume) {
    soundVolume_ = volume;
    if (deviceOpen_) Mix_MasterVolume(mixerLevel(volume));
}

Mix_Chunk* SdlAudio::effect(std::string_view id) {
    auto found = effects_.find(id);
    if (found == effects_.end()) {
        dropOldEffects();
        Mix_Chunk* chunk = Mix_LoadWAV((builtContentFolder() / "sounds" / (std::string(id) + ".wav")).c_str());
        if (chunk) effectBytes_ += chunk->alen;
        // A failed load is remembered as a null chunk, so the disk is not tried again at each
        // call.
        found = effects_.emplace(id, Effect{chunk}).first;
    }
    found->second.lastPlayed = ++effectsPlayed_;
    return found->second.chunk;
}

void SdlAudio::dropOldEffects() {
    // This runs before a load, so the newest effect may exceed the budget of 3,145,728 bytes until
    // the next miss.
    while (effectBytes_ > kEffectBudget) {
        const auto oldest =
            std::ranges::min_element(effects_, {}, [](const auto& entry) { return entry.second.lastPlayed; });
        if (Mix_Chunk* chunk = oldest->second.chunk) {
            effectBytes_ -= chunk->alen;
            Mix_FreeChunk(chunk);
        }
        effects_.erase(oldest);
    }
}

}  // namespace vm
