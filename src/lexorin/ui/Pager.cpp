/*
 * Keeps a zero-based page index, which `goTo` clamps on each change of list or page.
 */
#include "lexorin/ui/Pager.h"

#include "lexorin/resource/SoundResManager.h"

void Pager::setList(int itemCount, int itemsPerPage)
{
    _itemCount = itemCount;
    _itemsPerPage = itemsPerPage;
    goTo(_pageIndex);
}

QString Pager::counter() const
{
    return QString("%1/%2").arg(std::min(_pageIndex + 1, pageCount())).arg(pageCount());
}

void Pager::turn(int pages)
{
    goTo(_pageIndex + pages);
    SoundResManager::instance().click();
}

void Pager::goTo(int pageIndex)
{
    // For an empty list the upper bound is -1, and the outer `max` brings the index back to 0.
    _pageIndex = std::max(0, std::min(pageIndex, pageCount() - 1));
    emit changed();
}
