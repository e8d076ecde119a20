#pragma once

namespace chapters {

/// Registers the text program of every chapter and document, once, at start-up (before the
/// first screen opens). Each area of the notes registers its own programs through a function
/// of its folder, called from here.
void registerTextPrograms();

} // namespace chapters
