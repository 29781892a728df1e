/*
 * Merges what the server knows into the local store and checks what wins. The list of opened books
 * is taken over as sent, while local records are only added to or raised, so progress made on the
 * device is not lost.
 */
#include "lexorin/ini/RemoteMerge.h"

#include "support/Printers.h"

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

namespace {

RemoteData opening(const QList<int> &books)
{
    RemoteData remote;
    remote.openedBookIDList = books;
    return remote;
}

// The second merge no longer lists book 5, yet its records stay. Book 2 keeps what was imported
// before.
TEST(RemoteMerge, CreatesMissingRecordsAndKeepsThoseOfClosedBooks)
{
    StoreRoot store;
    store.bookData[2].jsoncrc32 = "imported";
    mergeRemoteData(store, "amy", opening({5, 2}));
    mergeRemoteData(store, "amy", opening({3, 2}));

    const AccountSO &amy = store.preference.accounts.at("amy");
    EXPECT_THAT(amy.openedBookIDList, ElementsAre(3, 2));
    EXPECT_THAT(amy.learnData, ElementsAre(Key(2), Key(3), Key(5)));
    EXPECT_THAT(store.bookData, ElementsAre(Key(2), Key(3), Key(5)));
    EXPECT_THAT(store.waitUpload, ElementsAre(Key("amy")));
    EXPECT_EQ(store.bookData[2].jsoncrc32, "imported");
}

// The cases read: selection before, books opened, selection after. A selection that is not opened
// moves to the first book in the server's order, not to the lowest number; an empty list leaves it
// alone.
TEST(RemoteMerge, SelectedBookStaysAmongTheOpenedOnes)
{
    for (const auto &[before, opened, after] :
         {std::tuple<int, QList<int>, int>{0, {3, 2}, 3}, {5, {2, 3}, 2}, {3, {2, 3}, 3}, {5, {}, 5}}) {
        StoreRoot store;
        store.ensureAccount("amy").selectedBookID = before;
        mergeRemoteData(store, "amy", opening(opened));
        EXPECT_EQ(store.ensureAccount("amy").selectedBookID, after) << before;
    }
}

TEST(RemoteMerge, EachValueOnlyEverRises)
{
    StoreRoot store;
    auto &books = store.ensureAccount("amy").learnData;
    books[1].pass = 7;
    books[1].bestscore = {{0, 900}, {1, 100}};
    books[1].bestrate = {{0, 20}, {1, 100}};

    RemoteData remote = opening({1, 2});
    remote.LevelOverview = {{1, 5}, {2, 5.9}, {8, 3}};
    // Levels count from 1 here and from 0 in the store, so level 0 has no place and is dropped, as
    // is book 8, which is not opened. Rates are fractions and become percents: 0.29 * 100 is
    // stored unrounded, as 28.999999999999996.
    remote.LevelDetail = {{1, 1, 800, 0.29}, {1, 2, 200, 0.5}, {1, 3, 0, 0}, {1, 0, 5, 1}, {8, 1, 5, 1}};
    mergeRemoteData(store, "amy", remote);

    EXPECT_THAT(books, ElementsAre(Key(1), Key(2)));
    EXPECT_EQ(books[1].pass, 7);
    // 5.9 is cut to 5, not rounded.
    EXPECT_EQ(books[2].pass, 5);
    EXPECT_THAT(books[1].bestscore, ElementsAre(Pair(0, 900), Pair(1, 200), Pair(2, 0)));
    EXPECT_THAT(books[1].bestrate, ElementsAre(Pair(0, 28.999999999999996), Pair(1, 100), Pair(2, 0)));
}

} // namespace
