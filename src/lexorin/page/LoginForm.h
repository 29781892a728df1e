#pragma once

#include <QString>

/// What may be typed on the log-in screen.
namespace LoginForm {

/// A letter and 5 to 19 more word characters, or an e-mail address.
bool isValidAccount(const QString &account);
/// 6 to 20 letters and digits.
bool isValidPassword(const QString &password);
/// What an input holds after an edit that turned `before` into `after`: of the characters that came in, only ASCII
/// letters and digits stay, and an edit that brought none of them is undone. Deleting is always allowed, and what
/// was there before stays as it was, so an e-mail address that began as a stored account can still be shortened.
QString keepTyped(const QString &before, const QString &after);

} // namespace LoginForm
