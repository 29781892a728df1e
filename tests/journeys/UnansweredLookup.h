#pragma once

#include <atomic>
#include <chrono>

/// Names under this domain are looked up for `UNANSWERED_FOR` and then not found, as where the name server of a link
/// has gone quiet: the process's own lookups all go through here.
inline constexpr char UNANSWERED_DOMAIN[] = ".unanswered.test";
inline constexpr std::chrono::seconds UNANSWERED_FOR{5};

/// How many such lookups have begun.
extern std::atomic<int> unansweredLookups;
