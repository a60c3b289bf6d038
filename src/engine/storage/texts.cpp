/*
 * Fills one dictionary from property list files and looks texts up in it. Files add to the same
 * map, so a key loaded later replaces an earlier one.
 */
#include "engine/storage/texts.h"

#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "engine/storage/assets.h"

namespace park {

void Texts::load(std::string_view file) {
  // The extra parse flag keeps a text that is nothing but spaces, which pugixml drops by default.
  pugi::xml_document document;
  // A damaged file still yields the entries before the damage.
  if (!document.load_file(assets_.path(file).c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
    assets_.noteMissing(file);
  }
  // A key and its value are neighbours in the list, so the value is the element right after the
  // key, whatever its type.
  for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
    values_[key.child_value()] = key.next_sibling().child_value();
  }
}

std::string Texts::get(std::string_view key) const {
  if (const auto found = values_.find(key); found != values_.end()) return found->second;
  assets_.noteMissing(key);
  return {};
}

int Texts::getInt(std::string_view key) const {
  return parseInt(get(key)).value_or(0);
}

}  // namespace park
