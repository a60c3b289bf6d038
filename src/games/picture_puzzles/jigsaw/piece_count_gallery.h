#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/choosers/gallery.h"

namespace park {

struct PieceCountGalleryStyle {
  struct Choice {
    std::string_view picture;
    /// In per cent of the view's height.
    float y;
    int pieces;
  };

  GalleryStyle gallery;
  Scale panelScale;
  float buttonScale;
  std::vector<Choice> choices;
  ScenePtr (*play)(int id, int pieces, bool changeBgMusic);
};

/// A gallery in which a tap on a picture opens a dialog: the child chooses into how many pieces it is to be
/// cut, or closes the dialog again.
class PieceCountGallery : public Gallery {
 public:
  /// The style must outlive the scene.
  PieceCountGallery(const PieceCountGalleryStyle& style, int page, bool changeBgMusic);

 private:
  void initDialog();
  void addDialogButton(std::string_view picture, float y, std::function<void()> act);

  void pictureChosen(int id) override;
  ScenePtr otherPage(int page) const override;
  void touchEnded(const Touch& touch) override;

  const PieceCountGalleryStyle& style_;
  int selectId_ = 1;
  Node* dialog_ = nullptr;
};

}  // namespace park
