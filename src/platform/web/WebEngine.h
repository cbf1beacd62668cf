#pragma once
// Whether the web engine can run here.

namespace web {

// False on the platforms without a display (offscreen, minimal), where the
// engine cannot render: the controls then stay plain panels that only
// report their navigations, as the media player falls back to no video.
bool engineAvailable();

}  // namespace web
