#pragma once

namespace vantrel {

/// Gives Qt's own controls the program's font and its thin scroll bars, which lie over the content. Done once.
void installAppStyle();

} // namespace vantrel
