#pragma once
// The toolkit's own notes that say nothing to a user: a window system that
// cannot do something the program never relies on (the offscreen platform
// of unattended runs says so for every window). Everything else the toolkit
// prints goes through as before.

namespace velkora::platform {

void dropToolkitCapabilityNotes();

} // namespace velkora::platform
