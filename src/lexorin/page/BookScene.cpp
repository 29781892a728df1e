/*
 * Derives a book's scenery by building asset names: the background from its place among the opened
 * books, the mascot clips from its ID.
 */
#include "lexorin/page/BookScene.h"

#include "platform/display/asset/ClipLibrary.h"

int BookScene::position(const AccountSO &account, int bookID)
{
    return std::max(0, int(account.openedBookIDList.indexOf(bookID)));
}

QString BookScene::background(const AccountSO &account, int bookID)
{
    // Positions 0 to 3 give BG-02-1 to BG-02-4, and position 4 starts again at BG-02-1.
    return QString("BG-02-%1").arg(position(account, bookID) % 4 + 1);
}

Clip *BookScene::walkingMascot(const ClipLibrary &clips, int bookID)
{
    return clips[QString("Number-%1-Walk").arg(bookID)];
}

Clip *BookScene::jumpingMascot(const ClipLibrary &clips, int bookID)
{
    return clips[QString("Number-%1-Jump").arg(bookID)];
}
