#pragma once

#include "school/rules/School.h"

#include <stdexcept>

/// Why the server cannot start, in words for whoever started it.
struct SetupError : std::runtime_error {
    explicit SetupError(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

/// The files that make up a school. Both functions throw `SetupError`.
namespace SchoolFiles {

QByteArray read(const QString &path);

/// The school that an INI file describes, with every book whose two packs lie in `booksFolder`.
School load(const QString &settingsFile, const QString &booksFolder);

} // namespace SchoolFiles
