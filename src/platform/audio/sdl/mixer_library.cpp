#include "platform/audio/sdl/mixer_library.hpp"

#include <atomic>
#include <mutex>

#include "platform/runtime/library_functions.hpp"

namespace platform {
namespace {

std::atomic<const MixerLibrary*> g_loaded{nullptr};

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static std::once_flag once;
    static MixerLibrary library;
    static std::string why;
    std::call_once(once, [] {
        // The library this program was built against (its major version's name).
        LibraryFunctions object("libSDL2_mixer-2.0.so.0", "SDL_mixer");
        object.Take("Mix_OpenAudioDevice", library.OpenAudioDevice);
        object.Take("Mix_CloseAudio", library.CloseAudio);
        object.Take("Mix_AllocateChannels", library.AllocateChannels);
        object.Take("Mix_PlayChannelTimed", library.PlayChannelTimed);
        object.Take("Mix_Volume", library.Volume);
        object.Take("Mix_HaltChannel", library.HaltChannel);
        object.Take("Mix_Pause", library.Pause);
        object.Take("Mix_Resume", library.Resume);
        object.Take("Mix_Playing", library.Playing);
        object.Take("Mix_Paused", library.Paused);
        object.Take("Mix_FreeChunk", library.FreeChunk);
        why = object.Finish();
        if (!why.empty()) return;
        g_loaded.store(&library, std::memory_order_release);
    });
    const MixerLibrary* loaded = g_loaded.load(std::memory_order_acquire);
    if (!loaded) error = why;
    return loaded;
}

const MixerLibrary* MixerLibrary::IfLoaded() { return g_loaded.load(std::memory_order_acquire); }

}  // namespace platform
