#pragma once
// Steps both composition roots share.

#include <vector>

#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"

namespace sv::composition {

// Reads the stored orientation, turns the screen to it, activates the GUI
// holder laid out for it (the other stays inactive), enables the views
// manager that sits on it, and returns it.
platform::WeakRef<GUIHolder> ActivateGuiHolder(const platform::WeakRef<GUIHolder>& landscape,
                                               const platform::WeakRef<GUIHolder>& portrait);

// Disposes in list order. A failing Dispose stops the loop and propagates.
void DisposeAll(const std::vector<IDisposable*>& disposables);

}  // namespace sv::composition
