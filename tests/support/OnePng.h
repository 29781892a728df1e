#pragma once

#include <QByteArray>

/// A clear PNG of `bitsPerChannel` (8 or 16) whose pixels would take `width` × `height` × 4 or 8 bytes decoded; its
/// rows are compressed one at a time, so that making it takes little memory.
QByteArray onePng(int width, int height, int bitsPerChannel = 8);
