/*
 * Narrows the selected book's questions to those whose choices and prompt match the visible items,
 * then settles ties by the sound heard last. A missing item reads as an empty string, so the same
 * comparisons check what must show and what must not.
 */
#include "support/QuizKey.h"

#include "lexorin/ini/SOManager.h"
#include "lexorin/quiz/Presentation.h"
#include "support/Player.h"

#include <QFileInfo>
#include <QQuickItem>

namespace {

QString shown(const QString &name, const char *property)
{
    const QQuickItem *item = Player::find(name);
    return item ? item->property(property).toString() : QString();
}

QString shownFile(const QString &name)
{
    return QFileInfo(shown(name, "path")).fileName();
}

bool offers(const Question &question, const QStringList &options)
{
    // Order plays no part: the choices may stand in any slots.
    return std::ranges::all_of(std::array{"Choice1", "Choice2", "Choice3", "Choice4"},
                               [&](const char *column) { return options.contains(question.text(column)); });
}

bool isOnStage(const Question &question)
{
    const Presentation shows = presentationOf(*questionTypeNamed(question.text("Type")));
    // Joined, so that a second text showing beside the expected one breaks the match.
    const QString text = shown("questionText", "text") + shown("sentence", "text") + shown("listeningText", "text");
    return text == (shows.text ? question.text("Quest") : QString()) &&
           shownFile("picture") == (shows.picture ? question.text("Picture") : QString()) &&
           shows.recording == (Player::find("BTN-SOUND") != nullptr);
}

} // namespace

int rightSlotOfShownQuestion(const QStringList &heard)
{
    QStringList options;
    for (const char *slot : {"0", "1", "2", "3"})
        options << shown(QString("option:") + slot, "text") + shownFile(QString("optionPicture:") + slot);

    QList<Question> fitting = SOManager::instance().selectedBook().questions;
    fitting.removeIf([&](const Question &question) { return !offers(question, options) || !isOnStage(question); });
    // `std::ranges::max` below needs at least one element.
    if (fitting.isEmpty()) return -1;

    const auto lastHeardAt = [&](const Question &question) {
        // After the sounds a, b, a, a question with a ranks 2 and one with b ranks 1; one never
        // heard ranks -1.
        return heard.lastIndexOf(QFileInfo(question.text("Sound")).completeBaseName());
    };
    return int(options.indexOf(std::ranges::max(fitting, {}, lastHeardAt).text("Answer")));
}
