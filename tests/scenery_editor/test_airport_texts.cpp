// The airports mode's texts in the generated install folder: every text the
// panel draws is in every language, and each list has the items the records
// it edits can hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path install_folder()
{
  char exe[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return {};
  return (fs::path(std::string(exe, static_cast<size_t>(n))).parent_path() / "../../install").lexically_normal();
}

std::map<int, std::string> read_texts(const fs::path& file)
{
  std::map<int, std::string> texts;
  std::ifstream f(file);
  std::string line;
  while (std::getline(f, line)) {
    const size_t sp = line.find(' ');
    if (sp == std::string::npos || sp == 0 || line.find_first_not_of("0123456789") != sp) continue;
    texts[std::stoi(line.substr(0, sp))] = line.substr(sp + 1);
  }
  return texts;
}

TEST(AirportTexts, ThePanelsTextsAndListsAreInEveryLanguage)
{
  const fs::path text = install_folder() / "Resources/text";
  if (!fs::exists(text / "english/Terrawright.txt")) GTEST_SKIP() << "no generated install folder";
  // List texts and their item counts: surfaces 1..13, three airport kinds,
  // the light kinds of the light code's digits, the markings the file keeps.
  const std::map<int, int> lists = {{33, 13}, {67, 3}, {82, 4}, {83, 6}, {84, 8}, {88, 4}};
  const int labels[] = {30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44,  45,  46,
                        56, 64, 65, 66, 81, 85, 86, 87, 89, 90, 333, 334, 335, 336};
  int languages = 0;
  for (const auto& lang : fs::directory_iterator(text)) {
    const std::map<int, std::string> t = read_texts(lang.path() / "Terrawright.txt");
    ++languages;
    for (int n : labels) EXPECT_TRUE(t.count(n) && !t.at(n).empty()) << lang.path().filename() << " text " << n;
    for (const auto& [n, items] : lists) {
      ASSERT_TRUE(t.count(n)) << lang.path().filename() << " list " << n;
      const std::string& s = t.at(n);
      EXPECT_EQ(std::count(s.begin(), s.end(), '-') + 1, items) << lang.path().filename() << " list " << n;
      EXPECT_EQ(s.find('|'), std::string::npos) << n;
      EXPECT_EQ(s.find("--"), std::string::npos) << n;
    }
  }
  EXPECT_EQ(languages, 7);
}

}  // namespace
