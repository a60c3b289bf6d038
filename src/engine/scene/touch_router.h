#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/input.h"

namespace park {

class Node;

/// Follows each finger and tells the nodes that claimed it. Points are kept inside the view.
class TouchRouter {
 public:
  /// Offers the touch to the nodes under `root`, frontmost first.
  void begin(Node& root, int finger, Vec2 point);
  /// Moves are gathered and sent once a frame, however often the device reports them.
  void move(int finger, Vec2 point);
  void end(int finger, Vec2 point);
  void cancelAll();
  void deliverMoves();

 private:
  struct Listener {
    Node* node;
    std::weak_ptr<const void> lifetime;
  };
  struct Finger {
    Touch touch;
    std::vector<Vec2> pendingMoves;
    std::vector<Listener> listeners;

    void send(void (Node::*event)(const Touch&), Vec2 point);
    void deliverMove();
  };

  static void frontToBack(Node& node, std::vector<Listener>& nodes);

  std::map<int, Finger> fingers_;
};

}  // namespace park
