/*
 * Makes trouble for the simulated game: now and then a turn moves the date, fills the disk,
 * disturbs the network or alters the school's pupils and books. A cut network and a tight disk
 * last beyond their turn, so two flags remember them until a later roll or the final clean-up
 * undoes them. Every mishap leaves a line in the diary.
 */
#include "simulation/Mishaps.h"

#include "support/TestBook.h"

namespace {

// The book lists in changePupil name these ids too, so a new book has to go into both.
constexpr std::array BOOKS{1, 2};
/// A little more than the store writes for a finished quiz.
constexpr int MOST_ROOM_ON_TIGHT_DISK = 20'000;

} // namespace

Mishaps::Mishaps(Dice &dice, Diary &diary, World world) : _dice(dice), _diary(diary), _world(world)
{
    // Some runs cross New Year, where the weeks' numbers start again.
    _world.clock.setNow({QDate(2025, _dice.oneOf(std::array{3, 6, 12}), _dice.between(1, 28)), QTime(16, 0)});
    _world.school.setWeeklyTerms({.levels = 2, .score = 600, .stars = 1});
    for (const Pupil &pupil : std::as_const(_world.pupils))
        _world.school.addPupil(pupil);
    for (const int id : BOOKS)
        publishBook(id);
}

// Recovery is rolled ahead of new mishaps and apart from them, so a cut lasts about 25 turns on
// average (1 / 0.04).
void Mishaps::takeTurn(bool isGameInBackground)
{
    if (_isCut && _dice.chance(0.04)) restoreNetwork();
    // Making room on the disk is a good reason to leave the game.
    if (_world.disk.isFull() && _dice.chance(isGameInBackground ? 0.3 : 0.015)) freeDisk();
    // Comes after freeDisk, which clears the flag, or a disk just freed would be squeezed again.
    if (_isDiskTight) _world.disk.leaveRoom(_dice.between(0, MOST_ROOM_ON_TIGHT_DISK));
    if (!_dice.chance(0.04)) return;

    struct Mishap {
        int weight;
        std::function<void()> happen;
    };
    const Mishap mishaps[] = {
        {8, [this] { jumpDate(); }},
        {3, [this] { fillDisk(); }},
        {2, [this] { cutNetwork(); }},
        {2, [this] { changeLink(); }},
        {2, [this] { changePupil(); }},
        {2, [this] { publishBook(_dice.oneOf(BOOKS)); }},
        {2,
         [this] {
             _diary.note("tokens expire");
             _world.school.expireTokens();
         }},
    };
    _dice.weighted(mishaps).happen();
}

void Mishaps::end()
{
    if (_isCut) restoreNetwork();
    if (_world.disk.isFull()) freeDisk();
    for (Pupil &pupil : _world.pupils) {
        pupil.disabled = false;
        // No list at all, unlike the empty one that changePupil may set. The password keeps its
        // additions.
        pupil.books.reset();
        _world.school.addPupil(pupil);
    }
}

// All four targets are worked out before one is picked, so the same number of rolls is used
// whichever jump wins.
void Mishaps::jumpDate()
{
    const QDateTime now = _world.clock.now();
    // Weeks end on Sunday, day 7: a Wednesday, day 3, moves on by 4 days, and a Sunday stays.
    const QDate sunday = now.date().addDays(Qt::Sunday - now.date().dayOfWeek());
    // Gives 23:59:29 to 23:59:59, so that midnight passes while the game runs.
    const QTime lastMoments = QTime(23, 59, 59).addSecs(-_dice.between(0, 30));

    struct Jump {
        const char *name;
        int weight;
        QDateTime to;
    };
    const Jump jumps[] = {{"date jumps ahead", 8, now.addDays(_dice.between(1, 3))},
                          {"date jumps to midnight", 2, {now.date(), lastMoments}},
                          {"date jumps to the week's end", 1, {sunday, lastMoments}},
                          {"date jumps back", 1, now.addDays(-_dice.between(1, 8))}};
    const Jump jump = _dice.weighted(jumps);
    _world.clock.setNow(jump.to);
    _diary.note(jump.name);
}

void Mishaps::fillDisk()
{
    _isDiskTight = _dice.chance(0.6);
    _diary.note(_isDiskTight ? "disk nearly full" : "disk full");
    _world.disk.fill();
}

void Mishaps::freeDisk()
{
    _diary.note("disk freed");
    _isDiskTight = false;
    _world.disk.makeRoom();
}

void Mishaps::cutNetwork()
{
    _diary.note("network cut");
    _isCut = true;
    _world.network.cut();
}

void Mishaps::restoreNetwork()
{
    _diary.note("network restored");
    _isCut = false;
    _world.network.restore();
}

void Mishaps::changeLink()
{
    _diary.note("network changes");
    _world.network.setLink(
        {.latency = _dice.upTo(800ms), .pieceTime = _dice.upTo(200ms), .announcesLength = _dice.chance(0.5)});
    _world.network.changeNetwork();
}

void Mishaps::changePupil()
{
    static const QList<QList<int>> bookLists{{1}, {2}, {2, 1}, {1, 2}, {}};
    // A reference into the list that the simulation logs in from, so the next attempt uses the new
    // password.
    Pupil &pupil = _world.pupils[_dice.between(0, int(_world.pupils.size()) - 1)];
    pupil.disabled = _dice.chance(0.2);
    pupil.books = _dice.oneOf(bookLists);
    // The old password stays a part of the new one, so a search for the first finds them all.
    if (_dice.chance(0.4) && pupil.password.size() < 20) pupil.password += 'x';
    _diary.note("school changes pupil", pupil.account);
    _world.school.addPupil(pupil);
}

void Mishaps::publishBook(int id)
{
    _diary.note("school publishes book", QString::number(id));
    const SchoolBook book = TestBook({.id = id,
                                      .levels = _dice.between(3, 5),
                                      .questionsPerLevel = _dice.between(2, 4),
                                      .secondsPerQuestion = _dice.between(3, 8),
                                      .types = TestBook::QUESTION_TYPES.join('#')});
    // Has to follow every publication, since the end of the run compares the tables on the device
    // with this tag.
    _tableTags[id] = book.tableTag();
    _world.school.addBook(book);
}
