#pragma once

#include <QByteArray>

/// A clear PNG whose pixels would take `width` × `height` × 4 bytes decoded; its rows are compressed one at a time,
/// so that making it takes little memory.
QByteArray onePng(int width, int height);
