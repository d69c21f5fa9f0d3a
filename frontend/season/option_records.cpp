/*
 * Defines the two option records, both zeroed at program start.
 */
#include "frontend/season/option_records.h"

PlayoffOptionRecord g_PlayoffOptionRecord = {};
SeasonOptions g_SeasonOptionRecord = {};
