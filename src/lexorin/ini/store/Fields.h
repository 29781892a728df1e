/*
 * Lists, for each stored record type, its fields as pairs of a name and a pointer to member.
 * `STORED_FIELDS` specializes `FIELDS` with a tuple of these pairs, `StoredRecord` recognizes the
 * types that have one, and `forEachField` walks it. Reading, writing and comparing all go through
 * this walk, so a member that is missing from its list is neither saved nor noticed when it
 * changes.
 */
#pragma once

// The stored fields of every record, named once for both reading and writing.

#include "lexorin/ini/StoreRoot.h"

#include <tuple>

// The constructor lets the compiler deduce both template arguments from the pointer to member, so
// the lists need not repeat any types.
template <class Record, class Value>
struct Field {
    constexpr Field(const char *name, Value Record::*member) : name(name), member(member) {}

    const char *name;
    Value Record::*member;
};

// The null default marks a type as having no list. It is what `StoredRecord` tests for.
template <class Record>
inline constexpr auto FIELDS = nullptr;

// The member's spelling becomes its stored name, so renaming a member also renames its field in
// the file; data under the old name is then no longer read into it.
#define FIELD(name) Field(#name, &Record::name)
// The lambda gives `Record` a scope of its own, so that `FIELD` can mean a different type in each
// list.
#define STORED_FIELDS(Type, ...)                                                                                       \
    template <>                                                                                                        \
    inline constexpr auto FIELDS<Type> = [] {                                                                          \
        using Record = Type;                                                                                           \
        return std::tuple{__VA_ARGS__};                                                                                \
    }()

// These names are the first step of every row's path: `waitUpload` gives paths that begin with
// "waitUpload/". `StoreFile` spells out "bookData/" itself, so that name must change in both
// places.
STORED_FIELDS(StoreRoot, FIELD(dbVersion), FIELD(setting), FIELD(preference), FIELD(waitUpload), FIELD(bookData));
STORED_FIELDS(Setting, FIELD(rememberPW), FIELD(musicVol), FIELD(soundVol), FIELD(voiceVol));
// Without the password, which must never reach the file.
STORED_FIELDS(Preference, FIELD(account), FIELD(accounts));
// `AccountSO` and `LearnData` get a row for each field, whereas `weektable` is packed with all its
// fields into one row.
STORED_FIELDS(AccountSO, FIELD(openedBookIDList), FIELD(selectedBookID), FIELD(learnData), FIELD(weektable));
STORED_FIELDS(LearnData, FIELD(pass), FIELD(starwords), FIELD(wrongwords), FIELD(bestscore), FIELD(bestrate),
              FIELD(lastlevelindex), FIELD(openLevel));
STORED_FIELDS(WeekTable, FIELD(checksum), FIELD(year), FIELD(week), FIELD(day), FIELD(max_level), FIELD(max_score),
              FIELD(max_star), FIELD(user_level), FIELD(user_score), FIELD(user_star), FIELD(user_success),
              FIELD(user_login), FIELD(login_zt), FIELD(reward_zt), FIELD(total_zt), FIELD(session_zt),
              FIELD(dailyNeedShow), FIELD(dailyNeedShowBeforeCoin), FIELD(dailyNeedShowAfterCoin),
              FIELD(weeklyNeedShow), FIELD(weeklyNeedShowBeforeCoin), FIELD(weeklyNeedShowAfterCoin),
              FIELD(school_name), FIELD(stu_cht_name), FIELD(stu_eng_name));
STORED_FIELDS(WaitUpload, FIELD(usageTime), FIELD(LevelOverview), FIELD(LevelDetail), FIELD(UsageHistory),
              FIELD(tempUsageHistory), FIELD(tempEvaluationSuccess), FIELD(EvaluationSuccess));
// Reports lie in a queue, one row for each element, so a new field here makes every such row
// longer but adds no rows.
STORED_FIELDS(LevelReport, FIELD(level_indx), FIELD(game_indx), FIELD(date), FIELD(correct), FIELD(wrong), FIELD(rate),
              FIELD(time), FIELD(score), FIELD(levelPass), FIELD(levelDetailUpdate));
STORED_FIELDS(UsageHistoryEntry, FIELD(bookIndex), FIELD(levelIndex), FIELD(time), FIELD(date), FIELD(rate),
              FIELD(correct), FIELD(wrong));
STORED_FIELDS(LevelDetailEntry, FIELD(score), FIELD(rate));
STORED_FIELDS(EvaluationSuccessItem, FIELD(levelID), FIELD(date), FIELD(year), FIELD(week), FIELD(score),
              FIELD(fullstar));
STORED_FIELDS(BookData, FIELD(words), FIELD(limit), FIELD(questions), FIELD(jsoncrc32), FIELD(levelSize));

#undef STORED_FIELDS
#undef FIELD

// A type without a list keeps the null pointer, whose type fails this test.
template <class T>
concept StoredRecord = !std::is_null_pointer_v<decltype(FIELDS<T>)>;

/// Calls `visit(name, pointer to member)` for each stored field.
template <StoredRecord Record, class Visit>
void forEachField(Visit visit)
{
    // The comma fold calls `visit` once for each field, in the order of the list. Members differ
    // in type, so `visit` must accept any pointer to member.
    std::apply([&](auto... field) { (visit(QLatin1StringView(field.name), field.member), ...); }, FIELDS<Record>);
}
