#pragma once
// The two pictures of the splash window, drawn by the program rather than shipped as files:
// a wood-grain tile that repeats without seams, and a framing square with a carpenter's pencil
// on a transparent background.

#include <QPixmap>

namespace dialogs {

inline constexpr int kWoodTileSize = 250;          // pixels, square
inline constexpr int kFramingSquareWidth = 358;    // pixels
inline constexpr int kFramingSquareHeight = 348;

QPixmap WoodGrainTile();
QPixmap FramingSquarePicture();

} // namespace dialogs
