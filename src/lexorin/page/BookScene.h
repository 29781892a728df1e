#pragma once

#include "lexorin/ini/AccountSO.h"

class Clip;
class ClipLibrary;

/// The scenery round a book, which the book menu animates and the level grid shows frozen.
namespace BookScene {

/// Where the book stands among the opened ones; one that is not among them counts as the first.
int position(const AccountSO &account, int bookID);
/// Four backgrounds take turns.
QString background(const AccountSO &account, int bookID);

/// Null for a book that has no mascot.
Clip *walkingMascot(const ClipLibrary &clips, int bookID);
Clip *jumpingMascot(const ClipLibrary &clips, int bookID);

} // namespace BookScene
