#pragma once
// SDL_mixer, loaded when the first sound is to be heard rather than with the
// program: the library and the codecs it brings (FLAC, MP3, MIDI, modules,
// Opus and theirs) cost a start-up about 7 ms of linking and a few MiB, and
// the game decodes its own clips without them. Loaded once and kept until
// the process ends; any thread may ask.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace platform {

struct MixerLibrary {
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Paused) Paused = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;

    // Loads it on the first call; null with the reason in `error` when it
    // cannot be (the same answer every time after).
    static const MixerLibrary* Load(std::string& error);
    // The library if some thread has loaded it, else null; never loads.
    static const MixerLibrary* IfLoaded();
};

}  // namespace platform
