/*
 * Works out the title's book from the current account at each read, so no copy can go stale.
 */
#include "lexorin/page/BookScreen.h"

#include "lexorin/ini/SOManager.h"

int BookScreen::titleBookID() const
{
    const AccountSO &account = SOManager::instance().currentAccount();
    const QList<int> &opened = account.openedBookIDList;
    // With no opened book at all, value(0) gives 0.
    return opened.contains(account.selectedBookID) ? account.selectedBookID : opened.value(0);
}
