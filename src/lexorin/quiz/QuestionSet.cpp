#include "lexorin/quiz/QuestionSet.h"

#include "common/utils/ArrayUtil.h"
#include "lexorin/ini/TableType.h"
#include "lexorin/quiz/Scoring.h"
#include "lexorin/quiz/TimeLeft.h"

#include <QHash>
#include <QSet>

#include <cmath>

using ArrayUtil::shuffleQueue;

namespace {

constexpr int MAX_BUILDS = 4;

/// Questions by the `VocabularyNo` of their word, in the book's order.
using QuestionIndex = QHash<QString, QList<Question>>;

QuestionIndex indexQuestions(const QuestionInfoSetting &setting, const BookData &book)
{
    QuestionIndex index;
    for (const Question &question : book.questions) {
        const QString type = question.text("Type");
        if (questionTypeNamed(type) && (setting.retryWrong() || setting.Type.contains(type)))
            index[question.text("VocabularyNo")].append(question);
    }
    return index;
}

QStringList wordsWhere(const BookData &book, std::predicate<const VocabularyWord &> auto isWanted)
{
    QStringList words;
    for (const VocabularyWord &word : book.words) {
        if (isWanted(word)) words.append(word.text("VocabularyNo"));
    }
    return words;
}

/// Words in random order, each with the questions that it can still give.
class Pool {
public:
    Pool(const QStringList &words, QuestionIndex index, RandomSource &random)
        : _words(ArrayUtil::randomArr(words, random)), _pickList(_words), _candidates(std::move(index)), _random(random)
    {}

    qsizetype size() const { return _words.size(); }

    /// A random question of the word at `place`, which counts round and round; of the preferred type if it has one.
    std::optional<Question> take(qsizetype place, const QString &preferredType = {})
    {
        return size() == 0 ? std::nullopt : takeOf(_words[place % size()], preferredType);
    }

    /// The same with the words counted from the end.
    std::optional<Question> takeFromEnd(qsizetype turn, const QString &preferredType = {})
    {
        return size() == 0 ? std::nullopt : take(size() - 1 - turn % size(), preferredType);
    }

    /// A random question of the first word in the pick list that has any left.
    std::optional<Question> takeAny()
    {
        for (const QString &word : std::as_const(_pickList)) {
            if (auto question = takeOf(word, {})) return question;
        }
        return std::nullopt;
    }

    void shufflePickList() { shuffleQueue(_pickList, _random); }
    void shuffleCandidates(qsizetype place) { shuffleQueue(_candidates[_words[place]], _random); }

private:
    std::optional<Question> takeOf(const QString &word, const QString &preferredType)
    {
        QList<Question> &left = _candidates[word];
        if (left.isEmpty()) return std::nullopt;
        shuffleQueue(left, _random);
        const auto typeOf = [](const Question &question) { return question.text("Type"); };
        return left.takeAt(std::max(0, ArrayUtil::obtainIndex(left, preferredType, typeOf)));
    }

    QStringList _words;
    QStringList _pickList;
    QuestionIndex _candidates;
    RandomSource &_random;
};

/// Makes up what the set lacks of its quota, as far as the pool goes.
void fillLevel(QList<Question> &set, qsizetype quota, Pool &pool, const QStringList &types)
{
    for (qsizetype turn = 0; set.size() < quota; ++turn) {
        auto question = pool.takeFromEnd(turn, types[turn % types.size()]);
        if (!question) {
            pool.shufflePickList();
            question = pool.takeAny();
        }
        if (!question) return;
        set.append(*question);
    }
}

QList<Question> drawLevel(const QuestionInfoSetting &setting, const BookData &book, const QuestionIndex &index,
                          RandomSource &random)
{
    const bool mixes = setting.MixOtherUnits && setting.MixQuestSize > 0;
    const int unit = setting.realUnitLevel;
    Pool mixPool(wordsWhere(book, [&](const auto &word) { return mixes && word.integer("Unit") < unit; }), index,
                 random);
    Pool unitPool(wordsWhere(book, [&](const auto &word) { return word.integer("Unit") == unit; }), index, random);

    const auto quota = qsizetype(std::ceil(setting.QuestionSize));
    QList<Question> set;
    for (qsizetype slot = 0; slot < quota; ++slot) {
        Pool &pool = double(slot) < setting.MixQuestSize ? mixPool : unitPool;
        if (const auto question = pool.take(slot, setting.Type[slot % setting.Type.size()])) set.append(*question);
    }
    fillLevel(set, quota, unitPool, setting.Type);
    fillLevel(set, quota, mixPool, setting.Type);

    shuffleQueue(set, random);
    shuffleQueue(set, random);
    return set;
}

QList<Question> buildLevel(const QuestionInfoSetting &setting, const BookData &book, RandomSource &random)
{
    // The quota comes from a downloaded table: bound it before anything counts up to it.
    if (setting.Type.isEmpty() || !(setting.QuestionSize > 0 && setting.QuestionSize <= double(book.questions.size())))
        return {};

    const QuestionIndex index = indexQuestions(setting, book);
    for (int build = 0; build < MAX_BUILDS; ++build) {
        QList<Question> set = drawLevel(setting, book, index, random);
        if (double(set.size()) >= setting.QuestionSize) return set;
    }
    return {};
}

QList<Question> buildRetry(const QuestionInfoSetting &setting, const BookData &book, QStringList wrongwords,
                           RandomSource &random)
{
    const QStringList bookWords = wordsWhere(book, [](const VocabularyWord &) { return true; });
    const QSet<QString> known(bookWords.cbegin(), bookWords.cend());
    wrongwords.removeIf([&](const QString &word) { return !known.contains(word); });
    Pool pool(wrongwords, indexQuestions(setting, book), random);

    QList<Question> set;
    for (qsizetype place = 0; place < pool.size(); ++place) {
        pool.shuffleCandidates(place);
        if (const auto question = pool.take(place)) set.append(*question);
    }
    for (qsizetype turn = 0; set.size() < pool.size(); ++turn) {
        auto question = pool.takeFromEnd(turn);
        if (!question) question = pool.takeAny();
        if (!question) break;
        set.append(*question);
    }
    shuffleQueue(set, random);
    return set;
}

/// Whether every figure that the quiz works out from its seconds per question is a finite number, however the
/// questions are answered: the time shown, the seconds saved and spent, and the score. A huge `Time` would otherwise
/// show "inf" and be stored and sent as a best score.
bool hasFiniteFigures(const QuestionInfoSetting &setting, qsizetype questions)
{
    if (!std::isfinite(TimeLeft(setting.Time, 1).seconds())) return false;
    AnsResultItem right;
    right.isRight = true;
    right.saveTime = setting.Time;
    AnswerSheet allRight, allWrong;
    allRight.answers.fill(right, questions);
    allWrong.answers.fill(AnsResultItem(), questions);
    for (const LevelReport &report : {scoreQuiz(setting, allRight), scoreQuiz(setting, allWrong)})
        if (!std::isfinite(report.score) || !std::isfinite(report.time)) return false;
    return true;
}

} // namespace

QList<Question> buildQuestionSet(const QuestionInfoSetting &setting, const BookData &book,
                                 const QStringList &wrongwords, RandomSource &random)
{
    if (!(setting.Time > 0)) return {};
    QList<Question> set =
        setting.retryWrong() ? buildRetry(setting, book, wrongwords, random) : buildLevel(setting, book, random);
    if (!set.isEmpty() && !hasFiniteFigures(setting, set.size())) set.clear();
    return set;
}
