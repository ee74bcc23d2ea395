#pragma once
// Qt pays for a list window's first paint once per process: the command
// pictures, the grid's header, cells and scrollbars. Painting a small such
// window into an image while the operator is still at the login pays it
// there, instead of on the first list the operator opens.

namespace nx {

// Paints a command bar and a small grid with its header and scrollbars into
// an image, then frees them: no window is shown, nothing is kept.
void warmUpListPaint();

} // namespace nx
