// Runs the built velquor-catalogue program as a person would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// What one run left behind: the exit code, or -1 when the program did not exit normally, and
// everything it wrote to each stream.
struct ToolRun {
  int status;
  std::string out, err;
};

std::string slurp(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs the program through the shell with its three streams redirected to files. The arguments go
// in unquoted, so the shell splits them at blanks. The process id in the directory name keeps test
// processes that run at the same time apart.
ToolRun runTool(const std::string& arguments, const std::string& input = "") {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velquor-cli-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the input is on disk before the
  // command reads it.
  std::ofstream(dir / "in") << input;
  const std::string command = std::string(VELQUOR_CATALOGUE_TOOL) + " " + arguments + " < " +
                              (dir / "in").string() + " > " + (dir / "out").string() + " 2> " +
                              (dir / "err").string();
  // std::system returns a wait status, not the exit code, so it has to be decoded with the wait
  // macros.
  const int raw = std::system(command.c_str());
  // Both output files are read here, before the directory is removed.
  ToolRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out"), slurp(dir / "err")};
  std::filesystem::remove_all(dir);
  return run;
}

// Counts line ends, so a last line without one is not counted.
int lineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(CatalogueCli, MalformedRecordGetsOneLineNamingTheProblem) {
  // Each input breaks one rule of a record: pairs only, cubes 1 to 56, colours 1 to 4, no cube
  // twice, numbers only. Numbers may be separated by blanks or by commas.
  const std::pair<const char*, const char*> cases[] = {
      {"1, 2, 3", "odd number of integers (3)"},
      {"57 1", "cube number 57 is outside 1..56"},
      {"3 5", "colour 5 of cube 3 is outside 1..4"},
      {"3 1 3 2", "cube 3 is given twice"},
      {"3 x", "not a number: \"x\""},
  };
  for (const auto& [input, problem] : cases) {
    const ToolRun run = runTool("solve", input);
    EXPECT_EQ(run.status, 2) << input;
    EXPECT_EQ(run.out, "") << input;
    EXPECT_EQ(lineCount(run.err), 1) << input;
    EXPECT_NE(run.err.find(problem), std::string::npos) << run.err;
  }
}

TEST(CatalogueCli, UsageErrorsExitWithTwo) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no command"},
      {"shuffle", "unknown command shuffle"},
      {"print now", "print takes no arguments"},
      {"generate --seed", "--seed needs a value"},
      {"generate --seed twelve", "seed is not a number: twelve"},
      {"generate --colour 3", "unknown option --colour"},
  };
  for (const auto& [arguments, problem] : cases) {
    const ToolRun run = runTool(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    // rfind with position 0 can match only at the start, so this is a prefix test: the message
    // must come first, and more text may follow it.
    EXPECT_EQ(run.err.rfind("velquor-catalogue: " + std::string(problem) + "\n", 0), 0u) << run.err;
  }
}

TEST(CatalogueCli, SolvePrintsCountSolutionAndGrade) {
  const ToolRun unique = runTool("solve", "2, 4, 5, 3, 7, 1, 24, 2, 33, 4, 38, 1, 42, 4, 50, 4\n");
  EXPECT_EQ(unique.status, 0);
  EXPECT_EQ(unique.out.rfind("solutions: 1\nsolution (colours of cubes 1 to 56): 1, 4, 2, 3,", 0), 0u)
      << unique.out;
  EXPECT_NE(unique.out.find("\ngrade: hidden single, "), std::string::npos) << unique.out;

  // A well-formed record that cannot be completed is an answer, not an error, so the exit code
  // stays 0, unlike the 2 for malformed input.
  const ToolRun none = runTool("solve", "1 1 2 1");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "solutions: 0\ngrade: no solution\n");

  // Empty input is a valid record without givens, which leaves many ways to fill the cube.
  const ToolRun several = runTool("solve", "");
  EXPECT_EQ(several.out.rfind("solutions: 2 or more\n", 0), 0u) << several.out;
}

TEST(CatalogueCli, PrintWritesOneLinePerPuzzle) {
  const ToolRun run = runTool("print");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(lineCount(run.out), 1000);
  EXPECT_EQ(
      run.out.rfind("1: 3, 4, 4, 3, 8, 1, 13, 3, 14, 4, 16, 2, 21, 2, 26, 3, 33, 3, 36, 1, 38, 1, 41, 3, "
                    "42, 2, 52, 3, 53, 4, 56, 4\n2: ",
                    0),
      0u);
  // The line ends on both sides pin the whole last line, so extra pairs would fail.
  EXPECT_NE(run.out.find("\n1000: 7, 2, 16, 2, 21, 3, 23, 1, 31, 3, 32, 2, 40, 1, 51, 2\n"),
            std::string::npos);
}

TEST(CatalogueCli, CheckPassesOnTheCompiledTable) {
  const ToolRun run = runTool("check");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("\nall properties hold\n"), std::string::npos) << run.out;
}

}  // namespace
