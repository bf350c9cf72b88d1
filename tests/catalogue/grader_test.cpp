/*
 * Grades known records and checks how each ends: solved, stuck or in a contradiction. The optional
 * second argument of gradeRecord caps the techniques it may use, which shows what a record needs
 * at least. Several tests compare techniques by size, so their enum order must run from weak to
 * strong.
 */
#include "tools/catalogue/grader.h"

#include <gtest/gtest.h>

#include "test_records.h"

namespace velquor {
namespace {

using Outcome = Grade::Outcome;

// One record graded with nothing stronger than `strongest`. Rows that end stuck leave `hardest` at
// {}, and the test does not read it for them.
struct SinglesCase {
  int puzzle;
  Technique strongest;
  Outcome outcome;
  Technique hardest;  // when solved
};

// EASY falls to naked singles, MEDIUM and HARD need hidden singles, EVIL more than singles.
TEST(Grader, ListedRecordsWithSinglesOnly) {
  const SinglesCase cases[] = {
      {1, Technique::kNakedSingle, Outcome::kSolved, Technique::kNakedSingle},
      {17, Technique::kNakedSingle, Outcome::kSolved, Technique::kNakedSingle},
      {250, Technique::kNakedSingle, Outcome::kSolved, Technique::kNakedSingle},
      {251, Technique::kNakedSingle, Outcome::kStuck, {}},
      {251, Technique::kHiddenSingle, Outcome::kSolved, Technique::kHiddenSingle},
      {501, Technique::kNakedSingle, Outcome::kStuck, {}},
      {501, Technique::kHiddenSingle, Outcome::kSolved, Technique::kHiddenSingle},
      {752, Technique::kHiddenSingle, Outcome::kStuck, {}},
      {1000, Technique::kHiddenSingle, Outcome::kStuck, {}},
  };
  for (const SinglesCase& c : cases) {
    const Grade grade = gradeRecord(test::listed(c.puzzle), c.strongest);
    EXPECT_EQ(grade.outcome, c.outcome) << "puzzle " << c.puzzle;
    if (c.outcome == Outcome::kSolved) {
      EXPECT_EQ(grade.hardest, c.hardest) << "puzzle " << c.puzzle;
    }
  }
}

// Passes measure the length of the chain, and the three records must rank strictly: puzzle 1 below
// 251, and 251 below 501.
TEST(Grader, HardRecordNeedsALongerChainThanMedium) {
  const Grade medium = gradeRecord(test::listed(251));
  const Grade hard = gradeRecord(test::listed(501));
  EXPECT_GT(hard.passes, medium.passes);
  EXPECT_GT(medium.passes, gradeRecord(test::listed(1)).passes);
}

TEST(Grader, EvilRecordsFallToTheFullLadder) {
  for (int puzzle : {752, 1000}) {
    const Grade grade = gradeRecord(test::listed(puzzle));
    EXPECT_EQ(grade.outcome, Outcome::kSolved) << "puzzle " << puzzle;
    EXPECT_GT(grade.hardest, Technique::kHiddenSingle) << "puzzle " << puzzle;
    // Techniques above hidden singles do not suffice here: at least one trial must have been made.
    EXPECT_GT(grade.trials, 0) << "puzzle " << puzzle;
  }
}

TEST(Grader, RecordsWithoutSolutionRunIntoAContradiction) {
  for (const test::Values& record : {test::kLineClash, test::kCubeBoxedIn}) {
    EXPECT_EQ(gradeRecord(record).outcome, Outcome::kContradiction);
  }
}

TEST(Grader, SeveralSolutionsLeaveEvenTrialStuck) {
  const Grade grade = gradeRecord(test::kNoGivens);
  EXPECT_EQ(grade.outcome, Outcome::kStuck);
  // Without givens nothing can be deduced, so not a single pass makes progress.
  EXPECT_EQ(grade.passes, 0);
}

TEST(Grader, DescribesGrades) {
  EXPECT_EQ(describeGrade({Outcome::kSolved, Technique::kHiddenSingle, 12, 0}), "hidden single, 12 passes");
  // The hardest technique is named only when passes were made: with 0 passes the text stops after
  // the count. The number of trials is not printed.
  EXPECT_EQ(describeGrade({Outcome::kStuck, Technique::kTrial, 3, 1}), "stuck after 3 passes, hardest trial");
  EXPECT_EQ(describeGrade({Outcome::kStuck, Technique::kNakedSingle, 0, 0}), "stuck after 0 passes");
  EXPECT_EQ(describeGrade({Outcome::kContradiction, Technique::kNakedSingle, 0, 0}), "no solution");
}

}  // namespace
}  // namespace velquor
