/*
 * Carries out the driver's text commands, one line at a time. run() takes the first word as the
 * command and hands the rest, still unread, to the handler, which pulls typed arguments from it in
 * order. Bad input surfaces as std::invalid_argument from whichever read or check meets it.
 * Results go to the output stream, while actions go to the driver, the monkey or the game's shared
 * settings.
 */
#include "drive/commands.h"

#include <cmath>
#include <ostream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "common/game_util.h"
#include "drive/drawn_change.h"
#include "drive/reference_check.h"
#include "drive/scene_index.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"

namespace park {

using Json = nlohmann::ordered_json;

/// Reads a command line from the left.
class Commands::Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Reading past the last blank sets the stream's end flag, which then stays set, so this can be
  // asked repeatedly.
  bool atEnd() { return (stream_ >> std::ws).eof(); }

  std::string word() {
    std::string word;
    if (!(stream_ >> word)) throw std::invalid_argument("an argument is missing");
    return word;
  }

  int integer() {
    const std::string text = word();
    if (const auto value = parseInt(text)) return *value;
    throw std::invalid_argument(text + " is not a whole number");
  }

  bool boolean() {
    const int value = integer();
    if (value != 0 && value != 1) throw std::invalid_argument("a switch is 0 or 1");
    return value == 1;
  }

  double number() {
    const std::string text = word();
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12x" leaves end on the x. The range
    // test is negated because NaN compares false with everything and would slip through a plain ">
    // 1e7".
    if (*end != '\0' || !(std::abs(value) <= 1e7))
      throw std::invalid_argument(text + " is not a usable number");
    return value;
  }

  double seconds() {
    const double value = number();
    if (value < 0) throw std::invalid_argument("a time cannot be negative");
    return value;
  }

  /// All that follows the next space.
  std::string rest() {
    std::string text;
    // ignore() drops exactly one character, the space after the previous word. Further spaces
    // belong to the text. Reading up to the end also sets the end flag, which lets expectEnd()
    // pass afterwards.
    std::getline(stream_.ignore(), text);
    if (text.empty()) throw std::invalid_argument("an argument is missing");
    return text;
  }

  void expectEnd() {
    if (!atEnd()) throw std::invalid_argument("too many arguments");
  }

 private:
  std::istringstream stream_;
};

void Commands::run(const std::string& line) {
  Words words(line);
  // A blank line is no error and does nothing.
  if (words.atEnd()) return;

  const std::string command = words.word();
  if (command == "open") {
    open(words);
  } else if (command == "scenes") {
    printScenes();
  } else if (command == "tap" || command == "down" || command == "move" || command == "up") {
    touch(command, words);
  } else if (command == "back") {
    driver_.back();
  } else if (command == "type") {
    driver_.type(words.rest());
  } else if (command == "wait") {
    driver_.wait(words.seconds());
  } else if (command == "set") {
    const std::string key = words.word();
    settings().setString(key, words.rest());
  } else if (command == "effects") {
    GameUtil::isEffectOpen = words.boolean();
  } else if (command == "music") {
    GameUtil::isSoundOpen = words.boolean();
  } else if (command == "monkey") {
    monkey_.play(words.seconds());
  } else if (command == "shot") {
    shot(words.rest());
  } else if (command == "check") {
    check(words);
  } else if (command == "check-all") {
    checkEvery(words);
  } else if (command == "state") {
    printState();
  } else {
    throw std::invalid_argument("unknown command");
  }
  // Only the handler knows how many words it takes, so leftovers show up after it has run: "back
  // 1" goes back and then throws.
  words.expectEnd();
}

// Uses up the whole rest of the line, so it must be the last thing read. A scene that is found has
// one isBool entry for each parameter, which gives both the expected count and the arguments
// limited to 0 or 1.
std::pair<const SceneClass*, std::vector<int>> Commands::opening(Words& words) {
  const SceneClass* const sceneClass = SceneIndex::all().find(words.word());
  if (!sceneClass) throw std::invalid_argument("unknown scene class");
  std::vector<int> arguments;
  while (!words.atEnd()) arguments.push_back(words.integer());
  if (arguments.size() != sceneClass->isBool.size()) {
    throw std::invalid_argument(concat(sceneClass->name, " takes ", sceneClass->isBool.size(), " arguments"));
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (sceneClass->isBool[i] && arguments[i] != 0 && arguments[i] != 1) {
      throw std::invalid_argument(concat("argument ", i + 1, " of ", sceneClass->name, " is a bool: 0 or 1"));
    }
  }
  return {sceneClass, std::move(arguments)};
}

void Commands::open(Words& words) {
  const auto [sceneClass, arguments] = opening(words);
  driver_.open(sceneClass->create(arguments));
}

// Prints one line for each departing frame and then a verdict. The folder is a single word and
// cannot hold spaces.
void Commands::check(Words& words) {
  const std::string folder = words.word();
  const auto [sceneClass, arguments] = opening(words);
  const std::vector<UnlikeFrame> departures =
      ReferenceCheck(driver_, {.folder = folder, .seed = seed_}).check(*sceneClass, arguments);
  for (const UnlikeFrame& frame : departures) out_ << frame << '\n';
  out_ << (departures.empty() ? "alike" : concat(departures.size(), " frames depart")) << std::endl;
}

void Commands::checkEvery(Words& words) {
  const std::string folder = words.word();
  // Without a share, part 0 of 1 is the whole set. "2/4" becomes part 1 of 4, since parts count
  // from 0 inside.
  int shard = 0;
  int shards = 1;
  if (!words.atEnd()) {
    static const std::regex kShard(R"((\d+)/(\d+))");
    std::smatch match;
    const std::string text = words.word();
    // A number too large for an int becomes 0, which the check below refuses on either side: K is
    // then under 1, or N is under K. The match points into `text`, so both must live in the same
    // block.
    const auto number = [&](int i) { return parseInt(match.str(i)).value_or(0); };
    if (!std::regex_match(text, match, kShard) || number(1) < 1 || number(1) > number(2))
      throw std::invalid_argument("a share is K/N, K from 1 to N");
    shard = number(1) - 1;
    shards = number(2);
  }
  // Checked here as well as in run(), so that a surplus word stops the command before the long
  // check starts.
  words.expectEnd();
  const std::vector<UnlikeFrame> departures =
      checkEveryOpening(driver_, {.folder = folder, .seed = seed_}, out_, shard, shards);
  out_ << (departures.empty() ? "every opening alike" : concat(departures.size(), " frames depart"))
       << std::endl;
}

void Commands::shot(const std::string& arguments) {
  // The file's name may hold spaces; a size, if any, is the last two words.
  static const std::regex kSized(R"((.*\S)\s+(\d+)\s+(\d+)\s*)");
  bool written = false;
  // "my page.png 800 480" gives the name "my page.png" and a size. "page 2.png" does not match and
  // is a name as a whole, as is a name followed by just one number.
  if (std::smatch match; std::regex_match(arguments, match, kSized)) {
    const auto width = parseInt(match.str(2));
    const auto height = parseInt(match.str(3));
    // The pattern admits only digits, so a failed parse means that the number does not fit an int.
    if (!width || !height) throw std::invalid_argument("the size is too large");
    written = driver_.shot(match.str(1), *width, *height);
  } else {
    written = driver_.shot(arguments);
  }
  if (!written) throw std::invalid_argument("cannot write the file");
}

void Commands::touch(const std::string& kind, Words& words) {
  // Braces fix the order of evaluation from left to right, so x is read before y. Parentheses
  // would leave the order open.
  const Vec2 point{words.number(), words.number()};
  // A tap takes no finger number; one that is given stays unread and makes run() throw.
  if (kind == "tap") return driver_.tap(point);
  const int finger = words.atEnd() ? 0 : words.integer();
  if (kind == "down") return driver_.down(point, finger);
  if (kind == "move") return driver_.move(point, finger);
  driver_.up(point, finger);
}

void Commands::printScenes() {
  for (const SceneClass& sceneClass : SceneIndex::all().classes()) {
    for (const auto& arguments : sceneClass.openings) out_ << openLine(sceneClass, arguments) << '\n';
  }
  out_.flush();
}

namespace {

/// To two decimals, and whole numbers without a point.
Json tidy(float value) {
  // Worked out in double, so that 0.1f prints as 0.1 and not with the float's error behind it.
  // 12.346 becomes 12.35, and 12.001 becomes the integer 12.
  const double rounded = std::round(value * 100.0) / 100;
  return rounded == std::floor(rounded) ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
}

// A node must have a picture or a text, as the text is read unchecked when there is no picture.
Json describe(const std::vector<ShownNode>& shown) {
  Json nodes = Json::array();
  for (const auto& [node, picture, text, box, fill, opacity] : shown) {
    Json& added =
        nodes.emplace_back(Json{{picture ? "picture" : "text", picture ? *picture : *text},
                                {"box", {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)}}});
    if (fill) added["fill"] = tidy(*fill);
    // From 0.995 on, opacity would round to 1, so a node without the entry is opaque.
    if (opacity < 0.995f) added["opacity"] = tidy(opacity);
  }
  return nodes;
}

}  // namespace

void Commands::printState() {
  Json stored = Json::object();
  for (const auto& [key, value] : settings().all()) {
    // A setting that reads as a whole number is printed as one, the others as text.
    const std::optional<int> number = parseInt(value);
    stored[key] = number ? Json(*number) : Json(value);
  }

  Json state{{"scene", driver_.scene()}, {"ended", driver_.ended()}, {"nodes", describe(driver_.nodes())}};
  if (const auto transition = driver_.transition()) {
    state["transition"] = {{"kind", transitionName(transition->kind)},
                           {"nodes", describe(transition->incoming)}};
  }
  // Added after the optional transition, because ordered_json prints keys in the order in which
  // they were put in.
  state.update(Json{{"opened", driver_.takeOpenedUrls()},
                    {"stopped", driver_.takeEffectsStopped()},
                    {"musicStarts", driver_.musicStarts()},
                    {"music", driver_.music().empty() ? Json() : Json(driver_.music())},
                    {"effects", driver_.takeEffects()},
                    {"settings", stored},
                    {"missing", driver_.missing()}});
  // Indent -1 keeps the state on one line. Bytes that are not valid UTF-8 are replaced, where the
  // default handler would throw.
  out_ << state.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace park
