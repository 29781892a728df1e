#pragma once

#include "bench/Samples.h"
#include "lexorin/ini/Settings.h"

/// start_ratio and start_books_ratio. Each settings file names a store: one without books, one with nine.
void measureLaunches(const QString &emptyConfig, const QString &fullConfig, Samples &samples);

// Each of these wants a process to itself, and settings that name a store with the nine books.

/// update_ratio and import_ms.
void measureStore(const Settings &settings, Samples &samples);
/// login_ratio, screen_ms, quiz_load_ms and frame_p99_ms.
void measurePlay(const Settings &settings, Samples &samples);
/// idle_frames, rss_mib, rss_growth_mib, live_heap_growth_kib_per_quiz and sheets_mib.
void measureLongPlay(const Settings &settings, Samples &samples);
