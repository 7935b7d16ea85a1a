// The readers every input file goes through: only regular files, within a size, and JSON that never throws and
// names the line of its first fault.
#include "platform/core/input_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/json_reader.hpp"
#include "platform/core/scene_loader.hpp"
#include "support/named_pipe.hpp"

namespace sniper {
namespace {

namespace fs = std::filesystem;

// The file tests work in a scratch folder under the system's temporary directory; the process id
// in its name keeps two test processes running at once apart. readInputFile answers with a bool
// and a reason, while readContentFile throws a ContentError, and both are tried on the same pipe.
// The JSON test touches no files, so it needs no fixture: it hands strings to readJson and looks
// at which of the two results came back, the document or the error.
class InputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sniper-input-file-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(InputFileTest, OnlyRegularFilesWithinTheCapAreRead) {
  // The temporary stream closes at the end of the statement, so the ten bytes are on disk before
  // anything reads them.
  std::ofstream(dir / "ten.txt") << "0123456789";
  std::ofstream(dir / "empty.txt");
  fs::create_symlink(dir / "ten.txt", dir / "link.txt");
  // Opening a pipe for reading normally waits for a writer, so a reader that did not look at the
  // kind of file first could hang here.
  const test::NamedPipe pipe(dir / "pipe");
  struct Case {
    fs::path path;
    // The cap is inclusive: ten bytes pass at 10 and are refused at 9, and an empty file passes at
    // 0.
    std::uintmax_t cap;
    const char* why;  // empty: read
  } cases[] = {
      {dir / "ten.txt", 10, ""},
      {dir / "link.txt", 10, ""},
      {dir / "empty.txt", 0, ""},
      {dir / "ten.txt", 9, "is larger than 9 bytes"},
      {dir / "missing.txt", 10, "does not exist"},
      {dir, 10, "is a folder, not a file"},
      {dir / "pipe", 10, "is not a regular file (a pipe or a device)"},
      {"/dev/zero", 10, "is not a regular file (a pipe or a device)"},
      {"/dev/null", 10, "is not a regular file (a pipe or a device)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string() + " within " + std::to_string(c.cap));
    std::string text, why;
    const bool read = readInputFile(c.path, text, why, c.cap);
    EXPECT_EQ(read, std::string(c.why).empty());
    EXPECT_EQ(why, c.why);
    if (read) {
      // Rows that are read set the cap to the file's exact size, so it doubles as the expected
      // length. A new row with a looser cap would fail here.
      EXPECT_EQ(text.size(), c.cap);
    }
  }
  try {
    readContentFile(dir / "pipe");
    ADD_FAILURE() << "a pipe read as content";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "[pipe] is not a regular file (a pipe or a device)");
  }
  EXPECT_EQ(byteSizeText(kMaxInputFileBytes), "64 MiB");
  EXPECT_EQ(byteSizeText(1536), "1536 bytes");
}

TEST(JsonReader, BadDocumentsComeBackWithTheirLineAndNeverThrow) {
  struct Case {
    std::string text;
    JsonReadOptions options;
    long line;
    const char* what;  // the start of the reason; empty: read
  } cases[] = {
      {R"({"a": [1, 2.5, "x", null, true]})", {}, 0, ""},
      {"{\"a\": 1,\n \"b\": 1e999}", {}, 2, "number overflow parsing '1e999'"},
      {"[-1e400]", {}, 1, "number overflow parsing '-1e400'"},
      {"[1e-400]", {}, 0, ""},  // as near zero as a double gets
      {"{\n\n\"a\": tru}", {}, 3, "syntax error while parsing value"},
      {"", {}, 1, "syntax error while parsing value"},
      {"{} {}", {}, 1, "syntax error while parsing value"},
      {"// why\n{\"a\": 1}", {.comments = true}, 0, ""},
      {"// why\n{\"a\": 1}", {}, 1, "syntax error while parsing value"},
      {std::string(4, '[') + std::string(4, ']'), {.maxDepth = 4}, 0, ""},
      {"[\n" + std::string(5, '[') + std::string(6, ']'), {.maxDepth = 5}, 2, "values nest deeper than 5 levels"},
      {std::string(100000, '[') + std::string(100000, ']'), {}, 1, "values nest deeper than 512 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const auto read = readJson(c.text, c.options);
    if (std::string(c.what).empty()) {
      // The streamed part is evaluated only when the check fails, which is when an error is there
      // to get.
      EXPECT_TRUE(std::holds_alternative<nlohmann::json>(read)) << std::get<JsonReadError>(read).what;
      continue;
    }
    // This has to end the test on failure, because std::get below would throw on a result that
    // holds a document.
    ASSERT_TRUE(std::holds_alternative<JsonReadError>(read));
    EXPECT_EQ(std::get<JsonReadError>(read).line, c.line);
    EXPECT_TRUE(std::get<JsonReadError>(read).what.starts_with(c.what)) << std::get<JsonReadError>(read).what;
  }
}

}  // namespace
}  // namespace sniper
