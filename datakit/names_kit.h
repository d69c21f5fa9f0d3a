// The data kit's invented names: a table of given names and a table of
// family names made up for this league. Players of the roster sets combine
// one of each; the rookie generator's names file lists both with weights.
// No entry is longer than 15 characters or holds a blank.
#pragma once

enum { NAMES_KIT_MAX_CHARS = 15 };

int NamesKit_GivenCount();
int NamesKit_FamilyCount();
// The name at index (taken modulo the count, so any index is valid).
const char* NamesKit_GivenName(int index);
const char* NamesKit_FamilyName(int index);
// The drawing weight of an entry in the names file: 1..12, fixed per index.
int NamesKit_Weight(int index);
