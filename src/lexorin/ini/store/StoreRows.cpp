#include "lexorin/ini/store/StoreRows.h"

#include "lexorin/ini/store/RowValue.h"

#include <QUrl>

#include <span>
#include <variant>

namespace {

using RowValue::Map;

/// A record with rows for each field. Any other record is one row. A pupil's progress is a branch because its word
/// lists grow long, and most changes touch only a figure beside them.
template <class T>
concept Branch = std::same_as<T, StoreRoot> || std::same_as<T, Preference> || std::same_as<T, AccountSO> ||
    std::same_as<T, WaitUpload> || std::same_as<T, BookData> || std::same_as<T, LearnData>;
/// A list with a row for each element.
template <class T>
concept Queue = RowValue::List<T> && StoredRecord<typename T::value_type>;

/// A place in the tree. Every update passes all of them, so the text is made only for those that changed.
struct Path {
    using Step = std::variant<QLatin1StringView, QStringView, qsizetype>;

    const Path *parent = nullptr;
    Step step;

    Path operator/(Step next) const { return {this, next}; }

    QString text() const
    {
        if (!parent) return {};
        return parent->text() + std::visit([](auto value) { return textOf(value); }, step) + '/';
    }

    static QString textOf(QLatin1StringView field) { return field; }
    static QString textOf(QStringView key) { return QString::fromLatin1(QUrl::toPercentEncoding(key.toString())); }
    // Padded, so that a queue's rows sort in its order.
    static QString textOf(qsizetype number) { return QString::asprintf("%08lld", qlonglong(number)); }
};

class Differ {
public:
    explicit Differ(RowChanges &changes) : _changes(changes) {}

    template <class T>
    void sync(const Path &path, T &known, const T &live)
    {
        if (known != live) {
            write(path, live);
            known = live;
        } else if constexpr (RowValue::List<T>) {
            // Sharing the elements again keeps the next comparison free.
            known = live;
        }
    }

    template <Branch T>
    void sync(const Path &path, T &known, const T &live)
    {
        forEachField<T>([&](QLatin1StringView name, auto member) { sync(path / name, known.*member, live.*member); });
    }

    template <Map T>
    void sync(const Path &path, T &known, const T &live)
    {
        auto old = known.begin();
        for (const auto &[key, value] : live) {
            while (old != known.end() && old->first < key)
                old = forget(path, known, old);
            if (old == known.end() || old->first != key) {
                old = known.try_emplace(old, key);
                write(path / key, old->second);
            }
            sync(path / key, old->second, value);
            ++old;
        }
        while (old != known.end())
            old = forget(path, known, old);
    }

    template <Queue T>
    void sync(const Path &path, T &known, const T &live)
    {
        if (known.isSharedWith(live) && known.size() == live.size()) return;

        qsizetype kept = std::mismatch(known.cbegin(), known.cend(), live.begin(), live.end()).first - known.cbegin();
        if (kept < known.size()) {
            _changes.remove(path.text());
            kept = 0;
        }
        for (qsizetype index = kept; index < live.size(); ++index)
            write(path / index, live[index]);
        known = live;
    }

private:
    template <class T>
    void write(const Path &path, const T &value)
    {
        // A branch's own row only says that it exists.
        if constexpr (Branch<T>)
            _changes.written[path.text()] = "{}";
        else
            _changes.written[path.text()] = RowValue::encode(value);
    }

    template <Map T>
    auto forget(const Path &path, T &known, typename T::iterator entry)
    {
        _changes.remove((path / entry->first).text());
        return known.erase(entry);
    }

    RowChanges &_changes;
};

using Steps = std::span<const QStringView>;

template <class T>
bool place(T &target, Steps steps, const QByteArray &value)
{
    if constexpr (Branch<T>) {
        // A field that is not known here belongs to another schema, which the start-up check clears.
        bool placed = true;
        forEachField<T>([&](QLatin1StringView name, auto member) {
            if (!steps.empty() && steps.front() == name) placed = place(target.*member, steps.subspan(1), value);
        });
        return placed;
    } else if constexpr (Map<T>) {
        if (steps.empty()) return false;
        if constexpr (std::same_as<typename T::key_type, int>)
            return place(target[steps.front().toInt()], steps.subspan(1), value);
        else
            return place(target[QUrl::fromPercentEncoding(steps.front().toLatin1())], steps.subspan(1), value);
    } else if constexpr (Queue<T>) {
        return steps.size() == 1 && steps.front().toInt() == target.size() && place(target.emplace_back(), {}, value);
    } else {
        return steps.empty() && RowValue::decode(value, target);
    }
}

} // namespace

void RowChanges::remove(const QString &path)
{
    for (auto row = written.lower_bound(path); row != written.end() && row->first.startsWith(path);)
        row = written.erase(row);
    removed.insert(path);
}

void collectChanges(StoreRoot &known, const StoreRoot &live, RowChanges &changes)
{
    Differ(changes).sync(Path(), known, live);
}

bool placeRow(StoreRoot &root, const QString &path, const QByteArray &value)
{
    if (!path.endsWith('/')) return false;
    const QList<QStringView> steps = QStringView(path).chopped(1).split('/');
    return place(root, {steps.constData(), size_t(steps.size())}, value);
}
