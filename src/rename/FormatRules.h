#pragma once
// The auto-format rules the rename dialog applies to a file name: a fixed
// sequence of text steps switched on and off by the dialog's check boxes.
// Pure text functions, so the dialog feeds them from its controls and the
// tests call them directly. (The namespace is not "rename", which the C
// library already declares as a function.)

#include <QString>

namespace renaming {

// The values of the dialog's option controls, one member per control, in
// the order of the options table (designated initialisers follow it; the
// texts carry an explicit {} so that leaving them out draws no warning).
struct FormatOptions {
  bool ConvertFirstLetter = false;
  bool ConvertUnderScore = false;
  bool SeparateDashes = false;
  bool ConvertAnd = false;
  bool ConvertFullStops = false;
  bool RemoveApostrophes = false;
  bool ConvertBrackets = false;
  bool RemoveOther = false;
  bool Custom = false;
  QString CustomRemove{};   // text searched for
  QString CustomReplace{};  // its replacement, may be empty
  bool AddToBeg = false;
  QString BegEdit{};  // prefix, put in front exactly as typed
};

// True when one of the eight auto-format options proper is checked; the
// custom replacement and the prefix do not count (Format All needs one).
bool HasAutoFormatOption(const FormatOptions& options);

// The name box text after the rules; `name` has no folder and no extension.
QString FormatFileName(const QString& name, const FormatOptions& options);

// The old extension as every run of the rules leaves it: in lower case.
QString FormatExtension(const QString& extension);

// Text operations the rules are made of.

// One left-to-right pass, case-sensitive: each occurrence is replaced and the
// scan goes on behind it in the old text, so the inserted text is never
// searched again. An empty search text replaces nothing.
QString replaceAll(const QString& text, const QString& search, const QString& replacement);

// Case changes touch only the ASCII letters; accented and other letters stay.
QString asciiLower(const QString& text);
QChar asciiUpper(QChar c);

// Lower case throughout, then upper case for the first character and for
// every character behind a space. Only the space (code 32) starts a word.
QString capitaliseWords(const QString& text);

// Removes every character of code 32 or less from both ends.
QString trimControls(const QString& text);

}  // namespace renaming
