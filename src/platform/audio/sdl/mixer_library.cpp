#include "platform/audio/sdl/mixer_library.hpp"

#include <atomic>
#include <mutex>

namespace platform {
namespace {

std::atomic<const MixerLibrary*> g_loaded{nullptr};

template <typename Fn>
bool Resolve(void* object, const char* name, Fn& into, std::string& missing) {
    into = reinterpret_cast<Fn>(SDL_LoadFunction(object, name));
    if (!into && missing.empty()) missing = name;
    return into != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static std::once_flag once;
    static MixerLibrary library;
    static std::string why;
    std::call_once(once, [] {
        // The library this program was built against (its major version's name).
        void* object = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
        if (!object) {
            why = std::string("cannot load SDL_mixer: ") + SDL_GetError();
            return;
        }
        std::string missing;
        Resolve(object, "Mix_OpenAudioDevice", library.OpenAudioDevice, missing);
        Resolve(object, "Mix_CloseAudio", library.CloseAudio, missing);
        Resolve(object, "Mix_AllocateChannels", library.AllocateChannels, missing);
        Resolve(object, "Mix_PlayChannelTimed", library.PlayChannelTimed, missing);
        Resolve(object, "Mix_Volume", library.Volume, missing);
        Resolve(object, "Mix_HaltChannel", library.HaltChannel, missing);
        Resolve(object, "Mix_Pause", library.Pause, missing);
        Resolve(object, "Mix_Resume", library.Resume, missing);
        Resolve(object, "Mix_Playing", library.Playing, missing);
        Resolve(object, "Mix_Paused", library.Paused, missing);
        Resolve(object, "Mix_FreeChunk", library.FreeChunk, missing);
        if (!missing.empty()) {
            why = "the SDL_mixer found has no " + missing;
            SDL_UnloadObject(object);
            return;
        }
        g_loaded.store(&library, std::memory_order_release);
    });
    const MixerLibrary* loaded = g_loaded.load(std::memory_order_acquire);
    if (!loaded) error = why;
    return loaded;
}

const MixerLibrary* MixerLibrary::IfLoaded() { return g_loaded.load(std::memory_order_acquire); }

}  // namespace platform
