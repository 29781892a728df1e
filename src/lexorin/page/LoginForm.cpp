/*
 * Checks log-in names and passwords against whole-string patterns, and filters edits by comparing
 * the text before and after. The three functions share no state. The filter is narrower than the
 * account check: it lets in only ASCII letters and digits, while the check also accepts
 * underscores and e-mail addresses.
 */
#include "lexorin/page/LoginForm.h"

#include <QRegularExpression>

namespace {

bool isTypeable(char16_t typed)
{
    return (typed >= u'0' && typed <= u'9') || (typed >= u'a' && typed <= u'z') || (typed >= u'A' && typed <= u'Z');
}

} // namespace

// Anchored with \z: "$" would also match before a final line break.
bool LoginForm::isValidAccount(const QString &account)
{
    static const QRegularExpression address(R"(\A[\w.-]+@\w[\w.-]+\.[\w.-]*[a-z][a-z]\z)",
                                            QRegularExpression::CaseInsensitiveOption);
    // One letter plus 5 to 19 word characters makes 6 to 20 in all.
    static const QRegularExpression name(R"(\A[a-zA-Z]\w{5,19}\z)");
    return address.match(account).hasMatch() || name.match(account).hasMatch();
}

bool LoginForm::isValidPassword(const QString &password)
{
    static const QRegularExpression pattern(R"(\A[a-zA-Z0-9]{6,20}\z)");
    return pattern.match(password).hasMatch();
}

// Finds the edit by cutting off the common start and the common end; what lies between them in
// `after` came in. From "ab" to "a-1b", `head` and `tail` are both 1, "-1" came in, and the result
// is "a1b".
QString LoginForm::keepTyped(const QString &before, const QString &after)
{
    const qsizetype room = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < room && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // The bound `room - head` keeps the two common parts from overlapping. From "aa" to "aaa" the
    // head takes both old characters, so the tail must stay 0.
    while (tail < room - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;

    const QString typed = after.mid(head, after.size() - head - tail);
    QString kept;
    for (const QChar character : typed)
        if (isTypeable(character.unicode())) kept += character;
    // A key that may not be typed does nothing, also where it would replace a selection.
    if (kept.isEmpty() && !typed.isEmpty()) return before;
    return after.left(head) + kept + after.right(tail);
}
