// A scroll area that scrolls while a drag is held near its edge, as Qt's own lists do: a window
// scrolled on a small screen lets a dragged item reach a target it shows only after scrolling.
#pragma once

class QScrollArea;

namespace platform {

// The area scrolls towards the edge a drag over any of its contents is near, for as long as the
// drag stays there; its contents take no drop of their own for it.
void ScrollWhileDragging(QScrollArea* area);

}  // namespace platform
