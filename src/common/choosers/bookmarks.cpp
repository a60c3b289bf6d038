/*
 * Keeps bookmarks in the settings under a prefix plus the family's number, so the item of family
 * 581 is stored as "itemId_game581" and its page as "pageNo_game581"; without a stored value both
 * read as 1.
 */
#include "common/choosers/bookmarks.h"

#include <string>

#include "engine/core/strings.h"
#include "engine/storage/settings.h"

namespace park {
namespace {

std::string itemKey(int family) {
  return concat("itemId_game", family);
}

std::string pageKey(int family) {
  return concat("pageNo_game", family);
}

}  // namespace

int lastItem(int family) {
  return settings().getInt(itemKey(family), 1);
}

void rememberItem(int family, int item) {
  settings().setInt(itemKey(family), item);
}

int lastPage(int family) {
  return settings().getInt(pageKey(family), 1);
}

void rememberPage(int family, int page) {
  settings().setInt(pageKey(family), page);
}

}  // namespace park
