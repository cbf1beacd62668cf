// The file-name auto-format rules: the worked examples, then the cases where
// the order of the steps or the exact text operations decide the result.
#include <gtest/gtest.h>

#include <vector>

#include "rename/FormatRules.h"

using renaming::FormatOptions;

namespace {

// The tests feed file names and option sets to the formatting functions and compare the exact text
// that comes out. Most go through tables of cases: expectAll() runs a table against
// FormatFileName(), while the worked examples also check the extension, which a separate function
// formats. Options not named in a case stay off, so a case shows the effect of the named ones plus
// the space reduction and trimming that run without any option. Several expected values look odd
// on purpose, because they pin the order of steps or a single replacement pass.
struct Case {
  QString name;
  FormatOptions options;
  QString expected;
};

// The trace adds the input name to a failure, since all cases share one line. A mismatch does not
// end the loop, so one run reports all the wrong cases.
void expectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(renaming::FormatFileName(c.name, c.options).toStdString(), c.expected.toStdString());
  }
}

}  // namespace

TEST(FormatRules, WorkedExamples) {
  struct Example {
    QString name, extension;
    FormatOptions options;
    QString expectedName, expectedExtension;
  };
  // In the bracket example "(1999) [live]" becomes " 1999   live ". The three spaces in the middle
  // are reduced once to two, which is why the expected name keeps a double space before "Live".
  const std::vector<Example> examples = {
      {"the_beatles-let_it_be",
       ".MP3",
       {.ConvertFirstLetter = true, .ConvertUnderScore = true, .SeparateDashes = true},
       "The Beatles - Let It Be",
       ".mp3"},
      {"ROCK and roll (1999) [live]",
       ".Avi",
       {.ConvertFirstLetter = true, .ConvertAnd = true, .ConvertBrackets = true},
       "Rock & Roll 1999  Live",
       ".avi"},
      {"tom_and_jerry",
       ".AVI",
       {.ConvertFirstLetter = true, .ConvertUnderScore = true, .ConvertAnd = true},
       "Tom & Jerry",
       ".avi"},
      {"Tom.and.Jerry", ".mpg", {.ConvertAnd = true, .ConvertFullStops = true}, "Tom and Jerry", ".mpg"},
      {"o-brien", ".mp3", {.ConvertFirstLetter = true}, "O-brien", ".mp3"},
      {"o-brien", ".mp3", {.ConvertFirstLetter = true, .SeparateDashes = true}, "O - Brien", ".mp3"},
      {"track two",
       ".mp3",
       {.ConvertFirstLetter = true, .Custom = true, .CustomRemove = "Two", .CustomReplace = "2"},
       "Track 2",
       ".mp3"},
      {"my song",
       ".MP3",
       {.ConvertFirstLetter = true, .AddToBeg = true, .BegEdit = "01 - "},
       "01 - My Song",
       ".mp3"},
      {"hits!!! #1", ".mp3", {.RemoveOther = true}, "hits 1", ".mp3"},
      {"  Hello  World  ", ".MP3", {}, "Hello World", ".mp3"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name.toStdString());
    EXPECT_EQ(renaming::FormatFileName(e.name, e.options).toStdString(), e.expectedName.toStdString());
    EXPECT_EQ(renaming::FormatExtension(e.extension).toStdString(), e.expectedExtension.toStdString());
  }
}

TEST(FormatRules, AlwaysReducesPairsOfSpacesOnceAndTrimsControlCodes) {
  // A run of n spaces is halved and rounded up: 3 give 2, 4 give 2, 5 give 3. Repeating the
  // reduction until one space is left would break these cases.
  expectAll({
      {"a  b", {}, "a b"},
      {"a   b", {}, "a  b"},
      {"a    b", {}, "a  b"},
      {"a     b", {}, "a   b"},
      {"   ", {}, ""},
      // Everything up to code 32 goes from the ends, nothing else: a
      // no-break space stays, and control codes inside stay.
      {"\t\x01name\x1f\n", {}, "name"},
      {QString::fromUtf8("\u00a0a\x02"
                         "b\u00a0"),
       {},
       QString::fromUtf8("\u00a0a\x02"
                         "b\u00a0")},
  });
  EXPECT_EQ(renaming::FormatExtension(".MP3").toStdString(), ".mp3");
  EXPECT_EQ(renaming::FormatExtension(QString::fromUtf8(".ÄVI")), QString::fromUtf8(".Ävi"));
  EXPECT_EQ(renaming::FormatExtension("").toStdString(), "");
}

TEST(FormatRules, ConvertAndMatchesOnlySpacedLowerOrCapitalisedWord) {
  const FormatOptions andOnly{.ConvertAnd = true};
  // The word needs a space on both sides, so "Rock and" at the end of a name is kept. A bare &
  // gains spaces, but one that already has them must not end up with more.
  expectAll({
      {"Tom AND Jerry", andOnly, "Tom AND Jerry"},
      {"Rock and", andOnly, "Rock and"},
      {"Rock&Roll", andOnly, "Rock & Roll"},
      {"Tom & Jerry", andOnly, "Tom & Jerry"},
      {"Tom And Jerry", andOnly, "Tom & Jerry"},
      // One pass: the second "and" lost its leading space to the first match.
      {"a and and b", andOnly, "a & and b"},
  });
}

TEST(FormatRules, SymbolRulesTouchExactlyTheirCharacters) {
  // A removed bracket, full stop or underscore leaves a space, while apostrophes, commas and other
  // symbols leave nothing. That is why "' , '" shrinks to two spaces and is then trimmed to
  // nothing.
  expectAll({
      {"a(b)c[d]e{f}g", {.ConvertBrackets = true}, "a b c d e f g"},
      {"it's,ok", {.RemoveApostrophes = true}, "itsok"},
      // The apostrophe is not one of the other symbols; & * = ? are kept too.
      {"`!@#$%^+;~it's &*=?", {.RemoveOther = true}, "it's &*=?"},
      {"a.b_c", {.ConvertFullStops = true}, "a b_c"},
      {"!!!", {.RemoveOther = true}, ""},
      {"' , '", {.RemoveApostrophes = true}, ""},
  });
}

TEST(FormatRules, CapitalisationStartsWordsOnlyBehindASpace) {
  const FormatOptions caps{.ConvertFirstLetter = true};
  // A bracket, underscore, full stop, apostrophe, digit or tab does not start a word. In "ÉLAN"
  // the L stands behind a letter and not a space, so it is lowered although É itself is untouched.
  expectAll({
      {"HELLO wORLD", caps, "Hello World"},
      {"rock(live) 2nd_take.x'y", caps, "Rock(live) 2nd_take.x'y"},
      {"a\tb", caps, "A\tb"},
      // Only A to Z and a to z change case; accented letters keep theirs.
      {QString::fromUtf8("ÉLAN"), caps, QString::fromUtf8("Élan")},
      {QString::fromUtf8("élan ÀB straße ÿ"), caps, QString::fromUtf8("élan Àb Straße ÿ")},
  });
}

TEST(FormatRules, CustomReplacementRunsBeforeAndAfterCapitalisation) {
  // Two passes turn "a" into "ab" and then "abb". The search respects case: "The" is not found in
  // "the end" until capitalisation makes it "The End", and the second pass then gives "A End".
  expectAll({
      {"a", {.Custom = true, .CustomRemove = "a", .CustomReplace = "ab"}, "abb"},
      {"the end", {.Custom = true, .CustomRemove = "The", .CustomReplace = "A"}, "the end"},
      {"the end",
       {.ConvertFirstLetter = true, .Custom = true, .CustomRemove = "The", .CustomReplace = "A"},
       "A End"},
      {"live version", {.Custom = true, .CustomRemove = " version", .CustomReplace = ""}, "live"},
      // The first pass comes before the symbol rules, which then act on its result.
      {"a-b", {.ConvertUnderScore = true, .Custom = true, .CustomRemove = "-", .CustomReplace = "_"}, "a b"},
  });
}

TEST(FormatRules, EmptyCustomSearchOrPrefixChangesNothing) {
  // An empty search text must count as no replacement, not as a match between all characters. With
  // the prefix, "  x  -My Song" is first reduced to " x -My Song" and then loses its leading
  // space.
  expectAll({
      {"a b", {.Custom = true, .CustomRemove = "", .CustomReplace = "x"}, "a b"},
      {"a b", {.AddToBeg = true, .BegEdit = ""}, "a b"},
      // The prefix is added after capitalisation, as typed, then spaces are
      // reduced and the ends trimmed like the rest.
      {"my song", {.ConvertFirstLetter = true, .AddToBeg = true, .BegEdit = "  x  -"}, "x -My Song"},
  });
}

TEST(FormatRules, ReplaceIsOneLeftToRightPass) {
  struct Replace {
    QString text, search, replacement, expected;
  };
  // Replaced text is not searched again: "aaaa" gives "aa" and not "a", and "abab" with "a" to
  // "aa" ends instead of growing. Matches are taken from the left, so "aaa" becomes "ba", not
  // "ab".
  const std::vector<Replace> cases = {
      {"aaaa", "aa", "a", "aa"}, {"aaa", "aa", "b", "ba"}, {"abab", "a", "aa", "aabaab"},
      {"Aa", "a", "x", "Ax"},    {"abc", "", "x", "abc"},
  };
  for (const Replace& r : cases) {
    SCOPED_TRACE((r.text + " / " + r.search).toStdString());
    EXPECT_EQ(renaming::replaceAll(r.text, r.search, r.replacement).toStdString(), r.expected.toStdString());
  }
}

TEST(FormatRules, FormatAllNeedsOneOfTheEightAutoFormatOptions) {
  EXPECT_FALSE(renaming::HasAutoFormatOption({}));
  // The custom replacement and the prefix do not count, even when switched on with their texts
  // filled in.
  EXPECT_FALSE(renaming::HasAutoFormatOption(
      {.Custom = true, .CustomRemove = "a", .CustomReplace = "b", .AddToBeg = true, .BegEdit = "x"}));
  // One option is set at a time, so a flag left out of the check fails by itself and is not hidden
  // by another.
  const std::vector<FormatOptions> each = {
      {.ConvertFirstLetter = true}, {.ConvertUnderScore = true}, {.SeparateDashes = true},
      {.ConvertAnd = true},         {.ConvertFullStops = true},  {.RemoveApostrophes = true},
      {.ConvertBrackets = true},    {.RemoveOther = true},
  };
  for (const FormatOptions& o : each) EXPECT_TRUE(renaming::HasAutoFormatOption(o));
}
