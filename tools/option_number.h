#pragma once
// What the command-line tools offer each other: a whole number read from an
// option's text, all of it, within its bounds.

// 1 and *out = the number when text is a whole number in [lo, hi]; 0 (and
// *out untouched) when it is missing, empty, has anything after the number
// or lies outside the bounds.
int OptionNumber_Parse(const char* text, long lo, long hi, long* out);
